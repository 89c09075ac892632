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
#include "tests/support/ThreadWait.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace wait_hook_test {
namespace {

using tztest::AsciiFrame;
using tztest::AsciiReply;
using tztest::Ctl;

class WaitHookTest : public DriveCommFixture {
protected:
    // The same port at another rate (the families stay bound to it).
    void Open(int baud) { port.Init(sim.Path(), baud); }

    DriveComm* vexaN = VexaNComm::Instance();
};

// At 1200 baud an empty read waits up to 8 ms; a reply arriving during that wait must not
// lie there until it ends. The drive answers each of nine exchanges only once the library's
// thread is blocked in the wait of an empty read, and finds it waiting for input on the port
// (a wait the reply's bytes end), not sleeping past them; every reply is taken whole, and
// taken without a further wait: from the drive's answer to the reply in the caller's hands
// the thread enters no blocking wait (a read that slept or waited again after its wake
// enters one each time). A wait that timed out just before the answer landed enters one
// more, as it should, so most exchanges, not all, are held to none. How soon after its last
// byte it is taken is a figure of bench_serial_read.
TEST_F(WaitHookTest, AReplyArrivingDuringAnEmptyReadsWaitEndsThatWait)
{
    Open(1200);
    const pid_t library = tztest::ThisThreadId();
    std::vector<bool> onThePort;
    std::vector<long> atTheAnswer;  // the library's waits as the drive answers
    sim.SetResponder([&](const std::string&) {
        const tztest::BlockedCall wait = tztest::AwaitWaitCall(library);
        onThePort.push_back(tztest::WaitsForInputOn(wait, sim.Path()));
        atTheAnswer.push_back(tztest::BlockingWaitsOf(library));
        return AsciiReply(1, "1234");
    });
    std::vector<long> afterTheAnswer;
    for (int i = 0; i < 9; ++i) {
        std::string reply;
        vexaA->SendAndGetResponse(1, "SET005", reply, error);
        const long taken = tztest::BlockingWaitsOfThisThread();
        EXPECT_EQ(reply, "1234");
        EXPECT_EQ(error, DriveComm::Success);
        afterTheAnswer.push_back(atTheAnswer.empty() ? -1 : taken - atTheAnswer.back());
    }
    sim.SetResponder({});
    EXPECT_EQ(onThePort, std::vector<bool>(9, true)) << "the empty reads' waits on the port";
    EXPECT_GE(std::count(afterTheAnswer.begin(), afterTheAnswer.end(), 0), 5)
        << "the waits from the drive's answer to the reply taken: " << ::testing::PrintToString(afterTheAnswer);
}

// Each wait, as long as it lasts, calls the hook over and over: between two calls (and
// before the first and after the last) the library enters only the few short waits of its
// polling interval, never a run of them nor a long one. The waits are counted as the
// thread's own blocking waits, which a loaded machine can only make fewer in a time, not
// more: at 1200 baud a poll waits up to 8 ms and the hook is due every 10 ms, so two or
// three come between two calls; a waiting loop that skipped the hook enters dozens. What
// they ask for is read from the thread's blocked calls: no wait asks for more than an
// empty read's 8 ms, and those between two calls for 16 to 24 ms together (two polls that
// ran out and one an answer ended), at most 40; a sleep or a long poll of a single wait
// between two calls asks for more than that however few waits it takes, be it a sleep, a
// wait on a condition's or a lock's deadline, or a timer's. The whole case asks for no more
// than its time-outs let it wait.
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

    const pid_t library = tztest::ThisThreadId();
    // Called by the hook at each of its calls, with their number so far.
    std::function<void(std::size_t)> onCall;
    struct Case {
        const char* wait;
        bool silent;  // every wait lasts its whole time, or ends with an answer that came after one did
        int timeOutsMs;  // what its time-outs let the whole case wait
        std::function<void()> run;
    };
    const int purgeMs = SerialComm::PurgeQuietMs;
    const Case cases[] = {
        {"a reply that never comes, asked three times", true, 3 * ResponseMs,
         [&] {
             std::string reply;
             CommErrorOf([&] { vexaA->SendAndGetResponse(1, "SET005", reply, error); });
         }},
        // Each poll is answered "BSY" once an empty read after it has waited its whole time
        // (the library left one wait without bytes and is blocked in the next), so that every
        // wait of the exchange lasts its time or ends with a late answer. The purge after it
        // takes the answer to its last poll, which the drive may still be holding.
        // A wait the answer ended asks for its whole time too, and comes after one that ran
        // its time: the exchange's 300 ms twice, and the purge's.
        {"a drive busy until the exchange's time-out", true, 2 * 300 + purgeMs,
         [&] {
             vexaA->SetTotalTimeout(300);
             auto first = std::make_shared<bool>(true);
             sim.SetResponder([first, library](const std::string&) {
                 if (std::exchange(*first, false))
                     return Ctl(tzcomm::ACK);
                 tztest::AwaitWaitCall(library);
                 const long waits = tztest::BlockingWaitsOf(library);
                 while (tztest::BlockingWaitsOf(library) == waits)
                     std::this_thread::yield();
                 tztest::AwaitWaitCall(library);
                 return AsciiFrame("01#BSY");
             });
             CommErrorOf([&] { vexaA->SendUntilTOK(1, "RUN7", " 1", error); });
             sim.SetResponder({});
             port.Purge(true);
             vexaA->SetTotalTimeout(DriveComm::DefaultTotalTimeout);
         }},
        {"a purge waiting for silence", true, purgeMs, [&] { port.Purge(true); }},
        // The line goes quiet only once the purge has called the hook twenty times: a purge
        // that left it out would run into its time limit.
        {"a purge of a line that keeps sending", false, 0,
         [&] {
             sim.StartStream('x');
             ASSERT_TRUE(sim.WaitForBytes(1, 10000));
             onCall = [&](std::size_t calls) {
                 if (calls == 20)
                     sim.StopStream();
             };
             try {
                 port.Purge(true);
             } catch (const TzCommError& e) {
                 ADD_FAILURE() << e.GetMessage() << ": the line kept sending, the hook not called";
             }
             onCall = {};
         }},
        {"a Kest exchange with a silent node", true, 200,
         [&] {
             const unsigned char data[] = {'0', '0', '1', '0'};
             unsigned char reply[KestComm::ReplyBufferSize];
             unsigned short length = 0;
             int flag = 0;
             CommErrorOf([&] { kest->ExchgMessage(1, data, sizeof data, reply, length, flag, 200); });
         }},
        {"a DF1 check of a silent station", true, df1Timeouts.checkResponse, [&] { df1->RefreshNode(3); }},
    };
    for (const Case& c : cases) {
        std::vector<long> calls;  // the waits entered before each call
        tztest::ScopedWaitHook hook([&] {
            calls.push_back(tztest::BlockingWaitsOfThisThread());
            if (onCall)
                onCall(calls.size());
        });
        const auto start = std::chrono::steady_clock::now();
        const tztest::WaitWatch watch(library);
        const long first = tztest::BlockingWaitsOfThisThread();
        c.run();
        const long last = tztest::BlockingWaitsOfThisThread();
        ASSERT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100)) << c.wait;
        EXPECT_GE(calls.size(), 3u) << c.wait << ": the hook is called over and over";
        if (!c.silent)
            continue;
        std::vector<long> gaps;
        std::vector<double> asked;  // the milliseconds the waits between two calls ask for
        double longest = 0;
        long from = first;
        calls.push_back(last);
        for (long call : calls) {
            gaps.push_back(call - from);
            const tztest::WaitWatch::Asked between = watch.AskedBetween(from, call);
            asked.push_back(between.totalMs);
            longest = std::max(longest, between.longestMs);
            from = call;
        }
        EXPECT_LE(*std::max_element(gaps.begin(), gaps.end()), 6)
            << c.wait << ": the waits between two calls of the hook " << ::testing::PrintToString(gaps);
        EXPECT_LE(longest, 8) << c.wait << ": the longest wait asked for, in milliseconds";
        EXPECT_LE(*std::max_element(asked.begin(), asked.end()), 40)
            << c.wait << ": the milliseconds asked for between two calls of the hook "
            << ::testing::PrintToString(asked);
        // The whole case asks for what its time-outs let it wait, and for one empty read's
        // wait more at each: a loop that waits on past a time-out, calling the hook as it
        // should, asks for more.
        EXPECT_LE(watch.AskedInAll().totalMs, c.timeOutsMs + 3 * 8)
            << c.wait << ": the milliseconds the whole case asked for, against its time-outs' " << c.timeOutsMs;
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
