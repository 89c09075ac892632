// The gain tuning pages and nodes of the VexaN, VexaND and VexaNV drives: the identity and
// tables of each family, VexaND's presets and composite-held choices, the mask, the copies
// from VexaA and Brenn drives, the VexaN node's layout by firmware and by the "LINEAR"
// option, and the connected drive's writes.

#include "app/shell/TzMorvaneApp.h"
#include "comm/OstrelComm.h"
#include "comm/QuenComm.h"
#include "comm/VexaNComm.h"
#include "comm/VexaNDComm.h"
#include "comm/VexaNVComm.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/OstrelDevice.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/OstrelStorage.h"
#include "drives/models/QuenDevice.h"
#include "drives/models/QuenDrive.h"
#include "drives/models/QuenStorage.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNDDevice.h"
#include "drives/models/VexaNDDrive.h"
#include "drives/models/VexaNDStorage.h"
#include "drives/models/VexaNDevice.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaNStorage.h"
#include "drives/models/VexaNVDevice.h"
#include "drives/models/VexaNVDrive.h"
#include "drives/models/VexaNVStorage.h"
#include "drives/tuning/BrennTuning.h"
#include "drives/tuning/OstrelTuning.h"
#include "drives/tuning/QuenTuning.h"
#include "drives/tuning/VexaATuning.h"
#include "drives/tuning/VexaNDTuning.h"
#include "drives/tuning/VexaNTuning.h"
#include "drives/tuning/VexaNTuningless.h"
#include "drives/tuning/VexaNVTuning.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzValAttribute.h"
#include "framework/views/TzCommandTarget.h"
#include "tests/drives/models/NetworkOnLine.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/drives/tuning/TuningTestSupport.h"
#include "platform/MessageBox.h"
#include "tests/support/MessageRecorder.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace vexa_n_tuning_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

// Two separate settings: writing the one named by kMask carries some of its characters into the
// one named by kOnlineTuning, which is the value a connected drive gets.
constexpr const char* kOnlineTuning = "Online Tuning (Ft-0.03)";
constexpr const char* kMask = "Online Tuning (Ft-0.03) Masking with 0xF0F0";
// On VexaND this text belongs to two attributes, the composite stored as parameter 104 and the
// choice held inside it. Attr gives the composite; the choice needs a Ref with the id -1.
constexpr const char* kMode = "Velocity Regulator I Gain Mode";
constexpr const char* kThreshold = "Velocity Regulator I Gain Disable Threshold";

// This counts rows and not filters, and matches any row whose name contains the text. A filter's
// frequency, width and depth rows therefore count as three.
int NotchRows(const Texts& rows)
{
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const std::string& row) {
        return row.find("Resonant Frequency Suppression Filter") != std::string::npos;
    }));
}

// The page is found through its base type, so the same tests and templates can serve the VexaN,
// VexaND, VexaNV, Ostrel and Quen drives.
TzGainTuning& TuningOf(TzObject& drive)
{
    return PageOf<TzGainTuning>(drive);
}

// The setting that holds the version has a name of its own in each family, so the name comes from
// the drive's Family. A failed assert leaves only this helper, not the calling test.
void SetNetworkFirmware(VexaNetworkDrive& drive, std::uint32_t version)
{
    ASSERT_TRUE(drive.Attr(drive.Family().firmwareName).SetInternalAsString(std::to_string(version)));
}

// The tests keep the drives they make in local variables, so these are destroyed before the
// factory and the message recorder.
struct NetworkTuning : ::testing::Test {
    MessageRecorder boxes;
    VexaAFactoryScope factory;

    // Any text other than "VexaN" and "VexaND" gives a VexaNV drive. The result is held by the
    // common base type, so tests can loop over the families.
    std::unique_ptr<VexaNetworkDrive> Make(const std::string& family)
    {
        if (family == "VexaN")
            return std::unique_ptr<VexaNetworkDrive>(factory.Make<VexaNDrive>());
        if (family == "VexaND")
            return std::unique_ptr<VexaNetworkDrive>(factory.Make<VexaNDDrive>());
        return std::unique_ptr<VexaNetworkDrive>(factory.Make<VexaNVDrive>());
    }
};

TEST_F(NetworkTuning, EachFamilysPageHasItsIdentityAndFirstRows)
{
    struct Case {
        const char* family;
        int classId;
        unsigned version;
        const char* first;
        const char* firstText;
    };
    const Case cases[] = {
        {"VexaN", -547, 527, "Moving Average Filter", "320"},
        {"VexaND", -1247, 267, "Preset Velocity 1", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        std::unique_ptr<VexaNetworkDrive> drive = Make(c.family);
        TzGainTuning& page = TuningOf(*drive);
        EXPECT_EQ(page.GetClass(), c.classId);
        EXPECT_EQ(page.GetVersion(), c.version);
        EXPECT_EQ(page.GetName()->GetAsString(), "Tuning");
        // Property 0 is the name, so the first setting is at index 1. The size is asserted because
        // the next two lines read that index.
        ASSERT_GT(page.GetProperties().size(), 1u);
        EXPECT_EQ(page.GetProperties()[1]->GetName(), c.first);
        EXPECT_EQ(page.GetProperties()[1]->GetAsString(), c.firstText);
        EXPECT_EQ(page.Attr(kOnlineTuning).GetAsString(), "0701");
        EXPECT_EQ(page.Attr("Off-Line Auto Tuning Velocity").GetAsString(), "700");
        EXPECT_EQ(page.Attr("System Gain").GetAsString(), "50");
        // The getter and the lookup must give the same attribute; the pointers are compared, not
        // the texts.
        EXPECT_EQ(page.GetSystemGainAttribute(), page.Find("System Gain"));
        EXPECT_EQ(page.Attr("Moving Average Filter").GetUnits(), "0.125ms");
        EXPECT_EQ(page.GetCommands().size(), 2u);
    }
}

TEST_F(NetworkTuning, VexaNDListsItsPresetsFirstAndHoldsTwoChoicesInComposites)
{
    std::unique_ptr<VexaNetworkDrive> drive = Make("VexaND");
    TzGainTuning& page = TuningOf(*drive);
    // The presets fill properties 1 to 7, and their parameter ids run on with them: i = 0 is
    // "Preset Velocity 1" with id 209, and i = 6 is "Preset Velocity 7" with id 215.
    for (int i = 0; i < 7; ++i) {
        TzAttribute* preset = page.GetProperties()[1 + i];
        EXPECT_EQ(preset->GetName(), "Preset Velocity " + std::to_string(i + 1));
        EXPECT_EQ(preset->GetAttribute(), 209 + i);
        EXPECT_NE(preset->GetDefaultObject(), nullptr);
        EXPECT_EQ(preset->GetDefaultValue(), "0");
        // The range reaches below zero: -6000 is taken, while 6001 is refused.
        EXPECT_FALSE(preset->Validate("6001"));
        EXPECT_TRUE(preset->Validate("-6000"));
    }
    // The stored parameters are the composites; the choices are their fields.
    EXPECT_EQ(page.Attr(kMode).GetAttribute(), 104);
    EXPECT_EQ(page.Attr(kMode).GetAsString(), "0000");
    EXPECT_EQ(page.Attr("Main Current Regulator Gain").GetAttribute(), 406);
    EXPECT_EQ(page.Attr("Main Current Regulator Gain").GetAsString(), "0001");
    // Composite and choice are two views of one value: "0001" in the composite is "Medium" in the
    // choice.
    EXPECT_EQ(page.Find(tuning::Ref{"Main Current Regulator Gain", -1})->GetAsString(), "Medium");
    // Setting the choice must reach the composite: "Position Error Disable" turns "0000" into
    // "0003".
    ASSERT_TRUE(page.Find(tuning::Ref{kMode, -1})->SetAsString("Position Error Disable", TzValueOrigin::Given));
    EXPECT_EQ(page.Attr(kMode).GetAsString(), "0003");
}

TEST_F(NetworkTuning, TheMovingAverageRangeIsVexaNsFirmwareAtBuildAndAlwaysWideOnVexaND)
{
    struct Case {
        const char* family;
        std::uint32_t firmware;
        bool takes1600;
    };
    // 514 and 515 lie on either side of the change in VexaN's range. VexaND has the wide range
    // even at 90, a version far below both.
    const Case cases[] = {{"VexaN", 514, false}, {"VexaN", 515, true}, {"VexaND", 90, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.family) + " " + std::to_string(c.firmware));
        std::unique_ptr<VexaNetworkDrive> drive = Make(c.family);
        SetNetworkFirmware(*drive, c.firmware);
        std::unique_ptr<TzGainTuning> page;
        if (std::string(c.family) == "VexaN")
            page = std::make_unique<VexaNTuning>();
        else
            page = std::make_unique<VexaNDTuning>();
        // A new page is built because the range is settled at build time, and the drive's own page
        // came with the drive, before the version was set. The version therefore comes first, then
        // the parent, then Init.
        page->SetParent(drive.get());
        page->Init();
        // 1000 is accepted in each case and 1001 is the first value that tells the ranges apart,
        // so the narrow range ends exactly at 1000. 1600 shows how far the wide one reaches at
        // least.
        EXPECT_EQ(page->Attr("Moving Average Filter").Validate("1001"), c.takes1600);
        EXPECT_EQ(page->Attr("Moving Average Filter").Validate("1600"), c.takes1600);
        EXPECT_TRUE(page->Attr("Moving Average Filter").Validate("1000"));
    }
}

TEST_F(NetworkTuning, TheThresholdFollowsTheIGainModeAlsoThroughVexaNDsField)
{
    for (const char* family : {"VexaN", "VexaND"}) {
        SCOPED_TRACE(family);
        std::unique_ptr<VexaNetworkDrive> drive = Make(family);
        TzGainTuning& page = TuningOf(*drive);
        // On VexaND the text alone would give the composite, which takes no choice texts, so the
        // choice is asked for by its id -1. On VexaN the mode is a plain parameter and any id will
        // do.
        TzAttribute& mode = *page.Find(tuning::Ref{kMode, std::string(family) == "VexaND" ? -1 : tuning::kAnyId});
        auto& threshold = static_cast<TzValAttribute&>(page.Attr(kThreshold));
        // Modes that show the threshold alternate with modes that hide it, so each later step must
        // change the state left by the one before. The unit follows the mode too: a current
        // command makes it a percentage of the motor's rated current.
        ASSERT_TRUE(mode.SetAsString("Current Command Disable", TzValueOrigin::Given));
        EXPECT_FALSE(threshold.IsHidden());
        EXPECT_EQ(threshold.GetUnits(), "% motor rated current");
        ASSERT_TRUE(mode.SetAsString("Always On", TzValueOrigin::Given));
        EXPECT_TRUE(threshold.IsHidden());
        ASSERT_TRUE(mode.SetAsString("Velocity Command Disable", TzValueOrigin::Given));
        EXPECT_FALSE(threshold.IsHidden());
        ASSERT_TRUE(mode.SetAsString("Automatic Disable", TzValueOrigin::Given));
        EXPECT_TRUE(threshold.IsHidden());
    }
}

TEST_F(NetworkTuning, TheMaskCarriesItsFirstAndThirdCharacters)
{
    for (const char* family : {"VexaN", "VexaND"}) {
        std::unique_ptr<VexaNetworkDrive> drive = Make(family);
        TzGainTuning& page = TuningOf(*drive);
        ASSERT_TRUE(page.Attr(kOnlineTuning).SetAsString("0700", TzValueOrigin::Given));
        // The mask's first and third characters replace those of the setting, and the second and
        // fourth are kept: "0700" with "1234" takes 1 and 3, keeps 7 and 0, and gives "1730".
        ASSERT_TRUE(page.Attr(kMask).SetAsString("1234", TzValueOrigin::Given));
        EXPECT_EQ(page.Attr(kOnlineTuning).GetAsString(), "1730") << family;
    }
}

// ---- copies ---------------------------------------------------------------------------

TEST_F(NetworkTuning, ABrennDriveGivesItsGainsAsTheyAreAndVexaNDKeepsItsComposites)
{
    std::unique_ptr<BrennDrive> brenn{factory.Make<BrennDrive>()};
    BrennTuning& source = PageOf<BrennTuning>(*brenn);
    const std::pair<int, const char*> values[] = {{103, "26"}, {104, "10"}, {101, "120"},
                                                  {3, "0120"},  {117, "Velocity Command Disable"},  {121, "Low"}};
    for (const auto& [id, text] : values)
        SetById(source, id, text);
    // Parameter 123 has two meanings by firmware: the filter is named.
    ASSERT_TRUE(source.Attr("Moving Average Filter").SetAsString("10", TzValueOrigin::Given));
    for (const char* family : {"VexaN", "VexaND"}) {
        SCOPED_TRACE(family);
        std::unique_ptr<VexaNetworkDrive> drive = Make(family);
        TzGainTuning& page = TuningOf(*drive);
        // A value other than zero is put in first, so that the "0.00" expected below can only come
        // from the copy.
        ASSERT_TRUE(page.Attr("1st Damping Frequency").SetAsString("12.00", TzValueOrigin::Given));
        page.Copy(brenn.get(), true);
        // Unlike the gains, the filter is converted: Brenn's 10 arrives as 16, which in this
        // page's unit of 0.125ms is 2ms. The online tuning setting is not taken over whole either:
        // "0120" arrives as "0100", without its third character.
        const std::pair<const char*, const char*> expected[] = {{"Moving Average Filter", "16"},
                                                                {"1st Damping Frequency", "0.00"},
                                                                {"1st Velocity Regulator I Gain", "26"},
                                                                {"Velocity Regulator D Gain", "10"},
                                                                {"System Gain", "120"},
                                                                {kOnlineTuning, "0100"}};
        for (const auto& [name, text] : expected)
            EXPECT_EQ(page.Attr(name).GetAsString(), text) << name;
        // True for VexaND only, although both drives are network drives. VexaN takes over Brenn's
        // two choices, while VexaND's composites keep the values they started with, "0000" and
        // "0001".
        const bool network = std::string(family) == "VexaND";
        EXPECT_EQ(page.Attr(kMode).GetAsString(), network ? "0000" : "Velocity Command Disable");
        EXPECT_EQ(page.Attr("Main Current Regulator Gain").GetAsString(), network ? "0001" : "Low");
    }
}

TEST_F(NetworkTuning, AVexaADriveGivesItsGainsAndFilterButNotTheMaxBandwidth)
{
    std::unique_ptr<VexaADrive> vexaa{factory.Make<VexaADrive>()};
    TzGainTuning& source = PageOf<TzGainTuning>(*vexaa);
    // Five values are set on the source and three of them must arrive. The max bandwidth of 40 and
    // the hold time of 9 are set only to show that they stay behind, with the target still at 0
    // for both.
    const std::pair<const char*, const char*> values[] = {
        {"System Gain", "80"}, {"Velocity Command LPF Bandwidth", "1500"}, {"Main Current Regulator Max Bandwidth", "40"},
        {"4th Velocity Regulator P Gain", "77"}, {"In Position Hold Time", "9"}};
    for (const auto& [name, text] : values)
        ASSERT_TRUE(source.Attr(name).SetAsString(text, TzValueOrigin::Given)) << name;
    std::unique_ptr<VexaNetworkDrive> drive = Make("VexaN");
    TzGainTuning& page = TuningOf(*drive);
    page.Copy(vexaa.get(), true);
    EXPECT_EQ(page.Attr("System Gain").GetAsString(), "80");
    EXPECT_EQ(page.Attr("Velocity Command LPF Bandwidth").GetAsString(), "1500");
    EXPECT_EQ(page.Attr("4th Velocity Regulator P Gain").GetAsString(), "77");
    EXPECT_EQ(page.Attr("Main Current Regulator Max Bandwidth").GetAsString(), "0");
    EXPECT_EQ(page.Attr("In Position Hold Time").GetAsString(), "0");
    // Any other source changes nothing.
    std::unique_ptr<VexaNetworkDrive> other = Make("VexaNV");
    page.Copy(other.get(), true);
    EXPECT_EQ(page.Attr("System Gain").GetAsString(), "80");
}

TEST_F(NetworkTuning, TheDriveCopyHandsAVexaAOrBrennDriveToItsPagesButABrennOneNotToTheTuningless)
{
    std::unique_ptr<VexaADrive> vexaa{factory.Make<VexaADrive>()};
    ASSERT_TRUE(vexaa->Attr("VexaA Current Firmware Version").SetInternalAsString("275"));
    ASSERT_TRUE(PageOf<TzGainTuning>(*vexaa).Attr("System Gain").SetAsString("80", TzValueOrigin::Given));
    std::unique_ptr<BrennDrive> brenn{factory.Make<BrennDrive>()};
    SetById(PageOf<BrennTuning>(*brenn), 101, "120");
    struct Case {
        TzObject* source;
        const char* systemGain;
        const char* tuningMode; // the tuningless page's composite after the copy
    };
    // The tuningless page tells the two sources apart. VexaA's copy changes its composite from
    // "0201" to "0010", while Brenn's leaves "0201" standing. The system gain arrives from both.
    const Case cases[] = {{vexaa.get(), "80", "0010"}, {brenn.get(), "120", "0201"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source->GetClass());
        // A new drive for each source, so the gain and the composite left by the first copy cannot
        // influence the second.
        std::unique_ptr<VexaNetworkDrive> drive = Make("VexaN");
        VexaNTuningless& tuningless = PageOf<VexaNTuningless>(*drive);
        // The composite is set to a text that VexaA's copy does not produce, so a page that was
        // left alone can be told from one that was copied to.
        ASSERT_TRUE(tuningless.Attr("Tuning Mode").SetAsString("0201", TzValueOrigin::Given));
        // Here the copy starts at the drive, which passes the source on to its pages; the tests
        // above call Copy on the page itself.
        drive->Copy(c.source, true);
        EXPECT_EQ(TuningOf(*drive).Attr("System Gain").GetAsString(), c.systemGain);
        EXPECT_EQ(tuningless.Attr("Tuning Mode").GetAsString(), c.tuningMode);
    }
}

// ---- the nodes --------------------------------------------------------------------------

TEST_F(NetworkTuning, TheVexaNNodeLaysOutItsGainsByFirmwareAndTheLinearOption)
{
    // The application object carries the "LINEAR" option, so it has to exist before a node is laid
    // out.
    TzMorvaneApp app;
    std::unique_ptr<VexaNetworkDrive> drive = Make("VexaN");
    // The option and the firmware are set before a new node is made and set up, as both decide its
    // layout. The drive and its page are shared by all the calls, so only the node is rebuilt.
    const auto layoutAt = [&](std::uint32_t firmware, bool linear) {
        app.SetLinearMode(linear);
        SetNetworkFirmware(*drive, firmware);
        VexaNTuningNodeMgr node(&TuningOf(*drive), nullptr, nullptr);
        node.SetupNode();
        // The pair holds values of its own, so the layout and row texts stay usable after the node
        // is destroyed at the end of the call.
        return std::pair{Layout(node), RowTexts(node)};
    };
    // False means either that the group is absent or that it lacks the row. Where the difference
    // matters, the group is looked up on its own with GroupNamed.
    const auto in = [](const auto& layout, const char* group, const char* row) {
        const Texts* rows = GroupNamed(layout, group);
        return rows && Has(*rows, row);
    };
    constexpr const char* kMaxBandwidth = "Main Current Regulator Max Bandwidth";
    constexpr const char* kLpf = "Velocity Command LPF Bandwidth";
    struct Case {
        std::uint32_t firmware;
        bool extension;      // the max bandwidth in "Extenstion"
        bool currentMax;     // ...in "Main Current Regulator Gains"
        bool lpfAdditional;  // the LPF in the additional gains
        bool lpfMain;        // ...in the main velocity gains
    };
    // The versions follow rows that move between groups. The low-pass filter is absent at 511,
    // among the main velocity gains at 513 and among the additional gains from 514. The max
    // bandwidth has a group of its own at 515, is gone at 516 and 517, and is back among the
    // current gains at 518.
    const Case cases[] = {
        {511, false, false, false, false}, {513, false, false, false, true}, {514, false, false, true, false},
        {515, true, false, true, false},   {516, false, false, true, false}, {517, false, false, true, false},
        {518, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firmware);
        const auto [layout, rows] = layoutAt(c.firmware, false);
        EXPECT_EQ(in(layout, "Extenstion", kMaxBandwidth), c.extension);
        // The whole group must be gone when the max bandwidth is not in it; an empty group left
        // behind would fail here.
        EXPECT_EQ(GroupNamed(layout, "Extenstion") != nullptr, c.extension);
        EXPECT_EQ(in(layout, "Main Current Regulator Gains", kMaxBandwidth), c.currentMax);
        EXPECT_EQ(in(layout, "Main Velocity Regulator Additional Gains", kLpf), c.lpfAdditional);
        EXPECT_EQ(in(layout, "Main Velocity Regulator Gains", kLpf), c.lpfMain);
        // The D gain leaves the main velocity group at 514, the same version at which the low-pass
        // filter moves to the additional gains: 513 still has the row and 514 does not.
        EXPECT_EQ(in(layout, "Main Velocity Regulator Gains", "Velocity Regulator D Gain"), c.firmware < 514);
        EXPECT_EQ(Has(rows, "Tuning with Programmed Run"), false);
    }
    const auto [at514, rows514] = layoutAt(514, false);
    EXPECT_NE(GroupNamed(at514, "Main Velocity Regulator Additional Gains"), nullptr);
    EXPECT_EQ(GroupNamed(at514, "Vibration Suppression"), nullptr);
    // The system gain closes the first group at 514.
    EXPECT_EQ(at514.front().second.back(), "System Gain");
    // The damping filters' group belongs to older firmware: it is there at 275 and gone at 514.
    const auto [at275, rows275] = layoutAt(275, false);
    EXPECT_NE(GroupNamed(at275, "Vibration Suppression"), nullptr);
    const auto [at522, rows522] = layoutAt(522, false);
    // Asserted because the next check dereferences the group.
    ASSERT_NE(GroupNamed(at522, "Main Current Regulator Gains"), nullptr);
    // Fifteen notch rows stand among the current gains here, against nine in the VexaND and VexaNV
    // nodes.
    EXPECT_EQ(NotchRows(*GroupNamed(at522, "Main Current Regulator Gains")), 15) << "every edition's";
    // The programmed run is offered at 522, while none of the versions from 511 to 518 in the
    // table has it.
    EXPECT_TRUE(Has(rows522, "Tuning with Programmed Run"));
    EXPECT_EQ(rows522.front(), "Start Off-Line Autotuning");
    EXPECT_EQ(rows522.back(), "Save Parameters");

    // "LINEAR": the older layout of the velocity gains at any firmware, the damping
    // filters, no tuning mode or inertia ratio, no LPF and no max bandwidth.
    const auto [linear, linearRows] = layoutAt(600, true);
    EXPECT_FALSE(Has(linear.front().second, "Inertia Ratio"));
    EXPECT_FALSE(Has(linear.front().second, "Tuning Mode"));
    EXPECT_NE(GroupNamed(linear, "Vibration Suppression"), nullptr);
    EXPECT_EQ(GroupNamed(linear, "Main Velocity Regulator Additional Gains"), nullptr);
    EXPECT_EQ(GroupNamed(linear, "Extenstion"), nullptr);
    EXPECT_TRUE(in(linear, "Main Velocity Regulator Gains", "Velocity Regulator D Gain"));
    EXPECT_TRUE(in(linear, "Main Velocity Regulator Gains", "Velocity Error Filter Bandwidth"));
    // The two rows change groups with the firmware, so each group is searched; looking only where
    // they used to be could miss them elsewhere.
    for (const auto& [group, names] : linear) {
        EXPECT_FALSE(Has(names, kLpf)) << group;
        EXPECT_FALSE(Has(names, kMaxBandwidth)) << group;
    }
}

TEST_F(NetworkTuning, TheVexaNDAndVexaNVNodesHaveOneLayoutWhateverTheFirmware)
{
    TzMorvaneApp app;
    // The option is switched on and the firmware set to a low 90, the two things that change
    // VexaN's layout. Neither may have an effect on these nodes.
    app.SetLinearMode(true);
    for (const char* family : {"VexaND", "VexaNV"}) {
        SCOPED_TRACE(family);
        std::unique_ptr<VexaNetworkDrive> drive = Make(family);
        SetNetworkFirmware(*drive, 90);
        std::unique_ptr<TzNodeMgr> node;
        if (std::string(family) == "VexaND")
            node = std::make_unique<VexaNDTuningNodeMgr>(&TuningOf(*drive), nullptr, nullptr);
        else
            node = std::make_unique<VexaNVTuningNodeMgr>(&TuningOf(*drive), nullptr, nullptr);
        node->SetupNode();
        const auto layout = Layout(*node);
        const Texts mainVelocity = {"1st Velocity Regulator P Gain", "1st Velocity Regulator I Gain", kMode, kThreshold,
                                    "Velocity Regulator Kff Gain"};
        ASSERT_NE(GroupNamed(layout, "Main Velocity Regulator Gains"), nullptr);
        // The lists are compared whole, so the order counts, and a D gain or low-pass filter row
        // among these five would fail the test.
        EXPECT_EQ(*GroupNamed(layout, "Main Velocity Regulator Gains"), mainVelocity);
        ASSERT_NE(GroupNamed(layout, "Main Velocity Regulator Additional Gains"), nullptr);
        EXPECT_EQ(GroupNamed(layout, "Main Velocity Regulator Additional Gains")->size(), 3u);
        // VexaN's node shows this group as soon as the "LINEAR" option is on, so its absence here
        // proves that the option is not followed.
        EXPECT_EQ(GroupNamed(layout, "Vibration Suppression"), nullptr);
        EXPECT_EQ(GroupNamed(layout, "Extenstion"), nullptr);
        const Texts* current = GroupNamed(layout, "Main Current Regulator Gains");
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->front(), "Main Current Regulator Gain");
        EXPECT_TRUE(Has(*current, "Main Current Regulator Max Bandwidth"));
        EXPECT_EQ(NotchRows(*current), 9);
        const Texts rows = RowTexts(*node);
        EXPECT_TRUE(Has(rows, "Tuning with Programmed Run"));
        // The exact count also catches a command row that was added or dropped without changing
        // the one checked above.
        EXPECT_EQ(rows.size(), 7u);
    }
}

TEST_F(NetworkTuning, VexaNDsNodeShowsTheChoicesOfItsComposites)
{
    std::unique_ptr<VexaNetworkDrive> drive = Make("VexaND");
    TzGainTuning& page = TuningOf(*drive);
    VexaNDTuningNodeMgr node(&page, nullptr, nullptr);
    node.SetupNode();
    for (TzAttribute* row : node.GetProperties()->GetGroups()[0]->GetProperties())
        if (row->GetName() == kMode) {
            // The composite and the choice inside it answer to the same text, so a comparison of
            // names could not tell which one the row shows. The pointers can.
            EXPECT_EQ(row, page.Find(tuning::Ref{kMode, -1}));
        }
}

// ---- on line --------------------------------------------------------------------------------

TEST(VexaNDTuningOnLine, TheIGainModesFieldWritesItsComposite)
{
    NetworkOnLine<VexaNDDrive, VexaNDStorage, VexaNDDevice> on{VexaNDComm::Instance(), "515", 90};
    TzGainTuning& page = TuningOf(*on.drive);
    ASSERT_TRUE(page.Find(tuning::Ref{kMode, -1})->SetAsString("Current Command Disable", TzValueOrigin::Given));
    // The whole composite is written, not just the choice: CHP, then the parameter id 104, then
    // all four characters "0001", where the last stands for "Current Command Disable".
    EXPECT_TRUE(Has(on.link.Commands(), "CHP1040001"));
    // The threshold follows a choice made on a connected drive as well, so its unit has changed
    // along with the write.
    EXPECT_EQ(static_cast<TzValAttribute&>(page.Attr(kThreshold)).GetUnits(), "% motor rated current");
}

TEST(VexaNTuningOnLine, AnEnabledDriveKeepsItsTuningSetting)
{
    NetworkOnLine<VexaNDrive, VexaNStorage, VexaNDevice> on{VexaNComm::Instance(), "305", 522};
    TzGainTuning& page = TuningOf(*on.drive);
    // The starting value is set before the drive reports that it is enabled, as the point of the
    // test is that an enabled drive's setting no longer changes.
    ASSERT_TRUE(page.Attr(kOnlineTuning).SetAsString("0700", TzValueOrigin::Given));
    // With this status the drive counts as enabled. The status set further down differs in a
    // single character and makes it disabled again.
    on.link.drive.SetValue("STE", " P00100READY0");
    // Forgets the commands recorded so far, so that a write of the "0700" above is not taken for
    // one caused by the mask.
    on.link.Clear();
    // The mask itself is still accepted while the drive is enabled; only carrying it into the
    // online tuning setting is held back.
    ASSERT_TRUE(page.Attr(kMask).SetAsString("1234", TzValueOrigin::Given));
    EXPECT_EQ(page.Attr(kOnlineTuning).GetAsString(), "0700");
    // rfind with position 0 returns 0 only if the command begins with the text. No write of
    // parameter 3 may appear, whatever value it carries.
    for (const std::string& command : on.link.Commands())
        EXPECT_NE(command.rfind("CHP003", 0), 0u) << command;
    on.link.drive.SetValue("STE", " P00000READY0");
    // The mask was last given "1234", so it passes through "0000" to make the next "1234" a real
    // change. On the way "0700" stays "0700", as its first and third characters are already 0.
    ASSERT_TRUE(page.Attr(kMask).SetAsString("0000", TzValueOrigin::Given));
    ASSERT_TRUE(page.Attr(kMask).SetAsString("1234", TzValueOrigin::Given));
    EXPECT_EQ(page.Attr(kOnlineTuning).GetAsString(), "1730");
    // CHP, the parameter id as 003, and the merged "1730": once the drive is disabled, the same
    // mask goes through to it.
    EXPECT_TRUE(Has(on.link.Commands(), "CHP0031730"));
}

TEST(VexaNTuningOnLine, TheNodeGreysTheDriveCommandsAndCopiesFromTheMenu)
{
    NetworkOnLine<VexaNDrive, VexaNStorage, VexaNDevice> on{VexaNComm::Instance(), "305", 522};
    TzGainTuning& page = TuningOf(*on.drive);
    VexaNTuningNodeMgr node(&page, nullptr, nullptr);
    ExpectDriveCommandsGreyed(node);
    ASSERT_TRUE(page.Attr("1st Velocity Regulator P Gain").SetAsString("300", TzValueOrigin::Given));
    // Drops the write of the gain itself, so the commands found below come from the two copies.
    on.link.Clear();
    // The copy to the 2nd set answers both of its ids.
    node.DoCommand(42553);
    // The 300 of the 1st P gain is written to parameter 114, which gives CHP114300. The other id
    // writes the same value to parameter 120.
    EXPECT_TRUE(Has(on.link.Commands(), "CHP114300"));
    // This id goes in through the route menu commands take, and the result must be true to report
    // it as handled.
    EXPECT_TRUE(node.OnCmdMsg(42559, nullptr));
    EXPECT_TRUE(Has(on.link.Commands(), "CHP120300"));
}

// The off-line autotuning of a connected drive: refused in either tuningless mode (read
// afresh from the drive), else asked; off line refused with its message.
template <class DriveT, class StorageT, class DeviceT, class NodeT>
void CheckOffLineAutotuning(DriveComm* comm, const char* model, std::uint32_t firmware, unsigned startId)
{
    NetworkOnLine<DriveT, StorageT, DeviceT> on{comm, model, firmware};
    // Off-line autotuning is started with TAT, so the drive's answers to that mnemonic must be
    // ready before the command is run.
    on.link.drive.AddUntilDone("TAT");
    NodeT node(&TuningOf(*on.drive), nullptr, nullptr);
    const std::string question = "Caution! Off-Line Autotuning will run even with the Drive Disabled.\nThis will move "
                                 "the motor. Do you want to continue with Off-LineAutotuning?";
    struct Case {
        const char* tuningMode;
        int answer;
        Texts boxes;
        bool sent;
    };
    // In both tuningless modes a Yes is waiting, and still nothing may start: the mode refuses
    // before the question comes up. In mode "0000" the user decides, and only Yes sends TAT01.
    const Case cases[] = {
        {"0001", platform::MsgAnswer::kYes, {"Caution! Can not run with Tuningless mode!"}, false},
        {"0002", platform::MsgAnswer::kYes, {"Caution! Can not run with Tuningless mode!"}, false},
        {"0000", platform::MsgAnswer::kNo, {question}, false},
        {"0000", platform::MsgAnswer::kYes, {question}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tuningMode) + (c.answer == platform::MsgAnswer::kYes ? " yes" : " no"));
        // The mode is changed in the drive and not on the page, so the node can learn of it only
        // by asking the drive.
        on.link.drive.SetValue("SET123", c.tuningMode);
        on.link.Clear();
        // The messages are compared as a whole list, so those of the case before have to go first.
        // The answer is given afterwards and before the command that may ask for it.
        on.boxes.Clear();
        on.boxes.Answer(c.answer);
        node.DoCommand(startId);
        EXPECT_EQ(on.boxes.Texts(), c.boxes);
        EXPECT_EQ(Has(on.link.Commands(), "TAT01"), c.sent);
        EXPECT_TRUE(Has(on.link.Commands(), "SET123")) << "the mode is read afresh";
    }
    // The refusal must come before any traffic: with the device off line not even the tuningless
    // mode is read, so the list of commands stays empty.
    on.device.SetOffLine(true);
    on.link.Clear();
    on.boxes.Clear();
    node.DoCommand(startId);
    EXPECT_EQ(on.boxes.Texts(), Texts{"The drive is off-line."});
    EXPECT_TRUE(on.link.Commands().empty());
}

TEST(NetworkOffLineAutotuning, AsksTheTuninglessModeThenTheUser)
{
    {
        SCOPED_TRACE("VexaN");
        // Command ids belong to a family and cannot be swapped: 42553 starts the autotuning in
        // Ostrel's node, while in VexaN's it copies gains to another set.
        CheckOffLineAutotuning<VexaNDrive, VexaNStorage, VexaNDevice, VexaNTuningNodeMgr>(VexaNComm::Instance(), "305",
                                                                                         522, 42552);
    }
    {
        SCOPED_TRACE("Ostrel");
        CheckOffLineAutotuning<OstrelDrive, OstrelStorage, OstrelDevice, OstrelTuningNodeMgr>(OstrelComm::Instance(),
                                                                                             "600", 256, 42553);
    }
}

// The test mode's autotuning test runs on a window timer, which wants a Qt application.
struct QtApplication {
    // QCoreApplication keeps a reference to argc and uses argv for as long as it lives. All three
    // members are therefore declared before qt, which makes them exist before it and outlive it.
    int argc = 1;
    // A writable array, because argv wants a plain char pointer and a string literal is const.
    // Five places hold the four letters and the closing zero.
    char name[5] = "test";
    char* argv[1] = {name};
    QCoreApplication qt{argc, argv};
};

template <class DriveT, class StorageT, class DeviceT, class NodeT>
void CheckAutotuningTest(DriveComm* comm, const char* model, std::uint32_t firmware, unsigned testId)
{
    NetworkOnLine<DriveT, StorageT, DeviceT> on{comm, model, firmware};
    on.link.drive.AddUntilDone("TAT");
    NodeT node(&TuningOf(*on.drive), nullptr, nullptr);
    // Cleared so that the TAT01 looked for next can only come from the command.
    on.link.Clear();
    node.DoCommand(testId);
    EXPECT_TRUE(node.IsTestRunning());
    // The first run is sent by the command itself, without waiting for a tick of the timer.
    EXPECT_TRUE(Has(on.link.Commands(), "TAT01")) << "at once";
    // While the test runs, the node offers nothing but the row that ends it.
    EXPECT_EQ(RowTexts(node), Texts{"Start/End Autotuning Test"});
    on.link.Clear();
    // The tick is called directly, so the check does not depend on the timer or on time passing.
    // The list was cleared first, so this TAT01 is a second one.
    node.RunAutotuningTest();
    EXPECT_TRUE(Has(on.link.Commands(), "TAT01")) << "each tick";
    // Off line the next tick stops the test with one message.
    on.device.SetOffLine(true);
    on.link.Clear();
    on.boxes.Clear();
    // The first tick finds the drive off line, stops the test and shows the message. The second
    // must do nothing more, so exactly one message is expected and no command.
    node.RunAutotuningTest();
    node.RunAutotuningTest();
    EXPECT_FALSE(node.IsTestRunning());
    EXPECT_EQ(on.boxes.Texts(), Texts{"The drive is off-line."});
    EXPECT_TRUE(on.link.Commands().empty());
    // The usual rows are back once the test has stopped.
    EXPECT_EQ(RowTexts(node).front(), "Start Off-Line Autotuning");
}

TEST(NetworkAutotuningTest, RunsAtOnceAndEachTickAndStopsOffLine)
{
    // Declared first and so destroyed last: the Qt application is there for as long as any node
    // made below and its timer.
    QtApplication qt;
    TzMorvaneApp app;
    // The autotuning test belongs to the application's test mode, which is switched on before the
    // nodes are made.
    app.SetTestMode(true);
    {
        SCOPED_TRACE("VexaN");
        // The last argument is the id of the test command in this family's node; each of the five
        // families has a different one.
        CheckAutotuningTest<VexaNDrive, VexaNStorage, VexaNDevice, VexaNTuningNodeMgr>(VexaNComm::Instance(), "305",
                                                                                      522, 42563);
    }
    {
        SCOPED_TRACE("VexaND");
        CheckAutotuningTest<VexaNDDrive, VexaNDStorage, VexaNDDevice, VexaNDTuningNodeMgr>(VexaNDComm::Instance(),
                                                                                          "515", 90, 61608);
    }
    {
        SCOPED_TRACE("VexaNV");
        CheckAutotuningTest<VexaNVDrive, VexaNVStorage, VexaNVDevice, VexaNVTuningNodeMgr>(VexaNVComm::Instance(),
                                                                                          "307", 256, 6059);
    }
    {
        SCOPED_TRACE("Ostrel");
        CheckAutotuningTest<OstrelDrive, OstrelStorage, OstrelDevice, OstrelTuningNodeMgr>(OstrelComm::Instance(),
                                                                                          "600", 256, 61792);
    }
    {
        SCOPED_TRACE("Quen");
        CheckAutotuningTest<QuenDrive, QuenStorage, QuenDevice, QuenTuningNodeMgr>(QuenComm::Instance(), "400", 260,
                                                                                  46044);
    }
}

TEST(NetworkAutotuningTest, ALostLineInATickIsShownByTheStorage)
{
    QtApplication qt;
    TzMorvaneApp app;
    app.SetTestMode(true);
    NetworkOnLine<VexaNDrive, VexaNStorage, VexaNDevice> on{VexaNComm::Instance(), "305", 522};
    on.link.drive.AddUntilDone("TAT");
    VexaNTuningNodeMgr node(&TuningOf(*on.drive), nullptr, nullptr);
    node.DoCommand(42563);
    // The drive falls silent only after the test has started, so the loss is met during a tick and
    // not by the command that starts it.
    on.link.drive.SetSilent(-1);
    on.boxes.Clear();
    node.RunAutotuningTest();
    // Asserted because front needs at least one message.
    ASSERT_FALSE(on.boxes.Texts().empty());
    // Silence is not the same as being off line: this is the question about lost communications,
    // not the "The drive is off-line." with which a tick stops the test.
    EXPECT_EQ(on.boxes.Texts().front(), "Communications have been lost with the drive, Retry?");
    // The drive answers again, so the next command meets no lost line.
    on.link.drive.SetSilent(0);
    // The id that started the test is sent a second time and ends it, in keeping with the row's
    // text "Start/End Autotuning Test".
    node.DoCommand(42563);
    EXPECT_FALSE(node.IsTestRunning());
}

}  // namespace
}  // namespace vexa_n_tuning_test
