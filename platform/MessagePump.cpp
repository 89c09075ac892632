#include "platform/MessagePump.h"

#include <QCoreApplication>

#include <utility>

namespace platform {

namespace {

void DefaultPump()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

std::function<void()>& Installed()
{
    static std::function<void()> s_pump = DefaultPump;
    return s_pump;
}

} // namespace

void PumpPendingMessages()
{
    const std::function<void()> pump = Installed();
    pump();
}

std::function<void()> SetMessagePump(std::function<void()> pump)
{
    if (!pump)
        pump = DefaultPump;
    return std::exchange(Installed(), std::move(pump));
}

} // namespace platform
