// The Kest protocol against a simulated Fenn drive.
#include "comm/KestComm.h"
#include "comm/SerialComm.h"
#include "tests/comm/CommTestSupport.h"
#include "tests/support/ScopedWaitHook.h"
#include "tests/support/SimDrive.h"
#include "tests/support/ThreadWait.h"

#include <cstring>
#include <gtest/gtest.h>
#include <thread>

namespace kest_comm_test {
namespace {

using tztest::KestFrame;

constexpr unsigned long TimeoutMs = 300;

class KestCommTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        port.Init(sim.Path(), 19200);
        kest->Init(&port);
    }
    void TearDown() override { delete kest; }

    // Sends the data to node 1; returns the payload.
    std::string Exchange(const std::string& data)
    {
        kest->ExchgMessage(1, reinterpret_cast<const unsigned char*>(data.data()),
                           static_cast<unsigned short>(data.size()), reply, replyLength, errorFlag, TimeoutMs);
        return std::string(reinterpret_cast<char*>(reply), replyLength);
    }

    void RefreshActive()
    {
        sim.Script({KestFrame("010010")});
        Exchange("0010");  // a good reply makes the node active
        ASSERT_TRUE(kest->IsNodeActive(1));
        sim.ClearLog();
    }

    tztest::SimDrive sim{tztest::SimFraming::Kest};
    SerialComm port;
    KestComm* kest = KestComm::Instance();
    unsigned char reply[KestComm::ReplyBufferSize] = {};
    unsigned short replyLength = 0;
    int errorFlag = -1;
};

TEST_F(KestCommTest, RefreshNodeSendsTheNodeCheck)
{
    sim.Script({KestFrame("010010" "1A")});
    kest->RefreshNode(1);
    EXPECT_EQ(sim.Frames(), (std::vector<std::string>{":010010DE\r"}));
    EXPECT_TRUE(kest->IsNodeActive(1));

    sim.Script({KestFrame("018010" "03")});  // refused
    kest->RefreshNode(1);
    EXPECT_FALSE(kest->IsNodeActive(1));

    // Silent: no exception, after the short time-out of the check (10 sleep times + 80 ms),
    // not the exchange's: about 90 empty reads of at least 1 ms each.
    const long waits = tztest::BlockingWaitsOfThisThread();
    long long ms = MillisecondsOf([&] { kest->RefreshNode(1); });
    EXPECT_FALSE(kest->IsNodeActive(1));
    EXPECT_GE(ms, 90);
    EXPECT_LE(tztest::BlockingWaitsOfThisThread() - waits, 150);
}

TEST_F(KestCommTest, RepliesEchoTheRequestAndFlagRefusals)
{
    sim.Script({KestFrame("010010")});
    EXPECT_EQ(Exchange("0010"), "");
    EXPECT_EQ(errorFlag, 0);

    sim.Script({KestFrame("010020" "1234")});
    EXPECT_EQ(Exchange("0020"), "1234");
    EXPECT_EQ(reply[4], 0);  // NUL-terminated

    struct Case {
        std::string request;
        std::string answer;
        int flag;
    } refusals[] = {
        {"0010", "018010" "05", 1},
        {"2010", "01A010" "05", 1},
    };
    for (const Case& c : refusals) {
        sim.Script({KestFrame(c.answer)});
        EXPECT_EQ(Exchange(c.request), "05");
        EXPECT_EQ(errorFlag, c.flag);
    }

    // A reply for another command or node is a bad response.
    for (const std::string& wrong : {std::string("010011"), std::string("020010"), std::string("01X010")}) {
        sim.Script({KestFrame(wrong)});
        TzCommError e = CommErrorOf([&] { Exchange("0010"); });
        EXPECT_EQ(e.GetError(), TzCommError::BadResponse) << wrong;
        EXPECT_EQ(e.GetMessage(), "Bad response from drive");
    }
}

TEST_F(KestCommTest, FailedRepliesAreRetriedForAnActiveNodeOnly)
{
    TzCommError e = CommErrorOf([&] { Exchange("0010"); });
    EXPECT_EQ(e.GetError(), TzCommError::NoResponse);
    EXPECT_EQ(e.GetMessage(), "No response from drive");
    EXPECT_EQ(sim.Frames().size(), 1u);

    // An active node gets three sends, the line purged after each bad reply.
    RefreshActive();
    sim.SetFallback(":0100\r");  // too short
    long long ms = MillisecondsOf([&] {
        EXPECT_EQ(CommErrorOf([&] { Exchange("0010"); }).GetMessage(), "Bad response from drive");
    });
    EXPECT_EQ(sim.Frames().size(), 3u);
    EXPECT_GE(ms, 3 * 500);
    EXPECT_FALSE(kest->IsNodeActive(1));
}

TEST_F(KestCommTest, RefusedRequests)
{
    EXPECT_EQ(CommErrorOf([&] { Exchange(""); }).GetMessage(), "Message to be sent to Node is too long");
    EXPECT_EQ(CommErrorOf([&] { Exchange(std::string(2049, '0')); }).GetMessage(),
              "Message to be sent to Node is too long");
    EXPECT_EQ(CommErrorOf([&] { Exchange("0010\r:020010"); }).GetError(), TzCommError::BadResponse);
    EXPECT_FALSE(sim.WaitForBytes(1, 100));

    kest->SetSerialComm(nullptr);
    EXPECT_EQ(CommErrorOf([&] { Exchange("0010"); }).GetError(), TzCommError::NotInitialized);
    const unsigned char data[] = {'0', '0', '1', '0'};
    kest->DumbTerminalMsg(1, data, 4, reply, replyLength);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(reply), replyLength), "Datalink is not initialized for communication.");
}

TEST_F(KestCommTest, TerminalReturnsTheFrameWithoutColonAndCr)
{
    const unsigned char data[] = {'0', '0', '2', '0'};
    sim.Script({KestFrame("010020" "77")});
    kest->DumbTerminalMsg(1, data, 4, reply, replyLength, TimeoutMs);
    std::string frame = KestFrame("010020" "77");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(reply), replyLength), frame.substr(1, frame.size() - 2));

    EXPECT_EQ(CommErrorOf([&] { kest->DumbTerminalMsg(1, data, 4, reply, replyLength, TimeoutMs); }).GetMessage(),
              "No response from drive");
}

TEST_F(KestCommTest, InitClearsEveryNode)
{
    for (unsigned char node : {1, 255}) {
        sim.Script({KestFrame(node == 1 ? "010010" : "FF0010")});
        kest->RefreshNode(node);
        EXPECT_TRUE(kest->IsNodeActive(node));
    }
    kest->Init(&port);
    EXPECT_FALSE(kest->IsNodeActive(1));
    EXPECT_FALSE(kest->IsNodeActive(255));
}

// A line that keeps sending: the exchange's purge gives up at its limit of 5 s with its
// error. The line goes quiet at the purge's 650th call of the wait hook, which comes 6.5 s
// after the first at the soonest (the hook is due every 10 ms): a purge that ran on past
// its limit sees the silence then, ends well and lets the exchange go on.
TEST_F(KestCommTest, StreamingLineExceedsThePurgeTimeLimit)
{
    sim.StartStream('x');
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the line is busy before the send
    int calls = 0;
    const tztest::ScopedWaitHook hook([&] {
        if (++calls == 650)
            sim.StopStream();
    });
    long long ms = 0;
    TzCommError e(TzCommError::NodeNotActive, "");
    ms = MillisecondsOf([&] { e = CommErrorOf([&] { Exchange("0010"); }); });
    sim.StopStream();
    EXPECT_EQ(e.GetError(), TzCommError::PurgeTimeLimit) << e.GetMessage() << " after " << calls << " calls of the hook";
    EXPECT_EQ(e.GetMessage(), "Purge time limit exceeded.");
    EXPECT_LT(calls, 650) << "the purge ran on past its limit";
    EXPECT_GE(ms, 5000);
}

}  // namespace
}  // namespace kest_comm_test
