// The Vexa analog storage: attribute reads and writes as drive commands, against a
// simulated drive on a pseudo-terminal.
#include "drives/models/VexaAStorage.h"
#include "framework/model/TzError.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SimDriveLink.h"

#include <gtest/gtest.h>

#include <functional>

namespace vexa_analog_storage_test {
namespace {

using Commands = std::vector<std::string>;

using tztest::ErrorOf;

constexpr unsigned char GS = 0x1D;

int Id(int dataClass, int number)
{
    // The class fills the upper 16 bits and the number the lower 16, so Id(9, 2) is 0x90002. The
    // number must stay within 0 to 65535, or its bits would run into the class.
    return static_cast<int>((static_cast<unsigned>(dataClass) << 16) | static_cast<unsigned>(number));
}

struct VexaAStorageTest : ::testing::Test {
    // The link comes first because storage is built on link.comm; members are destroyed in
    // reverse, so the storage goes before the link it uses.
    tztest::SimDriveLink link;
    tztest::MessageRecorder boxes;
    VexaAStorage storage{link.comm, 1};
};

TEST_F(VexaAStorageTest, WriteLongSendsOneParameterFrame)
{
    EXPECT_TRUE(storage.WriteLong(0, 0, Id(0, 5), 300, 2));
    // The literal is split after \x02 because a hex escape takes in every hex digit that follows,
    // and the node digits 01 would become part of it.
    EXPECT_EQ(link.sim.Frames(), Commands{"\x02" "01#CHP005300:1\x03"});
    EXPECT_EQ(link.drive.Value("SET005"), "300");
}

TEST_F(VexaAStorageTest, WriteValueTexts)
{
    // Sizes 1 and 2 turn a negative value into its unsigned bit pattern, so -1 goes out as 255 or
    // 65535 and -32768 as 32768, while size 4 keeps the sign. Class 0 pads the number to three
    // digits after CHP, class 9 to five after XHP: 1234 becomes 01234.
    struct Case {
        int id;
        std::int32_t value;
        int size;
        std::string command;
    } cases[] = {
        {Id(9, 1234), -1, 2, "XHP0123465535"},
        {Id(0, 7), -1, 1, "CHP007255"},
        {Id(0, 7), -1, 4, "CHP007-1"},
        {Id(0, 7), 127, 1, "CHP007127"},
        {Id(0, 7), -32768, 2, "CHP00732768"},
    };
    for (const Case& c : cases) {
        link.Clear();
        EXPECT_TRUE(storage.WriteLong(0, 0, c.id, c.value, c.size)) << c.command;
        EXPECT_EQ(link.Commands(), Commands{c.command});
    }

    link.Clear();
    // The largest unsigned value goes out as -1, the same 32 bits read as signed. Floats go out as
    // the hex digits of their IEEE 754 bits, 1.0 as 3F800000, except that zero shrinks to a single
    // 0.
    EXPECT_TRUE(storage.WriteUlong(0, 0, Id(0, 8), 4294967295u, 4));
    EXPECT_TRUE(storage.WriteUlong(0, 0, Id(0, 8), 65535, 2));
    EXPECT_TRUE(storage.WriteFloat(0, 0, Id(0, 10), 1.0f));
    EXPECT_TRUE(storage.WriteFloat(0, 0, Id(0, 10), 0.0f));
    EXPECT_TRUE(storage.WriteString(0, 0, Id(9, 12), "AB"));
    EXPECT_EQ(link.Commands(), (Commands{"CHP008-1", "CHP00865535", "CHP0103F800000", "CHP0100", "XHP00012AB"}));
}

TEST_F(VexaAStorageTest, BadValuesAndSizesAreRefusedBeforeSending)
{
    // Code 6 stands for a value that does not fit, code 3 for a size the call does not take. One
    // byte ends at 127 for WriteLong, so 128 is refused although -1 may go out as 255; WriteUlong
    // refuses size 1 even for the value 1.
    struct Case {
        std::function<void()> write;
        int code;
        std::string text;
    } cases[] = {
        {[&] { storage.WriteLong(0, 0, Id(0, 5), 70000, 2); }, 6, "Invalid data value"},
        {[&] { storage.WriteLong(0, 0, Id(0, 5), 128, 1); }, 6, "Invalid data value"},
        {[&] { storage.WriteLong(0, 0, Id(0, 5), 1, 3); }, 3, "Invalid Data Size"},
        {[&] { storage.WriteUlong(0, 0, Id(0, 5), 1, 1); }, 3, "Invalid Data Size"},
        {[&] { storage.WriteUlong(0, 0, Id(0, 5), 65536, 2); }, 6, "Invalid data value"},
        // A control byte would end the frame and start another command.
        {[&] { storage.WriteString(0, 0, Id(0, 5), "1\x03\x02" "01#CHP0011"); }, 6, "Invalid data value"},
        {[&] { storage.WriteString(0, 0, Id(6, 5), "1\x7F"); }, 6, "Invalid data value"},
    };
    for (const Case& c : cases) {
        TzError error = ErrorOf(c.write);
        EXPECT_EQ(error.GetError(), c.code) << c.text;
        EXPECT_EQ(error.GetMessage(), c.text);
    }
    EXPECT_TRUE(link.sim.Received().empty());
}

TEST_F(VexaAStorageTest, WaitParametersPollUntilDone)
{
    // Two busy answers and the final one make three bare STR polls after the write. The later XTR
    // write meets no busy answer and needs a single poll.
    link.drive.SetBusyPolls(2);
    EXPECT_TRUE(storage.WriteLong(0, 0, Id(6, 120), 15, 4));
    EXPECT_EQ(link.Commands(), (Commands{"STR12015", "STR", "STR", "STR"}));
    EXPECT_EQ(link.drive.Value("SET120"), "15");

    link.Clear();
    EXPECT_TRUE(storage.WriteLong(0, 0, Id(10, 3), 2, 2));
    EXPECT_EQ(link.Commands(), (Commands{"XTR000032", "XTR"}));
}

TEST_F(VexaAStorageTest, ClassesWithoutACommandSendNothing)
{
    std::int32_t value = 0;
    // An odd starting value, because the reads of -997 and -996 report success and still must
    // leave the caller's variable as it was.
    std::uint32_t unsignedValue = 77;
    std::string text;
    // Classes 4, 5 and 1 can be read but not written. The refusal is a false return, not an
    // exception, and is given without a send.
    EXPECT_FALSE(storage.WriteLong(0, 0, Id(4, 3), 1, 2));
    EXPECT_FALSE(storage.WriteLong(0, 0, Id(5, 3), 1, 2));
    EXPECT_FALSE(storage.WriteLong(0, 0, Id(1, 3), 1, 2));
    EXPECT_FALSE(storage.WriteString(0, 0, Id(12, 3), "x"));
    EXPECT_FALSE(storage.ReadLong(0, 0, Id(12, 3), value, 2));
    EXPECT_FALSE(storage.ReadString(0, 0, Id(12, 3), text));
    // The program's own version attributes.
    for (int id : {-997, -996}) {
        EXPECT_TRUE(storage.ReadUlong(0, 0, id, unsignedValue, 4));
        EXPECT_TRUE(storage.WriteUlong(0, 0, id, 5, 4));
    }
    EXPECT_EQ(unsignedValue, 77u);
    EXPECT_TRUE(link.sim.Received().empty());
}

TEST_F(VexaAStorageTest, ReadsDecodeTheReply)
{
    link.drive.SetValue("SET010", "3F800000");
    link.drive.SetValue("SET011", "-12");
    link.drive.SetValue("MDM03", "-1");
    link.drive.SetValue("MDE104", "0");
    link.drive.SetValue("XET00002", "BF000000");
    link.drive.SetValue("STS", "RDY 00");
    link.drive.SetValue("STE", "READY 0000");
    link.drive.SetValue("TYP", "VexaA");

    float f = 0;
    double d = 0;
    std::int32_t l = 0;
    std::uint32_t u = 0;
    bool b = true;
    std::string s1, s2, s3;
    EXPECT_TRUE(storage.ReadFloat(0, 0, Id(0, 10), f));
    EXPECT_EQ(f, 1.0f);
    EXPECT_TRUE(storage.ReadDouble(0, 0, Id(9, 2), d));
    EXPECT_EQ(d, -0.5);
    EXPECT_TRUE(storage.ReadLong(0, 0, Id(0, 11), l, 2));
    EXPECT_EQ(l, -12);
    EXPECT_TRUE(storage.ReadUlong(0, 0, Id(4, 3), u, 4));
    EXPECT_EQ(u, 4294967295u);
    EXPECT_TRUE(storage.ReadBool(0, 0, Id(5, 104), b));
    EXPECT_FALSE(b);
    EXPECT_TRUE(storage.ReadString(0, 0, Id(1, 0), s1));
    EXPECT_TRUE(storage.ReadString(0, 0, Id(11, 0), s2));
    EXPECT_TRUE(storage.ReadString(0, 0, Id(2, 0), s3));
    EXPECT_EQ(s1, "RDY 00");
    EXPECT_EQ(s2, "READY 0000");
    EXPECT_EQ(s3, "VexaA");
    EXPECT_EQ(link.Commands(), (Commands{"SET010", "XET00002", "SET011", "MDM03", "MDE104", "STS", "STE", "TYP"}));
}

TEST_F(VexaAStorageTest, ARepliedTextThatIsNoNumberIsBadData)
{
    link.drive.SetValue("SET010", "xyz");
    // Both outputs start at 3 to show that a failed read leaves them at zero when it throws, so a
    // caller that catches the error is not left with its old value.
    float f = 3.0f;
    std::int32_t l = 3;
    TzError error = ErrorOf([&] { storage.ReadFloat(0, 0, Id(0, 10), f); });
    EXPECT_EQ(error.GetError(), 2);
    EXPECT_EQ(error.GetMessage(), "Drive returned bad data");
    EXPECT_EQ(f, 0.0f);
    EXPECT_EQ(ErrorOf([&] { storage.ReadLong(0, 0, Id(0, 10), l, 2); }).GetMessage(), "Drive returned bad data");
    EXPECT_EQ(l, 0);
    // Well-formed digits, but beyond 2147483647: a number too large for 32 bits is bad data too,
    // not a wrapped value.
    link.drive.SetValue("SET010", "99999999999");
    EXPECT_EQ(ErrorOf([&] { storage.ReadLong(0, 0, Id(0, 10), l, 4); }).GetMessage(), "Drive returned bad data");
}

TEST_F(VexaAStorageTest, ARefusalIsTriedFourTimesThenThrownWithItsText)
{
    link.drive.Refuse({GS, GS, GS, GS});
    TzError error = ErrorOf([&] { storage.WriteLong(0, 0, Id(0, 5), 1, 2); });
    EXPECT_EQ(error.GetError(), 11);
    EXPECT_EQ(error.GetMessage(), "Command disabled when drive is enabled.");
    EXPECT_EQ(link.Commands().size(), 4u);

    link.Clear();
    // Three refusals leave the fourth and last try to succeed, so the caller sees no error, though
    // the command went out four times as before.
    link.drive.Refuse({GS, GS, GS});
    EXPECT_TRUE(storage.WriteLong(0, 0, Id(0, 5), 1, 2));
    EXPECT_EQ(link.Commands(), Commands(4, "CHP0051"));

    // A long read of a status class goes out with an empty command, which the drive refuses.
    link.Clear();
    std::int32_t l = 0;
    error = ErrorOf([&] { storage.ReadLong(0, 0, Id(1, 0), l, 2); });
    EXPECT_EQ(error.GetError(), 2);
    EXPECT_EQ(error.GetMessage(), "Command not supported by drive");
    EXPECT_EQ(link.Commands(), Commands(4, ""));
    EXPECT_FALSE(storage.IsBroken());
}

TEST_F(VexaAStorageTest, VersionReads)
{
    link.drive.SetValue("VER", "2.5");
    link.drive.SetValue("MDM73", "517");
    link.drive.SetValue("MDM31", "200");
    std::uint32_t version = 0;
    // The text 2.5 becomes 2 * 256 + 5 = 517. Without a part after the dot, as with the plain 2
    // set below, the read fails.
    EXPECT_TRUE(storage.GetVersion(0, 0, version));
    EXPECT_EQ(version, 517u);
    EXPECT_TRUE(storage.GetFirmwareVersion(0, 0, version));
    EXPECT_EQ(version, 517u);
    EXPECT_TRUE(storage.GetHardwareVersion(0, 0, version));
    EXPECT_EQ(version, 200u);

    link.drive.SetValue("VER", "2");
    link.drive.SetValue("MDM74", "none");
    EXPECT_FALSE(storage.GetVersion(0, 0, version));
    EXPECT_FALSE(storage.GetProductRevision(0, 0, version));
    EXPECT_TRUE(boxes.Texts().empty());

    // A refusal is shown with the note, and the read fails.
    EXPECT_FALSE(storage.GetProductType(0, 0, version));
    EXPECT_EQ(boxes.Texts(), Commands{"Command not supported by drive\nUnable to determine version information."});
}

}  // namespace
}  // namespace vexa_analog_storage_test
