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

std::function<void()>& InstalledPump()
{
    static std::function<void()> s_pump = DefaultPump;
    return s_pump;
}

} // namespace

void PumpPendingMessages()
{
    const std::function<void()> pump = InstalledPump();
    pump();
}

std::function<void()> SetMessagePump(std::function<void()> pump)
{
    if (!pump)
        pump = DefaultPump;
    return std::exchange(InstalledPump(), std::move(pump));
}

} // namespace platform
