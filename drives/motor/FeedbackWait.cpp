#include "drives/motor/FeedbackWait.h"

#include <chrono>
#include <thread>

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
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace feedback
