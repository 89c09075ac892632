// The storage of the network drives: attribute reads and writes by data class as drive
// commands (parameters, monitors, object-dictionary entries, PDO maps), against a
// simulated drive on a pseudo-terminal.
#include "comm/VexaNBComm.h"
#include "drives/models/DriveParameterBuilder.h"
#include "drives/models/VexaNBStorage.h"
#include "framework/model/TzError.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SimDriveLink.h"

#include <gtest/gtest.h>

#include <functional>

namespace vexa_network_storage_test {
namespace {

using Commands = std::vector<std::string>;

using drive_param::Id;
using tztest::ErrorOf;

// The members are built in this order and destroyed in reverse, so the storage, which works
// through link.comm, must stay declared after the link. Tests check both the result of a call and
// the commands the link recorded.
struct NetworkStorageTest : ::testing::Test {
    tztest::SimDriveLink link{VexaNBComm::Instance(), "1305"};
    tztest::MessageRecorder boxes;
    VexaNBStorage storage{link.comm, 1};
};

// A dictionary command is PDW, 00, the index, the subindex, the width in bits as hexadecimal, then
// the value. So 100000 to 0x6081 gives 00 6081 00 20 and 000186A0. The entry sets the width, not
// the size argument: -1 to 0x6060 with size 4 still goes out as 08 and FF. For parameters the size
// argument does count: -1 is sent as 255 in one byte and as 65535 in two, while the unsigned
// 4294967295 in four bytes is sent as -1.
TEST_F(NetworkStorageTest, WritesSendTheCommandOfTheDataClass)
{
    // Eight unused 32-bit entries. Together with the two real ones they fill a map text to ten
    // entries, while its count field stays at 02.
    const std::string kEmptyEntries = "&00000000&00000000&00000000&00000000&00000000&00000000&00000000&00000000";
    // The writes are held as lambdas so that none runs while the table is built; each must start
    // after the link has been cleared.
    struct Case {
        std::function<bool()> write;
        std::string command;
    } cases[] = {
        // Dictionary entries: index, subindex, width, then the value in hexadecimal of the width.
        {[&] { return storage.WriteLong(0, 0, Id(30, 0x6060), -1, 4); }, "PDW0060600008&FF"},
        {[&] { return storage.WriteLong(0, 0, Id(41, 0x6081), 100000, 4); }, "PDW0060810020&000186A0"},
        {[&] { return storage.WriteLong(0, 0, Id(16, 0x6040), -1, 2); }, "PDW0060400010&FFFF"},
        {[&] { return storage.WriteUlong(0, 0, Id(29, 0x1A00), 5, 4); }, "PDW001A002010&0005"},
        {[&] { return storage.WriteUlong(0, 0, Id(73, 0x1600), 0x60400010u, 4); }, "PDW0016002020&60400010"},
        {[&] { return storage.WriteUlong(0, 0, Id(33, 0x6098), 44, 2); }, "PDW0060980308&2C"},
        {[&] { return storage.WriteString(0, 0, Id(16, 0x6040), "000F"); }, "PDW0060400010&000F"},
        // Texts that carry their own index field lose it.
        {[&] { return storage.WriteString(0, 0, Id(14, 0x1600), "001600&02&60400010&607A0020" + kEmptyEntries); },
         "PDW001600*&02&60400010&607A0020" + kEmptyEntries},
        {[&] { return storage.WriteString(0, 0, Id(13, 0x1C12), "001C12&01&1600&0000&0000&0000"); },
         "PDW001C12*&01&1600&0000&0000&0000"},
        {[&] { return storage.WriteString(0, 0, Id(75, 0x1008), "001008Drive"); }, "PDW001008Drive"},
        // Parameters in decimal, floats as their bit pattern.
        {[&] { return storage.WriteLong(0, 0, Id(0, 216), 4000, 4); }, "CHP2164000"},
        {[&] { return storage.WriteLong(0, 0, Id(0, 7), -1, 1); }, "CHP007255"},
        {[&] { return storage.WriteLong(0, 0, Id(9, 3), -1, 2); }, "XHP0000365535"},
        {[&] { return storage.WriteUlong(0, 0, Id(0, 8), 4294967295u, 4); }, "CHP008-1"},
        {[&] { return storage.WriteFloat(0, 0, Id(0, 12), 1.0f); }, "CHP0123F800000"},
        {[&] { return storage.WriteDouble(0, 0, Id(9, 3), 1.0); }, "XHP000033F800000"},
        {[&] { return storage.WriteBool(0, 0, Id(0, 5), true); }, "CHP0051"},
        {[&] { return storage.WriteString(0, 0, Id(0, 5), "0010"); }, "CHP0050010"},
    };
    for (const Case& c : cases) {
        // Without this the exact comparison below would also see the commands of the earlier
        // cases.
        link.Clear();
        EXPECT_TRUE(c.write()) << c.command;
        EXPECT_EQ(link.Commands(), Commands{c.command});
    }
    // What was written reads back.
    std::int32_t value = 0;
    // Relies on the second case above having written 100000 to 0x6081, which no later case
    // overwrites.
    EXPECT_TRUE(storage.ReadLong(0, 0, Id(41, 0x6081), value, 4));
    EXPECT_EQ(value, 100000);
}

// The first command carries the data, and the bare command after it asks whether the drive is
// done. Class 6 numbers its parameter with three digits (STR007), class 10 with five (XTR00003).
TEST_F(NetworkStorageTest, WaitParametersAreSentWithTheirDataUntilDone)
{
    // Starting from 0 proves that the 1 found afterwards came from the STR write, which lands in
    // the same value that SET007 reads.
    link.drive.SetValue("SET007", "0");
    EXPECT_TRUE(storage.WriteUlong(0, 0, Id(6, 7), 1, 4));
    EXPECT_EQ(link.Commands(), (Commands{"STR0071", "STR"}));
    EXPECT_EQ(link.drive.Value("SET007"), "1");

    link.Clear();
    EXPECT_TRUE(storage.WriteString(0, 0, Id(10, 3), "12"));
    EXPECT_EQ(link.Commands(), (Commands{"XTR0000312", "XTR"}));
}

// Each integer reply is read both signed and unsigned, since the same digits must give different
// results: FF is -1 or 255, FFFF is -1 or 65535. The leading index field, such as 006060, is not
// part of the value.
TEST_F(NetworkStorageTest, ReadsDecodeTheReplyOfTheDataClass)
{
    // Pairs of the exact command and the reply it gets. The width is part of a dictionary command,
    // so a read that asked for another width would miss its reply.
    const std::pair<const char*, const char*> replies[] = {
        {"PDR0060600008", "006060FF"},    {"PDR0060400010", "006040FFFF"},
        {"PDR0060810020", "006081FFFFFFFF"}, {"SET216", "4000"},
        {"MDM12", "65535"},               {"MDE300", "0000000040590000"},
        {"SET010", "42C80000"},           {"XET00002", "BF000000"},
    };
    for (const auto& [command, reply] : replies)
        link.drive.SetValue(command, reply);

    struct Case {
        int id;
        std::int64_t asLong;
        std::uint32_t asUlong;
    } cases[] = {
        {Id(30, 0x6060), -1, 255},            // 8-bit entry: sign-extended from 8 bits only when signed
        {Id(16, 0x6040), -1, 65535},          // 16-bit entry
        {Id(41, 0x6081), -1, 4294967295u},    // 32-bit entry
        {Id(0, 216), 4000, 4000},
        // A monitor reply is decimal whatever its length.
        {Id(4, 12), 65535, 65535},
    };
    for (const Case& c : cases) {
        std::int32_t l = 0;
        std::uint32_t u = 0;
        EXPECT_TRUE(storage.ReadLong(0, 0, c.id, l, 4));
        EXPECT_TRUE(storage.ReadUlong(0, 0, c.id, u, 4));
        EXPECT_EQ(l, c.asLong) << std::hex << c.id;
        EXPECT_EQ(u, c.asUlong) << std::hex << c.id;
    }
    double d = 0;
    float f = 0;
    float g = 0;
    // The monitor sends the low half of the double first: 00000000 and 40590000 are joined as
    // 0x4059000000000000, which is 100.0. Taking the halves in the order received would give a
    // tiny number instead.
    EXPECT_TRUE(storage.ReadDouble(0, 0, Id(5, 300), d));
    EXPECT_EQ(d, 100.0);
    // Float parameters come as the hexadecimal bit pattern of a 32-bit float: 42C80000 is 100.0
    // and BF000000 is -0.5.
    EXPECT_TRUE(storage.ReadFloat(0, 0, Id(0, 10), f));
    EXPECT_EQ(f, 100.0f);
    EXPECT_TRUE(storage.ReadFloat(0, 0, Id(9, 2), g));
    EXPECT_EQ(g, -0.5f);
    // The log is never cleared in this test, so it holds two commands for each of the five integer
    // cases and one for each floating-point read. The repeated commands show that the second read
    // goes to the drive again and is not answered from a kept value.
    EXPECT_EQ(link.Commands(),
              (Commands{"PDR0060600008", "PDR0060600008", "PDR0060400010", "PDR0060400010", "PDR0060810020",
                        "PDR0060810020", "SET216", "SET216", "MDM12", "MDM12", "MDE300", "SET010", "XET00002"}));
}

// A map is filled up to ten entries and an assignment to four, and both keep their index field.
// The text of 0x1008 loses its 001008. The entry of class 15 and the status come back unchanged,
// including the leading space of the status.
TEST_F(NetworkStorageTest, TextReadsCompleteMapsAndDropIndexFields)
{
    link.drive.SetValue("PDR001600*", "001600&02&60400010&607A0020");
    link.drive.SetValue("PDR001C12*", "001C12&01&1600");
    link.drive.SetValue("PPE000000&000003", "000000&0003&01");
    link.drive.SetValue("PDR0010080108", "001008Drive");
    link.drive.SetValue("STE", " P00000READY0");

    std::string map, assignment, entry, text, status;
    EXPECT_TRUE(storage.ReadString(0, 0, Id(14, 0x1600), map));
    EXPECT_TRUE(storage.ReadString(0, 0, Id(13, 0x1C12), assignment));
    EXPECT_TRUE(storage.ReadString(0, 0, Id(15, 3), entry));
    EXPECT_TRUE(storage.ReadString(0, 0, Id(75, 0x1008), text));
    EXPECT_TRUE(storage.ReadString(0, 0, Id(11, 0), status));

    // The drive answered with two entries, so eight empty ones are expected behind them.
    std::string padded = "001600&02&60400010&607A0020";
    for (int i = 0; i < 8; ++i)
        padded += "&00000000";
    EXPECT_EQ(map, padded);  // ten entries after the nine-character head
    EXPECT_EQ(assignment, "001C12&01&1600&0000&0000&0000");
    EXPECT_EQ(entry, "000000&0003&01");
    EXPECT_EQ(text, "Drive");
    EXPECT_EQ(status, " P00000READY0");
    EXPECT_EQ(link.Commands(),
              (Commands{"PDR001600*", "PDR001C12*", "PPE000000&000003", "PDR0010080108", "STE"}));
}

// A reply that cannot be parsed raises an error instead of returning false, unlike a class that an
// operation does not serve.
TEST_F(NetworkStorageTest, ARepliedTextThatIsNoNumberIsBadData)
{
    link.drive.SetValue("PDR0060600008", "006060");  // the index field alone
    link.drive.SetValue("SET216", "x");
    link.drive.SetValue("MDE300", "zz");
    // The outputs start at 5 so that the checks at the end can tell a cleared variable from an
    // untouched one.
    std::int32_t l = 5;
    std::uint32_t u = 5;
    double d = 5;
    const std::function<void()> reads[] = {
        [&] { storage.ReadLong(0, 0, Id(30, 0x6060), l, 4); },
        [&] { storage.ReadUlong(0, 0, Id(30, 0x6060), u, 4); },
        [&] { storage.ReadLong(0, 0, Id(0, 216), l, 4); },
        [&] { storage.ReadDouble(0, 0, Id(5, 300), d); },
    };
    for (const auto& read : reads) {
        TzError error = ErrorOf(read);
        EXPECT_EQ(error.GetError(), 2);
        EXPECT_EQ(error.GetMessage(), "Drive returned bad data");
    }
    // A failed integer read leaves 0 in the output, but a failed double read leaves the old value.
    // Callers must not use either after the error.
    EXPECT_EQ(l, 0);
    EXPECT_EQ(u, 0u);
    EXPECT_EQ(d, 5.0);
}

// Sizes depend on the call: a signed write accepts one byte, an unsigned one does not, and three
// bytes are refused. Values must fit the size: 0x10000 is one more than two unsigned bytes hold,
// 128 one more than a signed byte holds. A double is sent to a parameter as a 32-bit float, so
// 1e300 is out of range.
TEST_F(NetworkStorageTest, BadValuesAndSizesAreRefusedBeforeSending)
{
    // One of the texts below is split into two literals because a hexadecimal escape takes every
    // hexadecimal digit that follows; unsplit, \x02 would swallow the 01 after it.
    struct Case {
        std::function<void()> write;
        int code;
        std::string text;
    } cases[] = {
        {[&] { storage.WriteUlong(0, 0, Id(0, 5), 1, 1); }, 3, "Invalid Data Size"},
        {[&] { storage.WriteUlong(0, 0, Id(16, 0x6040), 0x10000, 2); }, 6, "Invalid data value"},
        {[&] { storage.WriteLong(0, 0, Id(0, 5), 128, 1); }, 6, "Invalid data value"},
        {[&] { storage.WriteLong(0, 0, Id(30, 0x6060), 1, 3); }, 3, "Invalid Data Size"},
        // Sizes are checked even for a class that is never written.
        {[&] { storage.WriteUlong(0, 0, Id(4, 5), 1, 1); }, 3, "Invalid Data Size"},
        {[&] { storage.WriteDouble(0, 0, Id(0, 5), 1e300); }, 6, "Invalid data value"},
        // A control byte would end the frame and start another command, whatever the class.
        {[&] { storage.WriteString(0, 0, Id(0, 5), "1\x03\x02" "01#CHP0011"); }, 6, "Invalid data value"},
        {[&] { storage.WriteString(0, 0, Id(14, 0x1600), "001600&01\r60400010"); }, 6, "Invalid data value"},
        {[&] { storage.WriteString(0, 0, Id(80, 0x1008), "001008\x7F"); }, 6, "Invalid data value"},
    };
    for (const Case& c : cases) {
        TzError error = ErrorOf(c.write);
        EXPECT_EQ(error.GetError(), c.code) << c.text;
        EXPECT_EQ(error.GetMessage(), c.text);
    }
    // The link is not cleared between cases, so this one check covers the whole table.
    EXPECT_TRUE(link.sim.Received().empty());
}

// A class that an operation does not serve gives false, with no error raised and no message shown.
TEST_F(NetworkStorageTest, ClassesAnOperationDoesNotServeSendNothing)
{
    std::int32_t l = 0;
    // A marker value: the refused unsigned read and the reads of the version attributes must both
    // leave it as it is.
    std::uint32_t u = 77;
    float f = 0;
    double d = 0;
    std::string text;
    const std::function<bool()> refused[] = {
        [&] { return storage.WriteString(0, 0, Id(15, 3), "1"); },
        [&] { return storage.WriteString(0, 0, Id(4, 3), "1"); },
        [&] { return storage.WriteString(0, 0, Id(12, 3), "1"); },
        [&] { return storage.WriteLong(0, 0, Id(5, 3), 1, 4); },
        [&] { return storage.WriteLong(0, 0, Id(13, 0x1C12), 1, 4); },
        [&] { return storage.WriteLong(0, 0, Id(74, 0x1008), 1, 4); },
        [&] { return storage.WriteFloat(0, 0, Id(16, 0x6040), 1.0f); },
        [&] { return storage.WriteDouble(0, 0, Id(5, 3), 1.0); },
        [&] { return storage.ReadFloat(0, 0, Id(4, 3), f); },
        [&] { return storage.ReadDouble(0, 0, Id(0, 3), d); },
        [&] { return storage.ReadLong(0, 0, Id(12, 3), l, 4); },
        [&] { return storage.ReadLong(0, 0, Id(14, 0x1600), l, 4); },
        [&] { return storage.ReadUlong(0, 0, Id(74, 0x1008), u, 4); },
        [&] { return storage.ReadString(0, 0, Id(12, 3), text); },
        [&] { return storage.ReadString(0, 0, Id(7, 3), text); },
    };
    for (std::size_t i = 0; i < std::size(refused); ++i)
        EXPECT_FALSE(refused[i]()) << "case " << i;
    // The program's own version attributes never reach the drive.
    for (int id : {-997, -996}) {
        // These ids report success although nothing is sent, and the read does not fill its
        // output.
        EXPECT_TRUE(storage.ReadUlong(0, 0, id, u, 4));
        EXPECT_TRUE(storage.WriteUlong(0, 0, id, 5, 4));
    }
    EXPECT_EQ(u, 77u);
    // A lost link answers false before any check.
    storage.SetBroken(true);
    // The same call with a size of 1 raises "Invalid Data Size" while the link is up, so a plain
    // false here proves that the link is tested first.
    EXPECT_FALSE(storage.WriteUlong(0, 0, Id(0, 5), 1, 1));
    EXPECT_FALSE(storage.ReadString(0, 0, Id(11, 0), text));
    // Covers the refused operations, the version attributes and the broken link together, as
    // nothing was cleared in between.
    EXPECT_TRUE(link.sim.Received().empty());
    EXPECT_TRUE(boxes.Texts().empty());
}

}  // namespace
}  // namespace vexa_network_storage_test
