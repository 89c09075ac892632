// The VexaA drive object: its definitions, its storage in a ".tdb" file and its status text.

#include "drives/models/VexaADevice.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaAParameters.h"
#include "drives/models/VexaAStatusText.h"
#include "drives/io/VexaADigIn.h"
#include "drives/motor/TzMotorValues.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzDoubleAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace vexa_a_drive_test {
namespace {

using namespace tztest;

struct VexaADriveTest : ::testing::Test {
    VexaAFactoryScope factory;
    MessageRecorder boxes;
};

std::vector<std::string> PropertyNames(VexaADrive& drive)
{
    std::vector<std::string> names;
    for (TzAttribute* attribute : drive.GetProperties())
        names.push_back(attribute->GetName());
    return names;
}

TEST_F(VexaADriveTest, TheFactoryMakesADriveWithThePropertiesInOrder)
{
    std::unique_ptr<VexaADrive> drive(factory.Make());
    ASSERT_NE(drive, nullptr);
    EXPECT_EQ(drive->GetClass(), -600);
    EXPECT_EQ(drive->GetVersion(), 526u);

    std::vector<std::string> expected{"Drive Name"};
    for (const char* name : vexaa::PropertyOrder())
        expected.push_back(name);
    EXPECT_EQ(PropertyNames(*drive), expected);
    EXPECT_EQ(expected.size(), 54u);
    EXPECT_EQ(drive->GetStatus().size(), 19u);
    EXPECT_EQ(drive->GetCommands().size(), 12u);
    EXPECT_EQ(drive->GetChildren().size(), 18u);
    EXPECT_EQ(drive->GetName()->GetAsString(), "Drive");
    EXPECT_EQ(drive->Parameters().All().size(), 164u) << "165 with the object name";
}

TEST_F(VexaADriveTest, RangesAcceptAndRefuse)
{
    struct Case {
        const char* name;
        const char* text;
        bool accepted;
    };
    const Case cases[] = {
        {"Drive Address", "1", true},           {"Drive Address", "247", true},
        {"Drive Address", "0", false},          {"Drive Address", "248", false},
        {"Acceleration Time", "0", true},       {"Deceleration Time", "0", false},
        {"Manual Velocity Limit", "0", false},  {"Initial Current Bias", "-100", true},
        {"Initial Current Bias", "-101", false},
    };
    std::unique_ptr<VexaADrive> drive(factory.Make());
    std::size_t refusals = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(drive->Attr(c.name).Validate(c.text), c.accepted) << c.name << " " << c.text;
        refusals += c.accepted ? 0 : 1;
    }
    EXPECT_EQ(boxes.Boxes().size(), refusals) << "each refusal is shown";
}

TEST_F(VexaADriveTest, FieldChoicesWriteTheirDigitsOfTheComposite)
{
    std::unique_ptr<VexaADrive> drive(factory.Make());
    ASSERT_TRUE(drive->Attr("Baud Rate").SetAsString("115200 bps", TzValueOrigin::Given));
    EXPECT_EQ(drive->Attr("Serial Port Cfg").GetAsString().substr(3, 1), "6");
    ASSERT_TRUE(drive->Attr("Modbus Enable").SetAsString("Enable", TzValueOrigin::Given));
    EXPECT_EQ(drive->Attr("Serial Port Cfg").GetAsString().substr(1, 1), "1");
    ASSERT_TRUE(drive->Attr("Monitor Variable").SetAsString("Fault History", TzValueOrigin::Given));
    EXPECT_EQ(drive->Attr("Display Number Select_10th Digit").GetAsString(), "1");
    EXPECT_EQ(drive->Attr("Display Number Select_1st Digit").GetAsString(), "6");
}

TEST_F(VexaADriveTest, OldFirmwareGetsTheShortStatusComposite)
{
    auto* drive = new VexaADrive;
    drive->SetVersion(511);
    drive->Init();
    EXPECT_EQ(drive->Attr("Statuses").GetAttribute(), 1 << 16);
    EXPECT_EQ(drive->Attr("Statuses").GetAsString(), " P00000RDY0");
    delete drive;
}

TEST_F(VexaADriveTest, StatusTextsGiveFaultWarningAndWarningStatus)
{
    struct Case {
        const char* reply;
        std::uint32_t firmware;
        const char* faultWarning;
        const char* warningStatus;
    };
    const Case cases[] = {
        {" P00000W00090", 526, "(2) : Warning : Over Current Command,  Warning : Absolute Encoder Battery",
         "0000000000001001"},
        {" P00000W00010", 526, "Warning : Absolute Encoder Battery", "0000000000000001"},
        {" P00000W80000", 526, "Warning : Fan Stopped", "1000000000000000"},
        {" P00000READY0", 526, "No Error", "0000000000000000"},
        {" P00000E0011", 526, "IPM Fault", "0000000000000000"},
        {" P00000E0057", 515, "Excess Velocity Error Fault", "0000000000000000"},
        {" P00000E0057", 512, "Unrecognized Fault : E0057", "0000000000000000"},
        {" P00000E3A", 511, "Commutation Angle Unknown Fault", "00000000"},
        {" P00000RDY0", 511, "No Error", "00000000"},
        {" P00000E0099", 526, "Unrecognized Fault : E0099", "0000000000000000"},
    };
    for (const Case& c : cases) {
        auto status = vexaa::ReadStatus(c.reply, c.firmware);
        ASSERT_TRUE(status) << c.reply;
        EXPECT_EQ(status->faultWarning, c.faultWarning) << c.reply;
        EXPECT_EQ(status->warningStatus, c.warningStatus) << c.reply;
    }
    for (const char* shortReply : {"", " P0000", " P00000", " P00000W0", " P00000RE"})
        EXPECT_FALSE(vexaa::ReadStatus(shortReply, 526)) << '"' << shortReply << '"';
}

TEST_F(VexaADriveTest, TheStatusCompositeDrivesFaultWarning)
{
    std::unique_ptr<VexaADrive> drive(factory.Make());
    TzAttribute& statuses = drive->Attr("Statuses");
    ASSERT_TRUE(statuses.SetAsString(" P00000W00090", TzValueOrigin::Given));
    EXPECT_EQ(drive->Attr("Fault/Warning").GetAsString(),
              "(2) : Warning : Over Current Command,  Warning : Absolute Encoder Battery");
    EXPECT_EQ(drive->Attr("Warning Status").GetAsString(), "0000000000001001");
    ASSERT_TRUE(statuses.SetAsString(" P0", TzValueOrigin::Given));
    EXPECT_EQ(drive->Attr("Fault/Warning").GetAsString(),
              "(2) : Warning : Over Current Command,  Warning : Absolute Encoder Battery")
        << "a short reply leaves the text as it was";
    ASSERT_TRUE(statuses.SetAsString("PF00000READY0", TzValueOrigin::Given));
    EXPECT_EQ(drive->Attr("Fault/Warning").GetAsString(), "No Error");
    EXPECT_EQ(drive->Attr("Control Mode").GetAsString(), "Preset Velocity/Follower");
}

TEST_F(VexaADriveTest, RampTimesOfAZeroDivisorAreZero)
{
    std::unique_ptr<VexaADrive> drive(factory.Make());
    TzMotorValues& motor = *drive->GetMotor();
    motor.GetMaxRotarySpeed().SetValue(5000, TzValueOrigin::Given);
    EXPECT_EQ(drive->CalcTimeToMaxSpeed(41667), 200);
    EXPECT_EQ(drive->CalcTimeToMaxSpeed(0), 0);
    motor.GetMaxRotarySpeed().SetValue(0, TzValueOrigin::Given);
    EXPECT_EQ(drive->CalcTimeToMaxSpeed(41667), 0) << "a maximum speed of 0 from a file";
    EXPECT_EQ(drive->CalcIndexRampTime(41667, 0), 0) << "a velocity of 0";
    EXPECT_EQ(drive->CalcIndexRampTime(0, 100), 0);

    motor.GetMaxRotarySpeed().SetValue(4294967295.0, TzValueOrigin::Given);
    ASSERT_TRUE(drive->Attr("Acceleration").SetInternalAsString("1"));
    EXPECT_EQ(drive->Attr("Acceleration Time to Max Speed").GetInternalAsString(), "2147483647")
        << "a time past the attribute's range is held at its maximum";
}

// ---- Off line in a ".tdb" file ----------------------------------------------------------

struct OffLine : VexaADriveTest {
    TempDir dir;
    std::string tmp = (dir.Path() / "tmp").string();
    std::string file = (dir.Path() / "drives.tdb").string();

    // A new drive created in a new file.
    struct Created {
        DBStorage db;
        VexaADevice device;
        std::unique_ptr<VexaADrive> drive;
        Created(const std::string& tmp, VexaAFactoryScope& factory) : db(tmp)
        {
            db.OpenDB();
            device.SetStorage(&db);
            device.SetOffLine(true);
            drive.reset(factory.Make());
            drive->Create(&device);
        }
    };
    // Loads the drive of instance 1 from the saved file.
    struct Loaded {
        DBStorage db;
        VexaADevice device;
        std::unique_ptr<VexaADrive> drive;
        Loaded(const std::string& tmp, const std::string& file, VexaAFactoryScope& factory) : db(tmp)
        {
            db.OpenDB(file);
            device.SetStorage(&db);
            device.SetOffLine(true);
            drive.reset(factory.Make());
            drive->Attach(&device, 1, 0);
            drive->Refresh();
        }
    };
};

TEST_F(OffLine, ASavedDriveKeepsEveryValue)
{
    std::vector<std::string> saved;
    {
        Created created(tmp, factory);
        DBStorage& db = created.db;
        VexaADrive* drive = created.drive.get();
        ASSERT_EQ(drive->GetInstance(), 1);
        ASSERT_TRUE(drive->GetName()->SetAsString("Axis X", TzValueOrigin::Given));
        ASSERT_TRUE(drive->Attr("Drive Address").SetAsString("17", TzValueOrigin::Given));
        ASSERT_TRUE(drive->Attr("Baud Rate").SetAsString("115200 bps", TzValueOrigin::Given));
        ASSERT_TRUE(drive->Attr("Operation Modes (Main/Override)").SetAsString("Indexing/None", TzValueOrigin::Given));
        ASSERT_TRUE(drive->Attr("Position Scaling Label").SetAsString("mm", TzValueOrigin::Given));
        ASSERT_TRUE(drive->Attr("Acceleration Scaling Data").SetAsString("2.5", TzValueOrigin::Given));
        ASSERT_TRUE(drive->Attr("Initial Current Bias").SetAsString("-12", TzValueOrigin::Given));
        ASSERT_TRUE(drive->Attr("RMS Current Feedback Threshold 1").SetAsString("120.5", TzValueOrigin::Given));
        ASSERT_TRUE(drive->Attr("Power Sag Warning Enable").SetAsString("Enable", TzValueOrigin::Given));
        for (TzAttribute* attribute : drive->GetProperties())
            saved.push_back(attribute->GetAsString());
        db.SaveDBAs(file);
    }
    Loaded loaded(tmp, file, factory);
    std::vector<std::string> read;
    for (TzAttribute* attribute : loaded.drive->GetProperties())
        read.push_back(attribute->GetAsString());
    EXPECT_EQ(read, saved);
    EXPECT_EQ(loaded.drive->Attr("Serial Port Cfg").GetAsString().substr(3, 1), "6");
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(OffLine, AnOldEncodedVersionAndABadChildLinkAreMended)
{
    int badObject = 0;
    {
        Created created(tmp, factory);
        DBStorage& db = created.db;
        ASSERT_TRUE(db.WriteUlong(-600, 1, -997, 0x20E00, 4));
        std::vector<std::int32_t> links;
        db.GetChildren(-600, 1, links);
        ASSERT_EQ(links.size(), 18u);
        badObject = 1 + *std::max_element(links.begin(), links.end()) + 100;
        ASSERT_TRUE(db.AddChild(-600, 1, badObject));
        db.SaveDBAs(file);
    }
    Loaded loaded(tmp, file, factory);
    EXPECT_EQ(loaded.drive->GetVersion(), 526u);
    EXPECT_EQ(static_cast<TzUlongAttribute&>(loaded.drive->Attr("VexaA Current Firmware Version")).GetInternalValue(),
              526u);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Corrupted project database. Data may have been lost."});
    std::vector<std::int32_t> links;
    loaded.db.GetChildren(-600, 1, links);
    EXPECT_EQ(std::count(links.begin(), links.end(), badObject), 0);
    EXPECT_EQ(links.size(), 18u);
    for (TzObject* page : loaded.drive->GetChildren())
        EXPECT_GT(page->GetInstance(), 0) << page->GetClass();
}

TEST_F(VexaADriveTest, BothRampTimesAtTheirMaximumSwitchTheLimitsOff)
{
    std::unique_ptr<VexaADrive> drive(factory.Make());
    TzAttribute& limits = drive->Attr("Acceleration Limits");
    EXPECT_EQ(limits.GetAsString(), "Active");
    ASSERT_TRUE(drive->Attr("Acceleration Time").SetInternalAsString("2147483647"));
    EXPECT_EQ(limits.GetAsString(), "Active") << "one of the two is not enough";
    ASSERT_TRUE(drive->Attr("Deceleration Time").SetInternalAsString("2147483647"));
    EXPECT_EQ(limits.GetAsString(), "Inactive");
    for (const char* row : {"Acceleration Time to Max Speed", "Deceleration Time to Max Speed", "Acceleration",
                            "Deceleration", "S-Curve Time"})
        EXPECT_TRUE(drive->Attr(row).IsHidden()) << row;
    ASSERT_TRUE(drive->Attr("Deceleration Time").SetInternalAsString("20833"));
    EXPECT_EQ(limits.GetAsString(), "Active");
    EXPECT_FALSE(drive->Attr("Acceleration").IsHidden());
    EXPECT_EQ(drive->Attr("Deceleration").GetInternalAsString(), "20833");
}

TEST_F(VexaADriveTest, TouchProbeCompositeAndBitChoicesFollowEachOther)
{
    std::unique_ptr<VexaADrive> drive(factory.Make());
    TzAttribute& function = *drive->Find("Touch Probe Function", 321);
    ASSERT_TRUE(function.SetAsString("0301", TzValueOrigin::Given));
    EXPECT_EQ(drive->Attr("Touch Probe 1 Enable").GetAsString(), "Enable");
    EXPECT_EQ(drive->Attr("Touch probe 1 Source").GetAsString(), "Trigger with Index Pulse");
    EXPECT_EQ(drive->Attr("Touch probe 2 Source").GetAsString(), "Trigger with Index Pulse");
    EXPECT_EQ(drive->Attr("Sampling at Negative Edge of Touch Probe 1").GetAsString(), "OFF");
    ASSERT_TRUE(drive->Attr("Touch probe 1 Source").SetAsString("Trigger with Touch Probe 1 Input", TzValueOrigin::Given));
    EXPECT_EQ(function.GetAsString(), "0201");
    ASSERT_TRUE(drive->Attr("Sampling at Negative Edge of Touch Probe 2").SetAsString("ON", TzValueOrigin::Given));
    EXPECT_EQ(function.GetAsString(), "8201");
}

TEST_F(VexaADriveTest, FirmwareChoosesZeroClampDefaultsAndNewSettings)
{
    struct Case {
        std::uint32_t firmware;
        const char* rotaryDefault;
        bool shuntSupported;
    };
    for (const Case& c : {Case{516, "0", true}, Case{517, "0.00", true}, Case{511, "0", false}}) {
        auto* drive = new VexaADrive;
        drive->SetVersion(c.firmware);
        drive->Init();
        EXPECT_EQ(drive->Attr("Zero Clamp").GetDefaultValue(), c.rotaryDefault) << c.firmware;
        for (const char* name : {"STO Circuit Verification Mode", "Shunt Resistor Connection",
                                 "External Shunt Resistance", "External Shunt Resistor Power Rate"})
            EXPECT_EQ(drive->Attr(name).GetFirstVersion() <= c.firmware, c.shuntSupported) << name;
        delete drive;
    }
}

TEST_F(VexaADriveTest, TheWindowStatusIsNamedByTheOperatingMode)
{
    std::unique_ptr<VexaADrive> drive(factory.Make());
    const char* names[] = {"Within Position Window", "Within Speed Window", "Within Position Window",
                           "Within Speed Window", "Within Position Window"};
    auto& mode = static_cast<TzIndexSelection&>(drive->Attr("Current Operating Mode"));
    for (int value = 0; value < 5; ++value) {
        ASSERT_TRUE(mode.SetValue(value, TzValueOrigin::Given));
        EXPECT_EQ(drive->Attr("Within Velocity/Position Window").GetName(), names[value]) << value;
    }
    ASSERT_TRUE(drive->Attr("Statuses").SetAsString("PF00000READY0", TzValueOrigin::Given));
    drive->UpdateCurrentOperatingMode(true);
    EXPECT_EQ(mode.GetAsString(), "Follower");
    drive->UpdateCurrentOperatingMode(false);
    EXPECT_EQ(mode.GetAsString(), "Preset Velocity");
}

TEST_F(VexaADriveTest, TheOverrideInputPicksTheSecondModeOfThePair)
{
    std::unique_ptr<VexaADrive> drive(factory.Make());
    ASSERT_TRUE(drive->Attr("Statuses").SetAsString("PF00000READY0", TzValueOrigin::Given));
    ASSERT_TRUE(drive->GetDigIn()->GetOverrideAllocation().SetAsString("3000", TzValueOrigin::Given));
    ASSERT_TRUE(drive->Attr("IO Status").SetAsString("000000000000000004", TzValueOrigin::Given));
    EXPECT_EQ(drive->Attr("Current Operating Mode").GetAsString(), "Follower") << "pin 3 is bit 2";
    ASSERT_TRUE(drive->Attr("IO Status").SetAsString("000000000000000003", TzValueOrigin::Given));
    EXPECT_EQ(drive->Attr("Current Operating Mode").GetAsString(), "Preset Velocity");
    ASSERT_TRUE(drive->GetDigIn()->GetOverrideAllocation().SetAsString("0000", TzValueOrigin::Given));
    ASSERT_TRUE(drive->Attr("IO Status").SetAsString("000000000000000004", TzValueOrigin::Given));
    EXPECT_EQ(drive->Attr("Current Operating Mode").GetAsString(), "Preset Velocity") << "no pin assigned";
}

}  // namespace
}  // namespace vexa_a_drive_test
