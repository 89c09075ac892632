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
        const tztest::AskedTime asked = tztest::AskedTimeOf(call);
        const long long left = asked.LeftNsNow();
        const long long seen = tztest::MonotonicNanoseconds();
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
            EXPECT_LE(left, periodNs) << "a deadline later than the period";
            EXPECT_GE(left, periodNs - (seen - before)) << "a deadline sooner than the period";
        } else {
            EXPECT_EQ(asked.relativeNs, periodNs);
        }
    }
}

// A period nothing ends is waited once, for its time: every wait the thread enters until
// WaitPeriod returns asks for no more than the period together (whatever the calls: one on
// the condition's deadline, woken and waiting again for it, counts once), so a period waited
// again, or a sleep after it, fails however the machine runs.
TEST(WaitPeriodTest, APeriodNothingEndsIsWaitedOnce)
{
    constexpr int kPeriod = 300;
    std::vector<int> watched;
    auto previous = platform::SetPeriodWatch([&](int milliseconds) { watched.push_back(milliseconds); });
    std::mutex mutex;
    std::condition_variable wake;
    std::atomic<pid_t> waiter{0};
    std::atomic<bool> watching{false};
    bool ended = true;
    long long took = 0;
    std::thread thread([&] {
        waiter = tztest::ThisThreadId();
        while (!watching)
            std::this_thread::yield();
        std::unique_lock lock(mutex);
        const long long start = tztest::MonotonicNanoseconds();
        ended = platform::WaitPeriod(wake, lock, kPeriod, [] { return false; });
        took = tztest::MonotonicNanoseconds() - start;
    });
    while (waiter == 0)
        std::this_thread::yield();
    std::vector<tztest::WaitWatch::Wait> waits;
    {
        const tztest::WaitWatch watch(waiter);
        watching = true;
        thread.join();
        waits = watch.Waits();
    }
    platform::SetPeriodWatch(previous);

    EXPECT_FALSE(ended) << "nothing ended the period";
    EXPECT_EQ(watched, std::vector<int>{kPeriod});
    EXPECT_GE(took, kPeriod * 1000000LL) << "the period was waited whole";
    const tztest::WaitWatch::Asked asked = tztest::WaitWatch::Sum(waits);
    EXPECT_GT(asked.longestMs, 0) << "the period's wait was seen";
    EXPECT_LE(asked.totalMs, kPeriod) << "the milliseconds the waits of one period asked for, in " << waits.size()
                                      << " waits";
}

}  // namespace
}  // namespace pause_test
