#include "framework/model/TzCommWarning.h"

namespace {
TzCommWarning::Sink& SinkRef()
{
    static TzCommWarning::Sink s_sink;
    return s_sink;
}
} // namespace

void TzCommWarning::SetSink(Sink sink)
{
    SinkRef() = std::move(sink);
}

void TzCommWarning::Send(const std::string& text)
{
    if (text.empty())
        return;
    // Copy: a sink may replace itself while it runs.
    Sink sink = SinkRef();
    if (sink)
        sink(text);
}
