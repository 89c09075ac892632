// The tuningless page and node of the VexaN drive: the firmware and the "LINEAR" option in
// its starting values, lists, gates and ranges, the tuning-mode rule over both pages, the
// copies from VexaA and Brenn drives and the node's four layouts.

#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzTuningWindow.h"
#include "comm/VexaNComm.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNDevice.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaNStorage.h"
#include "drives/tuning/TzGainTuning.h"
#include "drives/tuning/VexaNTuningless.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "platform/MessageBox.h"
#include "tests/drives/models/NetworkOnLine.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/drives/tuning/TuningTestSupport.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vexa_n_tuningless_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

constexpr const char* kModeName = "Tuning Mode";
constexpr const char* kFeedforward = "Current Command Feedforward";
constexpr const char* kLimitBand = "Current Limit Band";
constexpr const char* kBandwidth = "Current Command LPF Bandwidth (Tuningless)";

void SetFirmware(VexaNetworkDrive& drive, std::uint32_t version)
{
    ASSERT_TRUE(drive.Attr(drive.Family().firmwareName).SetInternalAsString(std::to_string(version)));
}

struct VexaNTuninglessPage : ::testing::Test {
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    std::unique_ptr<VexaNDrive> drive{factory.Make<VexaNDrive>()};

    std::unique_ptr<VexaNTuningless> BuiltAt(std::uint32_t version)
    {
        SetFirmware(*drive, version);
        auto page = std::make_unique<VexaNTuningless>();
        page->SetParent(drive.get());
        page->Init();
        return page;
    }
};

using OnLineVexaN = NetworkOnLine<VexaNDrive, VexaNStorage, VexaNDevice>;

TEST_F(VexaNTuninglessPage, TheFirmwareAndTheLinearOptionChooseTheStartingValuesAndLists)
{
    TzMorvaneApp app;
    struct Case {
        std::uint32_t firmware;
        bool linear;
        const char* gain;
        const char* bandwidth;
        bool smartTuning; // the 522 properties, results and commands
    };
    const Case cases[] = {{516, false, "50", "1146", false},
                          {517, false, "5", "804", false},
                          {521, false, "5", "804", false},
                          {522, false, "5", "804", true},
                          {600, true, "50", "1146", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.firmware) + (c.linear ? " LINEAR" : ""));
        app.SetLinearMode(c.linear);
        std::unique_ptr<VexaNTuningless> page = BuiltAt(c.firmware);
        EXPECT_EQ(page->GetClass(), -520);
        EXPECT_EQ(page->GetName()->GetAsString(), "Tuningless");
        EXPECT_EQ(page->Attr("Tuningless Gain").GetAsString(), c.gain);
        EXPECT_EQ(page->Attr(kBandwidth).GetAsString(), c.bandwidth);
        const Texts properties = Names(page->GetProperties());
        EXPECT_EQ(properties.size(), c.smartTuning ? 51u : 12u);
        EXPECT_EQ(properties.back(), c.smartTuning ? "DDC Q-Value" : kLimitBand);
        EXPECT_EQ(Has(Names(page->GetStatus()), "TactTime"), c.smartTuning);
        std::vector<std::string> commands;
        for (TzCommand* command : page->GetCommands())
            commands.push_back(static_cast<DriveCommand*>(command)->GetMnemonic());
        EXPECT_EQ(commands, c.smartTuning ? (Texts{"TAS00", "TAS02", "TAS03", "TAS01", "TAS04"})
                                          : (Texts{"TAS01", "TAS04"}));
    }
}

TEST_F(VexaNTuninglessPage, ACopyFromAnOlderVexaAOrABrennDriveSetsTheTuninglessDefaults)
{
    std::unique_ptr<VexaADrive> vexaa{factory.Make<VexaADrive>()};
    std::unique_ptr<BrennDrive> brenn{factory.Make<BrennDrive>()};
    struct Case {
        TzObject* source;
        const char* firmware; // of the VexaA drive
        bool defaults;
    };
    const Case cases[] = {{vexaa.get(), "275", true}, {vexaa.get(), "276", false}, {brenn.get(), nullptr, true},
                          {nullptr, nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firmware ? c.firmware : (c.source ? "Brenn" : "none"));
        if (c.firmware) {
            ASSERT_TRUE(vexaa->Attr("VexaA Current Firmware Version").SetInternalAsString(c.firmware));
        }
        VexaNTuningless& page = PageOf<VexaNTuningless>(*drive);
        ASSERT_TRUE(page.Attr(kModeName).SetAsString("0201", TzValueOrigin::Given));
        ASSERT_TRUE(page.Attr("Tuningless Gain").SetAsString("20", TzValueOrigin::Given));
        ASSERT_TRUE(page.Attr("Load Inertia Ratio Level").SetAsString("Load Level 4(20)", TzValueOrigin::Given));
        ASSERT_TRUE(page.Attr("Load Inertia Ratio Setting").SetAsString("9.0", TzValueOrigin::Given));
        page.Copy(c.source, true);
        EXPECT_EQ(page.Attr(kModeName).GetAsString(), c.defaults ? "0010" : "0201");
        EXPECT_EQ(page.Attr("Tuningless Gain").GetAsString(), c.defaults ? "50" : "20");
        EXPECT_EQ(page.Attr("Load Inertia Ratio Level").GetAsString(),
                  c.defaults ? "Load Level 2(5)" : "Load Level 4(20)");
        EXPECT_EQ(page.Attr("Load Inertia Ratio Setting").GetAsString(), c.defaults ? "5.0" : "9.0");
    }
}

// ---- on line ----------------------------------------------------------------------------

TEST(VexaNTuninglessOnLine, TheTuningModeSwitchesTheSettingsOfBothPages)
{
    OnLineVexaN on{VexaNComm::Instance(), "305", 522};
    on.link.drive.AnswerEveryRead("0");
    VexaNTuningless& page = PageOf<VexaNTuningless>(*on.drive);
    TzGainTuning& tuning = PageOf<TzGainTuning>(*on.drive);
    const auto gainsEnabled = [&](bool on) {
        int wrong = 0;
        for (const char* name : page.Record().tuningGains)
            if (TzAttribute* gain = tuning.Find(name); gain && gain->GetEnabled() != on)
                ++wrong;
        return wrong;
    };
    on.link.Clear();
    ASSERT_TRUE(page.TuningModeField()->SetAsString("Tuningless + No Inertia Estimation", TzValueOrigin::Given));
    EXPECT_TRUE(Has(on.link.Commands(), "CHP1230002"));
    EXPECT_FALSE(page.Attr("Load Inertia Ratio Level").GetEnabled());
    EXPECT_TRUE(page.Attr("Load Inertia Ratio Setting").GetEnabled());
    EXPECT_TRUE(page.Attr("Tuningless Gain").GetEnabled());
    EXPECT_EQ(page.Record().tuningGains.size(), 35u);
    EXPECT_EQ(gainsEnabled(false), 0);
    EXPECT_FALSE(tuning.Attr("1st Current Command LPF Bandwidth").GetEnabled());

    ASSERT_TRUE(page.TuningModeField()->SetAsString("Gain Tuning", TzValueOrigin::Given));
    EXPECT_TRUE(Has(on.link.Commands(), "CHP1230000"));
    EXPECT_FALSE(page.Attr("Load Inertia Ratio Setting").GetEnabled());
    EXPECT_FALSE(page.Attr("Tuningless Gain").GetEnabled());
    EXPECT_EQ(gainsEnabled(true), 0);
    EXPECT_TRUE(tuning.Attr("1st Current Command LPF Bandwidth").GetEnabled());
}

TEST(VexaNTuninglessOnLine, EachAttachGatesTheInterlocksAndSetsTheInertiaRange)
{
    struct Case {
        std::uint32_t firmware;
        bool feedforwardShown;
        bool limitBandShown; // and read
        bool takes601;       // "Load Inertia Ratio Setting" 60.1
    };
    const Case cases[] = {{516, false, false, false}, {517, true, false, true}, {522, true, false, true},
                          {523, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firmware);
        OnLineVexaN on{VexaNComm::Instance(), "305", c.firmware};
        VexaNTuningless& page = PageOf<VexaNTuningless>(*on.drive);
        EXPECT_EQ(page.Attr(kFeedforward).IsHidden(), !c.feedforwardShown);
        EXPECT_EQ(page.Attr(kLimitBand).IsHidden(), !c.limitBandShown);
        EXPECT_EQ(page.Attr(kLimitBand).IsReadable(), c.limitBandShown);
        EXPECT_EQ(page.Attr("Load Inertia Ratio Setting").Validate("60.1"), c.takes601);
        EXPECT_TRUE(page.Attr("Load Inertia Ratio Setting").Validate("60.0"));
    }
}

// ---- the node ---------------------------------------------------------------------------

struct TuninglessNode : VexaNTuninglessPage {
    TzMorvaneApp app;

    std::pair<std::vector<std::pair<std::string, Texts>>, Texts> LayoutAt(std::uint32_t firmware, bool linear,
                                                                          bool eng = false)
    {
        app.SetLinearMode(linear);
        app.SetEngMode(eng);
        SetFirmware(*drive, firmware);
        VexaNTuninglessNodeMgr node(&PageOf<VexaNTuningless>(*drive), nullptr, nullptr);
        node.SetupNode();
        std::vector<std::pair<std::string, Texts>> layout = Layout(node);
        for (const auto& group : node.GetStatuses()->GetGroups())
            layout.emplace_back("status " + group->GetName(), Names(group->GetProperties()));
        return {layout, RowTexts(node)};
    }
};

std::vector<std::string> GroupNames(const std::vector<std::pair<std::string, Texts>>& layout)
{
    std::vector<std::string> names;
    for (const auto& [name, rows] : layout)
        names.push_back(name);
    return names;
}

TEST_F(TuninglessNode, TheFirmwareAndTheLinearOptionChooseOneOfFourLayouts)
{
    constexpr const char* kCurrent = "Main Current Regulator Gains";
    struct Case {
        std::uint32_t firmware;
        bool linear;
        Texts groups;
        Texts rootStart;
        std::size_t currentRows;
        bool firstLpf; // the Tuning page's "1st Current Command LPF Bandwidth"
        bool tuningInfo;
    };
    const Case cases[] = {
        {522, false,
         {"", "Advanced Settings", "Path Tracking Mode Settings", "Autosetup Settings", kCurrent,
          "Persistent Oscillation Filter", "status Tuning Info."},
         {kModeName, "ANF Function", "Tuningless Gain", "Tuningless Fine Gain"}, 19, false, true},
        {517, false, {"", "Advanced Settings", kCurrent}, {kModeName, "ANF Function", "Tuningless Gain"}, 13, false,
         false},
        {515, false, {"", kCurrent}, {kModeName, "Load Type", "Use Estimated Inertia"}, 15, true, false},
        {600, true, {"", kCurrent, "status Tuning Info."}, {kModeName, "Load Type", "Use Estimated Inertia"}, 12,
         false, true},
        {276, false, {"", kCurrent}, {kModeName, "Load Type"}, 11, true, false},
        {277, false, {"", kCurrent}, {kModeName, "Load Type"}, 10, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.firmware) + (c.linear ? " LINEAR" : ""));
        const auto [layout, rows] = LayoutAt(c.firmware, c.linear);
        EXPECT_EQ(GroupNames(layout), c.groups);
        const Texts& root = layout.front().second;
        ASSERT_GE(root.size(), c.rootStart.size());
        EXPECT_EQ(Texts(root.begin(), root.begin() + static_cast<long>(c.rootStart.size())), c.rootStart);
        const Texts* current = GroupNamed(layout, kCurrent);
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->size(), c.currentRows);
        EXPECT_EQ(Has(*current, "1st Current Command LPF Bandwidth"), c.firstLpf);
    }
    // Under "LINEAR" the current group keeps the feedforward and maximum bandwidth of the
    // newer firmware but not the tuningless filter rows.
    const auto [linear, linearRows] = LayoutAt(600, true);
    const Texts* current = GroupNamed(linear, kCurrent);
    ASSERT_NE(current, nullptr);
    EXPECT_TRUE(Has(*current, kFeedforward));
    EXPECT_TRUE(Has(*current, "Main Current Regulator Max Bandwidth"));
    EXPECT_FALSE(Has(*current, kBandwidth));
    EXPECT_FALSE(Has(*current, "Current Command LPF Bandwidth Interlocking(Tuningless)"));
    // Layout A's path tracking group starts collapsed.
    SetFirmware(*drive, 522);
    app.SetLinearMode(false);
    VexaNTuninglessNodeMgr node(&PageOf<VexaNTuningless>(*drive), nullptr, nullptr);
    node.SetupNode();
    for (const auto& group : node.GetProperties()->GetGroups())
        EXPECT_EQ(group->IsCollapsed(), group->GetName() == "Path Tracking Mode Settings") << group->GetName();
}

TEST_F(TuninglessNode, TheRowsFollowTheFirmwareAndTheEngineeringOption)
{
    const Texts newest = {"Notch Filter Reset", "Tuning with Programmed Run", "Save Parameters", "View Tooltips"};
    EXPECT_EQ(LayoutAt(522, false).second, newest);
    EXPECT_EQ(LayoutAt(522, false, true).second,
              (Texts{"Notch Filter Reset", "Smart Tuning Autosetup", "Tuning with Programmed Run", "Save Parameters",
                     "View Tooltips"}));
    EXPECT_EQ(LayoutAt(521, false, true).second, (Texts{"Notch Filter Reset", "Save Parameters"}));
}

// A tact-time window that only tells which kind was asked for.
struct RecordedWindow : TzTuningWindow {
    explicit RecordedWindow(std::vector<TzMorvaneApp::TuningKind>& kinds, TzMorvaneApp::TuningKind kind)
    {
        kinds.push_back(kind);
    }
    QWidget* GetWidget() override { return nullptr; }
    int StartRefresh() override { return 0; }
    void StopTimer() override {}
};

TEST(VexaNTuninglessNodeOnLine, TheProgrammedRunAsksForTheWindowOfTheFreshTuningMode)
{
    TzMorvaneApp app;
    std::vector<TzMorvaneApp::TuningKind> kinds;
    app.SetTuningWindowMaker("VexaN", [&](TzObject*, TzMorvaneApp::TuningKind kind) -> std::unique_ptr<TzTuningWindow> {
        return std::make_unique<RecordedWindow>(kinds, kind);
    });
    OnLineVexaN on{VexaNComm::Instance(), "305", 522};
    VexaNTuninglessNodeMgr node(&PageOf<VexaNTuningless>(*on.drive), nullptr, nullptr);
    on.link.drive.SetValue("SET123", "0001");
    node.OpenTactTimeWindow();
    on.link.drive.SetValue("SET123", "0000");
    node.OpenTactTimeWindow();
    EXPECT_EQ(kinds, (std::vector<TzMorvaneApp::TuningKind>{TzMorvaneApp::TuningKind::TuninglessTactTime,
                                                           TzMorvaneApp::TuningKind::TactTime}));
}

}  // namespace
}  // namespace vexa_n_tuningless_test
