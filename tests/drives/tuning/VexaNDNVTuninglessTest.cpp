// The tuningless pages and nodes of the VexaND and VexaNV drives: their tables as edits of
// the VexaN one, lists and commands whatever the firmware, the tuning-mode rule (the fine
// gain on VexaND only), the attach that shows the current interlocks and the nodes' single
// layouts and five rows.

#include "app/shell/TzMorvaneApp.h"
#include "comm/VexaNDComm.h"
#include "comm/VexaNVComm.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNDDevice.h"
#include "drives/models/VexaNDDrive.h"
#include "drives/models/VexaNDStorage.h"
#include "drives/models/VexaNVDevice.h"
#include "drives/models/VexaNVDrive.h"
#include "drives/models/VexaNVStorage.h"
#include "drives/tuning/TzGainTuning.h"
#include "drives/tuning/VexaNDTuningless.h"
#include "drives/tuning/VexaNVTuningless.h"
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

namespace vexa_ndnv_tuningless_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

constexpr const char* kModeName = "Tuning Mode";
constexpr const char* kFeedforward = "Current Command Feedforward";
constexpr const char* kLimitBand = "Current Limit Band";
constexpr const char* kBandwidth = "Current Command LPF Bandwidth (Tuningless)";
constexpr const char* kCurrent = "Main Current Regulator Gains";

// One field with the text it must hold on a newly made page.
struct Start {
    const char* name;
    const char* text;
};

// The drives are declared after the factory because their initializers use it: members are built
// in declaration order and destroyed in reverse, so the factory scope outlives both drives. Each
// test gets its own pair.
struct NetworkTuningless : ::testing::Test {
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    std::unique_ptr<VexaNDDrive> nd{factory.Make<VexaNDDrive>()};
    std::unique_ptr<VexaNVDrive> nv{factory.Make<VexaNVDrive>()};

    // Hides tztest::PageOf inside the fixture, which is why the body names that one in full. Any
    // name other than VexaND yields the VexaNV page.
    TzTuningless& PageOf(const std::string& family)
    {
        if (family == "VexaND")
            return tztest::PageOf<VexaNDTuningless>(*nd);
        return tztest::PageOf<VexaNVTuningless>(*nv);
    }
    VexaNetworkDrive& DriveOf(const std::string& family)
    {
        // Both arms are cast to the common base because a conditional expression doesn't join two
        // different derived types by itself.
        return family == "VexaND" ? static_cast<VexaNetworkDrive&>(*nd) : static_cast<VexaNetworkDrive&>(*nv);
    }
    // The caller owns the node, but the node works on a page of the fixture's drive, so it must be
    // gone before the fixture is.
    std::unique_ptr<TzTuninglessNodeMgr> NodeOf(const std::string& family)
    {
        if (family == "VexaND")
            return std::make_unique<VexaNDTuninglessNodeMgr>(&PageOf(family), nullptr, nullptr);
        return std::make_unique<VexaNVTuninglessNodeMgr>(&PageOf(family), nullptr, nullptr);
    }
};

// Returns the mnemonics in command order. The cast is unchecked, so use it only with pages whose
// commands are DriveCommand objects.
Texts Mnemonics(TzObject& page)
{
    Texts commands;
    for (TzCommand* command : page.GetCommands())
        commands.push_back(static_cast<DriveCommand*>(command)->GetMnemonic());
    return commands;
}

TEST_F(NetworkTuningless, EachTableListsAndCommandsDependOnNoFirmware)
{
    struct Case {
        const char* family;
        int classId;
        std::vector<Start> starts;
        std::size_t properties; // with the name
        const char* lastProperty;
        std::size_t statuses;
        std::vector<const char*> absent;
    };
    // The two tables differ in content as well as length. Outer Loop P Gain and DDC Gain have
    // start values on VexaND and must be missing on VexaNV, and the position smoothing filter
    // starts at 19.4 on the one and 16.1 on the other.
    const Case cases[] = {
        {"VexaND",
         -1220,
         {{"Tuningless Gain", "30"},
          {kBandwidth, "804"},
          {"Position Smoothing Filter", "19.4"},
          {"Velocity Command Smoothing Filter", "193.6"},
          {"Path Tracking Mode Velocity Command/Feedback LPF Bandwidth", "100"},
          {"Path Tracking Mode Velocity Feedforward LPF Bandwidth", "10"},
          {"Outer Loop P Gain", "1014"},
          {"DDC Gain", "28"},
          {"Freezing Velocity Error", "200"},
          {"Freezing Stop Holding Time", "1"},
          {"Tuningless Feedforward Limit Value", "0.00"}},
         40,
         "Tuningless Feedforward Limit Value",
         8,
         {"Inertia Ratio Estimation Sensitivity", kLimitBand, "Path Tracking Mode Velocity LPF Bandwidth",
          "Persistent Oscillation Compensator Enable", "POC Interlocking Setting", "Sliding Surface Slope (G1 Gain)",
          "Interlocking Function Setting", "DDC Q-Value"}},
        {"VexaNV",
         -1466,
         {{"Tuningless Gain", "30"},
          {kBandwidth, "804"},
          {"Position Smoothing Filter", "16.1"},
          {"Velocity Command Smoothing Filter", "16.1"},
          {"Load Inertia Ratio Setting", "5.0"}},
         26,
         "Viscous Friction Compensator",
         6,
         {"Inertia Ratio Estimation Sensitivity", "Tuningless Fine Gain", "Tuningless Feedforward Gain",
          "On-Line Parameter Estimation", "Outer Loop P Gain", "DDC Gain", "DDC Q-Value",
          "Path Tracking Mode Velocity LPF Bandwidth", "Persistent Oscillation Compensator Enable",
          "Position Error Monitoring Method", "Sliding Surface Slope (G1 Gain)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        TzTuningless& page = PageOf(c.family);
        EXPECT_EQ(page.GetClass(), c.classId);
        EXPECT_EQ(page.GetName()->GetAsString(), "Tuningless");
        for (const Start& s : c.starts)
            EXPECT_EQ(page.Attr(s.name).GetAsString(), s.text) << s.name;
        const Texts properties = Names(page.GetProperties());
        // Fatal, because the index and back() below need a filled list. The page's name comes
        // first in it, which puts the tuning mode at index 1.
        ASSERT_EQ(properties.size(), c.properties);
        EXPECT_EQ(properties[1], kModeName);
        EXPECT_EQ(properties.back(), c.lastProperty);
        const Texts status = Names(page.GetStatus());
        EXPECT_EQ(status.size(), c.statuses);
        EXPECT_TRUE(Has(status, "TactTime"));
        // The lists are compared in order too, so TAS01 must stand after TAS03.
        EXPECT_EQ(Mnemonics(page), (Texts{"TAS00", "TAS02", "TAS03", "TAS01", "TAS04"}));
        // Find gives null for a name that the table doesn't hold, so these entries pin down what
        // each family leaves out.
        for (const char* absent : c.absent)
            EXPECT_EQ(page.Find(absent), nullptr) << absent;
        // The smaller inertia range (VexaNV) and the two positioning modes of both.
        TzAttribute& positioning = page.Attr("Smart Tuning Positioning Mode");
        EXPECT_TRUE(positioning.SetAsString("Mode2: Positioning with minimum overshoot", TzValueOrigin::Given));
        EXPECT_FALSE(positioning.SetAsString("Mode3: Path Tracking", TzValueOrigin::Given));
    }
    // Each pair of calls sits on either side of an upper limit, one step of the last digit apart:
    // 120.0, 100 and 655.35 pass, and 120.1, 101 and 655.36 don't.
    EXPECT_TRUE(PageOf("VexaNV").Attr("Load Inertia Ratio Setting").Validate("120.0"));
    EXPECT_FALSE(PageOf("VexaNV").Attr("Load Inertia Ratio Setting").Validate("120.1"));
    EXPECT_TRUE(PageOf("VexaND").Attr("DDC Gain").Validate("100"));
    EXPECT_FALSE(PageOf("VexaND").Attr("DDC Gain").Validate("101"));
    EXPECT_TRUE(PageOf("VexaND").Attr("Tuningless Feedforward Limit Value").Validate("655.35"));
    EXPECT_FALSE(PageOf("VexaND").Attr("Tuningless Feedforward Limit Value").Validate("655.36"));
    EXPECT_NE(PageOf("VexaND").Find("Maximum Tracking Error", drive_param::Id(5, 121)), nullptr);
}

TEST_F(NetworkTuningless, ACopyFromADriveOfAnotherFamilyChangesNoValue)
{
    std::unique_ptr<VexaADrive> vexaa{factory.Make<VexaADrive>()};
    std::unique_ptr<BrennDrive> brenn{factory.Make<BrennDrive>()};
    // The casts give the list one element type, without which two different drive pointers and a
    // null couldn't form an initializer list. The null stands for a copy with no source at all.
    for (const char* family : {"VexaND", "VexaNV"})
        for (TzObject* source : {static_cast<TzObject*>(vexaa.get()), static_cast<TzObject*>(brenn.get()),
                                 static_cast<TzObject*>(nullptr)}) {
            SCOPED_TRACE(family);
            TzTuningless& page = PageOf(family);
            // The entered gain of 20 differs from VexaND's and VexaNV's start value of 30, so a
            // copy that reset the page would show up as well as one that took foreign values.
            ASSERT_TRUE(page.Attr(kModeName).SetAsString("0201", TzValueOrigin::Given));
            ASSERT_TRUE(page.Attr("Tuningless Gain").SetAsString("20", TzValueOrigin::Given));
            page.Copy(source, true);
            EXPECT_EQ(page.Attr(kModeName).GetAsString(), "0201");
            EXPECT_EQ(page.Attr("Tuningless Gain").GetAsString(), "20");
        }
}

// ---- on line ----------------------------------------------------------------------------

// The attach's interlocks and the tuning-mode rule over the page and the Tuning page.
void CheckAttachAndModeRule(TzTuningless& page, TzGainTuning& tuning, SimDriveLink& link, bool limitBand,
                            bool fineGain)
{
    // These fields are checked before any mode is entered, so they show the state the attach left
    // behind. The steps below build on each other and must keep their order.
    for (const char* shown : {kFeedforward, kBandwidth, "1st Current Command LPF Bandwidth Interlocking(Gain Tuning)",
                              "Current Command LPF Bandwidth Interlocking(Tuningless)"}) {
        EXPECT_FALSE(page.Attr(shown).IsHidden()) << shown;
        EXPECT_TRUE(page.Attr(shown).IsReadable()) << shown;
    }
    // VexaNV has this row and VexaND doesn't, so the row is read only for the family that is
    // expected to have it.
    EXPECT_EQ(page.Find(kLimitBand) != nullptr, limitBand);
    if (limitBand) {
        EXPECT_TRUE(page.Attr(kLimitBand).IsReadable());
    }

    // Empties the log so that the command found below was sent by the mode change and not by the
    // attach.
    link.Clear();
    ASSERT_TRUE(page.TuningModeField()->SetAsString("Tuningless + No Inertia Estimation", TzValueOrigin::Given));
    // The two mode changes send texts that differ in the last digit alone: 2 here, and 0 on the
    // way back to Gain Tuning.
    EXPECT_TRUE(Has(link.Commands(), "CHP1230002"));
    // In the mode without inertia estimation the ratio itself stays open for entry while its level
    // is disabled.
    EXPECT_FALSE(page.Attr("Load Inertia Ratio Level").GetEnabled());
    EXPECT_TRUE(page.Attr("Load Inertia Ratio Setting").GetEnabled());
    EXPECT_TRUE(page.Attr("Tuningless Gain").GetEnabled());
    EXPECT_TRUE(page.Attr(kBandwidth).GetEnabled());
    // One entry on the tuningless page also switches fields of the Tuning page: this gain is
    // disabled now and enabled again at the end. The pointer is kept for that second check.
    TzAttribute* velocityGain = tuning.Find("1st Velocity Regulator P Gain");
    ASSERT_NE(velocityGain, nullptr);
    EXPECT_FALSE(velocityGain->GetEnabled());
    // The mode stays as it is here and only the gain moves, from 5 to 6, so the enabling has to
    // follow the gain entry as well as the mode.
    if (fineGain) {
        // The fine gain only while the tuningless gain is at most 5.
        ASSERT_TRUE(page.Attr("Tuningless Gain").SetAsString("5", TzValueOrigin::Given));
        EXPECT_TRUE(page.Attr("Tuningless Fine Gain").GetEnabled());
        ASSERT_TRUE(page.Attr("Tuningless Gain").SetAsString("6", TzValueOrigin::Given));
        EXPECT_FALSE(page.Attr("Tuningless Fine Gain").GetEnabled());
    }

    ASSERT_TRUE(page.TuningModeField()->SetAsString("Gain Tuning", TzValueOrigin::Given));
    EXPECT_TRUE(Has(link.Commands(), "CHP1230000"));
    EXPECT_FALSE(page.Attr("Tuningless Gain").GetEnabled());
    EXPECT_FALSE(page.Attr(kBandwidth).GetEnabled());
    EXPECT_TRUE(velocityGain->GetEnabled());
}

TEST(NetworkTuninglessOnLine, TheAttachShowsTheInterlocksAndTheModeRuleSwitchesBothPages)
{
    {
        SCOPED_TRACE("VexaND");
        NetworkOnLine<VexaNDDrive, VexaNDStorage, VexaNDDevice> on{VexaNDComm::Instance(), "515", 90};
        // The simulated drive answers "0" to each read from here on, so reads that the checks may
        // cause don't go without a reply.
        on.link.drive.AnswerEveryRead("0");
        CheckAttachAndModeRule(PageOf<VexaNDTuningless>(*on.drive), PageOf<TzGainTuning>(*on.drive), on.link, false,
                               true);
    }
    {
        SCOPED_TRACE("VexaNV");
        NetworkOnLine<VexaNVDrive, VexaNVStorage, VexaNVDevice> on{VexaNVComm::Instance(), "307", 256};
        on.link.drive.AnswerEveryRead("0");
        CheckAttachAndModeRule(PageOf<VexaNVTuningless>(*on.drive), PageOf<TzGainTuning>(*on.drive), on.link, true,
                               false);
    }
}

// ---- the nodes --------------------------------------------------------------------------

TEST_F(NetworkTuningless, EachNodeHasOneLayoutAndAllFiveRowsWhateverTheFirmware)
{
    TzMorvaneApp app;
    struct Case {
        const char* family;
        Texts groups;
        Texts root;
        const char* collapsed; // the group that starts collapsed (null: none)
        bool dwellTime;        // the resonance page's, last of "Autosetup Settings"
        std::size_t currentRows;
    };
    const Case cases[] = {
        {"VexaND",
         {"", "Advanced Settings", "Tuningless Feedforward", "Autosetup Settings", kCurrent,
          "Persistent Oscillation Filter"},
         {kModeName, "ANF Function", "Tuningless Gain", "Tuningless Fine Gain", "Load Inertia Ratio Setting"},
         "Tuningless Feedforward", true, 19},
        {"VexaNV",
         {"", "Advanced Settings", "Autosetup Settings", kCurrent},
         {kModeName, "ANF Function", "Tuningless Gain", "Load Inertia Ratio Setting"}, nullptr, false, 13},
    };
    // The expected layout has no firmware column: the same drive object takes three firmware
    // values in turn, and a node made anew for each must give the same result. That makes six runs
    // in all.
    for (const Case& c : cases)
        for (const char* firmware : {"80", "256", "600"}) {
            SCOPED_TRACE(std::string(c.family) + " " + firmware);
            VexaNetworkDrive& drive = DriveOf(c.family);
            ASSERT_TRUE(drive.Attr(drive.Family().firmwareName).SetInternalAsString(firmware));
            std::unique_ptr<TzTuninglessNodeMgr> node = NodeOf(c.family);
            node->SetupNode();
            const auto layout = Layout(*node);
            Texts names;
            for (const auto& [name, rows] : layout)
                names.push_back(name);
            EXPECT_EQ(names, c.groups);
            EXPECT_EQ(layout.front().second, c.root);
            // With collapsed null the && stops before the name is compared, so no null pointer
            // reaches the string comparison and each group of VexaNV is expected to be open.
            for (const auto& group : node->GetProperties()->GetGroups())
                EXPECT_EQ(group->IsCollapsed(), c.collapsed && group->GetName() == c.collapsed) << group->GetName();
            const Texts* autosetup = GroupNamed(layout, "Autosetup Settings");
            ASSERT_NE(autosetup, nullptr);
            // Checks both ways: on VexaND the last row has to be Dwell Time, and on VexaNV it must
            // be another one.
            EXPECT_EQ(autosetup->back() == "Dwell Time", c.dwellTime);
            const Texts* current = GroupNamed(layout, kCurrent);
            ASSERT_NE(current, nullptr);
            EXPECT_EQ(current->size(), c.currentRows);
            Texts statuses;
            for (const auto& group : node->GetStatuses()->GetGroups())
                statuses.push_back(group->GetName());
            EXPECT_EQ(statuses, Texts{"Tuning Info."});
            // Order counts as well as content, so a new row has to be added to this list at its
            // own place.
            EXPECT_EQ(RowTexts(*node), (Texts{"Notch Filter Reset", "Smart Tuning Autosetup",
                                              "Tuning with Programmed Run", "Save Parameters", "View Tooltips"}));
        }
}

// The five types must belong to one family: NetworkOnLine builds a connected drive from the first
// three, PageOf finds the page on that drive, and the node is built over the page.
template <class DriveT, class StorageT, class DeviceT, class PageT, class NodeT>
void CheckNotchReset(DriveComm* comm, const char* model, std::uint32_t firmware, unsigned resetId)
{
    NetworkOnLine<DriveT, StorageT, DeviceT> on{comm, model, firmware};
    on.link.drive.AddUntilDone("TAT");
    // Declared after the connection, so the node is destroyed first, while the page it was given
    // still exists.
    NodeT node(&PageOf<PageT>(*on.drive), nullptr, nullptr);
    // The yes must be in place before DoCommand, as the recorder stands in for the user during
    // that call.
    on.boxes.Answer(platform::MsgAnswer::kYes);
    // Removes what the attach sent, so that front() is the first command of the reset itself.
    on.link.Clear();
    node.DoCommand(resetId);
    ASSERT_FALSE(on.link.Commands().empty());
    EXPECT_EQ(on.link.Commands().front(), "TAT08");
}

// The reset has its own command id in each family, 61607 and 6050, while the command that goes to
// the drive, TAT08, is the same for both.
TEST(NetworkTuninglessNodeOnLine, TheNotchFilterResetOfEachFamilysIdSendsTheCommand)
{
    {
        SCOPED_TRACE("VexaND");
        CheckNotchReset<VexaNDDrive, VexaNDStorage, VexaNDDevice, VexaNDTuningless, VexaNDTuninglessNodeMgr>(
            VexaNDComm::Instance(), "515", 90, 61607);
    }
    {
        SCOPED_TRACE("VexaNV");
        CheckNotchReset<VexaNVDrive, VexaNVStorage, VexaNVDevice, VexaNVTuningless, VexaNVTuninglessNodeMgr>(
            VexaNVComm::Instance(), "307", 256, 6050);
    }
}

}  // namespace
}  // namespace vexa_ndnv_tuningless_test
