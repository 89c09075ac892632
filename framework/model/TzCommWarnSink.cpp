#include "framework/model/TzCommWarnSink.h"

#include <utility>

namespace {

TzCommWarnSink::Handler& Installed()
{
    static TzCommWarnSink::Handler s_handler;
    return s_handler;
}

} // namespace

TzCommWarnSink::Handler TzCommWarnSink::Install(Handler handler)
{
    return std::exchange(Installed(), std::move(handler));
}

void TzCommWarnSink::Send(const std::string* text)
{
    if (!text || text->empty())
        return;
    // A copy, so a handler that replaces itself while it runs stays valid.
    const Handler handler = Installed();
    if (handler)
        handler(*text);
}
