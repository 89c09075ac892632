/*
 * Checks the storage that carries parameter reads, writes and commands to one drive node, and the
 * table of fault texts beside it. The storage takes its node number at construction and throws a
 * TzError for one out of range. While a TzStorage::Fill object is in scope, a value already read
 * is answered from memory; sending something else or leaving the outermost fill drops what was
 * kept. The simulated link lists each command sent, so the last test checks the traffic as well as
 * the values.
 */
#include "app/online/TzOnLineStorage.h"
#include "drives/models/VexaAStorage.h"
#include "comm/VexaAComm.h"
#include "framework/model/TzError.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SimDriveLink.h"

#include <gtest/gtest.h>

namespace tz_on_line_storage_test {
namespace {

TEST(TzOnLineStorage, NodesOutsideTheLineAreRefused)
{
    DriveComm* comm = VexaAComm::Instance();
    // The range check has to see the whole int: cut to eight bits, 300 would pass as node 44 and
    // -1 as node 255. The message quotes the number as it was given.
    for (int node : {0, -1, 256, 300}) {
        try {
            VexaAStorage storage(comm, node);
            ADD_FAILURE() << "node " << node << " accepted as " << int(storage.GetNode());
        } catch (const TzError& error) {
            EXPECT_EQ(error.GetError(), 6);
            EXPECT_EQ(error.GetMessage(), "Invalid node number " + std::to_string(node));
        }
    }
    EXPECT_EQ(VexaAStorage(comm, 255).GetNode(), 255);
    EXPECT_EQ(VexaAStorage(comm, 1).GetBaseDir(), "");
    delete comm;
}

TEST(TzOnLineStorage, LegacyFaultTexts)
{
    // The codes sit at the edges of the table: 38 is a gap between known codes, 99 is the last
    // before the unknown ones, and 255 has a text of its own far beyond them. 4000000000 doesn't
    // fit a signed 32-bit int, so the lookup must not narrow the code.
    const std::pair<unsigned, const char*> cases[] = {
        {255, "Drive Ready"},
        {0, "No Drive Error"},
        {1, "Non-Volatile Memory Endurance Exceeded"},
        {29, "Excessive Interpolated Feedback Frequency"},
        {32, "Excessive Interpolated Feedback Frequency"},
        {38, "Unrecognized Error"},
        {39, "Self Sensing Startup Error"},
        {62, "Manufacturing Parameter Area Corrupted"},
        {99, "Processor Illegal Instruction"},
        {100, "Unrecognized Error"},
        {101, "Unrecognized Error"},
        {254, "Unrecognized Error"},
        {4000000000u, "Unrecognized Error"},
    };
    for (const auto& [code, text] : cases)
        EXPECT_EQ(GetDriveFaultText(code), text) << code;
}

// The reads of one fill go over the line once each; a write, a command or the end of the
// fill lets the next read go to the drive again, and a read the drive refused is asked
// again.
TEST(TzOnLineStorage, AFillReadsEachValueOnceUntilSomethingElseIsSent)
{
    tztest::SimDriveLink link;
    tztest::MessageRecorder boxes;
    VexaAStorage storage(link.comm, 1);
    link.drive.SetValue("SET011", "42");
    link.drive.SetValue("SET012", "7");
    link.drive.SetValue("MDM15", "3");
    link.drive.SetValue("VER", "2.14");
    std::int32_t value = 0;
    // The value is zeroed before each read, so an answer left over from the read before can't pass
    // for a new one.
    auto read = [&](int parameter) {
        value = 0;
        EXPECT_TRUE(storage.ReadLong(0, 1, parameter, value, 2));
        return value;
    };

    EXPECT_EQ(read(11), 42);
    EXPECT_EQ(read(11), 42);
    EXPECT_EQ(link.Commands(), (std::vector<std::string>{"SET011", "SET011"})) << "outside a fill";

    link.Clear();
    {
        TzStorage::Fill fill(&storage);
        EXPECT_EQ(read(11), 42);
        EXPECT_EQ(read(12), 7);
        {
            // Fills nest: when the inner one ends, the outer still holds its values, so the read
            // of 12 that follows sends nothing.
            TzStorage::Fill inner(&storage);
            EXPECT_EQ(read(11), 42);
        }
        EXPECT_EQ(read(12), 7);
        std::uint32_t version = 0;
        EXPECT_TRUE(storage.GetVersion(0, 0, version));
        EXPECT_TRUE(storage.GetVersion(0, 0, version));
        EXPECT_EQ(link.Commands(), (std::vector<std::string>{"SET011", "SET012", "VER"}));

        // A write may change what the drive holds: the next read asks again.
        EXPECT_TRUE(storage.WriteLong(0, 1, 11, 43, 2));
        // The write drops all that was kept, so the first read sends SET011 again and the second
        // is answered from memory. MDM15 then does the same to the value just kept, although it is
        // only a query, which accounts for the last SET011.
        EXPECT_EQ(read(11), 43);
        EXPECT_EQ(read(11), 43);
        std::string reply;
        EXPECT_TRUE(storage.ExecuteCommand("MDM15", "", "", reply, Response, 0, 0));
        EXPECT_EQ(read(11), 43);
        EXPECT_EQ(link.Commands(), (std::vector<std::string>{"SET011", "SET012", "VER", "CHP01143", "SET011",
                                                             "MDM15", "SET011"}));

        // A refused read is no answer to keep.
        link.Clear();
        // Four refusals are lined up and the failing read uses them all, one per attempt. The next
        // read is the fifth command and gets the 7, hence the count of 5 below.
        link.drive.Refuse({0x1F, 0x1F, 0x1F, 0x1F});
        EXPECT_ANY_THROW(storage.ReadLong(0, 1, 12, value, 2));
        EXPECT_EQ(read(12), 7);
        EXPECT_EQ(link.Commands().size(), 5u);
    }
    link.Clear();
    EXPECT_EQ(read(12), 7);
    EXPECT_EQ(link.Commands(), std::vector<std::string>{"SET012"}) << "a new fill, or none, asks again";
}

}  // namespace
}  // namespace tz_on_line_storage_test
