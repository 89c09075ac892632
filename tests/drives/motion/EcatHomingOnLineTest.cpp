// The EtherCAT homing pages on a simulated drive: what an old VexaN firmware supports, the
// Ostrel home current read and written as ordinary parameters, and the node's save; what
// the Quen and Travex pages read, the homing method's range, the Quen node's save; a copy
// onto an axis, which gives its absolute origin offset no other value.

#include "comm/OstrelComm.h"
#include "comm/QuenComm.h"
#include "comm/TravexComm.h"
#include "comm/VexaNComm.h"
#include "drives/models/OstrelDevice.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/OstrelStorage.h"
#include "drives/models/QuenDevice.h"
#include "drives/models/QuenDrive.h"
#include "drives/models/QuenStorage.h"
#include "drives/models/TravexDevice.h"
#include "drives/models/TravexDrive.h"
#include "drives/models/TravexStorage.h"
#include "drives/models/VexaNDevice.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaNStorage.h"
#include "drives/motion/EcatHoming.h"
#include "drives/motion/HomingNodeMgr.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "tests/drives/models/NetworkOnLine.h"
#include "tests/support/SimDriveLink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ecat_homing_on_line_test {
namespace {

using namespace tztest;
using motion::EcatHoming;
using Texts = std::vector<std::string>;

EcatHoming& HomingOf(VexaNetworkDrive& drive)
{
    return dynamic_cast<EcatHoming&>(*drive.GetPage(VexaNetworkDrive::Page::Homing));
}

// Below 262 the nine homing parameters, the caption row and the completion flag are not
// supported; the two status values (no first version) are, and they are read.
TEST(EcatHomingOnLine, AVexaNDriveBelow262SupportsOnlyTheStatusValues)
{
    NetworkOnLine<VexaNDrive, VexaNStorage, VexaNDevice> on{VexaNComm::Instance(), "305", 261};
    EcatHoming& homing = HomingOf(*on.drive);
    int unsupported = 0;
    for (TzAttribute* a : homing.GetProperties())
        if (a != static_cast<TzAttribute*>(homing.GetName()) && !a->IsSupported())
            ++unsupported;
    EXPECT_EQ(unsupported, 11);
    on.link.drive.SetValue("MDM63", "24");
    on.link.drive.SetValue("MDM64", "4");
    on.link.Clear();
    homing.Refresh();
    // No homing parameter is read; the status values are.
    Texts reads = on.link.Commands();
    reads.erase(std::remove(reads.begin(), reads.end(), "SET006"), reads.end());
    EXPECT_EQ(reads, (Texts{"MDM63", "MDM64"}));
    EXPECT_EQ(homing.Attr("ECAT Homing Status").GetAsString(), "24:HOMING DONE");
    EXPECT_EQ(homing.Attr("ECAT Homing Error").GetAsString(), "Time Out");
}

TEST(EcatHomingOnLine, OstrelReadsAndWritesTheHomeCurrentAsOrdinaryParameters)
{
    NetworkOnLine<OstrelDrive, OstrelStorage, OstrelDevice> on{OstrelComm::Instance(), "600", 256};
    EcatHoming& homing = HomingOf(*on.drive);
    on.link.drive.SetValue("SET549", "120");
    ASSERT_TRUE(homing.Attr("Home Current").Refresh(true));
    EXPECT_EQ(homing.Attr("Home Current").GetInternalAsString(), "120");
    ASSERT_TRUE(homing.Attr("Home Current Time").SetAsString("300", TzValueOrigin::Given));
    const Texts commands = on.link.Commands();
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "SET549"), 1) << ::testing::PrintToString(commands);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "CHP550300"), 1) << ::testing::PrintToString(commands);
    const std::vector<std::string> frames = on.link.sim.Frames();
    EXPECT_TRUE(std::any_of(frames.begin(), frames.end(),
                            [](const std::string& frame) { return frame.find("01#SET549:C") != std::string::npos; }))
        << ::testing::PrintToString(frames);
}

// The node's "Save Parameters" (42552) stores the axis's parameters and waits 100 ms for
// it; any other command does nothing.
TEST(EcatHomingOnLine, TheOstrelNodeSavesTheAxisAndWaitsForIt)
{
    NetworkOnLine<OstrelDrive, OstrelStorage, OstrelDevice> on{OstrelComm::Instance(), "600", 256};
    motion::HomingNodeMgr node(&HomingOf(*on.drive), nullptr, nullptr, motion::EcatHomingNode(-1194));
    node.DoCommand(42550);
    EXPECT_EQ(on.link.Commands(), Texts{});
    EXPECT_TRUE(on.waits.empty());
    node.DoCommand(42552);
    const Texts commands = on.link.Commands();
    EXPECT_NE(std::find(commands.begin(), commands.end(), "SET007"), commands.end())
        << ::testing::PrintToString(commands);
    EXPECT_EQ(on.waits, std::vector<int>{100});
}

// Reading the page reads each parameter on its own: Quen the ordinary parameters 514 to
// 520, 549, 550, 552 and 553, Travex the home current as extended parameters 1009 and
// 1010; both the state and error monitors.
TEST(EcatHomingOnLine, QuenAndTravexReadEachParameterWithItsOwnCommand)
{
    const Texts common = {"SET514", "SET515", "SET516", "SET517", "SET518", "SET519", "SET520"};
    Texts quen = common;
    quen.insert(quen.end(), {"SET549", "SET550", "SET552", "SET553", "MDM63", "MDM64"});
    Texts travex = common;
    travex.insert(travex.end(), {"XET01009", "XET01010", "MDM63", "MDM64"});
    const auto readsOf = [](EcatHoming& homing, SimDriveLink& link) {
        link.drive.AnswerEveryRead("0");
        link.Clear();
        homing.Refresh();
        Texts reads = link.Commands();
        // The completion flag reads its composite, the drive's parameter 6.
        EXPECT_NE(std::find(reads.begin(), reads.end(), "SET006"), reads.end());
        reads.erase(std::remove(reads.begin(), reads.end(), "SET006"), reads.end());
        return reads;
    };
    {
        NetworkOnLine<QuenDrive, QuenStorage, QuenDevice> on{QuenComm::Instance(), "400", 260};
        on.link.drive.SetValue("MDM63", "41");
        EcatHoming& homing = HomingOf(*on.drive);
        EXPECT_EQ(readsOf(homing, on.link), quen);
        EXPECT_EQ(homing.HomingStatus().GetAsString(), "41:TEST");
    }
    NetworkOnLine<TravexDrive, TravexStorage, TravexDevice> on{TravexComm::Instance(), "306", 276};
    on.link.drive.SetValue("MDM63", "24");
    on.link.drive.SetValue("XET01009", "78");
    EcatHoming& homing = HomingOf(*on.drive);
    EXPECT_EQ(readsOf(homing, on.link), travex);
    EXPECT_EQ(homing.HomingStatus().GetAsString(), "24:HOMING DONE");
    EXPECT_EQ(homing.Attr("Home Current").GetInternalAsString(), "78");
}

// The homing method is a signed number from -128 to 127; 128 is refused with the range's
// message and nothing is written.
TEST(EcatHomingOnLine, TheHomingMethodTakesMinus128To127)
{
    NetworkOnLine<QuenDrive, QuenStorage, QuenDevice> on{QuenComm::Instance(), "400", 260};
    TzAttribute& method = HomingOf(*on.drive).Attr("ECAT Homing Method");
    for (const char* value : {"-128", "127"}) {
        ASSERT_TRUE(method.Validate(value)) << value;
        ASSERT_TRUE(method.SetAsString(value, TzValueOrigin::Given)) << value;
    }
    EXPECT_EQ(on.link.Commands(), (Texts{"CHP515-128", "CHP515127"}));
    EXPECT_TRUE(on.boxes.Texts().empty());
    on.link.Clear();
    EXPECT_FALSE(method.Validate("128"));
    EXPECT_EQ(on.link.Commands(), Texts{});
    EXPECT_EQ(on.boxes.Texts(), Texts{"ECAT Homing Method: Value cannot be more than 127"});
    EXPECT_EQ(method.GetInternalAsString(), "127");
}

// The Quen node's "Save Parameters" (46031) stores the axis's parameters on line and waits
// for it; off line it does nothing.
TEST(EcatHomingOnLine, TheQuenNodeSavesOnlyOnLine)
{
    NetworkOnLine<QuenDrive, QuenStorage, QuenDevice> on{QuenComm::Instance(), "400", 260};
    motion::HomingNodeMgr node(&HomingOf(*on.drive), nullptr, nullptr, motion::EcatHomingNode(-994));
    node.DoCommand(42552);
    EXPECT_EQ(on.link.Commands(), Texts{});
    node.DoCommand(46031);
    const Texts commands = on.link.Commands();
    EXPECT_NE(std::find(commands.begin(), commands.end(), "SET007"), commands.end())
        << ::testing::PrintToString(commands);
    EXPECT_EQ(on.waits, std::vector<int>{100});
    on.link.Clear();
    on.waits.clear();
    on.device.SetOffLine(true);
    node.DoCommand(46031);
    EXPECT_EQ(on.link.Commands(), Texts{});
    EXPECT_TRUE(on.waits.empty());
}

// A Quen copy reads the source's absolute origin offset again, first, only once the
// source's class matched; a page of another class is not read at all, and the target keeps
// its offset.
TEST(EcatHomingOnLine, AQuenCopyReadsOnlyASourceOfItsOwnClass)
{
    NetworkOnLine<QuenDrive, QuenStorage, QuenDevice> on{QuenComm::Instance(), "400", 260};
    EcatHoming& source = HomingOf(*on.drive);
    on.link.drive.AnswerEveryRead("0");
    on.link.drive.SetValue("SET514", "4321");
    on.link.drive.SetValue("SET516", "9");
    ASSERT_TRUE(source.Attr("ECAT Homing TimeOut").Refresh(true));
    std::unique_ptr<TravexDrive> travex(on.factory.Make<TravexDrive>());
    std::unique_ptr<QuenDrive> quen(on.factory.Make<QuenDrive>());
    EcatHoming& other = HomingOf(*travex);
    EcatHoming& target = HomingOf(*quen);
    ASSERT_TRUE(target.Attr("ECAT Abs Orgin Offset").SetInternalAsString("77"));
    on.link.Clear();
    other.Copy(&source, false);
    EXPECT_EQ(on.link.Commands(), Texts{});
    EXPECT_EQ(other.Attr("ECAT Homing TimeOut").GetInternalAsString(), "0");
    target.Copy(&source, false);
    // The offset first; the copy then reads what it takes.
    const Texts reads = on.link.Commands();
    ASSERT_FALSE(reads.empty());
    EXPECT_EQ(reads.front(), "SET514");
    EXPECT_EQ(target.Attr("ECAT Abs Orgin Offset").GetInternalAsString(), "77");
    EXPECT_EQ(target.Attr("ECAT Homing TimeOut").GetInternalAsString(), "9");
    // Into the axis: a Travex page sends nothing.
    on.link.Clear();
    source.Copy(&other, false);
    EXPECT_EQ(on.link.Commands(), Texts{});
}

// A copy onto an axis on line gives its absolute origin offset no other value on the way: the
// other parameters go over, and the offset is written back as the drive holds it, once.
template <class On, class DriveT>
void ExpectTheOriginOffsetKept(On& on)
{
    on.link.drive.AnswerEveryRead("0");
    on.link.drive.SetValue("SET514", "4321");
    std::unique_ptr<DriveT> made(on.factory.template Make<DriveT>());
    EcatHoming& source = HomingOf(*made);
    ASSERT_TRUE(source.Attr("ECAT Abs Orgin Offset").SetInternalAsString("77"));
    ASSERT_TRUE(source.Attr("ECAT Homing TimeOut").SetInternalAsString("9"));
    on.link.Clear();
    HomingOf(*on.drive).Copy(&source, false);
    EXPECT_EQ(CommandsTo(on.link.sim, 1, "CHP514"), Texts{"CHP5144321"});
    EXPECT_EQ(on.link.drive.Value("SET514"), "4321");
    EXPECT_EQ(on.link.drive.Value("SET516"), "9");
}

TEST(EcatHomingOnLine, ACopyOntoAnAxisSendsNoOtherOriginOffset)
{
    {
        SCOPED_TRACE("Quen");
        NetworkOnLine<QuenDrive, QuenStorage, QuenDevice> on{QuenComm::Instance(), "400", 260};
        ExpectTheOriginOffsetKept<decltype(on), QuenDrive>(on);
    }
    {
        SCOPED_TRACE("Ostrel");
        NetworkOnLine<OstrelDrive, OstrelStorage, OstrelDevice> on{OstrelComm::Instance(), "600", 256};
        ExpectTheOriginOffsetKept<decltype(on), OstrelDrive>(on);
    }
}

}  // namespace
}  // namespace ecat_homing_on_line_test
