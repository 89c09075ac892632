// Frame builders and reply readers of every protocol, over byte arrays.
#include "comm/AsciiFrame.h"
#include "comm/Df1Frame.h"
#include "comm/KestFrame.h"
#include "comm/TzCommError.h"
#include "tests/comm/CommTestSupport.h"
#include "tests/comm/ScriptedSource.h"
#include "tests/support/SimDrive.h"

#include <gtest/gtest.h>

namespace framing_test {
namespace {

using namespace tzcomm;
using tztest::AsciiFrame;
using tztest::Ctl;

// The checksum digit is the ASCII sum from the node's first digit through the colon, modulo 16;
// STX is left out. For LIV: 48 + 49 + 35 + 76 + 73 + 86 + 58 = 425, and 425 % 16 = 9.
TEST(AsciiFrameTest, FramesCommandWithNodeAndChecksumDigit)
{
    struct Case {
        int node;
        std::string command;
        std::string frame;
    } cases[] = {
        {1, "LIV", "\x02" "01#LIV:9\x03"},
        {1, "SET702", "\x02" "01#SET702:3\x03"},
        {255, "", "\x02" "FF#:9\x03"},  // 70 + 70 + 35 + 58 = 233, 233 % 16 = 9
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildAsciiFrame(c.node, c.command), c.frame) << c.command;
}

TEST(AsciiFrameTest, RefusesBadRequestsWithCode5)
{
    // The longest accepted command is 400 characters. Framing adds seven: STX, two node digits,
    // '#', ':', the checksum digit and ETX.
    EXPECT_EQ(BuildAsciiFrame(1, std::string(400, 'A')).size(), 407u);
    // Nodes 0 and 256 lie just outside the valid range 1 to 255. The SET702 command carries its
    // own ETX and STX, which would end the frame early and start a second one on the line; DEL
    // (0x7F) counts as a control character too.
    struct Case {
        int node;
        std::string command;
        std::string text;
    } cases[] = {
        {1, std::string(401, 'A'), "Message to be sent to Node is too long"},
        {0, "LIV", "0 is not a valid node number"},
        {256, "LIV", "256 is not a valid node number"},
        {1, "SET702:3\x03\x02" "01#RST", "Message to be sent to Node holds a control character"},
        {1, "LIV\x7F", "Message to be sent to Node holds a control character"},
    };
    for (const Case& c : cases) {
        TzCommError e = CommErrorOf([&] { BuildAsciiFrame(c.node, c.command); });
        EXPECT_EQ(e.GetError(), TzCommError::BadResponse);
        EXPECT_EQ(e.GetMessage(), c.text);
    }
}

TEST(AsciiFrameTest, TerminalFrameSendsTextAsTypedAndLimitsItsLength)
{
    // A terminal frame has no '#' after the node, here 10 as hex 0A, but still gets the colon and
    // checksum digit.
    EXPECT_EQ(BuildTerminalFrame(10, "LIV"), AsciiFrame("0ALIV"));
    // The limit is 300 characters for the whole frame: 294 of text plus STX, two node digits,
    // colon, checksum digit and ETX.
    EXPECT_EQ(BuildTerminalFrame(1, std::string(294, 'A')).size(), 300u);
    EXPECT_EQ(CommErrorOf([] { BuildTerminalFrame(1, std::string(295, 'A')); }).GetError(), TzCommError::BadResponse);
    EXPECT_EQ(CommErrorOf([] { BuildTerminalFrame(300, "LIV"); }).GetMessage(), "300 is not a valid node number");
    EXPECT_EQ(CommErrorOf([] { BuildTerminalFrame(1, "LIV\r"); }).GetError(), TzCommError::BadResponse);
}

TEST(AsciiReplyTest, ReadsFramedRepliesAndLoneControlBytes)
{
    std::string badSum = AsciiFrame("01#RPL310");
    // The checksum digit stands just before ETX. Swapping in '0', or '1' where it already is '0',
    // makes it wrong whatever the sum was.
    badSum[badSum.size() - 2] = badSum[badSum.size() - 2] == '0' ? '1' : '0';
    // The rules decide what a wrong checksum means: ReplyNak for the drive, ReplyBad for Solt. The
    // nine-character frame has a wrong digit as well (352 % 16 = 0, not 5) yet gives ReplyBad
    // under the drive rules, so length is judged before the checksum. Bytes received before a
    // time-out are still handed back in the text.
    struct Case {
        std::string bytes;
        const ReplyRules* rules;
        short result;
        std::string text;
    } cases[] = {
        {AsciiFrame("01#RPL310"), &DriveReplyRules, ReplyGood, AsciiFrame("01#RPL310")},
        {Ctl(ACK), &DriveReplyRules, ReplyBad, Ctl(ACK)},
        {Ctl(NAK), &DriveReplyRules, ReplyBad, Ctl(NAK)},
        {Ctl(SI), &SoltReplyRules, ReplyBad, Ctl(SI)},
        {Ctl(RS), &SoltReplyRules, ReplyBad, Ctl(RS)},
        {"\x02" "01#RP:5\x03", &DriveReplyRules, ReplyBad, "\x02" "01#RP:5\x03"},  // nine characters
        {badSum, &DriveReplyRules, ReplyNak, badSum},
        {badSum, &SoltReplyRules, ReplyBad, badSum},
        {"\x02" "01#RPL3", &DriveReplyRules, ReplyTimeout, "\x02" "01#RPL3"},
    };
    for (const Case& c : cases) {
        ScriptedSource source(c.bytes);
        std::string text;
        EXPECT_EQ(ReadFramedReply(source, text, *c.rules), c.result) << c.text;
        EXPECT_EQ(text, c.text);
    }
    // The response time-out measures the gap between bytes once the reply has begun.
    ScriptedSource source(AsciiFrame("01#RPL310"));
    // The reply is 13 bytes with its framing, so 13 restarts are due, STX and ETX included.
    std::string text;
    ReadFramedReply(source, text, DriveReplyRules);
    EXPECT_EQ(source.restarts, static_cast<int>(text.size()));
}

TEST(AsciiReplyTest, ValueStartsAtPosition7OrAt4ForBusyStates)
{
    // Positions count from 0 at STX, so 1 to 3 hold the node and '#', 4 to 6 the RPL mark, and the
    // value begins at 7.
    EXPECT_EQ(FramedReplyValue(AsciiFrame("01#RPL310")), "310");
    EXPECT_EQ(FramedReplyValue(AsciiFrame("01#BSY")), "BSY");
    // TOK need not stand at position 4 to count as a busy state; read from position 7, this value
    // would be "OK12".
    EXPECT_EQ(FramedReplyValue(AsciiFrame("01#XYTOK12")), "XYTOK12");
    EXPECT_EQ(FramedReplyState(AsciiFrame("01#TOK")), "TOK");
}

TEST(AsciiReplyTest, ControlReplySkipsOtherBytes)
{
    ScriptedSource source("xy" + Ctl(GS) + Ctl(ACK));
    EXPECT_EQ(ReadControlReply(source, DriveAckTable), ReplyDriveEnabled);
    ScriptedSource solt(Ctl(NAK) + Ctl(SI));
    EXPECT_EQ(ReadControlReply(solt, SoltAckTable), ReplyCancel);
    // This source ends with the response time-out instead of the total one; the silence comes back
    // as a result, not as an exception.
    ScriptedSource silent("", ResponseTimeoutPassed);
    EXPECT_EQ(ReadControlReply(silent, DriveAckTable), ReplyNone);
}

TEST(KestFrameTest, FramesNodeDataChecksumAndCr)
{
    // The checksum is the negated low byte of the ASCII sum of node and data, without the colon: 4
    // * 48 + 2 * 49 = 290 = 0x122, and 0x100 - 0x22 = 0xDE.
    const unsigned char data[] = {'0', '0', '1', '0'};
    EXPECT_EQ(BuildKestFrame(1, data, 4), ":010010DE\r");
    // Lower-case data goes out in upper case. The comparison stops before the checksum.
    const unsigned char lower[] = {'0', '0', 'a', 'b'};
    EXPECT_EQ(BuildKestFrame(0xFF, lower, 4).substr(0, 7), ":FF00AB");
    // A CR in the data would end the frame early.
    const unsigned char control[] = {'0', '0', '1', '\r'};
    EXPECT_EQ(CommErrorOf([&] { BuildKestFrame(1, control, 4); }).GetError(), TzCommError::BadResponse);
    std::string big(2049, '0');
    EXPECT_EQ(CommErrorOf([&] { BuildKestFrame(1, reinterpret_cast<const unsigned char*>(big.data()), big.size()); })
                  .GetMessage(),
              "Message to be sent to Node is too long");
}

TEST(KestFrameTest, ReadsRepliesUpToCr)
{
    std::string good = tztest::KestFrame("010010" "12");
    std::string lowerCase = good;
    // The two checksum digits stand just before the CR. Here they are 7B, so lowering the B gives
    // a frame that differs in case alone and must still be refused.
    lowerCase[lowerCase.size() - 3] = static_cast<char>(std::tolower(lowerCase[lowerCase.size() - 3]));
    lowerCase[lowerCase.size() - 2] = static_cast<char>(std::tolower(lowerCase[lowerCase.size() - 2]));
    struct Case {
        std::string bytes;
        short result;
    } cases[] = {
        {good, ReplyGood},
        {tztest::KestFrame("010010"), ReplyGood},        // ten characters, empty payload
        {tztest::KestFrame("01001"), ReplyBad},          // nine characters
        {lowerCase, ReplyBad},
        {"x" + good.substr(1), ReplyBad},
        {std::string(256, '0'), ReplyBad},
        {":0100", ReplyTimeout},
    };
    for (const Case& c : cases) {
        ScriptedSource source(c.bytes);
        std::string received;
        EXPECT_EQ(ReadKestReply(source, received), c.result) << c.bytes;
    }
    // Without a CR the reader gives up at 256 characters, so a line that never ends a reply can't
    // grow the buffer further.
    ScriptedSource tooLong(std::string(300, '0'));
    std::string received;
    ReadKestReply(tooLong, received);
    EXPECT_EQ(received.size(), 256u);
}

TEST(Df1FrameTest, StuffsDleAndNegatesTheSum)
{
    // The data holds a DLE (0x10), which is doubled on the line but summed once: 0x01 + 0x10 +
    // 0x20 = 0x31, negated 0xCF. The framing symbols stay out of the sum.
    const unsigned char data[] = {0x10, 0x20};
    EXPECT_EQ(BuildDf1Message(1, data, 2), Bytes({0x10, 0x01, 0x01, 0x10, 0x02, 0x10, 0x10, 0x20, 0x10, 0x03, 0xCF}));
    // A node number equal to DLE is doubled as well, in messages and in polls, and the data may be
    // empty.
    EXPECT_EQ(BuildDf1Message(0x10, data, 0), Bytes({0x10, 0x01, 0x10, 0x10, 0x10, 0x02, 0x10, 0x03, 0xF0}));
    EXPECT_EQ(BuildDf1Poll(1), Bytes({0x10, 0x05, 0x01, 0xFF}));
    EXPECT_EQ(BuildDf1Poll(0x10), Bytes({0x10, 0x05, 0x10, 0x10, 0xF0}));
    std::string big(257, 'x');
    EXPECT_EQ(CommErrorOf([&] { BuildDf1Message(1, reinterpret_cast<const unsigned char*>(big.data()), 257); }).GetError(),
              TzCommError::BadResponse);
}

TEST(Df1FrameTest, AckReceiverWantsDleAndTheExpectedSymbol)
{
    // A bare ACK without its DLE doesn't count, nor does a NAK (0x15) where ACK is expected.
    struct Case {
        std::string bytes;
        Df1Ack result;
    } cases[] = {
        {Bytes({0x10, 0x06}), Df1Ack::Received},
        {Bytes({0x06}), Df1Ack::Unexpected},
        {Bytes({0x10, 0x10}), Df1Ack::Unexpected},
        {Bytes({0x10, 0x15}), Df1Ack::Unexpected},
        {"", Df1Ack::TotalTimeout},
    };
    for (const Case& c : cases) {
        ScriptedSource source(c.bytes);
        EXPECT_EQ(ReadDf1Ack(source, ACK), c.result);
    }
}

TEST(Df1FrameTest, MessageReceiverUnstuffsAndChecksTheBcc)
{
    std::string payload = Bytes({0x01, 0x10, 0x20});
    std::string message = tztest::Df1SlaveMessage(payload);
    std::string badBcc = message;
    // The BCC is the last byte; adding one makes it wrong for any value, even when it wraps.
    badBcc.back() = static_cast<char>(badBcc.back() + 1);
    // DLE EOT (0x10 0x04) is the slave's answer when it has no data. Inside a message a DLE may be
    // followed by another DLE or by ETX, so 0x10 0x07 spoils it, as does a payload of 257 bytes.
    struct Case {
        std::string bytes;
        Df1Message result;
    } cases[] = {
        {message, Df1Message::Good},
        {badBcc, Df1Message::Bad},
        {Bytes({0x10, 0x04}), Df1Message::NothingToSend},
        {Bytes({0x10, 0x02, 0x10, 0x07}), Df1Message::Bad},
        {tztest::Df1SlaveMessage(std::string(257, 'x')), Df1Message::Bad},
        {Bytes({0x10, 0x02, 0x01}), Df1Message::TotalTimeout},
    };
    for (const Case& c : cases) {
        ScriptedSource source(c.bytes);
        std::string data;
        EXPECT_EQ(ReadDf1Message(source, data), c.result);
        // The data is compared for good messages alone; what the reader leaves there after other
        // results is not pinned down here.
        if (c.result == Df1Message::Good) {
            EXPECT_EQ(data, payload);
        }
    }
}

}  // namespace
}  // namespace framing_test
