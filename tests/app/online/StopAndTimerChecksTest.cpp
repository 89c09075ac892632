// The checks the stop suites and the on-line steps lean on, each shown failing with the fault
// it is there to catch:
// - a line's record (DriveRecord, RecordedLine): once the line answers again the stop is the
//   line's first frame, so a frame to another node put before it (a read of the other
//   drive, a poll of its state, a look at a node where no drive is) fails both the whole stop
//   check and the check of the first frame alone; the stop first, then the rest, passes;
// - the timer walk (IdleRounds::RunUntilEveryTimerFired): a call that another thread queues
//   after the walk's last round, and which starts a timer, is waited for with its timer;
//   calls that keep coming fail the walk, named.

#include "framework/model/TzIdleController.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/TzIdlePump.h"
#include "platform/Observer.h"
#include "tests/app/online/DriveRecord.h"
#include "tests/support/IdleRounds.h"
#include "tests/support/SimDrive.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace stop_and_timer_checks_test {
namespace {

using namespace tztest;

using Frames = std::vector<std::pair<int, std::string>>;

constexpr int kNode = 2;
constexpr int kOtherNode = 3;
const std::vector<std::string> kStops = {"JOG0", "SVROF"};

// The frame of the ASCII protocol to the node with the command, as the program's port sends it.
std::string FrameTo(int node, const std::string& command)
{
    char head[4];
    std::snprintf(head, sizeof head, "%02X#", node);
    return AsciiFrame(head + command);
}

// Two drives of one line, recorded: the one at kNode jogs, the line goes silent and its stop
// meets the silent line; the line answers again and takes `before`, then the stop, then
// `after`.
struct JoggedLine {
    explicit JoggedLine(const Frames& before, const Frames& after = {})
    {
        for (SimAsciiDrive* each : {&drive, &other})
            each->AnswerEveryRead("0");
        drive.AddAcknowledged("JOG+");
        Give({{kNode, "JOG+"}});
        line.LineDown();
        Give({{kNode, "JOG0"}});
        line.LineUp();
        Give(before);
        Give({{kNode, "JOG0"}});
        Give(after);
    }
    void Give(const Frames& frames)
    {
        for (const auto& [node, command] : frames)
            responder(FrameTo(node, command));
    }

    SimAsciiDrive drive{kNode};
    SimAsciiDrive other{kOtherNode};
    DriveRecord line;
    SimDrive::Responder responder = RecordedLine(line, {{kNode, &drive}, {kOtherNode, &other}});
};

// What goes on the line before the stop once it answers again.
struct Before {
    const char* what;
    Frames frames;
};

const Before kBefore[] = {
    {"a read of the other drive", {{kOtherNode, "SET007"}}},
    {"a poll of the other drive's state", {{kOtherNode, "STE"}}},
    {"a look at a node where no drive is", {{1, "SET702"}}},
    {"a read of the stopped drive", {{kNode, "SET007"}}},
};

TEST(StopChecks, AFrameOnTheLineBeforeTheStopFailsBothChecks)
{
    for (const Before& before : kBefore) {
        SCOPED_TRACE(before.what);
        JoggedLine jogged(before.frames);
        EXPECT_NONFATAL_FAILURE(jogged.line.ExpectTheStopFirstOnceTheLineAnswers(kNode, "JOG0", "JOG+", kStops),
                                "the first frame on the line once it answered");
        EXPECT_NONFATAL_FAILURE(jogged.line.ExpectFirstOnTheLine(kNode, "JOG0"),
                                "the first frame on the line once it answered");
    }
}

TEST(StopChecks, TheStopFirstThenAnyFramePassesAndWhatTheSilentLineMetIsNotHeard)
{
    Frames after;
    for (const Before& before : kBefore)
        after.insert(after.end(), before.frames.begin(), before.frames.end());
    JoggedLine jogged({}, after);
    jogged.line.ExpectTheStopFirstOnceTheLineAnswers(kNode, "JOG0", "JOG+", kStops);
    jogged.line.ExpectFirstOnTheLine(kNode, "JOG0");
    // The stop that met the silent line is on no record; the node where no drive is heard
    // the look at it.
    EXPECT_EQ(jogged.line.All(kNode), (std::vector<std::string>{"JOG+", "JOG0", "SET007"}));
    EXPECT_EQ(jogged.line.All(1), std::vector<std::string>{"SET702"});
}

// The program's idle rounds run as in the program (its pump's timer), around each case.
class TimerWalk : public ::testing::Test {
protected:
    void SetUp() override { m_pump.Start(); }
    void TearDown() override { m_pump.Stop(); }

    TzIdlePump m_pump{10};
};

// Does `act` once, on the first idle round after it is made.
class OnTheNextRound : public platform::Observer {
public:
    explicit OnTheNextRound(std::function<void()> act) : m_act(std::move(act))
    {
        TzIdleController::Instance()->AddObserver(this);
    }
    ~OnTheNextRound() override { TzIdleController::Instance()->RemoveObserver(this); }
    void OnUpdate(platform::Subject*, platform::Message* message) override
    {
        if (TzUpdate::ReasonOf(message) != TzUpdate::Idle || !m_act)
            return;
        std::function<void()> act = std::move(m_act);
        m_act = nullptr;
        act();
    }

private:
    std::function<void()> m_act;
};

// On the round after the walk's first look, the one its next look follows at once, another
// thread queues a call to this thread, which starts a timer: the walk waits for the call and
// then for the timer.
TEST_F(TimerWalk, WaitsForATimerThatACallQueuedFromAnotherThreadStartsAfterItsLastRound)
{
    QObject receiver;
    QTimer late;
    late.setSingleShot(true);
    late.setInterval(50);
    bool fired = false;
    QObject::connect(&late, &QTimer::timeout, [&] { fired = true; });
    IdleRounds rounds;
    OnTheNextRound queue([&] {
        std::thread worker([&] { QMetaObject::invokeMethod(&receiver, [&] { late.start(); }, Qt::QueuedConnection); });
        worker.join();
    });
    EXPECT_TRUE(rounds.RunUntilEveryTimerFired()) << rounds.Unfired();
    EXPECT_TRUE(fired) << "the walk ended before the timer that the queued call started had fired";
}

// A call that queues itself again each time it runs keeps a call queued at every look: the
// walk fails past its bound and names the call's receiver.
TEST_F(TimerWalk, FailsNamingTheReceiverOfCallsThatKeepComing)
{
    QObject receiver;
    receiver.setObjectName(QStringLiteral("requeued"));
    bool going = true;
    std::function<void()> again = [&] {
        if (going)
            QMetaObject::invokeMethod(&receiver, again, Qt::QueuedConnection);
    };
    again();
    IdleRounds rounds;
    EXPECT_FALSE(rounds.RunUntilEveryTimerFired(500));
    EXPECT_NE(rounds.Unfired().find("calls still queued at the last look"), std::string::npos) << rounds.Unfired();
    EXPECT_NE(rounds.Unfired().find("QObject requeued"), std::string::npos) << rounds.Unfired();
    going = false;
    QCoreApplication::sendPostedEvents();
}

} // namespace
} // namespace stop_and_timer_checks_test
