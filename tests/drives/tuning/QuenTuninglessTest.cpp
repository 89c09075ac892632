// The tuningless page and node of a Quen axis (the tuningless engine over its record): its
// own rows, initial values and ranges; the tuning-mode rule over this page and the axis's
// Tuning page (the two composite fields there too); the fine gain by the tuningless gain;
// the node's groups and its rows by the engineering mode; the tuning node's refusal of
// off-line autotuning in a tuningless mode.

#include "app/shell/TzMorvaneApp.h"
#include "comm/QuenComm.h"
#include "drives/models/QuenDevice.h"
#include "drives/models/QuenDrive.h"
#include "drives/models/QuenStorage.h"
#include "drives/motor/TzMotorValues.h"
#include "drives/tuning/QuenTuning.h"
#include "drives/tuning/QuenTuningless.h"
#include "framework/model/TzValAttribute.h"
#include "platform/MessageBox.h"
#include "tests/drives/models/NetworkOnLine.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/drives/tuning/TuningTestSupport.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quen_tuningless_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

constexpr const char* kMode = "Tuning Mode";
constexpr const char* kFineGain = "Tuningless Fine Gain";

struct QuenTuninglessPage : ::testing::Test {
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    std::unique_ptr<QuenDrive> drive{factory.Make<QuenDrive>()};
    QuenTuningless& page = PageOf<QuenTuningless>(*drive);
    QuenTuning& tuning = PageOf<QuenTuning>(*drive);

    TzValAttribute& Value(const char* name) { return dynamic_cast<TzValAttribute&>(page.Attr(name)); }
    // The Tuning page's rows the grid shows (the fields, not their composites).
    TzAttribute& Row(const char* name, int id = tuning::kAnyId) { return *tuning.Find(tuning::Ref{name, id}); }
};

using QuenOnLine = NetworkOnLine<QuenDrive, QuenStorage, QuenDevice>;

TEST_F(QuenTuninglessPage, IdentityRowsInitialValuesAndRanges)
{
    EXPECT_EQ(page.GetClass(), -966);
    EXPECT_EQ(page.GetVersion(), 260u);
    const Texts properties = Names(page.GetProperties());
    EXPECT_EQ(Texts(properties.end() - 8, properties.end()),
              (Texts{"Freezing Velocity Error", "Freezing Operation Holding Time", "Freezing Stop Holding Time",
                     "Position Command Abnormal Protection", "Error Display Method", "Position Error Monitoring Method",
                     "Tuningless Feedforward Gain", "Tuningless Feedforward Limit Value"}));

    struct Case {
        const char* name;
        const char* text;
        const char* accepted;
        const char* refused;
    };
    const Case cases[] = {
        {"Tuningless Gain", "5", "100", "101"},
        {"Position Smoothing Filter Frequency", "3.9", "1000.0", "1000.1"},
        {"Path Tracking Velocity Smoothing", "3.7", "600.0", "600.1"},
        {"Path Tracking Velocity Feedforward Smoothing", "0.3", "600.0", "600.1"},
        {"Velocity Command Smoothing Filter", "38.6", "1000.0", "1000.1"},
        {"DDC Gain", "8", "60", "61"},
        {"Freezing Velocity Error", "200", "6000", "6001"},
        {"Position Command Abnormal Protection", "41", "8388608", "8388609"},
        {"Tuningless Feedforward Gain", "0", "500", "501"},
        {"Tuningless Feedforward Limit Value", "0.00", "100.00", "100.01"},
    };
    for (const Case& c : cases) {
        TzValAttribute& attribute = Value(c.name);
        EXPECT_EQ(attribute.GetAsString(), c.text) << c.name;
        EXPECT_TRUE(attribute.Validate(c.accepted)) << c.name << " " << c.accepted;
        EXPECT_FALSE(attribute.Validate(c.refused)) << c.name << " " << c.refused;
    }
    EXPECT_EQ(page.Attr("Position Error Monitoring Method").GetAsString(), "Raw");
    EXPECT_EQ(page.Attr("Error Display Method").GetAsString(), "0001");

    ASSERT_TRUE(drive->GetMotor()->GetMotorType().SetAsString("Linear", TzValueOrigin::Given));
    EXPECT_EQ(page.Attr("Target Position").GetUnits(), "Pole Pitch");
    ASSERT_TRUE(drive->GetMotor()->GetMotorType().SetAsString("Rotary", TzValueOrigin::Given));
    EXPECT_EQ(page.Attr("Target Position").GetUnits(), "Turn");
}

TEST_F(QuenTuninglessPage, TheTuningModeSwitchesThisPageAndTheTuningPagesGains)
{
    struct Case {
        const char* composite;
        bool level;   // "Load Inertia Ratio Level"
        bool setting; // "Load Inertia Ratio Setting"
        bool tuningless;
    };
    const Case cases[] = {{"0000", false, false, false}, {"0001", true, false, true}, {"0002", false, true, true},
                          {"0000", false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.composite);
        ASSERT_TRUE(page.Attr(kMode).SetAsString(c.composite, TzValueOrigin::Given));
        EXPECT_EQ(page.Attr("Load Inertia Ratio Level").GetEnabled(), c.level);
        EXPECT_EQ(page.Attr("Load Inertia Ratio Setting").GetEnabled(), c.setting);
        EXPECT_EQ(page.Attr("Tuningless Gain").GetEnabled(), c.tuningless);
        for (TzAttribute* gain : {&Row("System Gain"), &Row("1st Velocity Regulator P Gain"),
                                  &Row("Velocity Regulator I Gain Mode", -1), &Row("Delay Time of Gain Switching"),
                                  &Row("4th Current Command LPF Bandwidth")})
            EXPECT_EQ(gain->GetEnabled(), !c.tuningless) << gain->GetName();
        // The tuningless gain starts at 5: the fine gain goes with the tuningless modes.
        EXPECT_EQ(Row(kFineGain).GetEnabled(), c.tuningless);
    }
}

TEST_F(QuenTuninglessPage, TheFineGainFollowsTheTuninglessGainUpToFive)
{
    ASSERT_TRUE(page.Attr(kMode).SetAsString("0001", TzValueOrigin::Given));
    for (const auto& [gain, enabled] : {std::pair{"5", true}, std::pair{"6", false}, std::pair{"0", true}}) {
        ASSERT_TRUE(page.Attr("Tuningless Gain").SetAsString(gain, TzValueOrigin::Given));
        EXPECT_EQ(Row(kFineGain).GetEnabled(), enabled) << gain;
    }
}

TEST_F(QuenTuninglessPage, TheNodeShowsItsGroupsAndTheAutosetupOnlyInTheEngineeringMode)
{
    TzMorvaneApp app;
    QuenTuninglessNodeMgr node(&page, nullptr, nullptr);
    node.SetupNode();
    const auto layout = Layout(node);
    Texts groups;
    for (const auto& [group, rows] : layout)
        groups.push_back(group);
    EXPECT_EQ(groups, (Texts{"", "Advanced Settings", "Path Tracking Mode Settings", "Tuningless Feedforward",
                             "Autosetup Settings", "Main Current Regulator Gains", "Persistent Oscillation Filter"}));
    EXPECT_EQ(layout.front().second,
              (Texts{kMode, "ANF Function", "Tuningless Gain", kFineGain, "Load Inertia Ratio Setting"}));
    const Texts& advanced = *GroupNamed(layout, "Advanced Settings");
    EXPECT_EQ(Texts(advanced.end() - 2, advanced.end()), (Texts{"DDC Q-Filter Order Select", "DDC Q-Value"}));
    const Texts& current = *GroupNamed(layout, "Main Current Regulator Gains");
    ASSERT_EQ(current.size(), 19u);
    EXPECT_EQ(current.front(), "Main Current Regulator Gain");
    // The band-pass filter's high frequency comes before its low one.
    EXPECT_EQ(*GroupNamed(layout, "Persistent Oscillation Filter"),
              (Texts{"POC Band Pass Filter", "POC Interlocking", "POC Enable", "POC BPF High Frequency",
                     "POC BPF Low Frequency", "POC Kd Gain", "POC Kr Filter"}));

    const Texts always{"Notch Filter Reset", "Tuning with Programmed Run", "Save Parameters", "View Tooltips"};
    EXPECT_EQ(RowTexts(node), always);
    app.SetEngMode(true);
    EXPECT_EQ(RowTexts(node), (Texts{"Notch Filter Reset", "Smart Tuning Autosetup", "Tuning with Programmed Run",
                                     "Save Parameters", "View Tooltips"}));
}

TEST_F(QuenTuninglessPage, TheTuningNodeShowsTheModeAndTheCurrentGainField)
{
    TzMorvaneApp app;
    QuenTuningNodeMgr node(&tuning, nullptr, nullptr);
    node.SetupNode();
    const auto layout = Layout(node);
    EXPECT_EQ(layout.front().second, (Texts{kMode, "Inertia Ratio", "Velocity Regulator Response Level", "System Gain"}));
    const Texts& current = *GroupNamed(layout, "Main Current Regulator Gains");
    EXPECT_EQ(current.front(), "Main Current Regulator Gain");
    EXPECT_TRUE(Has(current, "1st Current Command LPF Bandwidth Interlocking(Gain Tuning)"));
    EXPECT_EQ(node.GetProperties()->GetGroups().size(), 6u);
}

TEST_F(QuenTuninglessPage, TheSixthFilterRowsShowOnlyWithTheSpecialFirmware)
{
    TzMorvaneApp app;
    for (const bool special : {false, true}) {
        drive->SetDulanOhtV82SpecialFW(special);
        QuenTuninglessNodeMgr node(&page, nullptr, nullptr);
        node.SetupNode();
        const auto layout = Layout(node);
        const Texts& current = *GroupNamed(layout, "Main Current Regulator Gains");
        EXPECT_EQ(current.size(), special ? 22u : 19u) << special;
        EXPECT_EQ(current.back(), special ? "6th Resonant Frequency Suppression Filter Depth"
                                          : "5th Resonant Frequency Suppression Filter Depth")
            << special;
    }
}

}  // namespace
}  // namespace quen_tuningless_test
