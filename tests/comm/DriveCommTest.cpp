// The ASCII drive protocol and the family node checks, against a simulated drive.
#include "comm/CommTrace.h"
#include "tests/comm/CommTestSupport.h"
#include "tests/comm/DriveCommFixture.h"
#include "tests/support/SimDrive.h"
#include "tests/support/ThreadWait.h"

#include <gtest/gtest.h>

namespace drive_comm_test {
namespace {

using tztest::AsciiFrame;
using tztest::AsciiReply;
using tztest::Ctl;

constexpr unsigned char ACK = 0x06, NAK = 0x15, CAN = 0x18, GS = 0x1D, RS = 0x1E, US = 0x1F;
using DriveCommTest = DriveCommFixture;

TEST_F(DriveCommTest, RefreshNodeAsksLivThenTheModelCode)
{
    sim.Script({Ctl(ACK), AsciiReply(1, "310")});
    vexaA->RefreshNode(1);
    // The digit after the colon is the low hex digit of the sum of the characters from the node
    // number through the colon: 01#LIV: adds up to 0x1A9, hence 9. The literals are split after
    // \x02 because the escape would otherwise swallow the hex digits 01.
    EXPECT_EQ(sim.Frames(), (std::vector<std::string>{"\x02" "01#LIV:9\x03", "\x02" "01#SET702:3\x03"}));
    EXPECT_TRUE(vexaA->IsNodeActive(1));

    sim.Script({Ctl(ACK), AsciiReply(1, "310")});
    VexaTComm::Instance()->RefreshNode(1);
    // 310 is a VexaA code, so the same answers leave the node inactive for VexaT.
    EXPECT_FALSE(VexaTComm::Instance()->IsNodeActive(1));

    // 301 belongs to both families; each keeps its own table.
    for (DriveComm* family : {vexaA, VexaTComm::Instance()}) {
        sim.Script({Ctl(ACK), AsciiReply(1, "301")});
        family->RefreshNode(1);
        EXPECT_TRUE(family->IsNodeActive(1));
    }
    sim.Script({Ctl(ACK), AsciiReply(1, "301")});
    VexaNComm::Instance()->RefreshNode(1);
    EXPECT_FALSE(VexaNComm::Instance()->IsNodeActive(1));
}

TEST_F(DriveCommTest, RefreshNodeOutcomes)
{
    // A drive that refuses "SET702" answers with no number, which is Pramo's model code 0.
    sim.Script({Ctl(ACK), Ctl(US)});
    PramoComm::Instance()->RefreshNode(3);
    EXPECT_TRUE(PramoComm::Instance()->IsNodeActive(3));
    sim.Script({Ctl(ACK), Ctl(US)});
    vexaA->RefreshNode(3);
    EXPECT_FALSE(vexaA->IsNodeActive(3));

    // Silence: one send for a node not active, three for an active one, no exception.
    sim.ClearLog();
    vexaA->RefreshNode(2);
    EXPECT_EQ(sim.Frames().size(), 1u);
    RefreshActive();
    vexaA->RefreshNode(1);
    EXPECT_TRUE(sim.WaitForFrames(3, 2000));
    EXPECT_EQ(sim.Frames().size(), 3u);
    EXPECT_FALSE(vexaA->IsNodeActive(1));

    // A refusal of "LIV" is a bad response; node 0 (256 modulo 256) is not a node.
    sim.Script({Ctl(GS)});
    EXPECT_EQ(CommErrorOf([&] { vexaA->RefreshNode(4); }).GetMessage(), "Bad response from the drive");
    EXPECT_EQ(CommErrorOf([&] { vexaA->RefreshNode(256); }).GetMessage(), "0 is not a valid node number");
}

TEST_F(DriveCommTest, ControlRepliesBecomeCommandErrors)
{
    RefreshActive();
    struct Case {
        unsigned char reply;
        DriveComm::CommandError error;
    } cases[] = {
        {ACK, DriveComm::Success},
        {GS, DriveComm::DriveEnabled},
        {RS, DriveComm::ValueOutOfRange},
        {US, DriveComm::InvalidCommand},
        {CAN, DriveComm::CancelCommand},
    };
    for (const Case& c : cases) {
        // Bytes in front of the control character are skipped, so the noise does not change the
        // result.
        sim.Script({"noise" + Ctl(c.reply)});
        DriveComm::CommandError e = DriveComm::Success;
        vexaA->SendAndGetAck(1, "SET100 5", e);
        EXPECT_EQ(e, c.error) << int(c.reply);
    }

    // NAK through all three sends: a checksum error, and the node stays active.
    sim.ClearLog();
    // Three NAKs use up the three sends set by the fixture. Unlike silence, a NAK shows that the
    // drive is there, so the call reports an error instead of throwing.
    sim.Script({Ctl(NAK), Ctl(NAK), Ctl(NAK)});
    vexaA->SendAndGetAck(1, "SET100 5", error);
    EXPECT_EQ(error, DriveComm::ChecksumError);
    EXPECT_EQ(sim.Frames().size(), 3u);
    EXPECT_TRUE(vexaA->IsNodeActive(1));
}

TEST_F(DriveCommTest, SilenceCostsOneSendForAnUnknownNodeAndThreeForAnActiveOne)
{
    TzCommError e = CommErrorOf([&] { vexaA->SendAndGetAck(5, "SET100 5", error); });
    EXPECT_EQ(e.GetError(), TzCommError::NoResponse);
    EXPECT_EQ(e.GetMessage(), "No response from drive");
    // The drive's thread may log the last frame a little after the sender gave up on it.
    EXPECT_TRUE(sim.WaitForFrames(1, 2000));
    EXPECT_EQ(sim.Frames().size(), 1u);

    RefreshActive();
    long long ms = MillisecondsOf([&] {
        EXPECT_EQ(CommErrorOf([&] { vexaA->SendAndGetAck(1, "SET100 5", error); }).GetError(), TzCommError::NoResponse);
    });
    EXPECT_TRUE(sim.WaitForFrames(3, 2000));
    EXPECT_EQ(sim.Frames().size(), 3u);
    // Three sends wait 100 ms each, so 300 ms is a lower bound; a busy machine can only add to it.
    EXPECT_GE(ms, 3 * ResponseMs);
    EXPECT_FALSE(vexaA->IsNodeActive(1));

    // A command may bring its own response time-out and number of sends.
    // Its two sends wait 40 ms each: about 80 empty reads of at least 1 ms, where the default
    // time-out would take 200.
    RefreshActive();
    // The count starts after RefreshActive, so its waits are left out. Waits are counted instead
    // of time because a busy machine stretches the time, while two sends of 40 ms hold no more
    // than about 80 waits of 1 ms.
    const long waits = tztest::BlockingWaitsOfThisThread();
    CommErrorOf([&] { vexaA->SendAndGetAck(1, "SET100 5", error, 40, 2); });
    EXPECT_LT(tztest::BlockingWaitsOfThisThread() - waits, 2 * ResponseMs);
    EXPECT_TRUE(sim.WaitForFrames(2, 2000));
    EXPECT_EQ(sim.Frames().size(), 2u);
}

TEST_F(DriveCommTest, QueriesReturnTheValueOrTheRefusal)
{
    RefreshActive();
    std::string reply;
    sim.Script({AsciiReply(1, "1234")});
    vexaA->SendAndGetResponse(1, "SET100", reply, error);
    EXPECT_EQ(reply, "1234");
    EXPECT_EQ(error, DriveComm::Success);

    // An ACK carries no value, so a query reports DataNotReady, both as the error and as the reply
    // text.
    sim.Script({Ctl(ACK)});
    vexaA->SendAndGetResponse(1, "SET100", reply, error);
    EXPECT_EQ(error, DriveComm::DataNotReady);
    EXPECT_EQ(reply, "DataNotReady");

    // A wrong checksum is repeated; still wrong after the third send, a checksum error.
    error = DriveComm::Success;
    sim.ClearLog();
    // The characters 01#RPL1234: add up to 0x276, so the right digit would be 6.
    std::string badSum = "\x02" "01#RPL1234:0\x03";
    // A wrong checksum and a NAK count against the same three sends.
    sim.Script({badSum, Ctl(NAK), badSum});
    vexaA->SendAndGetResponse(1, "SET100", reply, error);
    EXPECT_EQ(error, DriveComm::ChecksumError);
    EXPECT_EQ(sim.Frames().size(), 3u);

    sim.Script({"\x02" "01#RP:5\x03"});  // nine characters
    TzCommError e = CommErrorOf([&] { vexaA->SendAndGetResponse(1, "SET100", reply, error); });
    EXPECT_EQ(e.GetError(), TzCommError::BadResponse);
    EXPECT_EQ(e.GetMessage(), "Bad response from the drive");
    // A malformed reply still shows that a drive is there, so the node stays active, unlike after
    // silence.
    EXPECT_TRUE(vexaA->IsNodeActive(1));
}

TEST_F(DriveCommTest, GetResponseReadsTheReplyToSendCmd)
{
    RefreshActive();
    sim.Script({AsciiReply(1, "77")});
    vexaA->SendCmd(1, "SET101", error);
    std::string reply;
    // GetResponse sends nothing itself: the log below holds just the frame of SendCmd, whose reply
    // it collects.
    vexaA->GetResponse(1, "", reply, error);
    EXPECT_EQ(reply, "77");
    EXPECT_EQ(sim.Frames(), (std::vector<std::string>{AsciiFrame("01#SET101")}));
}

TEST_F(DriveCommTest, SendUntilTokPollsWhileBusy)
{
    RefreshActive();
    sim.Script({Ctl(ACK), AsciiFrame("01#BSY"), AsciiFrame("01#BSY"), AsciiFrame("01#TOK")});
    vexaA->SendUntilTOK(1, "RUN7", " 1", error);
    EXPECT_EQ(error, DriveComm::Success);
    // The argument goes out with the first frame alone; the three polls repeat the bare command.
    // ACK starts the polling, two BSY replies keep it going and TOK ends it.
    EXPECT_EQ(sim.Frames(), (std::vector<std::string>{AsciiFrame("01#RUN7 1"), AsciiFrame("01#RUN7"),
                                                      AsciiFrame("01#RUN7"), AsciiFrame("01#RUN7")}));

    sim.Script({Ctl(GS)});
    vexaA->SendUntilTOK(1, "RUN7", " 1", error);
    EXPECT_EQ(error, DriveComm::DriveEnabled);

    // Busy for ever: the total time-out of the poll (shortened here) ends it.
    vexaA->SetTotalTimeout(600);
    sim.Script({Ctl(ACK)});
    // The fallback answers the frames after the scripted ACK, so no single reply is late and it is
    // the total time-out that ends the loop.
    sim.SetFallback(AsciiFrame("01#BSY"));
    TzCommError e = CommErrorOf([&] { vexaA->SendUntilTOK(1, "RUN7", " 1", error); });
    EXPECT_EQ(e.GetError(), TzCommError::NoResponse);
    EXPECT_EQ(e.GetMessage(), "Command Timeout");
}

TEST_F(DriveCommTest, TerminalReturnsTheRawAnswerOrTheRefusalText)
{
    std::string reply = "old";
    sim.Script({Ctl(GS)});
    TzCommError e = CommErrorOf([&] { vexaA->DumbTerminalMsg(1, "SET702", reply); });
    // The terminal frame has no # between the node number and the text, unlike the frames of the
    // other commands.
    EXPECT_EQ(sim.Frames(), (std::vector<std::string>{AsciiFrame("01SET702")}));
    EXPECT_EQ(e.GetError(), TzCommError::BadResponse);
    EXPECT_EQ(e.GetMessage(), "{GS} Drive Enabled");
    EXPECT_EQ(reply, "");

    sim.Script({Ctl(0x80)});
    EXPECT_EQ(CommErrorOf([&] { vexaA->DumbTerminalMsg(1, "SET702", reply); }).GetMessage(),
              "(response not understood)");
    // 0x80 is held in a signed char, so it is -128 and widens to 0xFFFFFF80 before it is printed
    // in hex.
    EXPECT_EQ(reply, "{0xFFFFFF80}");

    sim.Script({AsciiReply(1, "310")});
    vexaA->DumbTerminalMsg(1, "SET702", reply);
    EXPECT_EQ(reply, AsciiReply(1, "310"));

    // What the user typed cannot end the frame early or smuggle a second command.
    sim.ClearLog();
    EXPECT_EQ(CommErrorOf([&] { vexaA->DumbTerminalMsg(1, "LIV:9\x03\x02" "01RST", reply); }).GetError(),
              TzCommError::BadResponse);
    EXPECT_EQ(CommErrorOf([&] { vexaA->DumbTerminalMsg(0, "LIV", reply); }).GetError(), TzCommError::BadResponse);
    EXPECT_EQ(CommErrorOf([&] { vexaA->DumbTerminalMsg(1, std::string(295, 'A'), reply); }).GetError(),
              TzCommError::BadResponse);

    // Silence: "Timeout" after two seconds.
    EXPECT_EQ(CommErrorOf([&] { vexaA->DumbTerminalMsg(1, "SET702", reply); }).GetMessage(), "Timeout");
    // One frame in all: the three refused calls sent nothing, and the terminal does not repeat its
    // message after silence.
    EXPECT_EQ(sim.Frames().size(), 1u);
}

TEST_F(DriveCommTest, RawDataIsHexPairsOrTextForBrennAndPramo)
{
    // Raw data needs no active node: none was refreshed here. The four hex digits go out as the
    // two bytes AB and 10.
    vexaA->SendRawData(1, "AB10", error);
    ASSERT_TRUE(sim.WaitForBytes(2, 1000));
    EXPECT_EQ(sim.Received(), "\xAB\x10");

    sim.ClearLog();
    BrennComm::Instance()->SendRawData(1, "AB", error);
    ASSERT_TRUE(sim.WaitForBytes(2, 1000));
    EXPECT_EQ(sim.Received(), "AB");

    sim.ClearLog();
    // An odd number of digits, a letter that is no hex digit, and blanks among the digits are
    // refused.
    for (const char* bad : {"ABC", "AG", "A B "}) {
        TzCommError e = CommErrorOf([&] { vexaA->SendRawData(1, bad, error); });
        EXPECT_EQ(e.GetError(), TzCommError::BadResponse) << bad;
    }
    EXPECT_EQ(CommErrorOf([&] { vexaA->SendRawData(1, std::string(402, 'A'), error); }).GetMessage(),
              "Message to be sent to Node is too long");
    EXPECT_EQ(CommErrorOf([&] { vexaA->SendRawData(0, "AB", error); }).GetMessage(), "0 is not a valid node number");
    // Waits 200 ms to show that none of the refused calls sent a byte.
    EXPECT_FALSE(sim.WaitForBytes(1, 200));
}

TEST_F(DriveCommTest, SingletonsAndThePortBinding)
{
    DriveComm* first = vexaA;
    // A null port unbinds the family. The 500 ms and 2 tries differ from the defaults checked
    // below, so a setting left over from this object would show.
    first->Init(nullptr, 500, 2);
    DriveComm::CommandError e = DriveComm::Success;
    TzCommError notBound = CommErrorOf([&] { first->SendAndGetAck(1, "LIV", e); });
    EXPECT_EQ(notBound.GetError(), TzCommError::NotInitialized);
    EXPECT_EQ(notBound.GetMessage(), "Datalink is not initialized for communication.");
    EXPECT_EQ(CommErrorOf([&] { first->RefreshNode(1); }).GetError(), TzCommError::NotInitialized);

    // After the delete, Instance() builds a new object with no port, 1000 ms, three tries and no
    // active node. The fixture's pointer must be replaced, since the old object is gone.
    delete first;
    vexaA = VexaAComm::Instance();
    EXPECT_EQ(vexaA->GetCommObject(), nullptr);
    EXPECT_EQ(vexaA->GetResponseTimeout(), 1000);
    EXPECT_EQ(vexaA->GetRetryCount(), 3);
    EXPECT_FALSE(vexaA->IsNodeActive(1));
    vexaA->Init(&port, ResponseMs, 3);
}

TEST_F(DriveCommTest, TracesAreOffUnlessEnabled)
{
    std::vector<std::string> lines;
    // The sink is set while tracing is still off, so the empty list below shows that SetEnabled
    // decides, not a missing sink.
    CommTrace::SetSink([&](const std::string& line) { lines.push_back(line); });
    RefreshActive();
    EXPECT_TRUE(lines.empty());

    CommTrace::SetEnabled(true);
    sim.Script({Ctl(ACK), AsciiReply(1, "305")});
    VexaNComm::Instance()->RefreshNode(1);
    // Tracing and the sink are reset before the ASSERT, which may leave the test early. The sink
    // refers to the local lines and would otherwise outlive it.
    CommTrace::SetEnabled(false);
    CommTrace::SetSink({});
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "tz.comm: SET702 --> 305\n"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "tz.comm: Send <SET702>, <Success>\n"), lines.end());
}

}  // namespace
}  // namespace drive_comm_test
