// A period's wait (platform::WaitPeriod) asks the system for the time it is asked for, on
// its condition, tells the watch that time first, and ends as soon as its condition holds.
#include "platform/Pause.h"
#include "tests/support/ThreadWait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace pause_test {
namespace {

TEST(WaitPeriodTest, AsksForThePeriodAndEndsWhenDone)
{
    for (const int period : {60000, 3600000}) {
        SCOPED_TRACE(period);
        std::vector<int> watched;
        auto previous = platform::SetPeriodWatch([&](int milliseconds) { watched.push_back(milliseconds); });
        std::mutex mutex;
        std::condition_variable wake;
        bool done = false;
        std::atomic<pid_t> waiter{0};
        long long before = 0;  // the monotonic clock just before the wait was asked for
        bool ended = false;
        std::thread thread([&] {
            std::unique_lock lock(mutex);
            before = tztest::MonotonicNanoseconds();
            waiter = tztest::ThisThreadId();
            ended = platform::WaitPeriod(wake, lock, period, [&] { return done; });
        });
        while (waiter == 0)
            std::this_thread::yield();
        // Seen in its wait: a wait that took no time, or waited on something else, never is.
        const tztest::BlockedCall call = tztest::AwaitTimedWait(waiter);
        const long long seen = tztest::MonotonicNanoseconds();
        const tztest::AskedTime asked = tztest::AskedTimeOf(call);
        EXPECT_TRUE(asked.Timed()) << "the waiter was seen in a wait with a time";
        {
            const std::lock_guard lock(mutex);
            done = true;
        }
        wake.notify_all();
        thread.join();
        platform::SetPeriodWatch(previous);

        EXPECT_TRUE(ended) << "the wait ended by its condition";
        EXPECT_EQ(watched, std::vector<int>{period});
        const long long periodNs = period * 1000000LL;
        if (asked.deadlineNs >= 0) {
            // The deadline is the period after a moment between the ask and the look.
            EXPECT_GE(asked.deadlineNs - periodNs, before) << "a deadline sooner than the period";
            EXPECT_LE(asked.deadlineNs - periodNs, seen) << "a deadline later than the period";
        } else {
            EXPECT_EQ(asked.relativeNs, periodNs);
        }
    }
}

}  // namespace
}  // namespace pause_test
