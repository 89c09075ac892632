#include "drives/motor/FeedbackWait.h"

#include "platform/Pause.h"

namespace feedback {

namespace {
Waiter& Current()
{
    static Waiter s_waiter;
    return s_waiter;
}
} // namespace

void SetWaiter(Waiter waiter)
{
    Current() = std::move(waiter);
}

void Wait(int milliseconds)
{
    if (Current())
        Current()(milliseconds);
    else
        platform::Pause(milliseconds);
}

} // namespace feedback
