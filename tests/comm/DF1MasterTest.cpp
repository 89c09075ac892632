// The DF1 master and PCCC packets against a simulated DF1 slave.
#include "comm/DF1Master.h"
#include "comm/PCCC.h"
#include "comm/SerialComm.h"
#include "tests/comm/CommTestSupport.h"
#include "tests/support/SimDrive.h"

#include <gtest/gtest.h>
#include <thread>

namespace df1_master_test {
namespace {

// A PCCC reply: DST, SRC, CMD, STS, TNS (echoed), then the count or EXT STS and the data.
std::string PcccReply(const std::string& request, int sts, const std::string& tail)
{
    // The six zero bytes make head[0] to head[5] readable for requests shorter than a PCCC header.
    // The request {0x10, 0x20} gives 20 10 4F, the status, then 00 00 for the missing TNS.
    std::string head = request + std::string(6, '\0');
    return Bytes({head[1], head[0], 0x4F, sts, head[4], head[5]}) + tail;
}

class DF1MasterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        port.Init(sim.Path(), 19200);
        master->Init(&port);
        // Room for a busy test machine; the poll of all stations keeps the short check.
        DF1Master::Timeouts timeouts;
        timeouts.messageTotal = 2000;
        timeouts.messageResponse = 100;
        timeouts.checkResponse = 100;
        master->SetTimeouts(timeouts);
        sim.SetResponder(slave.Responder());
    }
    void TearDown() override { delete master; }

    // Finds station 1 and then empties the log, so a test's first logged frame is its own message
    // and not the link reset or the poll sent here.
    void RefreshActive()
    {
        master->RefreshNode(1);
        ASSERT_TRUE(master->IsNodeActive(1));
        sim.ClearLog();
    }

    // The tail is a count of 2 and the data 34 12. The slave's handler reads these three fields at
    // each request, so a test changes the next reply by assigning them.
    std::string handlerTail = Bytes({2, 0x34, 0x12});
    int handlerSts = 0;
    bool handlerSilent = false;
    tztest::SimDf1Slave slave{1, [this](const std::string& request) {
                                  return handlerSilent ? std::string() : PcccReply(request, handlerSts, handlerTail);
                              }};
    tztest::SimDrive sim{tztest::SimFraming::Df1};
    SerialComm port;
    DF1Master* master = DF1Master::Instance();
    PCCC pccc{master};
    unsigned char data[256] = {};
    unsigned short length = 0;
    unsigned short status = 0xFFFF;
};

TEST_F(DF1MasterTest, StationsMustBeFoundBeforeTheyAreAddressed)
{
    const unsigned char request[] = {0x10, 0x20};
    TzCommError e = CommErrorOf([&] { master->SendAMessage(1, request, 2); });
    EXPECT_EQ(e.GetError(), TzCommError::NodeNotActive);
    EXPECT_EQ(e.GetMessage(), "Node 1 is not Active");
    EXPECT_FALSE(sim.WaitForBytes(1, 100));

    master->RefreshNode(1);
    EXPECT_TRUE(master->IsNodeActive(1));
    // A refresh resets the link with 10 0F, then polls. The poll ends with the BCC, the two's
    // complement of the station number: 0x100 - 0x01 = 0xFF.
    EXPECT_EQ(sim.Frames(), (std::vector<std::string>{Bytes({0x10, 0x0F}), Bytes({0x10, 0x05, 0x01, 0xFF})}));

    master->RefreshNode(2);  // nobody there: no exception
    EXPECT_FALSE(master->IsNodeActive(2));
    EXPECT_EQ(CommErrorOf([&] { master->RefreshNode(255); }).GetMessage(), "255 is not a valid node number");
}

TEST_F(DF1MasterTest, MessageIsAcknowledgedAndTheReplyCollectedByPolling)
{
    RefreshActive();
    const unsigned char request[] = {0x10, 0x20};
    master->SendAMessage(1, request, 2, data, length);
    std::vector<std::string> frames = sim.Frames();
    ASSERT_GE(frames.size(), 4u);
    // The data byte 10 is doubled so that it is not taken for a DLE control. The BCC counts it
    // once and adds the station: 01 + 10 + 20 = 31, and 0x100 - 0x31 = 0xCF.
    EXPECT_EQ(frames[0], Bytes({0x10, 0x01, 0x01, 0x10, 0x02, 0x10, 0x10, 0x20, 0x10, 0x03, 0xCF}));
    EXPECT_EQ(frames[1], Bytes({0x10, 0x05, 0x01, 0xFF}));  // poll: the reply message comes
    EXPECT_EQ(frames[2], Bytes({0x10, 0x06}));              // taken
    EXPECT_EQ(frames[3], Bytes({0x10, 0x05, 0x01, 0xFF}));  // poll: nothing more (DLE EOT)
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data), length),
              PcccReply(std::string(request, request + 2), 0, handlerTail));

    // A NAK makes the master send the message again.
    sim.ClearLog();
    slave.SetMessageAnswer(Bytes({0x10, 0x15}));
    int messages = 0;
    sim.SetResponder([&](const std::string& frame) {
        // The first send is answered with NAK. On the second, the answer is switched to ACK before
        // Respond runs, so that send already succeeds.
        if (frame[1] == 0x01 && ++messages == 2)
            slave.SetMessageAnswer(Bytes({0x10, 0x06}));
        return slave.Respond(frame);
    });
    master->SendAMessage(1, request, 2);
    EXPECT_EQ(messages, 2);
}

TEST_F(DF1MasterTest, ReplyWithAWrongBccIsPolledAgain)
{
    RefreshActive();
    slave.CorruptNextReply();
    const unsigned char request[] = {0x01};
    master->SendAMessage(1, request, 1, data, length);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data), length), PcccReply("\x01", 0, handlerTail));
    int polls = 0;
    for (const std::string& f : sim.Frames())
        polls += f[1] == 0x05;
    // One poll brings the damaged reply, the next the good one, and the last finds nothing more.
    EXPECT_EQ(polls, 3);
}

TEST_F(DF1MasterTest, PcccPacketsAndTheirStatus)
{
    RefreshActive();
    const unsigned char request[] = {0xAA};
    pccc.Encapsulate(1, request, 1, data, sizeof data, length, status);
    EXPECT_EQ(slave.Requests().back(), Bytes({0x01, 0x00, 0x0F, 0x00, 0x00, 0x00, 0x95, 0x01, 0xAA}));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data), length), Bytes({0x34, 0x12}));

    handlerSts = 0xF0;
    handlerTail = Bytes({0x0A});
    pccc.Encapsulate(1, request, 1, data, sizeof data, length, status);
    // With STS F0 the EXT STS becomes the high byte: 0x0A and 0xF0 give 0x0AF0. No data is
    // returned.
    EXPECT_EQ(status, 0x0AF0);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(slave.Requests().back()[4], 0x01);  // the transaction number

    handlerSts = 0x10;
    pccc.Encapsulate(1, request, 1, data, sizeof data, length, status);
    EXPECT_EQ(status, 0x10);

    // Replies that do not hold what they announce.
    handlerSts = 0;
    // In turn: no count at all, a count of 5 with two bytes behind it, and a correct count of 3
    // that does not fit the two-byte buffer.
    for (const std::string& tail : {std::string(), Bytes({5, 1, 2}), Bytes({3, 1, 2, 3})}) {
        handlerTail = tail;
        unsigned char small[2];
        TzCommError e = CommErrorOf([&] { pccc.Encapsulate(1, request, 1, small, sizeof small, length, status); });
        EXPECT_EQ(e.GetError(), TzCommError::BadResponse);
        EXPECT_EQ(e.GetMessage(), "Bad response from controller");
    }
    // Six calls took the numbers 0 to 5, so 6 is next; the calls with bad replies used up theirs
    // too.
    EXPECT_EQ(pccc.GetTransactionNumber(), 6);
}

TEST_F(DF1MasterTest, SilenceMakesTheStationInactiveAndTheTransactionNumberStillGrows)
{
    RefreshActive();
    handlerSilent = true;  // acknowledges, then never sends its reply
    const unsigned char request[] = {0xAA};
    // Polls get no answer at all, not even the DLE EOT of a slave with nothing to send, so the
    // master runs into its time-out.
    sim.SetResponder([&](const std::string& frame) {
        return frame[1] == 0x05 ? std::string() : slave.Respond(frame);
    });
    TzCommError e = CommErrorOf([&] { pccc.Encapsulate(1, request, 1, data, sizeof data, length, status); });
    EXPECT_EQ(e.GetError(), TzCommError::NoResponse);
    EXPECT_EQ(e.GetMessage(), "No response from controller");
    EXPECT_FALSE(master->IsNodeActive(1));
    EXPECT_EQ(pccc.GetTransactionNumber(), 1);
    // The master resets the link after the failed exchange.
    for (int waited = 0; waited < 1000 && sim.Frames().back() != Bytes({0x10, 0x0F}); waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(sim.Frames().back(), Bytes({0x10, 0x0F}));

    EXPECT_EQ(CommErrorOf([&] { pccc.Encapsulate(1, request, 1); }).GetError(), TzCommError::NodeNotActive);
    EXPECT_EQ(pccc.GetTransactionNumber(), 2);
}

TEST_F(DF1MasterTest, RefusedRequests)
{
    RefreshActive();
    std::string big(251, 'x');
    const auto* bytes = reinterpret_cast<const unsigned char*>(big.data());
    EXPECT_EQ(CommErrorOf([&] { master->SendAMessage(1, bytes, 251); }).GetMessage(),
              "Message to be sent to Node is too long");
    EXPECT_EQ(CommErrorOf([&] { master->SendAMessage(255, bytes, 1); }).GetMessage(), "255 is not a valid node number");
    // Without a port the result is NotInitialized, even though station 1 was found before.
    master->SetSerialComm(nullptr);
    EXPECT_EQ(CommErrorOf([&] { master->SendAMessage(1, bytes, 1); }).GetError(), TzCommError::NotInitialized);
    EXPECT_EQ(CommErrorOf([&] { master->PollAll(); }).GetError(), TzCommError::NotInitialized);
}

TEST_F(DF1MasterTest, PollAllFindsEveryStationThatAnswers)
{
    tztest::SimDf1Slave other(0x10);
    // Both stations share the line: a frame goes to both slaves and their answers are joined.
    sim.SetResponder([&](const std::string& frame) { return slave.Respond(frame) + other.Respond(frame); });
    DF1Master::Timeouts timeouts;
    // Long enough for an answering station on a loaded machine; every silent one costs it once.
    timeouts.checkResponse = 100;
    // This replaces the whole set from SetUp, so the message times are back at their defaults.
    // With 252 silent stations at 100 ms each, the poll takes about 25 s.
    master->SetTimeouts(timeouts);
    master->PollAll();
    for (short station = 1; station <= 254; ++station)
        EXPECT_EQ(master->IsNodeActive(station), station == 1 || station == 0x10) << station;
    std::vector<std::string> frames = sim.Frames();
    // The station number 0x10 is doubled like a DLE in the data, while the BCC counts it once:
    // 0x100 - 0x10 = 0xF0.
    EXPECT_NE(std::find(frames.begin(), frames.end(), Bytes({0x10, 0x05, 0x10, 0x10, 0xF0})), frames.end());
}

}  // namespace
}  // namespace df1_master_test
