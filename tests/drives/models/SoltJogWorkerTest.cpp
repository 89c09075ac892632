// The jog worker of a Solt drive against a simulated drive: the jog command repeated in the
// state's direction with a period of 450 ms asked for after each, the last "JOG0" and
// "SVROF" when it stops, and a lost link that shows nothing on the worker and is told on
// the user-interface thread, and waits that leave the program's wait hook alone.
#include "drives/models/SoltJogWorker.h"
#include "platform/MessageBox.h"
#include "tests/drives/models/SoltFixture.h"
#include "tests/support/Pauses.h"
#include "tests/support/ScopedWaitHook.h"
#include "tests/support/ThreadWait.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

namespace solt_jog_worker_test {
namespace {

using Commands = std::vector<std::string>;

struct JogTest : ::testing::Test, tztest::SoltOnLine {
    std::mutex mutex;
    std::condition_variable jogged;
    std::vector<std::pair<const TzStorage*, std::function<void()>>> posted;
    std::vector<std::string> jogs;  // "JOG0", "JOG+" or "JOG-", as the drive received them

    JogTest()
    {
        link.sim.SetResponder([this](const std::string& frame) {
            if (const auto at = frame.find("#JOG"); at != std::string::npos) {
                std::lock_guard lock(mutex);
                jogs.push_back(frame.substr(at + 1, 4));
                jogged.notify_all();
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
    // Waits until the drive has received `count` more jog commands (a minute at most, should
    // the worker not repeat them); the commands received by then.
    std::vector<std::string> AwaitJogs(std::size_t count)
    {
        std::unique_lock lock(mutex);
        const std::size_t until = jogs.size() + count;
        EXPECT_TRUE(jogged.wait_for(lock, std::chrono::minutes(1), [&] { return jogs.size() >= until; }))
            << "the worker stopped repeating its jog";
        return jogs;
    }
    std::size_t Jogged()
    {
        std::lock_guard lock(mutex);
        return jogs.size();
    }
    static void Wait(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

TEST_F(JogTest, TheJogIsRepeatedInTheStatesDirectionAndEndsDisabled)
{
    // The program's wait hook pumps the window's events: the worker's waits never run it.
    std::vector<std::thread::id> hookThreads;
    tztest::ScopedWaitHook hook([&] { hookThreads.push_back(std::this_thread::get_id()); });
    const tztest::PeriodRecord periods([this] { return Jogged(); });
    // The drive answers as a line of 9600 baud would let it: each reply is waited for by a
    // few empty reads, whose waits are the line's.
    link.sim.SetLineRate(9600);
    SoltJogWorker jog(drive, Poster());
    const std::vector<pid_t> threads = tztest::ThreadsOfThisProcess();
    jog.Start();
    const pid_t worker = tztest::ThreadStartedSince(threads);
    ASSERT_NE(worker, 0);
    auto waits = std::make_unique<tztest::WaitWatch>(worker);
    jog.Start(); // one worker
    EXPECT_EQ(jog.GetState(), SoltJogWorker::Standing);
    // Each state is held until the drive has received two jogs after the change: the one the
    // change brings and a repetition of it.
    // (The worker may have sent its first before the wait begins: the first three count.)
    const Commands first = AwaitJogs(3);
    ASSERT_GE(first.size(), 3u);
    EXPECT_EQ(Commands(first.begin(), first.begin() + 3), (Commands{"JOG0", "JOG0", "JOG0"}));
    jog.SetState(SoltJogWorker::Forward);
    const std::size_t forwardFrom = AwaitJogs(2).size() - 2;
    jog.SetState(SoltJogWorker::Standing);
    const Commands standing = AwaitJogs(2);
    jog.Stop();
    EXPECT_FALSE(jog.IsRunning());
    const std::vector<tztest::WaitWatch::Wait> worked = waits->Waits();
    waits.reset();
    const std::size_t frames = link.sim.Frames().size();

    const Commands sent = Sent();
    ASSERT_GE(sent.size(), 9u);
    EXPECT_EQ(Commands(sent.begin(), sent.begin() + 3), (Commands{"JOG0", "JOG0", "JOG0"}));
    EXPECT_EQ(Commands(sent.end() - 2, sent.end()), (Commands{"JOG0", "SVROF"}));
    // Of the two jogs after a change the first may be one the worker was sending as the state
    // changed; the second is the new state's.
    EXPECT_EQ(standing[forwardFrom + 1], "JOG+");
    EXPECT_EQ(standing.back(), "JOG0");
    const auto lastForward = std::find(sent.rbegin(), sent.rend(), "JOG+");
    ASSERT_NE(lastForward, sent.rend());
    EXPECT_EQ(std::count(sent.rbegin() + 1, lastForward, "JOG0"), lastForward - sent.rbegin() - 1)
        << "Standing again sends JOG0 only: " << ::testing::PrintToString(sent);
    // While it repeats, the worker asks for one period of 450 ms after each jog, never
    // another length nor a second one before the next jog; the last one comes at once when
    // it stops. How much later a loaded machine lets it send them is no fault of the worker's.
    ASSERT_GE(jogs.size(), 8u);
    std::vector<std::size_t> afterEach(jogs.size() - 1);
    for (std::size_t i = 0; i < afterEach.size(); ++i)
        afterEach[i] = i + 1;
    EXPECT_EQ(periods.Periods(), std::vector<int>(jogs.size() - 1, 450));
    EXPECT_EQ(periods.At(), afterEach) << "the jogs received as each period was asked for";
    // Every wait of the worker with a time, as the thread's blocked calls show it, is a
    // period it asked for or a wait of the line's, a poll of the port: a wait of its own
    // beside the periods, a sleep, a timed lock or a wait on a time of its own, however
    // short, is one the record of periods would not see. A wait on a condition's deadline
    // is a period's (the condition may wake and wait again for the same deadline): no more
    // of them than periods, none asking for more than one. What the line's waits ask for
    // together is at most a reply's time-out for each frame the drive received (an empty
    // read asks for 1 ms at this rate, a full port's write step for 5 ms): a run of short
    // polls of the port in place of a period asks for more than that.
    std::vector<tztest::WaitWatch::Wait> periodWaits;
    std::vector<tztest::WaitWatch::Wait> lineWaits;
    std::vector<std::string> others;
    for (const tztest::WaitWatch::Wait& wait : worked) {
        if (!wait.asked.Timed())
            continue;
        if (wait.asked.deadlineNs >= 0 && wait.call.number == SYS_futex)
            periodWaits.push_back(wait);
        else if (wait.OnlyOn(link.sim.Path()))
            lineWaits.push_back(wait);
        else
            others.push_back("call " + std::to_string(wait.call.number) + " asking " +
                             std::to_string(wait.leftNs / 1000000) + " ms");
    }
    std::set<long long> deadlines;
    for (const tztest::WaitWatch::Wait& wait : periodWaits)
        deadlines.insert(wait.asked.deadlineNs);
    EXPECT_LE(deadlines.size(), periods.Periods().size()) << "waits on a time other than the periods asked for";
    EXPECT_GE(deadlines.size(), 2u) << "the periods' waits were seen";
    EXPECT_LE(tztest::WaitWatch::Sum(periodWaits).longestMs, 450) << "the longest wait on a deadline, in ms";
    EXPECT_TRUE(others.empty()) << "waits of the worker beside its periods: " << ::testing::PrintToString(others);
    const tztest::WaitWatch::Asked line = tztest::WaitWatch::Sum(lineWaits);
    EXPECT_LE(line.longestMs, 5) << "the longest wait on the port, in ms";
    EXPECT_LE(line.totalMs, static_cast<double>(frames) * tztest::SimSoltLink::kResponseMs)
        << "the milliseconds the waits on the port asked for, in " << lineWaits.size() << " waits for " << frames
        << " frames";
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
