// The Solt storage against a simulated Solt drive on a pseudo-terminal: hexadecimal
// commands by data class, value texts, reply parsing, refusals, the bad input that never
// reaches the line, and a lost link asked about once.
#include "app/online/TzBackgroundExchange.h"
#include "drives/models/DriveParameterBuilder.h"
#include "drives/models/SoltStorage.h"
#include "framework/model/TzError.h"
#include "framework/model/TzUpdate.h"
#include "platform/MessageBox.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ScopedWaitHook.h"
#include "tests/support/SimSoltLink.h"

#include <gtest/gtest.h>

#include <functional>

namespace solt_storage_test {
namespace {

using Commands = std::vector<std::string>;
using drive_param::Id;

// The first text is the question a lost exchange asks on the user-interface thread. The second
// reports the link as given up, and its 1 is the node the fixture's storage is made with.
constexpr const char* kLostPrompt = "Communications have been lost with the drive, Retry?";
constexpr const char* kLostNode1 = "Communications have been lost with node 1";

// The fixture observes its own storage, so a test can count the notices a lost link sends. The
// storage is declared after the link because it is built on link.comm, and members are destroyed
// in reverse order.
struct SoltStorageTest : ::testing::Test, platform::Observer {
    tztest::SimSoltLink link;
    tztest::MessageRecorder boxes;
    SoltStorage storage{link.comm, 1};
    int notices = 0;
    std::string reply;

    SoltStorageTest() { storage.AddObserver(this); }
    // The destructor body runs before the members are destroyed, so the storage still exists when
    // the observer is taken off it.
    ~SoltStorageTest() override { storage.RemoveObserver(this); }
    void OnUpdate(platform::Subject* subject, platform::Message* message) override
    {
        // The comparison adds 0 or 1: updates from another subject or with another reason leave
        // the count alone.
        notices += subject == &storage && TzUpdate::ReasonOf(message) == TzUpdate::ValueChanged;
    }
    // Reading the commands also empties the log, so each call gives only what was sent since the
    // one before. A test that skips a call finds the older commands in its next result.
    Commands Sent()
    {
        Commands sent = link.Commands();
        link.sim.ClearLog();
        return sent;
    }
    // The error a call throws; code -1 when it throws none.
    static TzError ErrorOf(const std::function<void()>& call)
    {
        // The call's own result is dropped here: a call that merely answers false gives code -1,
        // just as a successful one does.
        try {
            call();
        } catch (const TzError& error) {
            return error;
        }
        return TzError(-1, "");
    }
};

TEST_F(SoltStorageTest, ReadsChooseTheCommandByDataClassInHexadecimal)
{
    link.drive.SetValue("SET1A5", "12");
    link.drive.SetValue("MDM0F", "7");
    link.drive.SetValue("STS", " P00000RDY0");
    link.drive.SetValue("TYP", "SOLT");
    std::int32_t number = 0;
    // A bare number such as 0x1A5 goes out as the same SET command as Id(5, 0x1A5). The reply "12"
    // is read as hexadecimal, so the value is 18.
    ASSERT_TRUE(storage.ReadLong(0, 0, 0x1A5, number, 2));
    EXPECT_EQ(number, 0x12);
    ASSERT_TRUE(storage.ReadLong(0, 0, Id(4, 0x0F), number, 2));
    EXPECT_EQ(number, 7);
    ASSERT_TRUE(storage.ReadString(0, 0, Id(5, 0x1A5), reply));
    ASSERT_TRUE(storage.ReadString(0, 0, Id(1, 0), reply));
    EXPECT_EQ(reply, " P00000RDY0");
    ASSERT_TRUE(storage.ReadString(0, 0, Id(2, 0), reply));
    EXPECT_EQ(reply, "SOLT");
    EXPECT_EQ(Sent(), (Commands{"SET1A5", "MDM0F", "SET1A5", "STS", "TYP"}));

    // A kind of value a data class has no command for sends nothing.
    float f = 0;
    // These calls answer false and do not throw, so callers have to look at the result.
    EXPECT_FALSE(storage.ReadFloat(0, 0, Id(4, 0x0F), f));
    EXPECT_FALSE(storage.ReadLong(0, 0, Id(1, 0), number, 2));
    EXPECT_FALSE(storage.ReadString(0, 0, Id(6, 1), reply));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(SoltStorageTest, RepliesAreHexadecimalAndFourDigitsAreSixteenBits)
{
    struct Case {
        const char* reply;
        std::int32_t asLong;
        std::uint32_t asUlong;
    };
    // The length of the reply decides the sign, not the size asked for, which is 4 in each case.
    // Four digits are a signed 16-bit value: FFFE is 65534 - 65536 = -2. With eight digits,
    // 0000FFFE stays 65534, and the two digits FF stay 255. The unsigned read never extends a
    // sign.
    const Case cases[] = {
        {"FFFE", -2, 0xFFFE},
        {"0000FFFE", 65534, 0xFFFE},
        {"7FFF", 32767, 0x7FFF},
        {"FF", 255, 255},
        {"FFFFFFFF", -1, 0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        link.drive.SetValue("SET010", c.reply);
        std::int32_t number = 0;
        std::uint32_t unsignedNumber = 0;
        ASSERT_TRUE(storage.ReadLong(0, 0, 0x10, number, 4)) << c.reply;
        ASSERT_TRUE(storage.ReadUlong(0, 0, 0x10, unsignedNumber, 4)) << c.reply;
        EXPECT_EQ(number, c.asLong) << c.reply;
        EXPECT_EQ(unsignedNumber, c.asUlong) << c.reply;
    }
    // A float travels as the eight hexadecimal digits of its IEEE 754 bits; 3F800000 is 1.0.
    link.drive.SetValue("SET010", "3F800000");
    float f = 0;
    ASSERT_TRUE(storage.ReadFloat(0, 0, 0x10, f));
    EXPECT_EQ(f, 1.0f);

    link.drive.SetValue("SET010", "XYZ");
    std::int32_t number = 5;
    // An unreadable reply throws, but the drive did answer, so the link must not be marked broken.
    const TzError bad = ErrorOf([&] { storage.ReadLong(0, 0, 0x10, number, 4); });
    EXPECT_EQ(bad.GetError(), 2);
    EXPECT_EQ(bad.GetMessage(), "Drive returned bad data");
    EXPECT_FALSE(storage.IsBroken());
}

TEST_F(SoltStorageTest, WritesSendHexadecimalValueTexts)
{
    struct Case {
        std::function<bool()> write;
        const char* sent;
    };
    // The text is CHP, the number in three hexadecimal digits, then the value. Negative values are
    // cut to the size's two's complement: -2 is FFFE in two bytes and FFFFFFFE in four. Four-byte
    // values are padded to eight digits, but a one-byte 5 is the single digit 5, so CHP0105 reads
    // as CHP, 010, 5. Strings go out as they are.
    const Case cases[] = {
        {[&] { return storage.WriteLong(0, 0, 0x10, -1, 1); }, "CHP010FF"},
        {[&] { return storage.WriteLong(0, 0, 0x10, 5, 1); }, "CHP0105"},
        {[&] { return storage.WriteLong(0, 0, 0x10, -2, 2); }, "CHP010FFFE"},
        {[&] { return storage.WriteLong(0, 0, 0x10, -2, 4); }, "CHP010FFFFFFFE"},
        {[&] { return storage.WriteUlong(0, 0, 0x1A5, 65535, 2); }, "CHP1A5FFFF"},
        {[&] { return storage.WriteUlong(0, 0, 0x1A5, 4000, 4); }, "CHP1A500000FA0"},
        {[&] { return storage.WriteFloat(0, 0, 0x3BA, 1.0f); }, "CHP3BA3F800000"},
        {[&] { return storage.WriteString(0, 0, 0x3BB, "RPM"); }, "CHP3BBRPM"},
        {[&] { return storage.WriteBool(0, 0, 0x10, true); }, "CHP0101"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.write()) << c.sent;
        EXPECT_EQ(Sent(), Commands{c.sent});
    }
    // Reported values are never written.
    EXPECT_FALSE(storage.WriteString(0, 0, Id(4, 0x0F), "1"));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(SoltStorageTest, BadInputIsRefusedBeforeAnythingIsSent)
{
    struct Case {
        std::function<void()> write;
        int code;
        const char* text;
    };
    // A signed value has to fit its size: one byte takes -128 to 127, two bytes end at 32767. An
    // unsigned write refuses size 1 even for the value 1, though a signed write accepts that size.
    // 0x10000 is one more than two bytes hold.
    const Case cases[] = {
        {[&] { storage.WriteLong(0, 0, 0x10, 200, 1); }, 6, "Invalid data value"},
        {[&] { storage.WriteLong(0, 0, 0x10, -129, 1); }, 6, "Invalid data value"},
        {[&] { storage.WriteLong(0, 0, 0x10, 40000, 2); }, 6, "Invalid data value"},
        {[&] { storage.WriteLong(0, 0, 0x10, 1, 3); }, 3, "Invalid Data Size"},
        {[&] { storage.WriteUlong(0, 0, 0x10, 1, 1); }, 3, "Invalid Data Size"},
        {[&] { storage.WriteUlong(0, 0, 0x10, 0x10000, 2); }, 6, "Invalid data value"},
        // A control byte would end the frame and could start another command.
        {[&] { storage.WriteString(0, 0, 0x3BB, "RP\x03M"); }, 6, "Invalid data value"},
        {[&] { storage.WriteString(0, 0, 0x3BB, "RPM\x7F"); }, 6, "Invalid data value"},
    };
    for (const Case& c : cases) {
        const TzError error = ErrorOf(c.write);
        EXPECT_EQ(error.GetError(), c.code) << c.text;
        EXPECT_EQ(error.GetMessage(), c.text);
    }
    // The log is not cleared between the cases, so this one check covers them all.
    EXPECT_TRUE(link.sim.Received().empty());
}

TEST_F(SoltStorageTest, AWaitParameterIsWrittenWithStrUntilTok)
{
    link.drive.AddUntilDone("STR");
    // One poll is answered as busy, so two bare STR follow the write: the first finds the drive
    // busy, the second finds it done.
    link.drive.SetBusyPolls(1);
    EXPECT_TRUE(storage.WriteUlong(0, 0, Id(5, 0x0D), 1, 4));
    EXPECT_EQ(Sent(), (Commands{"STR00D00000001", "STR", "STR"}));
    EXPECT_EQ(link.drive.Value("SET00D"), "00000001");
}

TEST_F(SoltStorageTest, RefusalsBecomeTheSoltTexts)
{
    constexpr unsigned char ACK = 0x06, GS = 0x1D, RS = 0x1E, US = 0x1F;
    struct Case {
        unsigned char byte;
        bool query;
        int code;
        const char* text;
    };
    // The meaning depends on the direction: ACK is listed only as the answer to a query, where it
    // stands in place of the value, and RS only as the answer to a write.
    const Case cases[] = {
        {GS, false, 11, "Command disabled when drive is enabled."},
        {RS, false, 6, "Data value out of range"},
        {US, false, 2, "Command not supported by drive"},
        {GS, true, 11, "Command disabled when drive is enabled."},
        {US, true, 2, "Command not supported by drive"},
        {ACK, true, 14, "Data not ready"},
    };
    for (const Case& c : cases) {
        link.drive.Refuse({c.byte});
        const TzError error = ErrorOf([&] {
            std::int32_t number = 0;
            c.query ? storage.ReadLong(0, 0, 0x10, number, 2) : storage.WriteLong(0, 0, 0x10, 1, 2);
        });
        EXPECT_EQ(error.GetError(), c.code) << c.text;
        EXPECT_EQ(error.GetMessage(), c.text);
        // A refusal is an answer, so the command is sent once and not repeated as an unanswered
        // one would be.
        EXPECT_EQ(Sent().size(), 1u) << c.text;
    }
    // Refusals reach the caller as exceptions only: no box is shown and the storage stays usable.
    EXPECT_FALSE(storage.IsBroken());
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(SoltStorageTest, TheVersionIsMajorTimes256PlusMinor)
{
    std::uint32_t version = 0;
    link.drive.SetValue("VER", "2.15");
    ASSERT_TRUE(storage.GetVersion(0, 0, version));
    // Both parts are read as decimal: "2.15" gives 2 * 256 + 15 = 527, which is 0x20F.
    EXPECT_EQ(version, 0x20Fu);
    link.drive.SetValue("VER", "two");
    EXPECT_FALSE(storage.GetVersion(0, 0, version));
    link.drive.Refuse({0x1F});
    EXPECT_FALSE(storage.GetVersion(0, 0, version));
    // Only the refusal shows a box, its own text followed by the version sentence. The unreadable
    // "two" just answers false.
    EXPECT_EQ(boxes.Texts(), Commands{"Command not supported by drive\nUnable to determine version information."});
}

TEST_F(SoltStorageTest, DriveCommandsByKind)
{
    link.drive.AddUntilDone("ETC");
    link.drive.AddAcknowledged("JOG+");
    link.drive.AddAcknowledged("HWR");
    EXPECT_TRUE(storage.ExecuteCommand("ETC", "0C", "", reply, UntilTok, 0, 0));
    EXPECT_TRUE(storage.ExecuteCommand("JOG", "", "+", reply, Acknowledge, 0, 0));
    EXPECT_TRUE(storage.ExecuteCommand("HWR", "", "", reply, Acknowledge, 0, 0));
    // Command, number and value are joined without separators. ETC is then polled by its bare name
    // until done, while the acknowledged commands go out once.
    EXPECT_EQ(Sent(), (Commands{"ETC0C", "ETC", "JOG+", "HWR"}));
    // Kinds the Solt protocol has no exchange for send nothing.
    EXPECT_TRUE(storage.ExecuteCommand("XYZ", "1", "2", reply, SendOnly, 0, 0));
    EXPECT_TRUE(storage.ExecuteCommand("XYZ", "1", "2", reply, RawData, 0, 0));
    // The two calls above answered true all the same, so true does not prove that anything was
    // sent.
    EXPECT_TRUE(Sent().empty());
}

TEST_F(SoltStorageTest, TwoFailuresInOneExchangeAskOnceThenReportTheLostNode)
{
    // Silent for the sends of the first attempt, back for the re-probe, silent again.
    int count = 0;
    link.sim.SetResponder([&](const std::string& frame) {
        ++count;
        // Frames 1 to 3 are the first attempt's sends and frame 4 is the probe after Retry. From
        // frame 5 on the repeated exchange fails too.
        return count == 4 ? link.drive.Respond(frame) : std::string();
    });
    boxes.Answer(platform::MsgAnswer::kRetry);
    std::int32_t number = 0;
    EXPECT_FALSE(storage.ReadLong(0, 0, 0x10, number, 2));
    // The second failure goes straight to the report; asking again could keep the user in a loop
    // of questions.
    EXPECT_EQ(boxes.Texts(), (Commands{kLostPrompt, kLostNode1}));
    EXPECT_EQ(boxes.Boxes()[0].type & platform::MsgType::kButtonMask, platform::MsgType::kRetryCancel);
    EXPECT_TRUE(storage.IsBroken());
    EXPECT_EQ(notices, 1);

    // Later calls answer false and send nothing.
    link.sim.ClearLog();
    boxes.Clear();
    EXPECT_FALSE(storage.ReadLong(0, 0, 0x10, number, 2));
    EXPECT_FALSE(storage.WriteLong(0, 0, 0x10, 1, 2));
    EXPECT_FALSE(storage.ExecuteCommand("JOG", "", "0", reply, Acknowledge, 0, 0));
    EXPECT_TRUE(link.sim.Received().empty());
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(SoltStorageTest, RetryWithTheDriveBackRepeatsTheExchange)
{
    link.drive.SetValue("SET010", "2A");
    // Three unanswered sends use up the first attempt, so the question appears; the drive answers
    // from the probe on.
    link.drive.SetSilent(3);
    boxes.Answer(platform::MsgAnswer::kRetry);
    std::int32_t number = 0;
    EXPECT_TRUE(storage.ReadLong(0, 0, 0x10, number, 2));
    EXPECT_EQ(number, 42);
    EXPECT_EQ(boxes.Texts(), Commands{kLostPrompt});
    EXPECT_FALSE(storage.IsBroken());
    // Observers hear only of a link given up, not of one that recovered.
    EXPECT_EQ(notices, 0);
}

TEST_F(SoltStorageTest, AWorkerIsNotAskedAndItsMessageWaitsForTheUserInterface)
{
    link.drive.SetSilent(-1);
    std::vector<TzBackgroundExchange::Deferred> kept;
    {
        TzBackgroundExchange worker;
        EXPECT_FALSE(storage.ExecuteCommand("JOG", "", "0", reply, Acknowledge, 0, 0));
        // The kept jobs are taken out while the exchange object exists, and run after its scope
        // has ended, where boxes may be shown again.
        kept = worker.TakeKept();
    }
    // The storage counts as broken at once; the box and the observers' notice both wait for the
    // kept job.
    EXPECT_TRUE(storage.IsBroken());
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(notices, 0);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].about, &storage);
    kept[0].job();
    EXPECT_EQ(boxes.Texts(), Commands{kLostNode1});
    EXPECT_EQ(notices, 1);
}

TEST_F(SoltStorageTest, AnExchangeAskedForDuringAnotherIsRefusedAndLosesNothing)
{
    // The drive lets the first request go unanswered; while the storage waits for it,
    // something the wait hook runs reads and writes another value.
    link.drive.SetValue("SET010", "2A");
    link.drive.SetValue("SET011", "5");
    // One unanswered send makes the storage wait, which gives the hook its chance to run, yet
    // stays below the three that would bring up the question.
    link.drive.SetSilent(1);
    std::vector<bool> inner;
    std::int32_t number = 0;
    {
        tztest::ScopedWaitHook hook([&] {
            // The hook may run many times during the wait; only its first run tries the inner
            // calls.
            if (!inner.empty())
                return;
            std::int32_t other = 0;
            inner.push_back(storage.ReadLong(0, 0, 0x11, other, 2));
            inner.push_back(storage.WriteLong(0, 0, 0x11, 6, 2));
        });
        EXPECT_TRUE(storage.ReadLong(0, 0, 0x10, number, 2));
    }
    EXPECT_EQ(number, 42);
    EXPECT_EQ(inner, (std::vector<bool>{false, false}));
    // The outer request is sent twice because of the silence. Neither inner call left a command
    // between the two.
    EXPECT_EQ(Sent(), (Commands{"SET010", "SET010"}));
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_FALSE(storage.IsBroken()) << "a refused exchange is no lost link";
    EXPECT_EQ(notices, 0);

    // Once the outer exchange is over, the same read works. It still finds 5, so the refused write
    // of 6 was dropped and not queued.
    EXPECT_TRUE(storage.ReadLong(0, 0, 0x11, number, 2));
    EXPECT_EQ(number, 5);
}

}  // namespace
}  // namespace solt_storage_test
