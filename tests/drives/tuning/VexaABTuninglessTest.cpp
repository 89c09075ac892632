// The VexaAB tuningless and resonance pages (the tuningless and resonance engines over the
// VexaAB records): the tuning-mode rule over this page and the Tuning page, the fine gain,
// the target position's units and range, the adaptive notch filter composite, the notch
// filter reset and the ANF test run of the nodes, and the copies between pages and from a
// Brenn drive; on the simulated drive where the drive is concerned.

#include "drives/models/BrennDrive.h"
#include "drives/models/VexaABDevice.h"
#include "drives/models/VexaABDrive.h"
#include "drives/models/VexaABStorage.h"
#include "drives/models/VexaNDrive.h"
#include "drives/motor/TzMotorValues.h"
#include "drives/tuning/BrennTuning.h"
#include "drives/tuning/VexaABResonant.h"
#include "drives/tuning/VexaABTuning.h"
#include "drives/tuning/VexaABTuningless.h"
#include "framework/model/TzValueNotes.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzAttributeField.h"
#include "framework/model/TzCompositeAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzValAttribute.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzCommandTarget.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/drives/models/VexaAnalogOnLine.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vexa_ab_tuningless_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

struct Pages : ::testing::Test {
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    std::unique_ptr<VexaABDrive> drive{factory.Make<VexaABDrive>()};
    VexaABTuningless& tuningless = *dynamic_cast<VexaABTuningless*>(drive->GetTuningless());
    VexaABTuning& tuning = *dynamic_cast<VexaABTuning*>(drive->GetTuning());
    VexaABResonant& resonant = *dynamic_cast<VexaABResonant*>(drive->GetResonant());

    void SetMode(int mode) { ASSERT_TRUE(dynamic_cast<TzIndexSelection&>(*tuningless.TuningModeField()).SetValue(mode, TzValueOrigin::Given)); }
};

struct PagesOnLine : VexaAnalogOnLine<VexaABDrive, VexaABStorage, VexaABDevice> {
    PagesOnLine()
    {
        link.drive.AnswerEveryRead("0");
        link.drive.SetValue("SET123", "0000");
        link.drive.SetValue("SET422", "1100");
        Attach();
    }
    VexaABTuningless& Tuningless() { return *dynamic_cast<VexaABTuningless*>(drive->GetTuningless()); }
    VexaABResonant& Resonant() { return *dynamic_cast<VexaABResonant*>(drive->GetResonant()); }
};

TEST_F(Pages, TheTuninglessPageHasItsIdentityListsAndAccessors)
{
    EXPECT_EQ(tuningless.GetClass(), -821);
    EXPECT_EQ(tuningless.GetVersion(), 260u);
    Texts properties;
    for (TzAttribute* attribute : tuningless.GetProperties())
        properties.push_back(attribute->GetName());
    ASSERT_EQ(properties.size(), 49u) << "the name and 48 entries";
    EXPECT_EQ(properties[1], "Tuning Mode") << "composite 123 first";
    EXPECT_EQ(properties.back(), "Persistent Oscillation Compensator Enable");
    EXPECT_EQ(std::count(properties.begin(), properties.end(), "Detect Excessive Resonance Fault"), 0);
    EXPECT_EQ(tuningless.GetStatus().size(), 6u);
    EXPECT_EQ(tuningless.Attr("Tuning Mode").GetAttribute(), 123) << "the composite carries the name too";
    EXPECT_EQ(tuningless.TuningModeField()->GetAsString(), "Gain Tuning");

    EXPECT_EQ(tuningless.GetTargetPositionAttribute(), tuningless.Find("Target Position"));
    EXPECT_EQ(tuningless.GetDirectionAttribute(), tuningless.Find("Direction"));
    EXPECT_EQ(tuningless.GetVelocityFeedbackPeakAttribute(), tuningless.Find("Velocity Feedback(Peak)"));
    const std::pair<DriveCommand*, const char*> commands[] = {
        {tuningless.GetAutoSetupCommand(), "TAS00"},         {tuningless.GetStopCommand(), "TAS01"},
        {tuningless.GetProgrammedRunStartCommand(), "TAS02"}, {tuningless.GetProgrammedRunStopCommand(), "TAS03"},
        {tuningless.GetServoOnCommand(), "TAS04"}};
    for (const auto& [command, mnemonic] : commands) {
        ASSERT_NE(command, nullptr) << mnemonic;
        EXPECT_EQ(command->GetMnemonic(), mnemonic);
    }
    const std::pair<const char*, const char*> defaults[] = {
        {"Tuningless Gain", "30"},           {"Load Inertia Ratio Level", "Load Level 2(5)"},
        {"Load Inertia Ratio Setting", "5.0"}, {"Position Smoothing Filter", "19.4"},
        {"DDC Q-Value", "0.707"},            {"DDC Q-Filter Order Select", "1st Order"},
        {"Target Position", "3.0"}};
    for (const auto& [name, text] : defaults)
        EXPECT_EQ(tuningless.Attr(name).GetAsString(), text) << name;
}

TEST_F(Pages, TheTuningModeEnablesTheSettingsOfItsModeOnBothPages)
{
    struct Case {
        int mode;
        bool tuninglessSettings; // Load Type, Use Estimated Inertia, Tuningless Gain, LPF (Tuningless)
        bool level;
        bool setting;
        bool gains;              // the Tuning page's and the Gain Tuning interlocking
    };
    const Case cases[] = {
        {0, false, false, false, true},
        {1, true, true, false, false},
        {2, true, false, true, false},
        {0, false, false, false, true},
    };
    for (const Case& c : cases) {
        SetMode(c.mode);
        for (const char* name : {"Load Type", "Use Estimated Inertia", "Tuningless Gain",
                                 "Current Command LPF Bandwidth (Tuningless)",
                                 "Current Command LPF Bandwidth Interlocking(Tuningless)"})
            EXPECT_EQ(tuningless.Attr(name).GetEnabled(), c.tuninglessSettings) << c.mode << " " << name;
        EXPECT_EQ(tuningless.Attr("Load Inertia Ratio Level").GetEnabled(), c.level) << c.mode;
        EXPECT_EQ(tuningless.Attr("Load Inertia Ratio Setting").GetEnabled(), c.setting) << c.mode;
        EXPECT_EQ(tuningless.Attr("1st Current Command LPF Bandwidth Interlocking(Gain Tuning)").GetEnabled(), c.gains);
        for (const char* name : {"Main Velocity Regulator Gain", "1st Velocity Regulator P Gain",
                                 "Off-Line Auto Tuning Velocity", "4th Current Command LPF Bandwidth",
                                 "1st Current Command LPF Bandwidth", "Gain Change Enable"})
            EXPECT_EQ(tuning.Attr(name).GetEnabled(), c.gains) << c.mode << " " << name;
        EXPECT_TRUE(tuning.Attr("Moving Average Filter").GetEnabled()) << "not a gain of the rule";
    }
}

TEST_F(Pages, TheFineGainFollowsTheTuninglessGainInTheTuninglessModes)
{
    SetMode(1);
    struct Case {
        const char* gain;
        bool fine;
    };
    for (const Case& c : {Case{"5", true}, Case{"6", false}, Case{"0", true}, Case{"100", false}}) {
        ASSERT_TRUE(tuningless.Attr("Tuningless Gain").SetAsString(c.gain, TzValueOrigin::Given));
        EXPECT_EQ(tuningless.Attr("Tuningless Fine Gain").GetEnabled(), c.fine) << c.gain;
    }
    ASSERT_TRUE(tuningless.Attr("Tuningless Gain").SetAsString("5", TzValueOrigin::Given));
    SetMode(0);
    EXPECT_FALSE(tuningless.Attr("Tuningless Fine Gain").GetEnabled()) << "gain tuning turns it off";
}

TEST_F(Pages, TheTargetPositionTakesTheMotorTypesUnitsAndItsRange)
{
    TzAttribute& position = tuningless.Attr("Target Position");
    EXPECT_EQ(position.GetUnits(), "Turn");
    ASSERT_TRUE(drive->GetMotor()->GetMotorType().SetAsString("Linear", TzValueOrigin::Given));
    EXPECT_EQ(position.GetUnits(), "Pole Pitch");
    ASSERT_TRUE(drive->GetMotor()->GetMotorType().SetAsString("Induction", TzValueOrigin::Given));
    EXPECT_EQ(position.GetUnits(), "Turn");
    EXPECT_TRUE(position.Validate("100.0"));
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_FALSE(position.Validate("100.1"));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0].rfind("Target Position: ", 0), 0u) << boxes.Texts()[0];
}

TEST_F(Pages, ACopyFromAnotherTuninglessPageKeepsTheSourcesInterlockingFields)
{
    std::unique_ptr<VexaABDrive> other{factory.Make<VexaABDrive>()};
    auto& source = *dynamic_cast<VexaABTuningless*>(other->GetTuningless());
    ASSERT_TRUE(source.Attr("Current Limit Band").SetAsString("Negative Only", TzValueOrigin::Given));
    ASSERT_TRUE(source.Attr("Current Command Feedforward").SetAsString("Enable", TzValueOrigin::Given));
    ASSERT_TRUE(source.Attr("Tuningless Gain").SetAsString("42", TzValueOrigin::Given));
    ASSERT_TRUE(other->GetMotor()->GetMotorType().SetAsString("Linear", TzValueOrigin::Given));
    tuningless.Copy(&source, true);
    EXPECT_EQ(tuningless.Attr("Current Limit Band").GetAsString(), "Negative Only");
    EXPECT_EQ(tuningless.Attr("Current Command Feedforward").GetAsString(), "Enable");
    EXPECT_EQ(tuningless.Attr("Current Command LPF Bandwidth Interlocking").GetAsString(), "2100");
    EXPECT_EQ(tuningless.Attr("Tuningless Gain").GetAsString(), "42");
    EXPECT_EQ(tuningless.Attr("Target Position").GetUnits(), "Pole Pitch") << "the source's units";
}

// The interlocking composite its file could not give the source is none of the source's:
// the page keeps its own, and takes the source's other values.
TEST_F(Pages, ACopyLeavesTheInterlockingFieldsWhereTheSourcesFileGaveNone)
{
    std::unique_ptr<VexaABDrive> other{factory.Make<VexaABDrive>()};
    auto& source = *dynamic_cast<VexaABTuningless*>(other->GetTuningless());
    ASSERT_TRUE(source.Attr("Current Limit Band").SetAsString("Negative Only", TzValueOrigin::Given));
    ASSERT_TRUE(source.Attr("Tuningless Gain").SetAsString("42", TzValueOrigin::Given));
    TzAttributeField* field = source.Attr("Current Limit Band").GetField();
    ASSERT_NE(field, nullptr);
    field->GetComposite()->SetNotGiven(true);
    const std::string own = tuningless.Attr("Current Limit Band").GetAsString();
    ASSERT_NE(own, "Negative Only");
    tuningless.Copy(&source, true);
    EXPECT_EQ(tuningless.Attr("Current Limit Band").GetAsString(), own);
    EXPECT_EQ(tuningless.Attr("Tuningless Gain").GetAsString(), "42");
}

TEST_F(Pages, TheResonancePageStartsWithItsAdaptiveNotchFilterComposite)
{
    EXPECT_EQ(resonant.GetClass(), -830);
    EXPECT_EQ(resonant.Attr("Adative Notch Filter(ANF) Setting").GetAsString(), "1100");
    const std::pair<const char*, const char*> fields[] = {
        {"ANF Function", "Disable"}, {"ANF HPF Cutoff Frequency", "Low"},
        {"ANF Estimation Frequency Initial Value Selection", "High"}, {"ANF Detect Level", "Middle"},
        {"5th Resonant Frequency Suppression Filter Width", "10"}, {"Dwell Time", "500"}};
    for (const auto& [name, text] : fields)
        EXPECT_EQ(resonant.Attr(name).GetAsString(), text) << name;
    EXPECT_EQ(resonant.GetAnfFunctionAttribute(), resonant.Find("ANF Function"));
    EXPECT_EQ(resonant.GetDwellTimeAttribute(), resonant.Find("Dwell Time"));
    EXPECT_EQ(resonant.GetProperties().size(), 1u + 14u) << "the name, and no 4th or 5th filter outside WEXO";
    EXPECT_FALSE(resonant.Attr("Dwell Time").Validate("499"));
}

TEST_F(PagesOnLine, DetectLevelExtraHighWritesTheWholeComposite)
{
    ASSERT_TRUE(Resonant().Attr("ANF Detect Level").SetAsString("Extra High", TzValueOrigin::Given));
    EXPECT_EQ(link.Commands(), Texts{"CHP4223100"});
}

TEST_F(PagesOnLine, TheNotchFilterResetAsksFirstAndTheAnfTestRunIsTheDrivesCommand)
{
    link.drive.AddUntilDone("TAT");
    link.drive.AddUntilDone("ETC");
    VexaABResonantNodeMgr node(&Resonant(), nullptr, nullptr);

    boxes.Answer(platform::MsgAnswer::kNo);
    node.DoCommand(42812);
    EXPECT_EQ(boxes.Texts(), Texts{"Caution! Do you want to Reset the Notch Filter parameters?"});
    EXPECT_TRUE(link.Commands().empty()) << "No sends nothing";

    boxes.Clear();
    boxes.Answer(platform::MsgAnswer::kYes);
    node.DoCommand(42812);
    ASSERT_FALSE(link.Commands().empty());
    EXPECT_EQ(link.Commands().front(), "TAT08");

    link.Clear();
    ASSERT_TRUE(node.OnCmdMsg(42516, nullptr));
    ASSERT_FALSE(link.Commands().empty());
    EXPECT_EQ(link.Commands().front(), "ETC20");

    // The tuningless node offers the same reset; off line both only say so.
    VexaABTuninglessNodeMgr tuninglessNode(&Tuningless(), nullptr, nullptr);
    device.SetOffLine(true);
    link.Clear();
    boxes.Clear();
    tuninglessNode.DoCommand(42812);
    node.OnCmdMsg(42516, nullptr);
    EXPECT_EQ(boxes.Texts(), (Texts{"The drive is off-line.", "The drive is off-line."}));
    EXPECT_TRUE(link.Commands().empty());
}

TEST_F(Pages, ACopyFromABrennDriveConvertsItsGainsAndFilters)
{
    std::unique_ptr<BrennDrive> brenn{factory.Make<BrennDrive>()};
    BrennTuning* source = nullptr;
    for (TzObject* child : brenn->GetChildren())
        if (child->GetClass() == BrennTuning::kClassId)
            source = dynamic_cast<BrennTuning*>(child);
    ASSERT_NE(source, nullptr);
    const std::pair<int, const char*> values[] = {{123, "200"}, {103, "160"}, {104, "10"}, {110, "800"},
                                                  {128, "77"},  {117, "3"},   {3, "0120"}};
    for (const auto& [id, text] : values)
        for (TzAttribute* attribute : source->GetProperties())
            if (attribute->GetAttribute() == id) {
                ASSERT_TRUE(id == 117 ? dynamic_cast<TzIndexSelection*>(attribute)->SetValue(3, TzValueOrigin::Given)
                                      : attribute->SetAsString(text, TzValueOrigin::Given))
                    << id;
            }
    ASSERT_TRUE(tuning.Attr("1st Damping Frequency").SetAsString("12.00", TzValueOrigin::Given));

    tuning.Copy(brenn.get(), true);
    const std::pair<const char*, const char*> gains[] = {
        {"Moving Average Filter", "320"}, {"1st Velocity Regulator I Gain", "100"},
        {"Velocity Regulator D Gain", "52"}, {"1st Damping Frequency", "0.00"}, {"2nd Damping Ratio", "0.000"},
        {"2nd Velocity Regulator P Gain", "77"}, {"Velocity Regulator I Gain Mode", "Position Error Disable"},
        {"Online Tuning (Ft-0.03)", "0100"}};
    for (const auto& [name, text] : gains)
        EXPECT_EQ(tuning.Attr(name).GetAsString(), text) << name;

    resonant.Copy(brenn.get(), true);
    const std::pair<const char*, const char*> filters[] = {
        {"1st Resonant Frequency Suppression Filter", "800"}, {"3rd Resonant Frequency Suppression Filter", "10000"},
        {"2nd Resonant Frequency Suppression Filter Width", "10"}, {"Adative Notch Filter(ANF) Setting", "1110"},
        {"Test Run For ANF Config", "0000"}};
    for (const auto& [name, text] : filters)
        EXPECT_EQ(resonant.Attr(name).GetAsString(), text) << name;
}

TEST_F(Pages, ACopiedValueOutsideTheTargetsRangeIsKeptAndNamedInTheCopysMessage)
{
    std::unique_ptr<BrennDrive> brenn{factory.Make<BrennDrive>()};
    for (TzObject* child : brenn->GetChildren())
        if (child->GetClass() == BrennTuning::kClassId)
            for (TzAttribute* attribute : child->GetProperties())
                if (attribute->GetAttribute() == 101) {
                    // Held by the source as it stands, past the system gain's 500.
                    ASSERT_TRUE(attribute->SetInternalAsString("900"));
                }
    TzValueNotes notes;
    tuning.Copy(brenn.get(), true);
    // What the source holds, not refused in a box of its own: named for the copy's message.
    EXPECT_NE(tuning.Attr("Main Velocity Regulator Gain").GetAsString(), "30");
    EXPECT_EQ(boxes.Texts(), Texts{});
    const Texts past = notes.Lines(TzValueNotes::Kind::PastRange);
    EXPECT_NE(std::find_if(past.begin(), past.end(),
                           [](const std::string& text) { return text.rfind("Main Velocity Regulator Gain: ", 0) == 0; }),
              past.end())
        << ::testing::PrintToString(past);
    notes.Discard();
}

TEST_F(Pages, ACopyFromAVexaNDriveSetsTheVelocityCommandFilter)
{
    std::unique_ptr<VexaNDrive> source{factory.Make<VexaNDrive>()};
    ASSERT_TRUE(tuning.Attr("Velocity Command LPF Bandwidth").SetAsString("250", TzValueOrigin::Given));
    tuning.Copy(source.get(), true);
    EXPECT_EQ(tuning.Attr("Velocity Command LPF Bandwidth").GetAsString(), "1000");
}

TEST_F(PagesOnLine, OffLineAutotuningAsksTheTuninglessPagesModeFirst)
{
    link.drive.AddUntilDone("TAT");
    VexaABTuningNodeMgr node(drive->GetTuning(), nullptr, nullptr);
    struct Case {
        const char* mode;
        bool online;
        int answer;
        Texts boxes;
        bool sent;
    };
    const std::string question = "Caution! Off-Line Autotuning will run even with the Drive Disabled.\nThis will move "
                                 "the motor. Do you want to continue with Off-LineAutotuning?";
    const Case cases[] = {
        {"0000", false, platform::MsgAnswer::kYes, {"The drive is off-line."}, false},
        {"0001", true, platform::MsgAnswer::kYes, {"Caution! Can not run with Tuningless mode!"}, false},
        {"0000", true, platform::MsgAnswer::kNo, {question}, false},
        {"0000", true, platform::MsgAnswer::kYes, {question}, true},
    };
    for (const Case& c : cases) {
        link.drive.SetValue("SET123", c.mode);
        device.SetOffLine(!c.online);
        link.Clear();
        boxes.Clear();
        boxes.Answer(c.answer);
        node.DoCommand(42802);
        EXPECT_EQ(boxes.Texts(), c.boxes) << c.mode;
        const Texts sent = link.Commands();
        EXPECT_EQ(std::find(sent.begin(), sent.end(), "TAT01") != sent.end(), c.sent)
            << c.mode << " " << ::testing::PrintToString(sent);
    }
}

// "Tuning with Programmed Run" is a live row and menu entry on both nodes, like every other
// row; it opens the application's tact-time window and sends nothing itself (without an
// application: nothing at all).
TEST_F(PagesOnLine, TuningWithProgrammedRunIsLiveOnBothNodes)
{
    constexpr unsigned kProgrammedRun = 42833;
    VexaABTuningNodeMgr tuningNode(drive->GetTuning(), nullptr, nullptr);
    VexaABTuninglessNodeMgr tuninglessNode(&Tuningless(), nullptr, nullptr);
    for (TzTuningNodeMgr* node : {static_cast<TzTuningNodeMgr*>(&tuningNode), static_cast<TzTuningNodeMgr*>(&tuninglessNode)}) {
        TzNodeMgr::RowList rows;
        node->BuildCommandRows(rows);
        std::map<unsigned, bool> enabled;
        for (TzGridRow* row : rows)
            if (auto* command = dynamic_cast<TzCommandRow*>(row))
                enabled[command->GetCommand()] = command->IsEnabled();
        for (TzGridRow* row : rows)
            delete row;
        ASSERT_TRUE(enabled.count(kProgrammedRun));
        EXPECT_GT(enabled.size(), 1u);
        EXPECT_TRUE(std::all_of(enabled.begin(), enabled.end(), [&](const auto& entry) { return entry.second; }));

        link.Clear();
        boxes.Clear();
        node->DoCommand(kProgrammedRun);
        EXPECT_TRUE(boxes.Texts().empty());
        EXPECT_TRUE(link.Commands().empty());
    }
    TzCmdUI ui;
    EXPECT_TRUE(tuninglessNode.OnCmdMsg(kProgrammedRun, &ui));
    EXPECT_TRUE(ui.enabled);
}

}  // namespace
}  // namespace vexa_ab_tuningless_test
