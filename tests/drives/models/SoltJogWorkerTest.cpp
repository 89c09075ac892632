// The jog worker of a Solt drive against a simulated drive: the jog command repeated every
// 450 ms in the state's direction, the last "JOG0" and "SVROF" when it stops, and a lost
// link that shows nothing on the worker and is told on the user-interface thread, and
// waits that leave the program's wait hook alone.
#include "drives/models/SoltJogWorker.h"
#include "platform/MessageBox.h"
#include "tests/drives/models/SoltFixture.h"
#include "tests/support/ScopedWaitHook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

namespace solt_jog_worker_test {
namespace {

using Clock = std::chrono::steady_clock;
using Commands = std::vector<std::string>;

struct JogTest : ::testing::Test, tztest::SoltOnLine {
    std::mutex mutex;
    std::vector<std::pair<const TzStorage*, std::function<void()>>> posted;
    std::vector<Clock::time_point> jogTimes;

    JogTest()
    {
        link.sim.SetResponder([this](const std::string& frame) {
            if (frame.find("#JOG") != std::string::npos) {
                std::lock_guard lock(mutex);
                jogTimes.push_back(Clock::now());
            }
            return link.drive.Respond(frame);
        });
    }
    // The responder uses this fixture's members: it goes before the line's thread stops.
    ~JogTest() { link.sim.SetResponder({}); }
    SoltJogWorker::Post Poster()
    {
        return [this](const TzStorage* about, std::function<void()> job) {
            std::lock_guard lock(mutex);
            posted.emplace_back(about, std::move(job));
        };
    }
    static void Wait(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

TEST_F(JogTest, TheJogIsRepeatedInTheStatesDirectionAndEndsDisabled)
{
    // The program's wait hook pumps the window's events: the worker's waits never run it.
    std::vector<std::thread::id> hookThreads;
    tztest::ScopedWaitHook hook([&] { hookThreads.push_back(std::this_thread::get_id()); });
    SoltJogWorker jog(drive, Poster());
    jog.Start();
    jog.Start(); // one worker
    EXPECT_EQ(jog.GetState(), SoltJogWorker::Standing);
    Wait(1100);
    jog.SetState(SoltJogWorker::Forward);
    Wait(500);
    jog.SetState(SoltJogWorker::Standing);
    Wait(500);
    jog.Stop();
    EXPECT_FALSE(jog.IsRunning());

    const Commands sent = Sent();
    ASSERT_GE(sent.size(), 6u);
    EXPECT_EQ(Commands(sent.begin(), sent.begin() + 3), (Commands{"JOG0", "JOG0", "JOG0"}));
    EXPECT_NE(std::find(sent.begin(), sent.end(), "JOG+"), sent.end());
    EXPECT_EQ(Commands(sent.end() - 2, sent.end()), (Commands{"JOG0", "SVROF"}));
    const auto forward = std::find(sent.begin(), sent.end(), "JOG+");
    EXPECT_EQ(std::find(forward, sent.end(), "JOG0") - forward, 1) << "Standing again sends JOG0 next";

    // 450 ms apart while it repeats (the last one comes at once when it stops).
    ASSERT_GE(jogTimes.size(), 4u);
    for (std::size_t i = 1; i + 1 < jogTimes.size(); ++i) {
        const auto gap = std::chrono::duration_cast<std::chrono::milliseconds>(jogTimes[i] - jogTimes[i - 1]).count();
        EXPECT_GE(gap, 440) << i;
        EXPECT_LE(gap, 700) << i;
    }
    EXPECT_TRUE(posted.empty());
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(std::count_if(hookThreads.begin(), hookThreads.end(),
                            [](std::thread::id id) { return id != std::this_thread::get_id(); }),
              0)
        << "the wait hook ran on the jog worker";
}

TEST_F(JogTest, ALostLinkShowsNothingOnTheWorker)
{
    // A presenter that notes the thread of every box.
    struct ThreadNoting : platform::MessagePresenter {
        std::vector<std::thread::id> threads;
        int Present(const std::string&, unsigned type, unsigned) override
        {
            threads.push_back(std::this_thread::get_id());
            return platform::DefaultAnswer(type);
        }
    };
    auto presenter = std::make_shared<ThreadNoting>();
    auto previous = platform::SetMessagePresenter(presenter);
    link.drive.SetSilent(-1);
    {
        SoltJogWorker jog(drive, Poster());
        jog.Start();
        Wait(300);
        jog.Stop();
    }
    EXPECT_TRUE(presenter->threads.empty()) << "the retry question counts as Cancel on the worker";
    EXPECT_TRUE(storage.IsBroken());
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].first, &storage);
    posted[0].second();
    EXPECT_EQ(presenter->threads, std::vector<std::thread::id>{std::this_thread::get_id()});
    platform::SetMessagePresenter(previous);
}

}  // namespace
}  // namespace solt_jog_worker_test
