// The tuningless pages and nodes of the VexaA, VexaAD, VexaT and VexaNB drives (the
// tuningless engines over each family's record): the VexaA lists, values and layouts by the
// drive's firmware, the tuning-mode rule over both pages of each family's drive, the gated
// copy of the current interlocks, the copies from other families, the firmware rules of an
// attach on line, the VexaT registers, and the node commands that reach the drive.

#include "drives/models/BrennDrive.h"
#include "drives/models/VexaADDevice.h"
#include "drives/models/VexaADDrive.h"
#include "drives/models/VexaADStorage.h"
#include "drives/models/VexaADevice.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaAStorage.h"
#include "drives/models/VexaNBDrive.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaTDrive.h"
#include "drives/tuning/TzGainTuning.h"
#include "drives/tuning/VexaADTuning.h"
#include "drives/tuning/VexaADTuningless.h"
#include "drives/tuning/VexaATuning.h"
#include "drives/tuning/VexaATuningless.h"
#include "drives/tuning/VexaNBTuningless.h"
#include "drives/tuning/VexaTTuningless.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzPropertyGroup.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/drives/models/VexaAnalogOnLine.h"
#include "tests/drives/tuning/TuningTestSupport.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vexa_a_tuningless_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

constexpr const char* kInterlocking = "Current Command LPF Bandwidth Interlocking";
constexpr const char* kGainTuningInterlock = "1st Current Command LPF Bandwidth Interlocking(Gain Tuning)";
constexpr const char* kTuninglessInterlock = "Current Command LPF Bandwidth Interlocking(Tuningless)";
constexpr const char* kFeedforward = "Current Command Feedforward";
constexpr const char* kLimitBand = "Current Limit Band";
constexpr const char* kBandwidth = "Current Command LPF Bandwidth (Tuningless)";

void SetFirmware(TzObject& drive, const char* family, const char* version)
{
    auto* analog = dynamic_cast<VexaADrive*>(&drive);
    ASSERT_NE(analog, nullptr);
    TzAttribute* firmware = analog->Find(std::string(family) + " Current Firmware Version");
    ASSERT_NE(firmware, nullptr);
    ASSERT_TRUE(firmware->SetInternalAsString(version));
}

void SetMode(TzTuningless& page, int mode)
{
    ASSERT_TRUE(dynamic_cast<TzIndexSelection&>(*page.TuningModeField()).SetValue(mode, TzValueOrigin::Given));
}

Texts Mnemonics(TzObject& page)
{
    Texts mnemonics;
    for (TzCommand* command : page.GetCommands())
        if (auto* own = dynamic_cast<DriveCommand*>(command))
            mnemonics.push_back(own->GetMnemonic());
    return mnemonics;
}

struct TuninglessPages : ::testing::Test {
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    std::unique_ptr<VexaADrive> drive{factory.Make<VexaADrive>()};

    // A VexaA page built on a drive of that firmware.
    std::unique_ptr<VexaATuningless> BuiltAt(const char* firmware)
    {
        SetFirmware(*drive, "VexaA", firmware);
        auto page = std::make_unique<VexaATuningless>();
        page->SetParent(drive.get());
        page->Init();
        return page;
    }
};

TEST_F(TuninglessPages, TheVexaAFirmwareChoosesTheListsAndTheStartingValues)
{
    struct Case {
        const char* firmware;
        std::size_t properties; // besides the name
        std::size_t statuses;
        Texts commands;
        const char* gain;
        const char* bandwidth;
    };
    const Case cases[] = {
        {"514", 12, 1, {"TAS01", "TAS04"}, "50", "1146"},
        {"515", 12, 1, {"TAS01", "TAS04"}, "5", "804"},
        {"521", 12, 1, {"TAS01", "TAS04"}, "5", "804"},
        {"522", 51, 6, {"TAS00", "TAS02", "TAS03", "TAS01", "TAS04"}, "5", "804"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firmware);
        std::unique_ptr<VexaATuningless> page = BuiltAt(c.firmware);
        EXPECT_EQ(page->GetClass(), -521);
        ASSERT_EQ(page->GetProperties().size(), c.properties + 1);
        EXPECT_EQ(page->GetProperties()[12]->GetName(), kTuninglessInterlock) << "the last of the twelve";
        EXPECT_EQ(page->GetStatus().size(), c.statuses);
        EXPECT_EQ(Mnemonics(*page), c.commands);
        EXPECT_EQ(page->Attr("Tuningless Gain").GetAsString(), c.gain);
        EXPECT_EQ(page->Attr("Tuningless Gain").GetDefaultValue(), c.gain);
        EXPECT_EQ(page->Attr(kBandwidth).GetAsString(), c.bandwidth);
        // The accessors serve whatever the lists hold.
        ASSERT_NE(page->GetServoOnCommand(), nullptr);
        EXPECT_EQ(page->GetProgrammedRunStartCommand()->GetMnemonic(), "TAS02");
    }
    std::unique_ptr<VexaATuningless> page = BuiltAt("526");
    EXPECT_EQ(page->GetProperties().back()->GetName(), "DDC Q-Value");
    const std::pair<const char*, const char*> values[] = {
        {"Inertia Ratio Estimation Sensitivity", "Low"}, {"Position Smoothing Filter", "3.9"},
        {"Velocity Command Smoothing Filter", "38.6"},   {"Outer Loop P Gain", "202"},
        {"DDC Gain", "10"},                              {"Position Error Monitoring Method", "Filtered"},
        {"Path Tracking Mode Velocity LPF Bandwidth", "37"}, {"Tuning Mode", "0000"}};
    for (const auto& [name, text] : values)
        EXPECT_EQ(page->Attr(name).GetAsString(), text) << name;
}

TEST_F(TuninglessPages, TheVexaANodeLaysOutItsRowsByTheFirmware)
{
    VexaATuningless& page = PageOf<VexaATuningless>(*drive);
    struct Case {
        const char* firmware;
        Texts root;
        bool smartGroups;     // autosetup, path tracking, oscillation groups
        bool feedforward;     // the current group's feedforward and max bandwidth
        bool firstBandwidth;  // the Tuning page's 402 in the current group
        Texts rows;
    };
    const Texts legacyRoot = {"Tuning Mode", "Load Type", "Use Estimated Inertia", "Tuningless Gain",
                              "Load Inertia Ratio Level", "Load Inertia Ratio Setting", "Moving Average Filter"};
    const Texts twoRows = {"Notch Filter Reset", "Save Parameters"};
    const Case cases[] = {
        {"511", legacyRoot, false, false, true, twoRows},
        {"512", legacyRoot, false, false, false, twoRows},
        {"514", legacyRoot, false, false, false, twoRows},
        {"516", legacyRoot, false, true, false, twoRows},
        {"521", {"Tuning Mode", "ANF Function", "Tuningless Gain", "Load Inertia Ratio Setting"}, false, true, false,
         twoRows},
        {"522", {"Tuning Mode", "ANF Function", "Tuningless Gain", "Tuningless Fine Gain", "Load Inertia Ratio Setting"},
         true, true, false, {"Notch Filter Reset", "Tuning with Programmed Run", "Save Parameters", "View Tooltips"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firmware);
        SetFirmware(*drive, "VexaA", c.firmware);
        VexaATuninglessNodeMgr node(&page, nullptr, nullptr);
        node.SetupNode();
        const auto layout = Layout(node);
        EXPECT_EQ(layout.front().second, c.root);
        EXPECT_EQ(GroupNamed(layout, "Autosetup Settings") != nullptr, c.smartGroups);
        EXPECT_EQ(GroupNamed(layout, "Path Tracking Mode Settings") != nullptr, c.smartGroups);
        EXPECT_EQ(GroupNamed(layout, "Persistent Oscillation Filter") != nullptr, c.smartGroups);
        const Texts* current = GroupNamed(layout, "Main Current Regulator Gains");
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(Has(*current, kFeedforward), c.feedforward);
        EXPECT_EQ(Has(*current, "Main Current Regulator Max Bandwidth"), c.feedforward && c.root == legacyRoot);
        EXPECT_EQ(Has(*current, "1st Current Command LPF Bandwidth"), c.firstBandwidth);
        EXPECT_EQ(RowTexts(node), c.rows);
    }
}

TEST_F(TuninglessPages, GainTuningLocksTheTuninglessSettingsAndFreesTheGains)
{
    VexaATuningless& page = PageOf<VexaATuningless>(*drive);
    TzGainTuning& tuning = PageOf<TzGainTuning>(*drive);
    const char* const tuninglessOnes[] = {"Load Type", "Use Estimated Inertia", "Tuningless Gain",
                                          "Tuningless Fine Gain", kTuninglessInterlock, kBandwidth};
    const char* const gains[] = {"System Gain", "1st Velocity Regulator P Gain", "Velocity Command LPF Bandwidth",
                                 "Off-Line Auto Tuning Mode", "4th Current Command LPF Bandwidth",
                                 "1st Current Command LPF Bandwidth"};
    struct Case {
        int mode;
        bool level;   // and the sensitivity
        bool setting;
    };
    for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}, Case{0, false, false}}) {
        SCOPED_TRACE(c.mode);
        SetMode(page, c.mode);
        const bool tuningless = c.mode != 0;
        for (const char* name : tuninglessOnes)
            EXPECT_EQ(page.Attr(name).GetEnabled(), tuningless) << name;
        EXPECT_EQ(page.Attr(kGainTuningInterlock).GetEnabled(), !tuningless);
        EXPECT_EQ(page.Attr("Load Inertia Ratio Level").GetEnabled(), c.level);
        EXPECT_EQ(page.Attr("Inertia Ratio Estimation Sensitivity").GetEnabled(), c.level);
        EXPECT_EQ(page.Attr("Load Inertia Ratio Setting").GetEnabled(), c.setting);
        for (const char* name : gains)
            EXPECT_EQ(tuning.Attr(name).GetEnabled(), !tuningless) << name;
    }

    // Below 276 the drive has no tuning mode: nothing follows it.
    SetFirmware(*drive, "VexaA", "275");
    SetMode(page, 1);
    EXPECT_TRUE(tuning.Attr("System Gain").GetEnabled());
    EXPECT_FALSE(page.Attr("Tuningless Gain").GetEnabled());
}

// Each family's rule reaches its drive's Tuning page, whichever way the drive holds it.
TEST_F(TuninglessPages, EachFamilysModeRuleReachesItsTuningPage)
{
    struct Case {
        const char* family;
        std::function<TzObject*()> make;
        const char* gain;
    };
    const Case cases[] = {
        {"VexaAD", [&] { return static_cast<TzObject*>(factory.Make<VexaADDrive>()); }, "System Gain"},
        {"VexaT", [&] { return static_cast<TzObject*>(factory.Make<VexaTDrive>()); }, "System Gain"},
        {"VexaNB", [&] { return static_cast<TzObject*>(factory.Make<VexaNBDrive>()); }, "Main Velocity Regulator Gain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        std::unique_ptr<TzObject> other{c.make()};
        TzTuningless& page = PageOf<TzTuningless>(*other);
        TzGainTuning& tuning = PageOf<TzGainTuning>(*other);
        SetMode(page, 2);
        EXPECT_FALSE(tuning.Attr(c.gain).GetEnabled());
        EXPECT_TRUE(page.Attr("Load Inertia Ratio Setting").GetEnabled());
        SetMode(page, 0);
        EXPECT_TRUE(tuning.Attr(c.gain).GetEnabled());
        EXPECT_FALSE(page.Attr("Tuningless Gain").GetEnabled());
    }
}

TEST_F(TuninglessPages, EachFamilysPageHasItsOwnTable)
{
    std::unique_ptr<VexaADDrive> ad{factory.Make<VexaADDrive>()};
    std::unique_ptr<VexaTDrive> t{factory.Make<VexaTDrive>()};
    std::unique_ptr<VexaNBDrive> nb{factory.Make<VexaNBDrive>()};
    VexaADTuningless& adPage = PageOf<VexaADTuningless>(*ad);
    VexaTTuningless& tPage = PageOf<VexaTTuningless>(*t);
    VexaNBTuningless& nbPage = PageOf<VexaNBTuningless>(*nb);
    struct Case {
        TzTuningless* page;
        int classId;
        std::size_t properties;
        std::size_t statuses;
        std::size_t commands;
    };
    for (const Case& c : {Case{&adPage, -1221, 26, 8, 5}, Case{&tPage, -656, 9, 1, 0}, Case{&nbPage, -820, 50, 6, 5}}) {
        SCOPED_TRACE(c.classId);
        EXPECT_EQ(c.page->GetClass(), c.classId);
        EXPECT_EQ(c.page->GetProperties().size(), c.properties + 1);
        EXPECT_EQ(c.page->GetStatus().size(), c.statuses);
        EXPECT_EQ(c.page->GetCommands().size(), c.commands);
        EXPECT_EQ(c.page->Attr("Tuningless Gain").GetAsString(), "30");
        EXPECT_EQ(c.page->Attr(kBandwidth).GetAsString(), "804");
    }
    struct Check {
        TzTuningless* page;
        const char* name;
        const char* text;
        bool accepted;
    };
    const Check checks[] = {
        {&adPage, "Load Inertia Ratio Setting", "120.0", true}, {&adPage, "Load Inertia Ratio Setting", "120.1", false},
        {&adPage, "Outer Loop P Gain", "-6000", true},          {&adPage, "DDC Gain", "-6001", false},
        {&tPage, "Load Inertia Ratio Setting", "120.1", false},  {&nbPage, "Load Inertia Ratio Setting", "300.0", true},
        {&nbPage, "Load Inertia Ratio Setting", "300.1", false}, {&nbPage, "DDC Q-Value", "1.001", false},
        {&nbPage, "Sliding Surface Slope (G1 Gain)", "1000", true},
    };
    for (const Check& c : checks)
        EXPECT_EQ(c.page->Attr(c.name).Validate(c.text), c.accepted) << c.page->GetClass() << " " << c.name << " " << c.text;
    EXPECT_FALSE(tPage.Attr("Load Type").SetAsString("Linear", TzValueOrigin::Given)) << "VexaT offers ball screw and belt only";
    EXPECT_EQ(adPage.Find("Inertia Ratio Estimation Sensitivity"), nullptr);
    EXPECT_EQ(adPage.Find(kLimitBand), nullptr);
    EXPECT_EQ(tPage.GetTargetPositionAttribute(), nullptr) << "no smart tuning";
    EXPECT_EQ(tPage.GetServoOnCommand(), nullptr);
    // VexaT: the registers of its parameters.
    const std::pair<const char*, std::uint32_t> registers[] = {
        {"Tuning Mode", 123}, {"Load Inertia Ratio Setting", 126}, {kBandwidth, 429}, {kInterlocking, 430}};
    for (const auto& [name, address] : registers)
        EXPECT_EQ(tPage.Attr(name).GetModbusAddress(), address) << name;
    EXPECT_EQ(nbPage.Attr("Position Error Monitoring Method").GetAsString(), "Filtered");
}

TEST_F(TuninglessPages, TheTargetVelocityDefaultFollowsTheMotorTypeOfEachAnalogDrive)
{
    std::unique_ptr<VexaADDrive> ad{factory.Make<VexaADDrive>()};
    std::unique_ptr<VexaTDrive> t{factory.Make<VexaTDrive>()};
    VexaADrive* drives[] = {drive.get(), ad.get()};
    for (VexaADrive* analog : drives) {
        SCOPED_TRACE(analog->GetClass());
        TzAttribute& velocity = PageOf<TzTuningless>(*analog).Attr("Target Velocity");
        ASSERT_NE(velocity.GetDefaultObject(), nullptr);
        struct Case {
            const char* type;
            const char* text;
        };
        for (const Case& c : {Case{"Linear", "1.000"}, Case{"Rotary", "1000"}}) {
            ASSERT_TRUE(analog->GetMotor()->GetMotorType().SetAsString(c.type, TzValueOrigin::Given));
            EXPECT_EQ(velocity.GetDefaultValue(), c.text) << c.type;
        }
    }
    EXPECT_EQ(PageOf<VexaTTuningless>(*t).Find("Target Velocity"), nullptr) << "no smart tuning on VexaT";
}

TEST_F(TuninglessPages, ACopyFromOlderFirmwareTakesOnlyTheInterlocksItHas)
{
    std::unique_ptr<VexaADrive> newer{factory.Make<VexaADrive>()};
    SetFirmware(*newer, "VexaA", "525");
    SetFirmware(*drive, "VexaA", "512");
    VexaATuningless& source = PageOf<VexaATuningless>(*newer);
    VexaATuningless& target = PageOf<VexaATuningless>(*drive);
    ASSERT_TRUE(source.Attr(kInterlocking).SetAsString("2111", TzValueOrigin::Given));
    ASSERT_TRUE(source.Attr("Tuningless Gain").SetAsString("42", TzValueOrigin::Given));
    ASSERT_TRUE(target.Attr(kInterlocking).SetAsString("0000", TzValueOrigin::Given));
    target.Copy(&source, true);
    const std::pair<const char*, const char*> expected[] = {
        {kGainTuningInterlock, "Disable"}, {kTuninglessInterlock, "Disable"},
        {kFeedforward, "Disable"},          {kLimitBand, "Positive and Negative"},
        {kInterlocking, "0011"},           {"Tuningless Gain", "42"}};
    for (const auto& [name, text] : expected)
        EXPECT_EQ(target.Attr(name).GetAsString(), text) << name;
    EXPECT_TRUE(source.Attr(kLimitBand).IsWritable()) << "the source's gates come back";
    EXPECT_TRUE(target.Attr(kGainTuningInterlock).IsWritable());
    EXPECT_FALSE(target.Attr(kFeedforward).IsWritable());
}

TEST_F(TuninglessPages, TheVexaADPageTakesABrennDrivesDefaultsAndNothingOfAVexaNDrive)
{
    std::unique_ptr<VexaADDrive> ad{factory.Make<VexaADDrive>()};
    VexaADTuningless& page = PageOf<VexaADTuningless>(*ad);
    const auto set = [&] {
        ASSERT_TRUE(page.Attr("Tuningless Gain").SetAsString("80", TzValueOrigin::Given));
        ASSERT_TRUE(page.Attr("Load Inertia Ratio Level").SetAsString("Load Level 4(20)", TzValueOrigin::Given));
        ASSERT_TRUE(page.Attr("Load Inertia Ratio Setting").SetAsString("12.5", TzValueOrigin::Given));
    };
    set();
    std::unique_ptr<VexaNDrive> vexan{factory.Make<VexaNDrive>()};
    page.Copy(vexan.get(), true);
    EXPECT_EQ(page.Attr("Tuningless Gain").GetAsString(), "80");
    EXPECT_EQ(page.Attr("Load Inertia Ratio Setting").GetAsString(), "12.5");

    std::unique_ptr<BrennDrive> brenn{factory.Make<BrennDrive>()};
    page.Copy(brenn.get(), true);
    EXPECT_EQ(page.Attr("Tuningless Gain").GetAsString(), "50");
    EXPECT_EQ(page.Attr("Load Inertia Ratio Level").GetAsString(), "Load Level 2(5)");
    EXPECT_EQ(page.Attr("Load Inertia Ratio Setting").GetAsString(), "5.0");
    EXPECT_TRUE(boxes.Texts().empty()) << ::testing::PrintToString(boxes.Texts());
}

// ---- on line --------------------------------------------------------------------------------

// A VexaA drive on line whose attach finds the firmware of its "VER" answer (2.3 is 515).
struct OnLine : VexaAnalogOnLine<VexaADrive, VexaAStorage, VexaADevice> {
    OnLine()
    {
        link.drive.AnswerEveryRead("0");
        link.drive.SetValue("SET123", "0000");
        link.drive.SetValue("SET422", "1100");
    }
    void AttachAt(const char* firmware)
    {
        link.drive.SetValue("VER", firmware);
        drive->Attach(&device, 1, 0);
        link.Clear();
        boxes.Clear();
    }
    VexaATuningless& Page() { return PageOf<VexaATuningless>(*drive); }
};

TEST_F(OnLine, EachAttachSetsTheInertiaRangeAndTheInterlocksOfItsFirmware)
{
    struct Case {
        const char* firmware;
        const char* refused;
        const char* message;
        bool feedforward;
    };
    const Case cases[] = {
        {"2.2", "60.1", "Value cannot be more than 60", false},
        {"2.3", "300.1", "Value cannot be more than 300", true},
        {"2.2", "60.1", "Value cannot be more than 60", false},
        {"2.3", "300.1", "Value cannot be more than 300", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firmware);
        AttachAt(c.firmware);
        TzAttribute& setting = Page().Attr("Load Inertia Ratio Setting");
        EXPECT_TRUE(setting.Validate("60.0"));
        EXPECT_EQ(setting.Validate("300.0"), c.feedforward) << "a later attach replaces the older range";
        EXPECT_FALSE(setting.Validate(c.refused));
        ASSERT_FALSE(boxes.Texts().empty());
        EXPECT_NE(boxes.Texts().back().find(c.message), std::string::npos) << boxes.Texts().back();
        TzAttribute& feedforward = Page().Attr(kFeedforward);
        EXPECT_EQ(feedforward.IsWritable(), c.feedforward);
        EXPECT_EQ(feedforward.IsHidden(), !c.feedforward);
        EXPECT_FALSE(Page().Attr(kLimitBand).IsWritable()) << "from 525 only";
        EXPECT_TRUE(Page().Attr(kTuninglessInterlock).IsWritable());
        EXPECT_EQ(Page().Attr("Tuningless Gain").GetDefaultValue(), c.feedforward ? "5" : "50");
        EXPECT_TRUE(Page().Attr("Target Position").IsHidden()) << "smart tuning from 522";
    }
}

TEST_F(OnLine, TheNotchFilterResetOfTheTuninglessNodeAsksFirst)
{
    link.drive.AddUntilDone("TAT");
    AttachAt("2.3");
    VexaATuninglessNodeMgr node(&Page(), nullptr, nullptr);
    boxes.Answer(platform::MsgAnswer::kNo);
    node.DoCommand(42542);
    EXPECT_EQ(boxes.Texts(), Texts{"Caution! Do you want to Reset the Notch Filter parameters?"});
    EXPECT_TRUE(link.Commands().empty());
    boxes.Answer(platform::MsgAnswer::kYes);
    node.DoCommand(42542);
    ASSERT_FALSE(link.Commands().empty());
    EXPECT_EQ(link.Commands().front(), "TAT08");
}

TEST_F(OnLine, OffLineAutotuningAsksTheTuningModeFromFirmware276On)
{
    link.drive.AddUntilDone("TAT");
    link.drive.SetValue("SET123", "0001");
    AttachAt("2.3");
    VexaATuningNodeMgr node(drive->GetTuning(), nullptr, nullptr);
    const std::string question = "Caution! Off-Line Autotuning will run even with the Drive Disabled.\nThis will move "
                                 "the motor. Do you want to continue with Off-LineAutotuning?";
    struct Case {
        const char* firmware;
        std::string box;
    };
    for (const Case& c : {Case{"275", question}, Case{"276", "Caution! Can not run with Tuningless mode!"}}) {
        SetFirmware(*drive, "VexaA", c.firmware);
        boxes.Clear();
        link.Clear();
        boxes.Answer(platform::MsgAnswer::kNo);
        node.DoCommand(42532);
        EXPECT_EQ(boxes.Texts(), Texts{c.box}) << c.firmware;
        EXPECT_TRUE(link.Commands().empty() || link.Commands().front() != "TAT01") << c.firmware;
    }
}

using VexaADOnLine = VexaAnalogOnLine<VexaADDrive, VexaADStorage, VexaADDevice>;

TEST_F(VexaADOnLine, OffLineAutotuningAlwaysAsksTheTuningMode)
{
    link.drive.AnswerEveryRead("0");
    link.drive.SetValue("SET123", "0002");
    link.drive.AddUntilDone("TAT");
    Attach();
    VexaADTuningNodeMgr node(&PageOf<VexaADTuning>(*drive), nullptr, nullptr);
    boxes.Clear();
    link.Clear();
    node.DoCommand(61531);
    EXPECT_EQ(boxes.Texts(), Texts{"Caution! Can not run with Tuningless mode!"});
    EXPECT_TRUE(link.Commands().empty() || link.Commands().front() != "TAT01");
}

TEST_F(OnLine, CopyMainGainsToAllGainsWritesTheSecondSetThenTheThirdAndFourth)
{
    for (const auto& [command, value] : {std::pair{"SET102", "215"}, std::pair{"SET103", "125"},
                                         std::pair{"SET107", "50"}, std::pair{"SET402", "500"}})
        link.drive.SetValue(command, value);
    AttachAt("2.3");
    VexaATuningNodeMgr node(drive->GetTuning(), nullptr, nullptr);
    node.DoCommand(42539);
    EXPECT_EQ(link.Commands(), (Texts{"CHP114215", "CHP115125", "CHP11650", "CHP403500", "CHP117215", "CHP118125",
                                      "CHP11950", "CHP404500", "CHP120215", "CHP121125", "CHP12250", "CHP405500"}));
}

}  // namespace
}  // namespace vexa_a_tuningless_test
