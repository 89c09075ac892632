// The service-information pages of the Vexa drives: the serial number text and its parse,
// what an attach to a connected drive reads and chooses (drive-model lists, the offsets'
// scale, the build date's name, the power-on time), the firmware limit of the single-turn
// offset, the product code list, and the identity that a copy takes into the off-line
// database.

#include "app/shell/TzMorvaneApp.h"
#include "drives/models/VexaABDevice.h"
#include "drives/models/VexaABDrive.h"
#include "drives/models/VexaABStorage.h"
#include "drives/models/VexaADDevice.h"
#include "drives/models/VexaADDrive.h"
#include "drives/models/VexaADStorage.h"
#include "drives/models/VexaADevice.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaAStorage.h"
#include "comm/VexaNBComm.h"
#include "drives/models/VexaNBDevice.h"
#include "drives/models/VexaNBDrive.h"
#include "drives/models/VexaNBStorage.h"
#include "comm/VexaNComm.h"
#include "drives/models/VexaNDevice.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaNStorage.h"
#include "drives/models/VexaTDevice.h"
#include "drives/models/VexaTDrive.h"
#include "drives/models/VexaTStorage.h"
#include "drives/service/VexaAServiceInfo.h"
#include "drives/service/VexaNBServiceInfo.h"
#include "drives/service/VexaTServiceInfo.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzOptions.h"
#include "framework/model/TzUlongOptions.h"
#include "tests/drives/models/NetworkOnLine.h"
#include "tests/drives/models/VexaAnalogOnLine.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vexa_service_info_test {
namespace {

using namespace tztest;

template <class Drive>
VexaAServiceInfo& ServiceOf(Drive& drive)
{
    for (TzObject* child : drive.GetChildren())
        if (auto* page = dynamic_cast<VexaAServiceInfo*>(child))
            return *page;
    throw std::logic_error("no service page");
}

std::string ModelText(VexaAServiceInfo& page, int position)
{
    return page.GetDriveModel().GetOptions()->GetAsString(position);
}

TEST(VexaServiceSerial, TheTwoWordsComposeTheText)
{
    const struct {
        std::uint32_t first;
        std::uint32_t second;
        const char* text;
    } cases[] = {
        {0x1C3A, 0x44D2, "3XVexa018N-MA1234"},
        {0xFFFFFFFF, 0xFFFFFFFF, "3XVexa255R-YF16383"}, // 18 characters: five sequence digits
        {15 << 8, 0, "3XVexa025A-J00000"},
        {25 << 8, 0, "3XVexa015A-J00000"},
        {10 << 8, 0, "3XVexa010A-J00000"},
        {20 << 8, 0, "3XVexa020A-J00000"},
        {30 << 8, 0, "3XVexa030A-J00000"},
        {0, 0x8000, "3XVexa000R-J00000"}, // type bits 10
        {0, 0xC000, "3XVexa000R-J00000"}, // and 11 both read R
        {0, 0x4000 | 9999, "3XVexa000N-J09999"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(service_info::ComposeSerial(test.first, test.second), test.text) << std::hex << test.first;
}

TEST(VexaServiceSerial, AValidTextGivesTheWordsThatComposeItAgain)
{
    const struct {
        const char* text;
        std::uint32_t first;
        std::uint32_t second;
        const char* shown;
    } cases[] = {
        {"3xvexa015n-k30042", 6419, 16426, "3XVexa015N-K30042"}, // 015 is stored as 25
        {"3XVexa019A-Y00001", 29 * 256 + 15 * 16 + 0, 1, "3XVexa019A-Y00001"},
        {"3XVexa010R-JF9999", 10 * 256 + 15, 2 * 16384 + 9999, "3XVexa010R-JF9999"},
        {"3XVexa255N-Ma1234", 0xFF3A, 0x44D2, "3XVexa255N-MA1234"},
    };
    for (const auto& test : cases) {
        std::uint32_t first = 0;
        std::uint32_t second = 0;
        ASSERT_TRUE(service_info::ParseSerial(test.text, first, second)) << test.text;
        EXPECT_EQ(first, test.first) << test.text;
        EXPECT_EQ(second, test.second) << test.text;
        EXPECT_EQ(service_info::ComposeSerial(first, second), test.shown);
    }
}

TEST(VexaServiceSerial, ATextThatDoesNotReadBackIsRefusedWhole)
{
    for (const char* text : {
             "3XVexa015N-K3004",   // 16 characters
             "3XVexa015N-K300421", // 18, the first 17 valid
             "3XVexa255R-YF16383", // what the unset words show
             "3XVexa0A5N-K30042",  // a letter in the number
             "3XVexa 15N-K30042",  // a blank in the number
             "3XVexa256N-K30042",  // beyond 255
             "3XVexa015B-K30042",  // no such type
             "3XVexa015N-Z30042",  // series past Y
             "3XVexa015N-I30042",  // series before J
             "3XVexa015N-KG0042",  // not a hex digit
             "3XVexa015N-K3-042",  // a sign in the sequence
         }) {
        std::uint32_t first = 7;
        std::uint32_t second = 7;
        EXPECT_FALSE(service_info::ParseSerial(text, first, second)) << text;
        EXPECT_EQ(first, 7u);
        EXPECT_EQ(second, 7u);
    }
}

TEST(VexaServiceProductCodes, TheListHasItsTwentyFourCodes)
{
    TzMorvaneApp::AddProductCodeOptions(nullptr);
    TzUlongOptions codes(nullptr, 2);
    TzMorvaneApp::AddProductCodeOptions(&codes);
    ASSERT_EQ(codes.GetCount(), 24);
    EXPECT_EQ(codes.GetData(7), 310u);
    EXPECT_EQ(codes.GetAsString(7), "ZYN : VexaA Advanced");
    EXPECT_EQ(codes.GetAsString(0), "ZYN : Pramo ");
    EXPECT_EQ(codes.GetData(23), 317u);
}

// ---- On the simulated drive ---------------------------------------------------------

using VexaAOnLine = VexaAnalogOnLine<VexaADrive, VexaAStorage, VexaADevice>;
using VexaABOnLine = VexaAnalogOnLine<VexaABDrive, VexaABStorage, VexaABDevice>;
using VexaADOnLine = VexaAnalogOnLine<VexaADDrive, VexaADStorage, VexaADDevice>;
using VexaTOnLine = VexaAnalogOnLine<VexaTDrive, VexaTStorage, VexaTDevice>;

TEST_F(VexaAOnLine, TheDriveTypeChoosesTheDriveModelList)
{
    const struct {
        const char* type;
        const char* model;
    } cases[] = {
        {"301", "VXA-01S"}, // the standard list
        {"310", "VXA-01A"}, // the Advanced list stays
        {"???", "VXA-01A"}, // a type that does not read: likewise
    };
    for (const auto& test : cases) {
        drive.reset(factory.Make<VexaADrive>());
        link.drive.SetValue("SET702", test.type);
        Attach();
        EXPECT_EQ(ModelText(ServiceOf(*drive), 1), test.model) << test.type;
    }
}

TEST_F(VexaAOnLine, TheDriveModelPositionSetsTheCurrentOffsetScale)
{
    link.drive.SetValue("SET702", "310");
    link.drive.SetValue("SET600", "1234");
    for (const auto& [model, shown] : {std::pair{"1500", "12.34"}, std::pair{"2500", "123.4"}}) {
        drive.reset(factory.Make<VexaADrive>());
        link.drive.SetValue("SET700", model);
        Attach();
        VexaAServiceInfo& page = ServiceOf(*drive);
        ASSERT_TRUE(page.Attr("U Phase Current Offset").Refresh(true));
        EXPECT_EQ(page.Attr("U Phase Current Offset").GetAsString(), shown) << model;
    }
}

// A revision the list does not have ("5") is a refresh that fails: the revision the page
// had names the build date, which keeps its name.
TEST_F(VexaAOnLine, TheProductRevisionNamesTheMotionBuildDate)
{
    for (const auto& [revision, name] : {std::pair{"0", "Motion Build Date"}, std::pair{"1", "Motion Build Date(FPGA)"},
                                          std::pair{"2", "Motion Build Date(ASIC)"}, std::pair{"5", "Motion Build Date"}}) {
        drive.reset(factory.Make<VexaADrive>());
        link.drive.SetValue("MDM74", revision);
        Attach();
        EXPECT_EQ(ServiceOf(*drive).Attr("Motion Build Date").GetName(), name) << revision;
    }
}

TEST_F(VexaAOnLine, TheSerialWordsAndThePowerOnTimeAreShownAsTexts)
{
    link.drive.SetValue("SET708", std::to_string(0x1C3A));
    link.drive.SetValue("SET709", std::to_string(0x44D2));
    link.drive.SetValue("MDM42", std::to_string(0x00120A1F));
    Attach();
    VexaAServiceInfo& page = ServiceOf(*drive);
    EXPECT_EQ(page.Attr("Serial Number").GetAsString(), "3XVexa018N-MA1234");
    ASSERT_TRUE(page.Attr("Power Accumulated Time").Refresh(true));
    EXPECT_EQ(page.Attr("Power Accumulated Time").GetAsString(), "18:10:31");
    // On line the drive keeps no local copy: "Power On Hour" stays as it was.
    EXPECT_EQ(page.Attr("Power On Hour").GetAsString(), "0");
}

TEST_F(VexaABOnLine, AnUnknownDriveTypeLeavesNoModel)
{
    link.drive.SetValue("SET702", "1305");
    link.drive.SetValue("SET700", "100");
    Attach();
    VexaAServiceInfo& page = ServiceOf(*drive);
    EXPECT_EQ(page.GetDriveModel().GetOptions()->GetCount(), 1);
    EXPECT_EQ(page.GetDriveModel().GetAsString(), "Unexpected Value");
}

TEST_F(VexaADOnLine, TheDulanTypeGivesTheDulanList)
{
    for (const auto& [type, model] : {std::pair{"510", "DXA-01A"}, std::pair{"310", "VXA-01A"}}) {
        drive.reset(factory.Make<VexaADDrive>());
        link.drive.SetValue("SET702", type);
        Attach();
        EXPECT_EQ(ModelText(ServiceOf(*drive), 1), model) << type;
    }
}

TEST_F(VexaTOnLine, TheProductCodeChoosesTheListAfterTheRefreshes)
{
    const struct {
        const char* type;
        const char* model;
    } cases[] = {
        {"312", "VXT-01A"}, // the VexaT Advanced list
        {"302", "VXT-01S"}, // the VexaT standard list stays
        {"301", "VXA-01S"}, // the VexaA standard list
    };
    link.drive.SetValue("SET700", "100");
    for (const auto& test : cases) {
        drive.reset(factory.Make<VexaTDrive>());
        link.drive.SetValue("SET702", test.type);
        Attach();
        VexaAServiceInfo& page = ServiceOf(*drive);
        EXPECT_EQ(ModelText(page, 1), test.model) << test.type;
        EXPECT_EQ(page.GetDriveModel().GetValue(), 1) << "the drive's model shown in the new list";
    }
}

TEST(VexaServiceOffset, TheSingleTurnOffsetLimitFollowsTheDrivesFirmwareAtInit)
{
    VexaAFactoryScope factory;
    MessageRecorder boxes;
    for (const auto& [firmware, accepted] : {std::pair{514u, false}, std::pair{515u, true}}) {
        std::unique_ptr<VexaADrive> drive(factory.Make<VexaADrive>());
        ASSERT_TRUE(drive->Attr("VexaA Current Firmware Version").SetInternalAsString(std::to_string(firmware)));
        VexaAServiceInfo page;
        page.SetParent(drive.get());
        page.Init();
        EXPECT_TRUE(page.Attr("Absolute Single-Turn Offset").Validate("8388607"));
        EXPECT_EQ(page.Attr("Absolute Single-Turn Offset").Validate("8388608"), accepted) << firmware;
        page.SetParent(nullptr);
    }
    // VexaT on every firmware, even without its drive.
    VexaTServiceInfo vexaT;
    vexaT.Init();
    EXPECT_TRUE(vexaT.Attr("Absolute Single-Turn Offset").Validate("8388607"));
    EXPECT_FALSE(vexaT.Attr("Absolute Single-Turn Offset").Validate("8388608"));
}

// ---- The network line ------------------------------------------------------------------

using VexaNBOnLine = NetworkOnLine<VexaNBDrive, VexaNBStorage, VexaNBDevice>;

TEST(VexaNBService, TheTypeAndTheRevisionChooseTheList)
{
    const struct {
        const char* type;
        const char* revision;
        const char* model; // the text at position 1, "" for a list without models
        const char* motionName;
    } cases[] = {
        {"1305", "4", "VNL-01S2", "Motion Build Date(ASIC)"},
        {"1305", "2", "VNL-01S", "Motion Build Date(ASIC)"},
        {"1305", "1", "VNL-01S", "Motion Build Date(FPGA)"},
        {"1315", "4", "VNL-01A2", "Motion Build Date(ASIC)"},
        {"305", "1", "", "Motion Build Date(FPGA)"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.type) + " " + test.revision);
        VexaNBOnLine on{VexaNBComm::Instance(), "1305", 522};
        on.link.drive.SetValue("SET702", test.type);
        on.link.drive.SetValue("MDM74", test.revision);
        on.drive.reset(static_cast<VexaNBDrive*>(on.factory.factory.CreateObject(VexaNBDrive::kClassId)));
        on.drive->Init();
        on.drive->Attach(&on.device, 1, 0);
        VexaAServiceInfo& page = ServiceOf(*on.drive);
        if (*test.model)
            EXPECT_EQ(ModelText(page, 1), test.model);
        else
            EXPECT_EQ(page.GetDriveModel().GetOptions()->GetCount(), 1) << "no model, not even Undefined";
        EXPECT_EQ(page.Attr("Motion Build Date").GetName(), test.motionName);
    }
}

using VexaNOnLine = NetworkOnLine<VexaNDrive, VexaNStorage, VexaNDevice>;

TEST(VexaNService, TheHbrEditionTheTypeAndTheRevisionChooseTheList)
{
    const struct {
        bool hbr;
        const char* type;
        const char* revision;
        const char* model;
    } cases[] = {
        {false, "305", "1", "VXN-01B"},  // the basic list
        {false, "305", "4", "VXN-01B2"}, // second generation
        {false, "315", "2", "VXN-01S"},  // the standard list
        {true, "305", "1", "HXN-01"},    // the HBR edition first
        {true, "315", "4", "HXN-01G2"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.type) + " " + test.revision + (test.hbr ? " HBR" : ""));
        TzMorvaneApp app;
        app.m_bHbr = test.hbr;
        VexaNOnLine on{VexaNComm::Instance(), "305", 522};
        on.link.drive.SetValue("SET702", test.type);
        on.link.drive.SetValue("MDM74", test.revision);
        on.link.drive.SetValue("SET700", "1000");
        on.drive.reset(static_cast<VexaNDrive*>(on.factory.factory.CreateObject(VexaNDrive::kClassId)));
        on.drive->Init();
        on.drive->Attach(&on.device, 1, 0);
        VexaAServiceInfo& page = ServiceOf(*on.drive);
        EXPECT_EQ(ModelText(page, 1), test.model);
        EXPECT_EQ(page.GetDriveModel().GetValue(), 5) << "the drive's model keeps its position";
    }
}

TEST(VexaNBService, AConnectedDrivesIdentityTravelsIntoTheOffLineDatabase)
{
    TempDir dir;
    const std::string tmp = (dir.Path() / "tmp").string();
    const std::string file = (dir.Path() / "drives.tdb").string();
    VexaNBOnLine on{VexaNBComm::Instance(), "1315", 522};
    const std::pair<const char*, const char*> values[] = {
        {"VER", "01.30"}, {"MDM99", "2024-05-06"}, {"MDE800", "2"}, {"MDM42", "1182239"}, {"MDM31", "2024-01-02"},
    };
    for (const auto& [command, value] : values)
        on.link.drive.SetValue(command, value);
    on.link.drive.SetValue("SET708", std::to_string(0x1C3A));
    on.link.drive.SetValue("SET709", std::to_string(0x44D2));
    VexaAServiceInfo& connected = ServiceOf(*on.drive);
    connected.Attach(&on.device, 1, 0);
    {
        DBStorage db(tmp);
        db.OpenDB();
        VexaNBDevice device;
        device.SetStorage(&db);
        device.SetOffLine(true);
        VexaNBServiceInfo stored;
        stored.Init();
        stored.Create(&device);
        // A page of another class, or a source into a connected page, changes nothing.
        VexaAServiceInfo other;
        other.Init();
        stored.Copy(&other, true);
        EXPECT_EQ(stored.Attr("Firmware Version").GetAsString(), "1.30");
        ServiceOf(*on.drive).Copy(&stored, true);
        stored.Copy(&connected, true);
        db.SaveDBAs(file);
    }
    DBStorage db(tmp);
    db.OpenDB(file);
    VexaNBDevice device;
    device.SetStorage(&db);
    device.SetOffLine(true);
    VexaNBServiceInfo reopened;
    reopened.Init();
    reopened.Attach(&device, 1, 0);
    EXPECT_EQ(reopened.Attr("Firmware Version").GetAsString(), connected.Attr("Firmware Version").GetAsString());
    EXPECT_EQ(reopened.Attr("Serial Number").GetAsString(), "3XVexa018N-MA1234");
    EXPECT_EQ(reopened.Attr("Firmware Build Date").GetAsString(), "2024-05-06");
    EXPECT_EQ(reopened.Attr("Product Series").GetAsString(), "Series B");
    EXPECT_EQ(reopened.Attr("Power Accumulated Time").GetAsString(), "18:10:31");
    EXPECT_EQ(reopened.Attr("Motion Build Date").GetAsString(), "2024-01-02");
}

}  // namespace
}  // namespace vexa_service_info_test
