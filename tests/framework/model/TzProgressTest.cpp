/*
 * Drives the one shared progress object through whole operations and reads back its percentage,
 * cancel flag and notices. Show starts an operation, Increment moves it on, and Cleanup, called
 * directly or by a guard leaving its scope, ends it. The meter opener, window enabler and message
 * pump are process-wide hooks, so the fixture puts counters in two of them and undoes its changes
 * after each test.
 */
#include "framework/model/TzCleanup.h"
#include "framework/model/TzProgress.h"
#include "framework/model/TzUpdate.h"
#include "platform/MessagePump.h"

#include "AttributeFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace tz_progress_test {
namespace {

struct ProgressFixture : ::testing::Test {
    ProgressFixture()
    {
        previousPump = platform::SetMessagePump([this] { ++pumped; });
        TzProgress::SetMainWindowEnabler([this] { ++enabled; });
    }
    // The hooks capture this fixture's address, so they are taken out before it dies. Destroying
    // the instance gives the next test a new one.
    ~ProgressFixture() override
    {
        TzProgress::SetMeterOpener(nullptr);
        TzProgress::SetMainWindowEnabler(nullptr);
        platform::SetMessagePump(previousPump);
        TzProgress::DestroyInstance();
    }
    TzProgress& progress = *TzProgress::Instance();
    std::function<void()> previousPump;
    int pumped = 0;
    int enabled = 0;
};

TEST_F(ProgressFixture, PercentIsTruncatedAndDoneNeverPassesTheTotal)
{
    EXPECT_EQ(&progress, TzProgress::Instance());
    progress.Show("Copy", 10, true);
    progress.Increment(3);
    EXPECT_EQ(progress.GetPercentDone(), 30);
    // 3 + 8 would make 11 of 10; the done value stops at 10.
    progress.Increment(8);
    EXPECT_EQ(progress.GetDone(), 10.0);
    EXPECT_EQ(progress.GetPercentDone(), 100);

    progress.Show("Copy", 3, true);
    EXPECT_EQ(progress.GetPercentDone(), 0);
    // 2.5 / 3 is 83.3 %, cut to 83.
    progress.Increment(2.5);
    EXPECT_EQ(progress.GetPercentDone(), 83);

    // An operation without a total shows 100 % and divides by nothing.
    progress.Show("Report", 0, false);
    progress.Increment(1);
    EXPECT_EQ(progress.GetPercentDone(), 100);
    progress.Show("Report", -4, false);
    EXPECT_EQ(progress.GetPercentDone(), 100);
}

TEST_F(ProgressFixture, CleanupRunsTheBarToTheEndThenClosesTheMeter)
{
    bool cancellable = false;
    TzProgress::SetMeterOpener([&](TzProgress&, const std::string& caption, bool canCancel) {
        EXPECT_EQ(caption, "Paste");
        cancellable = canCancel;
        return true;
    });
    tztest::ReasonLog log;
    progress.AddObserver(&log);
    progress.Show("Paste", 10, true);
    EXPECT_TRUE(cancellable);
    EXPECT_TRUE(progress.IsMeterShown());
    // Half a unit stays open, so Cleanup has a remainder to fill before it closes the meter.
    progress.Increment(9.5);
    progress.SetCancelled(true);
    log.reasons.clear();
    progress.Cleanup();
    EXPECT_EQ(log.reasons, (std::vector<int>{TzUpdate::ValueChanged, TzUpdate::ValueChanged, TzUpdate::Destroying}));
    EXPECT_EQ(progress.GetDone(), 10.0);
    EXPECT_EQ(enabled, 1);
    EXPECT_FALSE(progress.IsMeterShown());
    EXPECT_FALSE(progress.IsCancelled());
    // The log is a local and dies before the fixture destroys the progress object, so it is
    // unregistered here.
    progress.RemoveObserver(&log);
}

TEST_F(ProgressFixture, IsCancelledPumpsOnlyWhileAMeterIsShown)
{
    progress.Show("Copy", 5, true); // no meter installed
    progress.SetCancelled(true);
    EXPECT_TRUE(progress.IsCancelled());
    EXPECT_EQ(pumped, 0);

    TzProgress::SetMeterOpener([](TzProgress&, const std::string&, bool) { return true; });
    // A new Show drops the cancel request made during the previous operation.
    progress.Show("Copy", 5, true);
    EXPECT_FALSE(progress.IsCancelled());
    EXPECT_EQ(pumped, 1);
}

TEST_F(ProgressFixture, ACleanupGuardEndsTheOperationAlsoOnAnException)
{
    TzProgress::SetMeterOpener([](TzProgress&, const std::string&, bool) { return true; });
    EXPECT_THROW(
        {
            progress.Show("Import", 4, false);
            TzCleanup guard(progress);
            progress.Increment(1);
            throw std::runtime_error("import failed");
        },
        std::runtime_error);
    // 1 of 4 is 25 %, so the 100 comes from the guard's destructor, which runs while the exception
    // unwinds.
    EXPECT_EQ(progress.GetPercentDone(), 100);
    EXPECT_FALSE(progress.IsMeterShown());
    EXPECT_EQ(enabled, 1);
}

}  // namespace
}  // namespace tz_progress_test
