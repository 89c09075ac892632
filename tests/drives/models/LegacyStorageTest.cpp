// The storages of the legacy drives against simulated drives on a pseudo-terminal: the
// Fenn storage's Kest requests, values and refusals, and the Galt storage's object and
// file requests carried in PCCC packets.
#include "comm/DF1Master.h"
#include "comm/KestComm.h"
#include "comm/PCCC.h"
#include "comm/SerialComm.h"
#include "drives/models/FennStorage.h"
#include "drives/models/LumeqStorage.h"
#include "framework/model/TzError.h"
#include "framework/model/TzProgress.h"
#include "platform/MessageBox.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SimDrive.h"
#include "tests/support/SimLegacyLink.h"

#include <gtest/gtest.h>

#include <functional>

namespace legacy_storage_test {
namespace {

using Requests = std::vector<std::string>;

// Runs the call and hands back the TzError it throws. A call that returns normally gives error
// number -1, which no expectation here uses, so a missing throw fails the comparison. Exceptions
// of other types pass through to the test framework.
TzError ErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const TzError& error) {
        return error;
    }
    return TzError(-1, "");
}

// --- Fenn ------------------------------------------------------------------------------

struct FennStorageTest : ::testing::Test, tztest::SimKestLink {
    tztest::MessageRecorder boxes;
    // The `kest` link belongs to the SimKestLink base, and bases are constructed before members,
    // so it exists by the time the storage takes it. The 1 is the node number that shows up in the
    // lost-link text.
    FennStorage storage{kest, 1};
};

// A request is three hex digits of parameter, one of function, two of index when there is one,
// then the data. The parameter is the id's high word. In the low word, 0x0103 gives function 1
// with index 3, and 0x0200 gives function 1 without an index. With a zero high byte or with
// 0xFFFF, reads use function 0 and writes function 3, so 0x0002FFFF reads as "0020" and 0x0005FFFF
// writes as "0053" plus data.
TEST_F(FennStorageTest, AttributeIdsGiveParameterFunctionAndIndex)
{
    drive.SetValue("002005", "12");
    drive.SetValue("0020", "0102");
    std::int32_t value = 0;
    ASSERT_TRUE(storage.ReadLong(0, 0, 0x00020005, value, 1));
    EXPECT_EQ(value, 0x12);
    ASSERT_TRUE(storage.ReadLong(0, 0, 0x0002FFFF, value, 2));
    EXPECT_EQ(value, 0x0102);
    // Sent() hands back the requests since the previous call and empties the list, so the loop
    // below can expect exactly one request per write.
    EXPECT_EQ(Sent(), (Requests{"002005", "0020"}));

    // The rows hold callables because they go through different typed writers. The data is
    // big-endian hex padded to the given size: 100 in two bytes is "0064", -1 in one byte is "FF",
    // "Az" is "417A" and 1.0f is its IEEE bit pattern "3F800000".
    struct Case {
        std::function<bool()> write;
        const char* request;
    } cases[] = {
        {[&] { return storage.WriteLong(0, 0, 0x000A0103, 100, 2); }, "00A1030064"},  // index 3, function 1
        {[&] { return storage.WriteLong(0, 0, 0x00050007, -1, 1); }, "005307FF"},     // index 7, function 3
        {[&] { return storage.WriteUlong(0, 0, 0x00050200, 0xABCDEF01u, 4); }, "0051ABCDEF01"},
        {[&] { return storage.WriteLong(0, 0, 0x0005FFFF, 5, 1); }, "005305"},
        {[&] { return storage.WriteString(0, 0, 0x01000300, "Az"); }, "1001417A"},
        {[&] { return storage.WriteFloat(0, 0, 0x01100200, 1.0f); }, "1101" "3F800000"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.write()) << c.request;
        EXPECT_EQ(Sent(), (Requests{c.request}));
    }
}

// The size argument decides how many digits the reply must have and where the sign bit lies:
// "FFFE" in two bytes is -2 signed and 65534 unsigned. In a string each digit pair is one
// character, and a pair that is not hex reads as '*', so "41G2" becomes "A*".
TEST_F(FennStorageTest, RepliesAreCheckedAndSignExtended)
{
    drive.SetValue("0010", "FFFE");
    drive.SetValue("0030", "41G2");
    drive.SetValue("0040", "12X4");
    std::int32_t value = 0;
    std::uint32_t unsignedValue = 0;
    ASSERT_TRUE(storage.ReadLong(0, 0, 0x0001FFFF, value, 2));
    EXPECT_EQ(value, -2);
    ASSERT_TRUE(storage.ReadUlong(0, 0, 0x0001FFFF, unsignedValue, 2));
    EXPECT_EQ(unsignedValue, 65534u);
    std::string text;
    ASSERT_TRUE(storage.ReadString(0, 0, 0x0003FFFF, text));
    EXPECT_EQ(text, "A*");

    EXPECT_EQ(ErrorOf([&] { storage.ReadLong(0, 0, 0x0001FFFF, value, 4); }).GetError(), 16);  // 4 digits for 4 bytes
    EXPECT_EQ(ErrorOf([&] { storage.ReadLong(0, 0, 0x0004FFFF, value, 2); }).GetError(), 2);
    // The reply has four digits and three bytes would need six, yet the error is 3 and not the
    // length error 16: an unsupported size is reported ahead of a wrong length.
    EXPECT_EQ(ErrorOf([&] { storage.ReadLong(0, 0, 0x0004FFFF, value, 3); }).GetError(), 3);
    // Drops the requests of the reads above, so the empty check at the end counts just the refused
    // calls.
    Sent();
    // Out of range or too long: nothing goes to the drive.
    EXPECT_EQ(ErrorOf([&] { storage.WriteLong(0, 0, 0x00050007, 128, 1); }).GetMessage(), "Invalid data value");
    // One byte holds -128 to 127 signed and 0 to 255 unsigned, so 128 and 256 are the first values
    // that do not fit.
    EXPECT_EQ(ErrorOf([&] { storage.WriteUlong(0, 0, 0x00050007, 256, 1); }).GetError(), 6);
    EXPECT_EQ(ErrorOf([&] { storage.WriteString(0, 0, 0x00050200, std::string(65, 'a')); }).GetError(), 6);
    EXPECT_EQ(ErrorOf([&] {
                  std::uint8_t reply[4];
                  // The function takes a single hex digit in a request, which leaves no room for
                  // 16.
                  storage.SendCommand(0x00050200, 16, nullptr, 0, reply, 0, 0);
              }).GetMessage(),
              "Invalid function code.");
    EXPECT_TRUE(Sent().empty());
}

// Parameter 2 holds the version. Up to 256 it is returned as it stands; from 257 the value of
// parameter 0x179 becomes the low byte, so 0x0101 with patch 7 gives 257 * 256 + 7 = 65799.
// Callers therefore see two scales of version number.
TEST_F(FennStorageTest, VersionTakesThePatchParameterFrom257Up)
{
    drive.SetValue("0020", "0100");
    std::uint32_t version = 0;
    ASSERT_TRUE(storage.GetVersion(0, 0, version));
    EXPECT_EQ(version, 256u);
    drive.SetValue("0020", "0101");
    drive.SetValue("1790", "07");
    ASSERT_TRUE(storage.GetVersion(0, 0, version));
    EXPECT_EQ(version, 257u * 256 + 7);
}

// The drive's refusal code is translated into the program's own error number and text. Code 0x0A
// has no specific meaning in this table and comes out as the general communication error.
TEST_F(FennStorageTest, RefusalsBecomeErrorsByTheDriveCode)
{
    struct Case {
        int code;
        int error;
        const char* text;
    } cases[] = {
        {6, 11, "Command disabled when drive is enabled."},
        {1, 6, "Invalid Data"},
        {9, 12, "Invalid Parameter Number"},
        {0x0A, 1, "Communication Error"},
    };
    for (const Case& c : cases) {
        drive.Refuse({c.code});
        const TzError error = ErrorOf([&] { storage.WriteLong(0, 0, 0x00050200, 1, 1); });
        EXPECT_EQ(error.GetError(), c.error) << c.code;
        EXPECT_EQ(error.GetMessage(), c.text) << c.code;
    }
    // A refusal is still an answer, so it must not mark the storage as broken; later requests have
    // to go out as before.
    EXPECT_FALSE(storage.IsBroken());
}

TEST_F(FennStorageTest, ALostLinkIsAskedAboutAndTheHostAnnouncedOnRetry)
{
    drive.SetValue("0020", "0005");
    // A node not marked active is asked once per exchange: one silent frame loses it.
    kest->Init(&port);
    drive.SetSilent(1);
    // The answer is queued before the read, because the question is put while ReadLong is still
    // running.
    boxes.Answer(platform::MsgAnswer::kRetry);
    std::int32_t value = 0;
    ASSERT_TRUE(storage.ReadLong(0, 0, 0x0002FFFF, value, 2));
    EXPECT_EQ(value, 5);
    // The node check, then the host is back (parameter 0x1C9 = 2), then the read again.
    EXPECT_EQ(Sent(), (Requests{"0020", "0010", "1C9102", "0020"}));
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Communications have been lost with the drive, Retry?"}));

    boxes.Clear();
    kest->Init(&port);
    // Unlike the single silent frame above, -1 keeps the drive silent from here on, so the
    // exchange cannot recover.
    drive.SetSilent(-1);
    boxes.Answer(platform::MsgAnswer::kCancel);
    EXPECT_FALSE(storage.ReadLong(0, 0, 0x0002FFFF, value, 2));
    EXPECT_TRUE(storage.IsBroken());
    EXPECT_EQ(boxes.Texts().back(), "Communications have been lost with node 1");
    // Empties the list so that the next check proves a broken storage fails without sending
    // anything, rather than asking the user again.
    Sent();
    EXPECT_FALSE(storage.ReadLong(0, 0, 0x0002FFFF, value, 2));
    EXPECT_TRUE(Sent().empty());
}

// --- Galt ------------------------------------------------------------------------------

std::string B(std::initializer_list<int> bytes)
{
    // Built byte by byte because the requests contain zeros; a conversion from a C string would
    // stop at the first one.
    std::string s;
    for (int b : bytes)
        s += static_cast<char>(b);
    return s;
}

// Four bytes, lowest first: Long(7) is 07 00 00 00 and Long(-13) is F3 FF FF FF. The shifts work
// on the unsigned copy, so a negative value brings in no sign bits.
std::string Long(std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    return B({static_cast<int>(bits & 0xFF), static_cast<int>(bits >> 8 & 0xFF), static_cast<int>(bits >> 16 & 0xFF),
              static_cast<int>(bits >> 24)});
}

// The appended zero counts in the string's length, so the terminator is compared as part of the
// request.
std::string Text(const std::string& text) { return text + '\0'; }

const std::string kOk = B({0});
// A reply starts with a status byte: 0 for success, followed by any data, or 0xFF followed by a
// four-byte error code.
std::string Failure(std::int32_t code) { return B({0xFF}) + Long(code); }

struct LumeqStorageTest : ::testing::Test, tztest::SimGaltLink {
    // TzProgress is one shared instance, so a cancel left set here would make the file transfers
    // of later tests fail.
    ~LumeqStorageTest() override { TzProgress::Instance()->SetCancelled(false); }
    // A drive holding one file "dir/a.txt" of the given contents; with `cancelAtRead` each
    // block read cancels the progress, and a write fails with code -13 at the block
    // numbered `failingWrite`.
    void HoldFile(const std::string& contents)
    {
        // The contents are captured by copy because the handler runs long after the caller's
        // string may be gone. The counters are reached through `this`, so a test can reset them
        // between transfers without installing a new handler.
        drive.SetHandler([this, contents](const std::string& request) -> std::string {
            // Both bytes go through unsigned char: where char is signed, 0x85 would come out
            // negative and match none of the cases below.
            const int cls = static_cast<unsigned char>(request[0]);
            const int service = static_cast<unsigned char>(request[1]);
            if (cls == 6 && service == 0x85)
                return kOk + Text("a.txt") + B({0}) + Long(static_cast<std::int32_t>(contents.size())) + Long(7);
            if (cls == 5 && service == 0x80)
                return kOk + Long(9);
            if (cls == 5 && service == 0x82) {
                // substr throws when the start lies beyond the end, hence the min. A block is at
                // most 230 bytes, so its length fits the count byte in front of it.
                const std::string block = contents.substr(std::min(readAt, contents.size()), 230);
                readAt += block.size();
                if (cancelAtRead)
                    TzProgress::Instance()->SetCancelled(true);
                return kOk + B({static_cast<int>(block.size())}) + block;
            }
            if (cls == 5 && service == 0x83) {
                // Counted before the comparison, so blocks are numbered from 1 and the default
                // failingWrite of 0 matches none.
                if (++writes == failingWrite)
                    return Failure(-13);
                // The data starts after three header bytes, the four-byte handle and the count
                // byte.
                written += request.substr(8);
                return kOk;
            }
            return kOk;
        });
    }

    tztest::MessageRecorder boxes;
    PCCC pccc{master};
    // The storage keeps the address of `pccc`, so `pccc` has to stay declared above it: it is then
    // built first and destroyed last.
    LumeqStorage storage{&pccc, 1};
    std::size_t readAt = 0;
    bool cancelAtRead = false;
    int writes = 0;
    int failingWrite = 0;
    std::string written;
};

// 300 bytes take two reads, 230 and 70. Both ask for 230, and no third read follows because the
// size was fetched beforehand. The find handle 7 and the file handle 9 differ on purpose in the
// simulated replies, so closing the wrong one would show.
TEST_F(LumeqStorageTest, AFileIsReadInBlocksOf230AndClosed)
{
    const std::string contents(300, 'x');
    HoldFile(contents);
    TzStorage::Bytes read;
    ASSERT_TRUE(storage.ReadFile("dir/a.txt", read));
    EXPECT_EQ(read.size(), 300u);
    const std::string handle = Long(9);
    EXPECT_EQ(Sent(), (Requests{
                          B({6, 0x85, 0}) + Text("/dir/a.txt"),     // the size
                          B({6, 0x87, 0}) + Long(7),                // find closed
                          B({5, 0x80, 0}) + Text("/dir/a.txt") + Text("r"),
                          B({5, 0x82, 0}) + handle + B({230}),      // 230 bytes
                          B({5, 0x82, 0}) + handle + B({230}),      // 70 bytes: the last
                          B({5, 0x81, 0}) + handle,
                      }));

    // A cancel during the reading closes the file and fails the read.
    readAt = 0;
    // The flag goes up while the first block is being answered, so the transfer stops part way;
    // the close must still be sent or the drive would keep the file open.
    cancelAtRead = true;
    EXPECT_FALSE(storage.ReadFile("dir/a.txt", read));
    EXPECT_EQ(Sent().back(), B({5, 0x81, 0}) + handle);
    EXPECT_EQ(ErrorOf([&] { storage.ReadFile(std::string(231, 'a'), read); }).GetMessage(),
              "Read File:  File name too long");
}

// 231 bytes is the smallest size that needs a second block, which then carries a count of 1. The
// opening and closing requests frame the two writes, so four requests go out.
TEST_F(LumeqStorageTest, AFileIsWrittenInBlocksOf230AndAFailedWriteClosesIt)
{
    HoldFile("");
    const TzStorage::Bytes contents(231, 'y');
    ASSERT_TRUE(storage.WriteFile("dir/a.txt", contents));
    const std::string handle = Long(9);
    Requests sent = Sent();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0], B({5, 0x80, 0}) + Text("/dir/a.txt") + Text("w"));
    EXPECT_EQ(sent[1], B({5, 0x83, 0}) + handle + B({230}) + std::string(230, 'y'));
    EXPECT_EQ(sent[2], B({5, 0x83, 0}) + handle + B({1}) + "y");
    EXPECT_EQ(sent[3], B({5, 0x81, 0}) + handle);

    // The first transfer left the counter at 2; without the reset the failing block number would
    // not be reached again.
    writes = 0;
    failingWrite = 2;
    EXPECT_EQ(ErrorOf([&] { storage.WriteFile("dir/a.txt", contents); }).GetMessage(), "Write File:  Does not exist");
    // The error is thrown only after the handle has been closed.
    EXPECT_EQ(Sent().back(), B({5, 0x81, 0}) + handle);

    // A pending cancel sends nothing and fails.
    TzProgress::Instance()->SetCancelled(true);
    EXPECT_FALSE(storage.WriteFile("dir/a.txt", contents));
    EXPECT_TRUE(Sent().empty());
}

// The old path is sent in full with a leading slash, but the new name without its directory:
// "dir/b.txt" travels as "b.txt". A rename therefore stays within the directory of the old path.
TEST_F(LumeqStorageTest, PathsGetTheRootSlashAndRenameSendsTheNewNameAlone)
{
    drive.SetHandler([](const std::string&) { return kOk; });
    EXPECT_TRUE(storage.Rename("dir/a.txt", "dir/b.txt"));
    EXPECT_TRUE(storage.AddDir("dir/sub"));
    EXPECT_TRUE(storage.RemoveFile("x.bin"));
    EXPECT_TRUE(storage.Format());
    EXPECT_EQ(Sent(), (Requests{B({6, 0x84, 0}) + Text("/dir/a.txt") + Text("b.txt"), B({6, 0x82, 0}) + Text("/dir/sub"),
                                B({6, 0x81, 0}) + Text("/x.bin"), B({6, 0x88, 0})}));
    EXPECT_EQ(ErrorOf([&] { storage.AddDir(std::string(241, 'd')); }).GetMessage(),
              "Create Directory:  New directory name too long");
}

TEST_F(LumeqStorageTest, ObjectRequestsAndTheirResults)
{
    // Service 5 gives the first instance, 3, and service 6 the one after it. The counter makes
    // service 6 answer 5 and then 0, and the 0 ends the list.
    int next = 0;
    drive.SetHandler([&next](const std::string& request) -> std::string {
        const int service = static_cast<unsigned char>(request[1]);
        switch (service) {
        case 3: return kOk + B({0x34, 0x12, 0x56, 0x78});
        case 5: return kOk + B({3});
        case 6: return kOk + B({next++ == 0 ? 5 : 0});
        case 8: return kOk + B({1, 1});  // one byte too many
        case 0x80: return kOk + Long(100000);
        default: return kOk;
        }
    });
    // Filled with a pattern to show which bytes are touched: the reply 34 12 56 78 read with size
    // 2 replaces the low half by 0x1234 and leaves the rest.
    std::uint32_t value = 0xAAAAAAAA;
    ASSERT_TRUE(storage.ReadUlong(12, 1, 4, value, 2));
    EXPECT_EQ(value, 0xAAAA1234u);  // only the two low bytes
    std::vector<std::int32_t> instances;
    ASSERT_TRUE(storage.GetInstanceList(16, instances));
    EXPECT_EQ(instances, (std::vector<std::int32_t>{3, 5}));
    std::int32_t free = 0;
    ASSERT_TRUE(storage.GetFreeSpace(free));
    EXPECT_EQ(free, 100000 - 135000);  // not clamped
    // The reply carries one byte more than expected. That gives false and one message box instead
    // of an exception.
    EXPECT_FALSE(storage.ObjectExists(16, 2));
    EXPECT_EQ(boxes.Texts().size(), 1u);
    Sent();
    EXPECT_TRUE(storage.WriteLong(12, 1, 4, 0x01020304, 4));
    // Class 12, service 4, instance 1 and attribute 4 take one byte each, then the value follows
    // lowest byte first.
    EXPECT_EQ(Sent(), (Requests{B({12, 4, 1, 4, 4, 3, 2, 1})}));
}

// File and directory errors carry the operation's name in front of the drive's text, while
// attribute reads give the text alone. Codes outside the known list, such as 53, get the general
// text.
TEST_F(LumeqStorageTest, ErrorsOfTheDriveAndOfTheLine)
{
    struct Case {
        std::int32_t code;
        const char* text;
    } texts[] = {{0, "No Drive Error"},
                 {-13, "Does not exist"},
                 {44, "Invalid drive, drive not selected"},
                 {45, "Cam profile is invalid"},
                 {52, "Drive communication with intelligent encoder: response timeout"},
                 {53, "Unrecognized Error"}};
    for (const Case& c : texts)
        EXPECT_EQ(LumeqStorage::GetErrorText(c.code), c.text) << c.code;

    drive.SetHandler([](const std::string&) { return Failure(-12); });
    EXPECT_EQ(ErrorOf([&] { storage.RemoveDir("d"); }).GetMessage(), "Remove Directory:  Already exists");
    std::int32_t value = 0;
    EXPECT_EQ(ErrorOf([&] { storage.ReadLong(12, 1, 2, value, 4); }).GetMessage(), "Already exists");
    Sent();

    // Three replies whose status is neither 0x00 nor 0xFF.
    drive.SetHandler([](const std::string&) { return B({0x42}); });
    EXPECT_EQ(ErrorOf([&] { storage.ReadLong(12, 1, 2, value, 4); }).GetMessage(),
              "3 Invalid responses received from drive");
    // An unknown status is retried until three replies have come, and then the call gives up.
    EXPECT_EQ(Sent().size(), 3u);

    // A request longer than a line message carries is never sent.
    drive.SetHandler([](const std::string&) { return kOk; });
    // Five bytes are added to the characters, so 237 characters make the largest message, 242
    // bytes. The error number 0 still proves a throw, since ErrorOf gives -1 when nothing is
    // thrown.
    EXPECT_EQ(ErrorOf([&] { storage.WriteString(12, 1, 2, std::string(251, 's')); }).GetError(), 0);  // 256 bytes
    EXPECT_EQ(ErrorOf([&] { storage.WriteString(12, 1, 2, std::string(238, 's')); }).GetError(), 0);  // 243 bytes
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(storage.WriteString(12, 1, 2, std::string(237, 's')));  // 242 bytes in all
}

}  // namespace
}  // namespace legacy_storage_test
