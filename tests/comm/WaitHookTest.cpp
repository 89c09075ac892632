// Waiting on the line: a reply is taken as soon as its last byte is there, every wait calls
// the wait hook, and an exchange started from within the hook is refused; the hook runs on
// the thread that installed it only.
#include "comm/DF1Master.h"
#include "comm/KestComm.h"
#include "comm/WaitHook.h"
#include "tests/comm/CommTestSupport.h"
#include "tests/comm/DriveCommFixture.h"
#include "tests/support/ScopedWaitHook.h"
#include "tests/support/SimDrive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace wait_hook_test {
namespace {

using tztest::AsciiFrame;
using tztest::AsciiReply;
using tztest::Ctl;

using Clock = std::chrono::steady_clock;

double MillisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

class WaitHookTest : public DriveCommFixture {
protected:
    // The same port at another rate (the families stay bound to it).
    void Open(int baud) { port.Init(sim.Path(), baud); }

    DriveComm* vexaN = VexaNComm::Instance();
};

// At 1200 baud an empty read waits up to 8 ms; a reply arriving during that wait must not
// lie there until it ends. The drive answers after 30 ms and one more for each exchange, so
// the replies fall at every point of such a wait; the middle of nine exchanges is taken, so
// that a loaded machine descheduling the test now and then does not decide it.
TEST_F(WaitHookTest, AReplyIsTakenWithinTwoMillisecondsOfItsLastByte)
{
    Open(1200);
    int delay = 30;
    sim.SetResponder([&delay](const std::string&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(delay++));
        return AsciiReply(1, "1234");
    });
    std::vector<double> late;
    for (int i = 0; i < 9; ++i) {
        std::string reply;
        vexaA->SendAndGetResponse(1, "SET005", reply, error);
        late.push_back(MillisecondsBetween(sim.LastAnswerWritten(), Clock::now()));
        EXPECT_EQ(reply, "1234");
    }
    std::nth_element(late.begin(), late.begin() + 4, late.end());
    EXPECT_LT(late[4], 2.0) << "ms from the reply's last byte to the reply taken";
}

// Each wait, as long as it lasts, calls the hook at least every 20 ms and never leaves a long
// stretch without it. The waits poll for at most 8 ms between calls; the bounds (30 ms on
// average, one stretch over 80 ms and none over 250 ms) leave room for a loaded machine
// descheduling the test once, while a wait that skipped the hook would still be seen.
TEST_F(WaitHookTest, EveryWaitOfTheLibraryCallsTheHook)
{
    Open(1200);  // the longest wait of an empty read: 8 ms
    RefreshActive();
    KestComm* kest = KestComm::Instance();
    kest->Init(&port);
    DF1Master* df1 = DF1Master::Instance();
    df1->Init(&port);
    DF1Master::Timeouts df1Timeouts;
    df1Timeouts.checkResponse = 150;
    df1->SetTimeouts(df1Timeouts);

    struct Case {
        const char* wait;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"a reply that never comes, asked three times",
         [&] {
             std::string reply;
             CommErrorOf([&] { vexaA->SendAndGetResponse(1, "SET005", reply, error); });
         }},
        {"a drive busy until the exchange's time-out",
         [&] {
             vexaA->SetTotalTimeout(300);
             sim.Script({Ctl(tzcomm::ACK)});
             sim.SetFallback(AsciiFrame("01#BSY"));
             CommErrorOf([&] { vexaA->SendUntilTOK(1, "RUN7", " 1", error); });
             sim.SetFallback("");
             vexaA->SetTotalTimeout(DriveComm::DefaultTotalTimeout);
         }},
        {"a purge waiting for silence", [&] { port.Purge(true); }},
        {"a purge of a line that keeps sending",
         [&] {
             sim.StartStream('x');
             std::this_thread::sleep_for(std::chrono::milliseconds(20));
             std::thread stop([&] {
                 std::this_thread::sleep_for(std::chrono::milliseconds(300));
                 sim.StopStream();
             });
             port.Purge(true);
             stop.join();
         }},
        {"a Kest exchange with a silent node",
         [&] {
             const unsigned char data[] = {'0', '0', '1', '0'};
             unsigned char reply[KestComm::ReplyBufferSize];
             unsigned short length = 0;
             int flag = 0;
             CommErrorOf([&] { kest->ExchgMessage(1, data, sizeof data, reply, length, flag, 200); });
         }},
        {"a DF1 check of a silent station", [&] { df1->RefreshNode(3); }},
    };
    for (const Case& c : cases) {
        std::vector<Clock::time_point> calls;
        tztest::ScopedWaitHook hook([&] { calls.push_back(Clock::now()); });
        const Clock::time_point start = Clock::now();
        c.run();
        const Clock::time_point end = Clock::now();
        const double lasted = MillisecondsBetween(start, end);
        ASSERT_GE(lasted, 100.0) << c.wait;
        EXPECT_GE(static_cast<double>(calls.size()) * 30.0, lasted) << c.wait;
        std::vector<double> gaps;
        Clock::time_point from = start;
        for (const Clock::time_point& call : calls) {
            gaps.push_back(MillisecondsBetween(from, call));
            from = call;
        }
        gaps.push_back(MillisecondsBetween(from, end));
        const auto longer = [&gaps](double ms) {
            return std::count_if(gaps.begin(), gaps.end(), [ms](double gap) { return gap >= ms; });
        };
        EXPECT_LE(longer(80.0), 1) << c.wait;
        EXPECT_EQ(longer(250.0), 0) << c.wait;
    }
    delete kest;
    delete df1;
}

// The hook runs inside an exchange whose first frame goes unanswered; whatever the hook
// starts, on the same protocol, another one sharing the port or the port itself, is
// refused before it sends or reads a byte, and the first exchange resends its own frame
// and completes with its reply.
TEST_F(WaitHookTest, AnExchangeStartedInsideTheHookIsRefusedAndTheFirstCompletes)
{
    RefreshActive();
    std::vector<std::function<void()>> attempts = {
        [&] {
            std::string reply;
            vexaA->SendAndGetResponse(1, "SET999", reply, error);
        },
        [&] {
            DriveComm::CommandError other = DriveComm::Success;
            vexaA->SendAndGetAck(1, "CHP0051", other, 500, 1);
        },
        [&] { vexaN->RefreshNode(1); },
        [&] { port.Purge(false); },
        [&] {
            unsigned char byte = 0;
            port.ReadByte(byte);
        },
    };
    std::vector<TzCommError> refusals;
    tztest::ScopedWaitHook hook([&] {
        EXPECT_TRUE(tzcomm::InsideWaitHook());
        for (auto& attempt : attempts) {
            try {
                attempt();
                ADD_FAILURE() << "an exchange ran inside the hook";
            } catch (const TzCommError& refused) {
                refusals.push_back(refused);
            }
        }
        attempts.clear();  // once is enough
    });

    sim.Script({"", AsciiReply(1, "42")});  // the first send goes unanswered
    std::string reply;
    vexaA->SendAndGetResponse(1, "SET005", reply, error);

    EXPECT_EQ(reply, "42");
    EXPECT_EQ(error, DriveComm::Success);
    EXPECT_EQ(sim.Frames(), (std::vector<std::string>{AsciiFrame("01#SET005"), AsciiFrame("01#SET005")}));
    ASSERT_EQ(refusals.size(), 5u);
    for (const TzCommError& refused : refusals) {
        EXPECT_EQ(refused.GetError(), TzCommError::NotInitialized);
        EXPECT_EQ(refused.GetMessage(), "Datalink is not initialized for communication.");
    }
    EXPECT_FALSE(tzcomm::InsideWaitHook());
}

// The hook belongs to the thread that installed it (the program's user-interface thread):
// a wait of an exchange on another thread (a worker's) never runs it, and while it runs
// the refusal holds on its own thread only.
TEST_F(WaitHookTest, TheHookRunsOnlyOnTheThreadThatInstalledIt)
{
    RefreshActive();
    const std::thread::id installer = std::this_thread::get_id();
    std::vector<std::thread::id> calls;
    bool insideElsewhere = true;
    bool refusedElsewhere = true;
    tztest::ScopedWaitHook hook([&] {
        calls.push_back(std::this_thread::get_id());
        if (calls.size() > 1)
            return;
        std::thread other([&] {
            insideElsewhere = tzcomm::InsideWaitHook();
            try {
                tzcomm::RefuseInsideWaitHook();
                refusedElsewhere = false;
            } catch (const TzCommError&) {
            }
        });
        other.join();
    });
    sim.SetResponder([](const std::string&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        return AsciiReply(1, "7");
    });

    std::string workerReply;
    std::thread worker([&] {
        DriveComm::CommandError workerError = DriveComm::Success;
        vexaA->SendAndGetResponse(1, "SET005", workerReply, workerError);
    });
    worker.join();
    EXPECT_EQ(workerReply, "7");
    EXPECT_TRUE(calls.empty()) << "the hook ran on the worker";

    std::string reply;
    vexaA->SendAndGetResponse(1, "SET005", reply, error);
    EXPECT_EQ(reply, "7");
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(std::count(calls.begin(), calls.end(), installer), static_cast<long>(calls.size()));
    EXPECT_FALSE(insideElsewhere);
    EXPECT_FALSE(refusedElsewhere);
    sim.SetResponder({});
}

}  // namespace
}  // namespace wait_hook_test
