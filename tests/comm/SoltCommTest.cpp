// The Solt protocol against a simulated Solt drive.
#include "comm/SerialComm.h"
#include "comm/SoltComm.h"
#include "tests/comm/CommTestSupport.h"
#include "tests/support/SimDrive.h"

#include <gtest/gtest.h>

namespace solt_comm_test {
namespace {

using tztest::AsciiFrame;
using tztest::AsciiReply;
using tztest::Ctl;

constexpr unsigned char ACK = 0x06, SI = 0x0F, GS = 0x1D, RS = 0x1E, US = 0x1F;

class SoltCommTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        port.Init(sim.Path(), 19200);
        solt->Init(&port);
    }
    void TearDown() override { delete solt; }

    void RefreshActive()
    {
        sim.ClearLog();
        sim.Script({Ctl(ACK)});
        solt->RefreshNode(1);
        ASSERT_TRUE(solt->IsNodeActive(1));
        EXPECT_EQ(sim.Frames(), (std::vector<std::string>{AsciiFrame("01#LIV")}));
        sim.ClearLog();
    }

    tztest::SimDrive sim{tztest::SimFraming::Ascii};
    SerialComm port;
    SoltComm* solt = SoltComm::Instance();
    SoltComm::CommandError error = SoltComm::Success;
};

TEST_F(SoltCommTest, RefreshNodeWantsAnAcknowledgedLiv)
{
    solt->RefreshNode(1);  // silent and unknown: one send, no exception
    EXPECT_EQ(sim.Frames().size(), 1u);
    EXPECT_FALSE(solt->IsNodeActive(1));
    sim.ClearLog();
    RefreshActive();
    sim.Script({Ctl(GS)});
    EXPECT_EQ(CommErrorOf([&] { solt->RefreshNode(1); }).GetMessage(), "Bad response from the drive");
}

TEST_F(SoltCommTest, AcknowledgedCommands)
{
    // Never refreshed and silent: one send and code 4 after the 200 ms response time-out.
    long long ms = MillisecondsOf([&] {
        EXPECT_EQ(CommErrorOf([&] { solt->SendAndGetAck(2, "SET5 1", error); }).GetMessage(), "No response from drive");
    });
    EXPECT_GE(ms, SoltComm::ResponseTimeout);
    EXPECT_EQ(sim.Frames().size(), 1u);

    RefreshActive();
    sim.Script({Ctl(SI), Ctl(SI), Ctl(SI)});
    solt->SendAndGetAck(1, "SET5 1", error);
    EXPECT_EQ(error, SoltComm::RepeatRequested);
    EXPECT_EQ(sim.Frames().size(), 3u);
    EXPECT_TRUE(solt->IsNodeActive(1));

    const std::pair<unsigned char, SoltComm::CommandError> refusals[] = {
        {GS, SoltComm::DriveEnabled}, {RS, SoltComm::ValueOutOfRange}, {US, SoltComm::InvalidCommand},
        {ACK, SoltComm::Success},
    };
    for (auto [reply, expected] : refusals) {
        SoltComm::CommandError e = SoltComm::Success;
        sim.Script({Ctl(reply)});
        solt->SendAndGetAck(1, "SET5 1", e);
        EXPECT_EQ(e, expected);
    }
}

TEST_F(SoltCommTest, Queries)
{
    RefreshActive();
    std::string reply = "unchanged";
    sim.Script({Ctl(RS)});  // not a refusal in a reply to a query
    TzCommError e = CommErrorOf([&] { solt->SendAndGetResponse(1, "GET5", reply, error); });
    EXPECT_EQ(e.GetError(), TzCommError::BadResponse);
    EXPECT_EQ(e.GetMessage(), "Bad response from the drive");
    EXPECT_EQ(reply, "unchanged");

    sim.Script({AsciiReply(1, "42")});
    solt->SendAndGetResponse(1, "GET5", reply, error);
    EXPECT_EQ(reply, "42");

    sim.Script({Ctl(ACK)});
    solt->SendAndGetResponse(1, "GET5", reply, error);
    EXPECT_EQ(error, SoltComm::DataNotReady);

    // A wrong checksum is garbled, not a repeat request: no resend.
    sim.ClearLog();
    std::string badSum = AsciiReply(1, "42");
    badSum[badSum.size() - 2] = badSum[badSum.size() - 2] == '0' ? '1' : '0';
    sim.Script({badSum});
    EXPECT_EQ(CommErrorOf([&] { solt->SendAndGetResponse(1, "GET5", reply, error); }).GetError(),
              TzCommError::BadResponse);
    EXPECT_EQ(sim.Frames().size(), 1u);
}

TEST_F(SoltCommTest, SendUntilTokAndTerminal)
{
    RefreshActive();
    sim.Script({Ctl(ACK), AsciiFrame("01#BSY"), AsciiFrame("01#TOK")});
    solt->SendUntilTOK(1, "HOME", "1", error);
    EXPECT_EQ(error, SoltComm::Success);
    EXPECT_EQ(sim.Frames().size(), 3u);

    std::string reply;
    sim.ClearLog();
    sim.Script({Ctl(US)});
    EXPECT_EQ(CommErrorOf([&] { solt->DumbTerminalMsg(10, "GET5", reply); }).GetMessage(), "{US} Invalid Command");
    EXPECT_EQ(sim.Frames(), (std::vector<std::string>{AsciiFrame("0AGET5")}));
    sim.Script({Ctl(SI)});
    EXPECT_EQ(CommErrorOf([&] { solt->DumbTerminalMsg(10, "GET5", reply); }).GetMessage(), "(response not understood)");
    EXPECT_EQ(reply, "{0xF}");
}

}  // namespace
}  // namespace solt_comm_test
