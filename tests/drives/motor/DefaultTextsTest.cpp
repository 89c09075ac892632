// The default texts a new drive's grids show: the motor pages of the VexaA, VexaT, VexaNV,
// VexaNB and VexaND drives and the VexaT drive's serial port, Modbus and other parameters
// of its own, row by row.

#include "drives/models/VexaADrive.h"
#include "drives/models/VexaABDrive.h"
#include "drives/models/VexaADDrive.h"
#include "drives/models/VexaNBDrive.h"
#include "drives/models/VexaNDDrive.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaNVDrive.h"
#include "drives/models/VexaTDrive.h"
#include "drives/motor/TzMotorPage.h"
#include "framework/model/TzAttribute.h"
#include "tests/drives/motor/MotorSetupTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace default_texts_test {
namespace {

using namespace tztest;

struct Row {
    const char* name;
    const char* text;
};

// The rows every one of these motor pages has, with their default texts.
const Row kMotorRows[] = {
    {"Inertia Ratio", "1.00"},
    {"Motor Overload Method Selection", "Thermal Model Method"},
    {"PWM Switching Frequency", "8kHz"},
    {"Motor Flag", "Standard"},
    {"Motor Type", "Rotary"},
    {"Torque Constant,(Sine Kt)", "0.2759"},
    {"Force Constant", "39.25"},
    {"Motor Inertia", "0.180"},
    {"Motor Mass", "1.300"},
    {"Poles/Revolution", "8"},
    {"Electrical cycle length", "60.0"},
    {"Integral Limits", "No"},
    {"Motor Rated Voltage", "325"},
    {"Phase-phase Motor Resistance", "2.500"},
    {"Phase-phase Motor Inductance", "8.000"},
    {"Maximum linear Speed", "2.00"},
    {"Motor Intermittent Current", "6.93"},
    {"Motor Continuous Current", "2.41"},
    {"Commutation type", "Sinusoidal"},
    {"Startup Type", " "},
    {"Hall Offset", "120"},
    {"Encoder-lines/Meter", "50000"},
    {"Motor Thermostat", "No"},
    {"Motor thermal Protection enable", "No"},
    {"Motor thermal resistance : winding to encoder", "32.77"},
    {"Motor thermal capacitance : winding to encoder", "1.00"},
    {"Motor thermal resistance : winding to ambient", "32.77"},
    {"Motor thermal capacitance : winding to ambient", "1.00"},
    {"Encoder-lines/Revolution", "32768"},
    {"Maximum rotary speed - RPM", "5000"},
};

TzMotorPage* MotorOf(TzObject& drive, int pageClass)
{
    return dynamic_cast<TzMotorPage*>(drive.GetChild(pageClass));
}

struct DefaultTexts : MotorDatabaseTest {
    VexaAFactoryScope factory;

    std::unique_ptr<TzObject> Make(int driveClass)
    {
        std::unique_ptr<TzObject> drive(factory.factory.CreateObject(driveClass));
        EXPECT_NE(drive, nullptr) << driveClass;
        if (drive)
            drive->Init();
        return drive;
    }
};

// The network pages' "Motor Model" and the hidden motor code start at the catalogue's own
// default model, which the installed catalogue decides: they are not rows here.
TEST_F(DefaultTexts, EachMotorPageShowsTheDefaultTextOfEveryRow)
{
    // The commutation type starts at "Sinusoidal" where the motor database offers it.
    Db().Prepare("INSERT INTO CommutationTypes (CommutationID, CommutationName) VALUES (4, 'Sinusoidal')").Execute();
    struct Family {
        int driveClass, pageClass;
        std::vector<Row> rows; // beside the shared rows
    } families[] = {
        {VexaADrive::kClassId, -590,
         {{"Motor Model", "UNKNOWN"},
          {"Motor Side Encoder Resolution", "131072"},
          {"Field Weakening Start Velocity", "0"},
          {"Maximum Extended Velocity", "0"},
          {"Field Weakening Current Command Gain", "0.0"},
          {"Motor Overload Detection Level", "0"}}},
        {VexaTDrive::kClassId, -690, {{"Motor Model", "UNKNOWN"}}},
        {VexaNVDrive::kClassId, -1490, {{"Motor Side Encoder Resolution", "131072"}}},
        {VexaNBDrive::kClassId, -849, {{"Motor Side Encoder Resolution", "131072"}}},
        {VexaNDDrive::kClassId, -1249,
         {{"Motor Side Encoder Resolution", "131072"}, {"Motor Overload Detection Level", "0"}}},
    };
    for (const Family& family : families) {
        std::unique_ptr<TzObject> drive = Make(family.driveClass);
        TzMotorPage* motor = drive ? MotorOf(*drive, family.pageClass) : nullptr;
        ASSERT_NE(motor, nullptr) << family.driveClass;
        std::vector<Row> rows(std::begin(kMotorRows), std::end(kMotorRows));
        rows.insert(rows.end(), family.rows.begin(), family.rows.end());
        for (const Row& row : rows) {
            TzAttribute* attribute = motor->Find(row.name);
            ASSERT_NE(attribute, nullptr) << family.driveClass << " " << row.name;
            EXPECT_EQ(attribute->GetDefaultValue(), row.text) << family.driveClass << " " << row.name;
        }
        // The two encoder lists: the one of a custom motor (hidden) and the one shown.
        const bool network = family.pageClass != -590 && family.pageClass != -690;
        EXPECT_EQ(motor->CustomEncoderType().GetDefaultValue(),
                  network ? "ZYN 22bit Serial Absolute" : "Incremental")
            << family.driveClass;
        EXPECT_EQ(motor->StandardEncoderType().GetDefaultValue(), "SA35") << family.driveClass;
    }
}

// The startup type's one blank comes from the attribute table that every Vexa motor page
// shares: the pages of the other Vexa drives show it as well.
TEST_F(DefaultTexts, TheStartupTypeShowsOneBlankOnEveryVexaMotorPage)
{
    // VexaAB, VexaAD, VexaN, Ostrel, Quen and Travex.
    const std::pair<int, int> pages[] = {{VexaABDrive::kClassId, -890}, {VexaADDrive::kClassId, -1290},
                                         {VexaNDrive::kClassId, -549},  {-1200, -1190},
                                         {-1000, -990},                 {-797, -787}};
    for (const auto& [driveClass, pageClass] : pages) {
        std::unique_ptr<TzObject> drive = Make(driveClass);
        TzMotorPage* motor = drive ? MotorOf(*drive, pageClass) : nullptr;
        ASSERT_NE(motor, nullptr) << driveClass;
        TzAttribute* startup = motor->Find("Startup Type");
        if (!startup)
            startup = motor->Find("Startup communication");
        ASSERT_NE(startup, nullptr) << driveClass;
        EXPECT_EQ(startup->GetAsString(), "Serial") << driveClass;
        EXPECT_EQ(startup->GetDefaultValue(), " ") << driveClass;
    }
}

TEST_F(DefaultTexts, TheVexaTDriveShowsTheDefaultTextsOfItsOwnSettings)
{
    std::unique_ptr<TzObject> made = Make(VexaTDrive::kClassId);
    auto* drive = dynamic_cast<VexaADrive*>(made.get());
    ASSERT_NE(drive, nullptr);
    const Row rows[] = {
        {"Serial Port Cfg", "0106"},
        {"Modbus Enable", "Enable"},
        {"Io Control Authority", "0011"},
        {"Modbus Input Function Control", "Enable"},
        {"Modbus Run Function Control ", "Enable"},
        {"Velocity Limit Mode", "Disabled"},
        {"Zero Clamp", "0"},
        {"Shunt Overload Fault Trip Level Offset", "0"},
        {"Real Time Estimated Inertia(Mass) Ratio", "0.00"},
    };
    // "Baud Rate" has no default text of its own: the text it holds when first asked is
    // its default, here one chosen before.
    TzAttribute* baud = drive->Find("Baud Rate");
    ASSERT_NE(baud, nullptr);
    EXPECT_EQ(baud->GetAsString(), "115200 bps");
    ASSERT_TRUE(baud->SetAsString("57600 bps", TzValueOrigin::Given));
    EXPECT_EQ(baud->GetDefaultValue(), "57600 bps");
    for (const Row& row : rows) {
        TzAttribute* attribute = drive->Find(row.name);
        ASSERT_NE(attribute, nullptr) << row.name;
        EXPECT_EQ(attribute->GetDefaultValue(), row.text) << row.name;
    }
    // The zero clamp's default follows the motor type.
    TzMotorPage* motor = MotorOf(*drive, -690);
    ASSERT_NE(motor, nullptr);
    ASSERT_TRUE(motor->Attr("Motor Type").SetAsString("Linear", TzValueOrigin::Given));
    EXPECT_EQ(drive->Find("Zero Clamp")->GetDefaultValue(), "0.000");
}

} // namespace
} // namespace default_texts_test
