// The Brenn and Pramo storages against a simulated drive on a pseudo-terminal: decimal
// commands by data class, the value texts, the version replies, bad input that never
// reaches the line, refusals with their attempts, a lost link asked about once, and the
// exchange kinds that send nothing.
#include "comm/BrennComm.h"
#include "comm/PramoComm.h"
#include "drives/models/BrennStorage.h"
#include "drives/models/DriveParameterBuilder.h"
#include "drives/models/PramoStorage.h"
#include "framework/model/TzError.h"
#include "platform/MessageBox.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SimDriveLink.h"

#include <gtest/gtest.h>

#include <functional>

namespace brenn_storage_test {
namespace {

using Commands = std::vector<std::string>;
using drive_param::Id;
using tztest::ErrorOf;

constexpr unsigned char kGs = 0x1D; // the drive's "enabled" refusal
constexpr const char* kLostPrompt = "Communications have been lost with the drive, Retry?";
// The node in this text is the 1 that the fixtures pass to their storages, so the two must change
// together.
constexpr const char* kLostNode1 = "Communications have been lost with node 1";

// Members are destroyed in reverse order, so the storage, which works through link.comm, goes
// before the link. The recorder is there before the storage, ready for message boxes from the
// first exchange on.
struct BrennStorageTest : ::testing::Test {
    tztest::SimDriveLink link{BrennComm::Instance(), "200"};
    tztest::MessageRecorder boxes;
    BrennStorage storage{link.comm, 1};

    // Takes the recorded commands and empties the record, so a second call in the same test
    // returns just what was sent after the first.
    Commands Sent()
    {
        Commands sent = link.Commands();
        link.Clear();
        return sent;
    }
};

struct PramoStorageTest : ::testing::Test {
    tztest::SimDriveLink link{PramoComm::Instance(), "0"};
    tztest::MessageRecorder boxes;
    PramoStorage storage{link.comm, 1};
};

// A command is its word, the parameter number padded with zeros and the value, with nothing
// between them. CHP212255 is parameter 212 with value 255, which is -1 cut to its low byte; the
// low word of -1 gives 65535, and four bytes keep the sign.
TEST_F(BrennStorageTest, WritesSendTheDecimalCommandOfTheDataClass)
{
    // The writes are held as lambdas, so building the table sends nothing. In it 1.0f appears as
    // 3F800000, the hexadecimal digits of its IEEE 754 bits, and 4294967295 as -1, the same 32
    // bits read as signed.
    struct Case {
        std::function<bool()> write;
        // Listed in sending order: a saved parameter fails the comparison if its second command is
        // missing or comes first.
        Commands sent;
    } cases[] = {
        // A long goes as the low byte, the low word or the whole value, by its size.
        {[&] { return storage.WriteLong(0, 0, Id(0, 212), -1, 1); }, {"CHP212255"}},
        {[&] { return storage.WriteLong(0, 0, Id(0, 212), -1, 2); }, {"CHP21265535"}},
        {[&] { return storage.WriteLong(0, 0, Id(0, 212), -1, 4); }, {"CHP212-1"}},
        {[&] { return storage.WriteUlong(0, 0, Id(0, 212), 100, 2); }, {"CHP212100"}},
        {[&] { return storage.WriteUlong(0, 0, Id(0, 8), 4294967295u, 4); }, {"CHP008-1"}},
        {[&] { return storage.WriteFloat(0, 0, Id(0, 954), 1.0f); }, {"CHP9543F800000"}},
        // A double travels as the float the drive holds.
        {[&] { return storage.WriteDouble(0, 0, Id(0, 954), 1.0); }, {"CHP9543F800000"}},
        {[&] { return storage.WriteString(0, 0, Id(0, 955), "RPM"); }, {"CHP955RPM"}},
        {[&] { return storage.WriteBool(0, 0, Id(0, 5), true); }, {"CHP0051"}},
        // Extended parameters, with four digits.
        {[&] { return storage.WriteLong(0, 0, Id(6, 5), -7, 4); }, {"XHP0005-7"}},
        // The saved and the extended saved parameters: the command, then its data until "TOK".
        {[&] { return storage.WriteLong(0, 0, Id(5, 12), 3, 4); }, {"STR0123", "STR"}},
        {[&] { return storage.WriteLong(0, 0, Id(7, 12), 3, 4); }, {"XTR00123", "XTR"}},
    };
    for (const Case& c : cases) {
        link.Clear();
        // The first expected command names the case when a write fails, since the lambda itself
        // cannot be printed.
        EXPECT_TRUE(c.write()) << c.sent.front();
        EXPECT_EQ(Sent(), c.sent);
    }
    // The saved parameter is stored when the drive answers "TOK".
    EXPECT_EQ(link.drive.Value("SET012"), "3");
    // The last CHP write to parameter 212 carried 100, and the simulated drive gives it back under
    // the SET name, so both command words reach the same value.
    EXPECT_EQ(link.drive.Value("SET212"), "100");
}

TEST_F(BrennStorageTest, ReadsDecodeDecimalHexadecimalAndTextReplies)
{
    // The left side is the exact command the storage has to send. Class 4 reads through MDM, class
    // 6 through XET with four digits, and classes 0 and 5 both through SET.
    const std::pair<const char*, const char*> replies[] = {
        {"SET212", "-5"}, {"MDM12", "65535"}, {"XET0005", "123"}, {"SET954", "3F800000"},
        {"STS", " P00000RDY0"}, {"TYP", "BRENN"}, {"SET955", "RPM"},
    };
    for (const auto& [command, reply] : replies)
        link.drive.SetValue(command, reply);
    std::int32_t l = 0;
    std::uint32_t u = 0;
    float f = 0;
    double d = 0;
    std::string text;
    EXPECT_TRUE(storage.ReadLong(0, 0, Id(0, 212), l, 4));
    // A plain decimal reply keeps its sign, while the float below is rebuilt from the hexadecimal
    // digits of its bits.
    EXPECT_EQ(l, -5);
    EXPECT_TRUE(storage.ReadUlong(0, 0, Id(4, 12), u, 4));
    EXPECT_EQ(u, 65535u);
    EXPECT_TRUE(storage.ReadLong(0, 0, Id(6, 5), l, 4));
    EXPECT_EQ(l, 123);
    EXPECT_TRUE(storage.ReadFloat(0, 0, Id(0, 954), f));
    EXPECT_EQ(f, 1.0f);
    EXPECT_TRUE(storage.ReadDouble(0, 0, Id(5, 954), d));
    // The double comes from the same eight digits as the float, so it can be no more precise than
    // a float.
    EXPECT_EQ(d, 1.0);
    // The status text whatever the number, the type, a parameter as text.
    EXPECT_TRUE(storage.ReadString(0, 0, Id(1, 99), text));
    EXPECT_EQ(text, " P00000RDY0");
    EXPECT_TRUE(storage.ReadString(0, 0, Id(2, 0), text));
    EXPECT_EQ(text, "BRENN");
    EXPECT_TRUE(storage.ReadString(0, 0, Id(0, 955), text));
    EXPECT_EQ(text, "RPM");
    // SET954 stands twice because the float read of class 0 and the double read of class 5 use the
    // same command, and the second read asks the drive again.
    EXPECT_EQ(Sent(), (Commands{"SET212", "MDM12", "XET0005", "SET954", "SET954", "STS", "TYP", "SET955"}));

    link.drive.SetValue("SET212", "abc");
    // A reply that is no decimal number raises an error instead of returning false, so the caller
    // can tell bad data from a lost link.
    const TzError bad = ErrorOf([&] { storage.ReadLong(0, 0, Id(0, 212), l, 4); });
    EXPECT_EQ(bad.GetError(), 2);
    EXPECT_EQ(bad.GetMessage(), "Drive returned bad data");
}

// The packing is major * 65536 + minor * 256 + patch: "1.39.5" gives 65536 + 9984 + 5 = 75525. A
// missing patch counts as 0, so "1.23" is 4 less than "1.23.4".
TEST_F(BrennStorageTest, TheVersionReplyIsPackedWithItsPatchNumber)
{
    const struct {
        const char* reply;
        bool read;
        std::uint32_t version;
    } cases[] = {
        {"1.23", true, 71424}, {"1.23.4", true, 71428}, {"1.39.5", true, 75525}, {"1.30.0", true, 73216},
        {"7", false, 0},
    };
    for (const auto& c : cases) {
        link.drive.SetValue("VER", c.reply);
        // Starts at zero for each case, so the unreadable reply "7" is also shown to leave no part
        // of a version behind.
        std::uint32_t version = 0;
        EXPECT_EQ(storage.GetVersion(0, 0, version), c.read) << c.reply;
        EXPECT_EQ(version, c.version) << c.reply;
    }
    EXPECT_TRUE(boxes.Texts().empty()) << "a single number is no version, without a message";

    link.drive.SetValue("MDM31", "200");
    std::uint32_t cpld = 0;
    EXPECT_TRUE(storage.ReadMonitor31(cpld));
    EXPECT_EQ(cpld, 200u);
}

// Two numbers are packed as major * 256 + minor, here 256 + 5 = 261. The result is not comparable
// with a Brenn version, whose major number sits 8 bits higher.
TEST_F(PramoStorageTest, TheVersionReplyIsMajorAndMinor)
{
    link.drive.SetValue("VER", "1.05");
    std::uint32_t version = 0;
    EXPECT_TRUE(storage.GetVersion(0, 0, version));
    EXPECT_EQ(version, 261u);
}

TEST_F(BrennStorageTest, BadInputIsRefusedWithoutAFrame)
{
    // The numbers sit just outside their ranges: 128 is one past a signed byte, -32769 one below a
    // signed word and 65536 one past an unsigned word. One byte is a valid size for a long but not
    // for an unsigned long.
    struct Case {
        std::function<void()> call;
        int code;
        std::string text;
    } cases[] = {
        {[&] { storage.WriteLong(0, 0, Id(0, 212), 128, 1); }, 6, "Invalid data value"},
        {[&] { storage.WriteLong(0, 0, Id(0, 212), -32769, 2); }, 6, "Invalid data value"},
        {[&] { storage.WriteLong(0, 0, Id(0, 212), 1, 3); }, 3, "Invalid Data Size"},
        {[&] { storage.WriteUlong(0, 0, Id(0, 212), 1, 1); }, 3, "Invalid Data Size"},
        {[&] { storage.WriteUlong(0, 0, Id(0, 212), 65536, 2); }, 6, "Invalid data value"},
        // A control byte would end the frame early and could start another command.
        {[&] { storage.WriteString(0, 0, Id(0, 955), "R\x03\x02" "01#CHP0011"); }, 6, "Invalid data value"},
        {[&] { storage.WriteString(0, 0, Id(5, 955), "RPM\x7F"); }, 6, "Invalid data value"},
    };
    for (const Case& c : cases) {
        const TzError error = ErrorOf(c.call);
        EXPECT_EQ(error.GetError(), c.code) << c.text;
        EXPECT_EQ(error.GetMessage(), c.text);
    }
    // Checks the raw bytes and not the parsed commands, so even a partial frame would fail the
    // test.
    EXPECT_TRUE(link.sim.Received().empty());
}

// The class in Id() decides which kinds of value can be read or written. Class 4, for example,
// serves an unsigned long in the read test above, but neither a float read nor any long write
// here.
TEST_F(BrennStorageTest, AValueKindThatNoCommandOfItsClassServesIsAnError)
{
    float f = 0;
    double d = 0;
    std::int32_t l = 0;
    const std::function<void()> unserved[] = {
        [&] { storage.ReadFloat(0, 0, Id(4, 12), f); },
        [&] { storage.ReadDouble(0, 0, Id(1, 0), d); },
        [&] { storage.ReadLong(0, 0, Id(3, 0), l, 4); },
        [&] { storage.ReadLong(0, 0, Id(8, 1), l, 4); },
        [&] { storage.WriteLong(0, 0, Id(4, 12), 1, 4); },
        [&] { storage.WriteString(0, 0, Id(1, 0), "x"); },
        [&] { storage.WriteFloat(0, 0, Id(2, 0), 1.0f); },
    };
    for (std::size_t i = 0; i < std::size(unserved); ++i)
        EXPECT_EQ(ErrorOf(unserved[i]).GetError(), 2) << "case " << i;
    EXPECT_TRUE(link.sim.Received().empty());
}

TEST_F(BrennStorageTest, ARefusalIsRetriedFourTimesBeforeItIsTheAnswer)
{
    // Three refusals use up three attempts and the fourth succeeds, so the caller sees no error
    // and the command is on the line four times.
    link.drive.Refuse({kGs, kGs, kGs});
    EXPECT_TRUE(storage.WriteLong(0, 0, Id(0, 212), 100, 4));
    EXPECT_EQ(Sent(), Commands(4, "CHP212100"));
    EXPECT_TRUE(boxes.Texts().empty());

    // With a fourth refusal queued no attempt is left: the refusal becomes error 11, and the count
    // below shows that no fifth command goes out.
    link.drive.Refuse({kGs, kGs, kGs, kGs});
    const TzError error = ErrorOf([&] { storage.WriteLong(0, 0, Id(0, 212), 100, 4); });
    EXPECT_EQ(error.GetError(), 11);
    EXPECT_EQ(error.GetMessage(), "Command disabled when drive is enabled.");
    EXPECT_EQ(Sent(), Commands(4, "CHP212100"));
}

TEST_F(PramoStorageTest, TheFirstRefusalIsTheAnswer)
{
    link.drive.Refuse({kGs});
    const TzError error = ErrorOf([&] { storage.WriteLong(0, 0, Id(0, 212), 100, 4); });
    EXPECT_EQ(error.GetError(), 11);
    EXPECT_EQ(error.GetMessage(), "Command disabled when drive is enabled.");
    // One command on the line: unlike the Brenn storage, this one does not repeat a refused write.
    EXPECT_EQ(link.Commands(), Commands{"CHP212100"});
}

TEST_F(BrennStorageTest, ASilentDriveIsAskedAboutOnceAndThenLeftAlone)
{
    link.drive.SetValue("SET212", "5");
    link.drive.SetSilent(-1);
    // Queued before the read, because the prompt opens inside ReadLong and needs its answer there.
    boxes.Answer(platform::MsgAnswer::kCancel);
    std::int32_t value = 0;
    EXPECT_FALSE(storage.ReadLong(0, 0, Id(0, 212), value, 4));
    // Cancel at the prompt leads to the second text, and from then on the storage counts as
    // broken.
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{kLostPrompt, kLostNode1}));
    EXPECT_TRUE(storage.IsBroken());

    // Later reads and writes send nothing and say nothing.
    link.Clear();
    boxes.Clear();
    EXPECT_FALSE(storage.ReadLong(0, 0, Id(0, 212), value, 4));
    EXPECT_FALSE(storage.WriteLong(0, 0, Id(0, 212), 1, 4));
    std::string reply;
    // Drive commands obey the broken state too, not just parameter reads and writes.
    EXPECT_FALSE(storage.ExecuteCommand("SVROF", "", "", reply, Acknowledge, 0, 0));
    EXPECT_TRUE(link.sim.Received().empty());
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(BrennStorageTest, RetryWithTheDriveBackCompletesTheSameRead)
{
    link.drive.SetValue("SET212", "5");
    link.drive.SetSilent(3); // the three sends of the first attempt
    boxes.Answer(platform::MsgAnswer::kRetry);
    std::int32_t value = 0;
    EXPECT_TRUE(storage.ReadLong(0, 0, Id(0, 212), value, 4));
    EXPECT_EQ(value, 5);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{kLostPrompt});
    EXPECT_FALSE(storage.IsBroken());
    // Three unanswered sends make up the first attempt. After Retry, LIV and SET702 go out before
    // the read is repeated, so the caller gets its value from the same call.
    EXPECT_EQ(Sent(), (Commands{"SET212", "SET212", "SET212", "LIV", "SET702", "SET212"}));
}

TEST_F(BrennStorageTest, KindsPastRawDataAnswerTrueWithoutSending)
{
    std::string reply;
    // The casts give the list one element type, as the named kinds are mixed with the plain number
    // 9.
    for (int kind : {int{SendOnly}, int{LongResponse}, 9})
        EXPECT_TRUE(storage.Transact("LIV", "", reply, kind, 0, 0)) << kind;
    EXPECT_TRUE(link.sim.Received().empty());
    // Raw data goes as the characters themselves.
    EXPECT_TRUE(storage.Transact(":10000000", "", reply, RawData, 0, 0));
    // The bytes pass through a pseudo-terminal and may arrive after Transact returns, so the test
    // waits for the 9 characters before it compares them.
    EXPECT_TRUE(link.sim.WaitForBytes(9, 1000));
    EXPECT_EQ(link.sim.Received(), ":10000000");
}

}  // namespace
}  // namespace brenn_storage_test
