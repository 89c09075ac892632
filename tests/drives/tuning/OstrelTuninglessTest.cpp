// The tuningless page and node of an Ostrel axis (the tuningless engine over its record):
// identity, lists, ranges and initial values; the tuning-mode rule over this page and the
// 35 gains of the axis's Tuning page; the attach, the writes and the refused value on a
// connected axis; the copy of the current interlocks from another Ostrel page; the node's
// groups and rows and its notch reset; the tuning node's "Tuning Mode" row; the Travex
// autotuning that asks whatever the drive's tuning mode.

#include "app/shell/TzMorvaneApp.h"
#include "comm/OstrelComm.h"
#include "comm/TravexComm.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/OstrelDevice.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/OstrelStorage.h"
#include "drives/models/TravexDevice.h"
#include "drives/models/TravexDrive.h"
#include "drives/models/TravexStorage.h"
#include "drives/models/VexaADDrive.h"
#include "drives/motor/TzMotorValues.h"
#include "drives/tuning/OstrelTuning.h"
#include "drives/tuning/OstrelTuningless.h"
#include "drives/tuning/TravexTuning.h"
#include "drives/tuning/VexaADTuningless.h"
#include "app/factory/DriveCommand.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzValAttribute.h"
#include "platform/MessageBox.h"
#include "tests/drives/models/NetworkOnLine.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/drives/tuning/ResonantNodeChecks.h"
#include "tests/drives/tuning/TuningTestSupport.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ostrel_tuningless_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

// Attribute names that several tests look up are kept once here. kInterlocking names the
// composite, a text such as "0101". The two interlock names and kFeedforward name values that are
// set by word ("Enable", "Disable") and show up as digits of that text.
constexpr const char* kMode = "Tuning Mode";
constexpr const char* kInterlocking = "Current Command LPF Bandwidth Interlocking";
constexpr const char* kGainTuningInterlock = "1st Current Command LPF Bandwidth Interlocking(Gain Tuning)";
constexpr const char* kTuninglessInterlock = "Current Command LPF Bandwidth Interlocking(Tuningless)";
constexpr const char* kFeedforward = "Current Command Feedforward";
constexpr const char* kBandwidth = "Current Command LPF Bandwidth (Tuningless)";
constexpr unsigned kNotchReset = 42558;
constexpr unsigned kProgrammedRun = 61791;

// The gains of the Tuning page that only gain tuning edits.
const char* const kGains[] = {
    "Velocity Regulator Response Level", "System Gain", "1st Velocity Regulator P Gain",
    "1st Velocity Regulator I Gain", "Velocity Regulator I Gain Mode", "Velocity Regulator I Gain Disable Threshold",
    "Velocity Regulator D Gain", "Velocity Regulator Kff Gain", "Velocity Command LPF Bandwidth",
    "Velocity Error Filter Bandwidth", "1st Position Regulator Kp Gain", "Position Regulator Kff Gain",
    "Position Regulator Kff LPF Bandwidth", "Position Command LPF Bandwidth", "Off-Line Auto Tuning Velocity",
    "Off-Line Auto Tuning Mode", "Gain Change Enable", "Mode of Gain Switching", "Delay Time of Gain Switching",
    "Level of Gain Switching", "Hysteresis of Gain Switching", "Position Gain Switching Time",
    "2nd Velocity Regulator P Gain", "2nd Velocity Regulator I Gain", "2nd Position Regulator Kp Gain",
    "2nd Current Command LPF Bandwidth", "3rd Velocity Regulator P Gain", "3rd Velocity Regulator I Gain",
    "3rd Position Regulator Kp Gain", "3rd Current Command LPF Bandwidth", "4th Velocity Regulator P Gain",
    "4th Velocity Regulator I Gain", "4th Position Regulator Kp Gain", "4th Current Command LPF Bandwidth",
    "1st Current Command LPF Bandwidth"};

// Member order matters here: the factory must exist before it makes the drive, and page and tuning
// are references into that drive, so they are declared after it. The drive is not connected.
// GoogleTest builds a new fixture for each TEST_F, so modes, values and enabled states do not
// carry over from one test to the next.
struct OstrelTuninglessPage : ::testing::Test {
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    std::unique_ptr<OstrelDrive> drive{factory.Make<OstrelDrive>()};
    OstrelTuningless& page = PageOf<OstrelTuningless>(*drive);
    OstrelTuning& tuning = PageOf<OstrelTuning>(*drive);

    // How many of the Tuning page's gains are enabled (each must exist there).
    int EnabledGains()
    {
        int enabled = 0;
        // A name missing from the Tuning page is reported by the non-fatal EXPECT_NE, and the null
        // check then counts it as not enabled. The loop therefore runs to its end and lists all
        // missing names. With all 35 names present the result ranges from 0 to 35.
        for (const char* name : kGains) {
            TzAttribute* gain = tuning.Find(name);
            EXPECT_NE(gain, nullptr) << name;
            enabled += gain && gain->GetEnabled() ? 1 : 0;
        }
        return enabled;
    }
};

using OstrelOnLine = NetworkOnLine<OstrelDrive, OstrelStorage, OstrelDevice>;

// Returns the mnemonics in the page's own order. The static_cast is unchecked, so this suits a
// page whose commands are all DriveCommand objects.
Texts Mnemonics(TzObject& page)
{
    Texts commands;
    for (TzCommand* command : page.GetCommands())
        commands.push_back(static_cast<DriveCommand*>(command)->GetMnemonic());
    return commands;
}

// Maps a command id to whether its row is enabled. The map sorts by id and keeps the last state
// for a repeated id, so it says nothing about the order of the rows; RowTexts is what the node
// test uses for that.
std::map<unsigned, bool> RowStates(TzNodeMgr& node)
{
    TzNodeMgr::RowList rows;
    node.BuildCommandRows(rows);
    std::map<unsigned, bool> states;
    for (TzGridRow* row : rows) {
        if (auto* command = dynamic_cast<TzCommandRow*>(row))
            states[command->GetCommand()] = command->IsEnabled();
        // BuildCommandRows hands over raw pointers that the caller must free. The delete stands
        // outside the if so that rows of other kinds, which add nothing to the map, are freed as
        // well.
        delete row;
    }
    return states;
}

// The lists are compared whole, so adding, removing or moving an attribute, a status or a command
// on the page fails here and the expected list has to change with it.
TEST_F(OstrelTuninglessPage, IdentityListsAndCommands)
{
    EXPECT_EQ(page.GetClass(), -1166);
    EXPECT_EQ(page.GetVersion(), 256u);
    EXPECT_EQ(page.GetName()->GetAsString(), "Tuningless");
    // Going through TzObject makes the dynamic_cast a run-time question about the object. A cast
    // straight from OstrelTuningless to a base class would be settled when compiling.
    EXPECT_NE(dynamic_cast<Tuningless*>(static_cast<TzObject*>(&page)), nullptr);
    EXPECT_EQ(Names(page.GetProperties()),
              (Texts{"Name", kMode, "Tuningless Gain", "Load Inertia Ratio Level", "Load Inertia Ratio Setting",
                     "Load Type", kGainTuningInterlock, kTuninglessInterlock, kBandwidth, kInterlocking, kFeedforward,
                     "Path Tracking Velocity Smoothing", "Path Tracking Velocity Feedforward Smoothing",
                     "Target Position", "Target Velocity", "Acc/Dec Time", "Position Smoothing Filter Frequency",
                     "Target Tact Time", "AutoTune Function", "Direction", "Detect Excessive Resonance Fault",
                     "Velocity Command Smoothing Filter", "Viscous Friction Coefficient", "Smart Tuning Mode Setting",
                     "Command Smoothing Filter Interlocking", "Smart Tuning Positioning Mode",
                     "Viscous Friction Compensator", "Online Parameter Estimation", "Smart Tuning In Position Size",
                     "Smart Tuning Outer Loop P Gain", "DDC Gain", "Auto Setup Max Tuningless Gain"}));
    EXPECT_EQ(page.GetProperties()[1]->GetAttribute(), 123) << "the composite, not its field";
    EXPECT_EQ(Names(page.GetStatus()),
              (Texts{"Estimated Inertia Ratio", "Viscous Friction Coefficient", "Maximum Tracking Error", "State",
                     "TactTime", "Overshoot", "Load Factor(Peak)", "Velocity Feedback(Peak)"}));
    // The page's command order is not the numeric order of the mnemonics. The accessor checks
    // below tie each of the five to its role, so a reordering cannot silently swap start and stop.
    EXPECT_EQ(Mnemonics(page), (Texts{"TAS00", "TAS02", "TAS03", "TAS01", "TAS04"}));
    // The accessors the auto-setup and tact-time windows use.
    EXPECT_EQ(page.GetTactTimeAttribute()->GetAttribute(), drive_param::Id(5, 108));
    EXPECT_EQ(page.GetVelocityFeedbackPeakAttribute()->GetAttribute(), drive_param::Id(5, 116));
    EXPECT_EQ(page.GetTuninglessGainAttribute()->GetAttribute(), 124);
    EXPECT_EQ(page.GetDirectionAttribute()->GetName(), "Direction");
    EXPECT_EQ(page.GetStopCommand()->GetMnemonic(), "TAS01");
    EXPECT_EQ(page.GetProgrammedRunStartCommand()->GetMnemonic(), "TAS02");
    EXPECT_EQ(page.GetProgrammedRunStopCommand()->GetMnemonic(), "TAS03");
    EXPECT_EQ(page.GetServoOnCommand()->GetMnemonic(), "TAS04");
    EXPECT_EQ(page.GetAutoSetupCommand()->GetMnemonic(), "TAS00");
    // Some of these names are close to ones the page does have: "Outer Loop P Gain" is the tail of
    // "Smart Tuning Outer Loop P Gain". Find must match the whole name and give null for the
    // shorter one.
    for (const char* absent : {"Tuningless Fine Gain", "Current Limit Band", "Inertia Ratio Estimation Sensitivity",
                               "Outer Loop P Gain", "Position Smoothing Filter", "On-Line Parameter Estimation"})
        EXPECT_EQ(page.Find(absent), nullptr) << absent;
}

TEST_F(OstrelTuninglessPage, InitialValuesUnitsAndRanges)
{
    // One row checks one end of a range. An attribute with two ends to check takes two rows, as
    // "DDC Gain" does: 100 passes and 101 fails, then 0 passes and -1 fails. Null units mean the
    // units are not checked, while an empty string means the attribute must have none.
    struct Case {
        const char* name;
        const char* text;
        const char* units;
        const char* accepted; // the edge of the range
        const char* refused;  // just past it
    };
    const Case cases[] = {
        {"Tuningless Gain", "30", "%", "100", "101"},
        {"Load Inertia Ratio Setting", "5.0", "Load / Motor", "120.0", "120.1"},
        {"Target Position", "3.0", "Turn", "100.0", "100.1"},
        {"Acc/Dec Time", "50", "ms", "1000", "1001"},
        {"Target Tact Time", "20", "ms", "1000", "1001"},
        {"Position Smoothing Filter Frequency", "16.1", "Hz", "100.0", "100.1"},
        {"Velocity Command Smoothing Filter", "16.1", "Hz", "1000.0", "1000.1"},
        {"Path Tracking Velocity Smoothing", "3.5", "Hz", "400.0", "400.1"},
        {"Path Tracking Velocity Feedforward Smoothing", "0.3", "Hz", "400.0", "400.1"},
        {kBandwidth, "804", "Hz", "10000", "10001"},
        {"Smart Tuning Outer Loop P Gain", "0", "", "-6000", "-6001"},
        {"Smart Tuning Outer Loop P Gain", "0", "", "6000", "6001"},
        {"DDC Gain", "0", "", "100", "101"},
        {"DDC Gain", "0", "", "0", "-1"},
        {"Auto Setup Max Tuningless Gain", "30", "%", "100", "101"},
        {"Viscous Friction Coefficient", "0.00", nullptr, "100.00", "100.01"},
    };
    for (const Case& c : cases) {
        // The cast is to a reference, so an attribute of another type throws std::bad_cast and
        // fails the test at once instead of going on with a null pointer.
        auto& attribute = dynamic_cast<TzValAttribute&>(page.Attr(c.name));
        EXPECT_EQ(attribute.GetAsString(), c.text) << c.name;
        if (c.units) {
            EXPECT_EQ(attribute.GetUnits(), c.units) << c.name;
        }
        // Validate must judge the text without storing it. The second "Smart Tuning Outer Loop P
        // Gain" row relies on this: it still expects the initial "0" after the row before it has
        // validated "-6000".
        EXPECT_TRUE(attribute.Validate(c.accepted)) << c.name << " " << c.accepted;
        EXPECT_FALSE(attribute.Validate(c.refused)) << c.name << " " << c.refused;
    }
    EXPECT_EQ(page.Attr("Load Inertia Ratio Level").GetAsString(), "Load Level 2(5)");
    // The target velocity's default and the target position's units follow the motor type.
    struct Motor {
        const char* type;
        const char* velocityDefault;
        const char* positionUnits;
    };
    // The order shows the change in both directions: Linear moves the position units to "Pole
    // Pitch", and Induction must then bring them back to "Turn". Induction also expects an empty
    // default velocity, so a default left over from Linear would be caught.
    const Motor motors[] = {{"Linear", "1.000", "Pole Pitch"}, {"Induction", "", "Turn"}, {"Rotary", "1000", "Turn"}};
    for (const Motor& m : motors) {
        ASSERT_TRUE(drive->GetMotor()->GetMotorType().SetAsString(m.type, TzValueOrigin::Given)) << m.type;
        EXPECT_EQ(page.Attr("Target Velocity").GetDefaultValue(), m.velocityDefault) << m.type;
        EXPECT_EQ(page.Attr("Target Position").GetUnits(), m.positionUnits) << m.type;
    }
    // The positioning modes include path tracking; the composite fields are one hex digit each.
    ASSERT_TRUE(page.Attr("Smart Tuning Positioning Mode").SetAsString("Mode3: Path Tracking", TzValueOrigin::Given));
    // Two fields set by name must both land in the one composite: the expected "1002" has a digit
    // for each, and the other two digits are 0. If setting the second field rebuilt the text from
    // nothing, the first digit would be lost.
    ASSERT_TRUE(page.Attr("Online Parameter Estimation").SetAsString("Enable", TzValueOrigin::Given));
    EXPECT_EQ(page.Attr("Smart Tuning Mode Setting").GetAsString(), "1002");
    ASSERT_TRUE(page.Attr("Direction").SetAsString("Reverse -", TzValueOrigin::Given));
    EXPECT_EQ(page.Attr("AutoTune Function").GetAsString(), "0010");
}

TEST_F(OstrelTuninglessPage, TheTuningModeSwitchesThisPageAndTheTuningPagesGains)
{
    // A row holds the composite to set and the enabled states expected after it. The rows run in
    // order on the same page and depend on each other, so they cannot be sorted or thinned out
    // freely.
    struct Case {
        const char* composite;
        bool level;   // "Load Inertia Ratio Level"
        bool setting; // "Load Inertia Ratio Setting"
        bool tuningless;
    };
    // A mode outside 0..2 is a tuningless mode that leaves the level and the setting as they were.
    const Case cases[] = {
        {"0001", true, false, true},  {"0003", true, false, true},  {"0002", false, true, true},
        {"0003", false, true, true},  {"0000", false, false, false}, {"0001", true, false, true},
    };
    // "0003" comes twice because its result depends on the mode before it. After "0001" the level
    // is on and the setting off, and "0003" keeps that; after "0002" it is the other way round,
    // and "0003" keeps that too. The last two rows go to gain tuning and back, showing that "0000"
    // leaves nothing locked for good.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.composite);
        ASSERT_TRUE(page.Attr(kMode).SetAsString(c.composite, TzValueOrigin::Given));
        EXPECT_EQ(page.Attr("Load Inertia Ratio Level").GetEnabled(), c.level);
        EXPECT_EQ(page.Attr("Load Inertia Ratio Setting").GetEnabled(), c.setting);
        // "Use Estimated Inertia" is not among the names GetProperties() gives in the identity
        // test, yet Find has to reach it, since its result is dereferenced straight away.
        for (const char* name : {"Load Type", "Use Estimated Inertia", "Tuningless Gain", kTuninglessInterlock,
                                 kBandwidth})
            EXPECT_EQ(page.Find(name)->GetEnabled(), c.tuningless) << name;
        // This interlock belongs to gain tuning, so it is enabled exactly when the tuningless
        // attributes above are not. The 35 gains of the other page switch with it, all or none,
        // though the mode was set on this page.
        EXPECT_EQ(page.Attr(kGainTuningInterlock).GetEnabled(), !c.tuningless);
        EXPECT_EQ(EnabledGains(), c.tuningless ? 0 : 35);
        // What the rule leaves alone.
        EXPECT_TRUE(tuning.Attr("Moving Average Filter").GetEnabled());
        EXPECT_TRUE(page.Attr("Target Position").GetEnabled());
    }
}

TEST_F(OstrelTuninglessPage, ACopyFromAnotherOstrelPageTakesItsValuesAndOthersChangeNothing)
{
    std::unique_ptr<OstrelDrive> other{factory.Make<OstrelDrive>()};
    OstrelTuningless& source = PageOf<OstrelTuningless>(*other);
    ASSERT_TRUE(source.Attr(kMode).SetAsString("0002", TzValueOrigin::Given));
    ASSERT_TRUE(source.Attr("Tuningless Gain").SetAsString("44", TzValueOrigin::Given));
    ASSERT_TRUE(source.Attr(kGainTuningInterlock).SetAsString("Disable", TzValueOrigin::Given));
    ASSERT_TRUE(source.Attr(kFeedforward).SetAsString("Enable", TzValueOrigin::Given));
    // A fresh page shows its target position in "Turn". Giving the source other units shows that
    // the copy takes the units along with the value.
    source.Attr("Target Position").SetUnits("Pole Pitch");
    page.Copy(&source, false);
    EXPECT_EQ(page.Attr(kMode).GetAsString(), "0002");
    EXPECT_EQ(page.Attr("Tuningless Gain").GetAsString(), "44");
    // The two fields set by name on the source must arrive as the whole composite text, "0101".
    EXPECT_EQ(page.Attr(kInterlocking).GetAsString(), "0101");
    EXPECT_EQ(page.Attr("Target Position").GetUnits(), "Pole Pitch");
    // Copying the text "0002" is not enough: the enabling rule must run as well, on this page and
    // on the Tuning page. Without it the 35 gains would stay editable in a tuningless mode.
    EXPECT_EQ(EnabledGains(), 0) << "the copied mode is applied";
    EXPECT_TRUE(page.Attr("Load Inertia Ratio Setting").GetEnabled());

    std::unique_ptr<VexaADDrive> vexaad{factory.Make<VexaADDrive>()};
    TzTuningless& vexaadPage = PageOf<VexaADTuningless>(*vexaad);
    // This page has an attribute of the same name. A copy that matched by name alone would turn
    // the 44 into 12, so the differing value makes a wrong copy visible.
    ASSERT_TRUE(vexaadPage.Attr("Tuningless Gain").SetAsString("12", TzValueOrigin::Given));
    std::unique_ptr<BrennDrive> brenn{factory.Make<BrennDrive>()};
    for (TzObject* other : {static_cast<TzObject*>(&vexaadPage), static_cast<TzObject*>(vexaad.get()),
                            static_cast<TzObject*>(brenn.get()), static_cast<TzObject*>(nullptr)}) {
        // The four sources are another drive's tuningless page, two whole drives and null. Copy
        // must accept all of them without effect, so the caller need not check the type first.
        page.Copy(other, true);
        EXPECT_EQ(page.Attr("Tuningless Gain").GetAsString(), "44");
        EXPECT_EQ(page.Attr(kMode).GetAsString(), "0002");
    }
}

// ---- on line ----------------------------------------------------------------------------

TEST(OstrelTuninglessOnLine, TheAttachShowsTheInterlocksAndWritesGoToTheDrive)
{
    // The connection is complete once this object is built, so the checks below see the page as
    // the attach left it, with no further call.
    OstrelOnLine on{OstrelComm::Instance(), "600", 256};
    OstrelTuningless& page = PageOf<OstrelTuningless>(*on.drive);
    OstrelTuning& tuning = PageOf<OstrelTuning>(*on.drive);
    for (const char* shown : {kGainTuningInterlock, kTuninglessInterlock, kFeedforward, kBandwidth,
                              "Online Parameter Estimation", "Smart Tuning Outer Loop P Gain"})
        EXPECT_FALSE(page.Attr(shown).IsHidden()) << shown;
    // The composite is hidden while fields of it are shown in its place. It must stay enabled all
    // the same, because hiding and disabling are separate states here.
    EXPECT_TRUE(page.Attr(kInterlocking).IsHidden());
    EXPECT_TRUE(page.Attr(kInterlocking).GetEnabled());

    // Starting from gain tuning makes the next choice a real change of mode. The log is cleared
    // afterwards so that anything this step sends is not mistaken for the write under test.
    ASSERT_TRUE(page.Attr(kMode).SetAsString("0000", TzValueOrigin::Given));
    on.link.Clear();
    ASSERT_TRUE(page.TuningModeField()->SetAsString("Tuningless + No Inertia Estimation", TzValueOrigin::Given));
    // Fatal, because front() on an empty list is undefined. Just the first command is compared:
    // "CHP", then 123, then the composite text "0002". What may follow it is left open.
    ASSERT_FALSE(on.link.Commands().empty());
    EXPECT_EQ(on.link.Commands().front(), "CHP1230002");
    EXPECT_FALSE(tuning.Attr("1st Velocity Regulator P Gain").GetEnabled());
    EXPECT_TRUE(page.Attr("Load Inertia Ratio Setting").GetEnabled());

    on.link.Clear();
    on.boxes.Clear();
    // As the grid enters a value: validated first, written only when it passes.
    TzAttribute& position = page.Attr("Target Position");
    // The && stops at a failed Validate, so a refused text does not reach SetAsString. For "100.1"
    // that means one message box and no command. "100.0" passes and goes out as 533 followed by
    // 1000, the value in tenths without its decimal point.
    const auto enter = [&](const char* text) { return position.Validate(text) && position.SetAsString(text, TzValueOrigin::Given); };
    EXPECT_FALSE(enter("100.1"));
    ASSERT_EQ(on.boxes.Texts().size(), 1u);
    EXPECT_NE(on.boxes.Texts().front().find("Value cannot be more than 100"), std::string::npos)
        << on.boxes.Texts().front();
    EXPECT_TRUE(on.link.Commands().empty());
    ASSERT_TRUE(enter("100.0"));
    EXPECT_EQ(on.link.Commands(), Texts{"CHP5331000"});
}

TEST(OstrelTuninglessOnLine, ACopyWritesTheInterlocksOnceAsTheSourceHoldsThem)
{
    OstrelOnLine on{OstrelComm::Instance(), "600", 256};
    OstrelTuningless& page = PageOf<OstrelTuningless>(*on.drive);
    std::unique_ptr<OstrelDrive> other{on.factory.Make<OstrelDrive>()};
    OstrelTuningless& source = PageOf<OstrelTuningless>(*other);
    ASSERT_TRUE(source.Attr(kGainTuningInterlock).SetAsString("Disable", TzValueOrigin::Given));
    ASSERT_TRUE(source.Attr(kFeedforward).SetAsString("Enable", TzValueOrigin::Given));
    // The drive is given a digit that the source lacks. If the copy merged its digits into the
    // drive's "0010" the result would be "0111", so the expected "0101" proves that the whole text
    // is replaced.
    on.link.drive.SetValue("SET428", "0010");
    on.link.Clear();
    page.Copy(&source, false);
    Texts interlocks;
    // The copy may write other attributes too, so the log is narrowed to commands beginning with
    // "CHP428". Comparing that list whole also catches a second write or an intermediate text.
    for (const std::string& command : on.link.Commands())
        if (command.rfind("CHP428", 0) == 0)
            interlocks.push_back(command);
    // The source's whole text, once: no text between, no digit of the drive's left.
    EXPECT_EQ(interlocks, Texts{"CHP4280101"});
    EXPECT_EQ(on.link.drive.Value("SET428"), "0101");
}

// ---- the node ---------------------------------------------------------------------------

TEST_F(OstrelTuninglessPage, TheNodeShowsItsGroupsAndRows)
{
    // The node is not handed the app, yet its rows change with app.SetEngMode further down. The
    // app must therefore exist for as long as the node is in use.
    TzMorvaneApp app;
    OstrelTuninglessNodeMgr node(&page, nullptr, nullptr);
    // The groups have to be set up before Layout reads them. DoCommand does not need this step:
    // the notch reset test calls it on a node that was not set up.
    node.SetupNode();
    const auto layout = Layout(node);
    Texts groups;
    for (const auto& [group, rows] : layout)
        groups.push_back(group);
    EXPECT_EQ(groups, (Texts{"", "Advanced Settings", "Path Tracking Mode Settings", "Autosetup Settings",
                             "Main Current Regulator Gains", "Persistent Oscillation Filter"}));
    // Just the path tracking group starts collapsed. The comparison tests both directions, so
    // another group that starts collapsed fails as well.
    for (const auto& group : node.GetProperties()->GetGroups())
        EXPECT_EQ(group->IsCollapsed(), group->GetName() == "Path Tracking Mode Settings") << group->GetName();
    EXPECT_EQ(layout.front().second, (Texts{kMode, "ANF Function", "Tuningless Gain", "Load Inertia Ratio Setting"}));
    // The rows of three pages: this one, the Tuning page and the resonance page.
    EXPECT_EQ(*GroupNamed(layout, "Advanced Settings"),
              (Texts{"Smart Tuning Mode Setting", "Smart Tuning Positioning Mode", "Load Type",
                     "Use Estimated Inertia", "Load Inertia Ratio Level", "Position Smoothing Filter Frequency",
                     "Velocity Command Smoothing Filter", "Command Smoothing Filter Interlocking",
                     "Viscous Friction Compensator", "Online Parameter Estimation", "Viscous Friction Coefficient",
                     "Moving Average Filter", "DDC Interlocking", "DDC Gain", "Slide Surface Slope Interlocking",
                     "Slide Surface Slope", "Outer Loop P Gain Interlocking", "Smart Tuning Outer Loop P Gain"}));
    EXPECT_EQ(*GroupNamed(layout, "Autosetup Settings"),
              (Texts{"Target Position", "Target Velocity", "Target Tact Time", "Acc/Dec Time",
                     "Detect Excessive Resonance Fault", "Direction", "Dwell Time", "Auto Setup Max Tuningless Gain"}));
    const Texts& current = *GroupNamed(layout, "Main Current Regulator Gains");
    // Fatal, because the iterator range and back() below need enough rows. Of the 19 rows, the
    // first four and the last are compared by name and the rest by count alone.
    ASSERT_EQ(current.size(), 19u);
    EXPECT_EQ(Texts(current.begin(), current.begin() + 4),
              (Texts{"Main Current Regulator Gain", kFeedforward, kTuninglessInterlock, kBandwidth}));
    EXPECT_EQ(current.back(), "5th Resonant Frequency Suppression Filter Depth");
    EXPECT_EQ(*GroupNamed(layout, "Persistent Oscillation Filter"),
              (Texts{"POC Band Pass Filter", "POC Interlocking", "POC Enable", "POC BPF Low Frequency",
                     "POC BPF High Frequency", "POC Kd Gain", "POC Kr Filter"}));
    // The node's statuses differ from the page's own list: "Maximum Tracking Error" is left out
    // and "Current Feedback(RMS)" is added. Two stand outside a group and six in the single group,
    // so a new status on the page does not have to appear here.
    EXPECT_EQ(Names(node.GetStatuses()->GetProperties()), (Texts{"Estimated Inertia Ratio", "Viscous Friction Coefficient"}));
    ASSERT_EQ(node.GetStatuses()->GetGroups().size(), 1u);
    EXPECT_EQ(Names(node.GetStatuses()->GetGroups().front()->GetProperties()),
              (Texts{"State", "TactTime", "Overshoot", "Velocity Feedback(Peak)", "Current Feedback(RMS)",
                     "Load Factor(Peak)"}));

    const Texts always{"Notch Filter Reset", "Tuning with Programmed Run", "Save Parameters", "View Tooltips"};
    EXPECT_EQ(RowTexts(node), always);
    app.SetEngMode(true);
    // Engineering mode adds one row, and it goes in second place rather than at the end. The same
    // node is asked again without a new SetupNode, so the rows must be worked out at each request.
    EXPECT_EQ(RowTexts(node), (Texts{"Notch Filter Reset", "Smart Tuning Autosetup", "Tuning with Programmed Run",
                                     "Save Parameters", "View Tooltips"}));
    for (const auto& [command, enabled] : RowStates(node))
        EXPECT_TRUE(enabled) << command;
}

TEST(OstrelTuninglessNodeOnLine, TheNotchResetAsksThenSendsItsCommandAndOffLineRefuses)
{
    OstrelOnLine on{OstrelComm::Instance(), "600", 256};
    on.link.drive.AddUntilDone("TAT");
    OstrelTuninglessNodeMgr node(&PageOf<OstrelTuningless>(*on.drive), nullptr, nullptr);
    ExpectNotchResetAsks(on, node, kNotchReset);

    // Off line, the refusal replaces the question: the one box is the refusal and no command
    // leaves. Both logs are cleared first because the helper above has already filled them with
    // its own boxes and commands.
    on.device.SetOffLine(true);
    on.link.Clear();
    on.boxes.Clear();
    node.DoCommand(kNotchReset);
    EXPECT_EQ(on.boxes.Texts(), Texts{"The drive is off-line."});
    EXPECT_TRUE(on.link.Commands().empty());
}

// ---- the gain tuning node's use of the tuning mode ------------------------------------------

// (The refusal of the off-line autotuning in a tuningless mode is checked with the VexaN one.)
TEST_F(OstrelTuninglessPage, TheTuningNodeShowsTheTuningModeAndTheGainTuningInterlock)
{
    TzMorvaneApp app;
    // This node is given the Tuning page, yet its first row is the tuning mode that the tuningless
    // page holds, so the user can see from here which mode locks the gains.
    OstrelTuningNodeMgr node(&tuning, nullptr, nullptr);
    node.SetupNode();
    const auto layout = Layout(node);
    EXPECT_EQ(layout.front().second,
              (Texts{kMode, "Inertia Ratio", "Velocity Regulator Response Level", "System Gain"}));
    // GroupNamed gives null when no group has that name, so this check is fatal and guards the
    // dereference on the next line.
    ASSERT_NE(GroupNamed(layout, "Main Current Regulator Gains"), nullptr);
    EXPECT_TRUE(Has(*GroupNamed(layout, "Main Current Regulator Gains"), kGainTuningInterlock));
}

TEST(TravexTuningNodeOnLine, TheOffLineAutotuningAsksWhateverTheDrivesTuningMode)
{
    NetworkOnLine<TravexDrive, TravexStorage, TravexDevice> on{TravexComm::Instance(), "306", 276};
    on.link.drive.AddUntilDone("TAT");
    // "0001" is a tuningless mode, the kind in which the Ostrel autotuning is refused. Setting it
    // on the simulated drive shows that the Travex node does not let the mode decide.
    on.link.drive.SetValue("SET123", "0001");
    TravexTuningNodeMgr node(&PageOf<TravexTuning>(*on.drive), nullptr, nullptr);
    // The answer must be in place before DoCommand, which asks its question and acts on the reply
    // within the call.
    on.boxes.Answer(platform::MsgAnswer::kYes);
    node.DoCommand(61706);
    // Exactly one box means that no refusal came before or after the question. Its text is
    // compared by its beginning, since rfind from position 0 can match nowhere else, and the last
    // check looks for "TAT01" anywhere in the log, so other traffic does not disturb it.
    ASSERT_EQ(on.boxes.Texts().size(), 1u);
    EXPECT_EQ(on.boxes.Texts().front().rfind("Caution! Off-Line Autotuning will run", 0), 0u);
    EXPECT_TRUE(Has(on.link.Commands(), "TAT01"));
}

}  // namespace
}  // namespace ostrel_tuningless_test
