// The gain tuning pages and nodes of an Ostrel axis and a Travex drive (the gain tuning
// engine over their records): identity, table and lists, the threshold's units by the I
// gain mode, the current monitors of the engineering mode, the copies from Brenn and VexaA
// drives, the relative positions and the reset question on a connected axis, the nodes'
// layouts; the Travex page is no `Tuning`, never reads its maximum bandwidth and takes
// only Travex pages.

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
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNDrive.h"
#include "drives/tuning/BrennTuning.h"
#include "drives/tuning/OstrelTuning.h"
#include "drives/tuning/TravexTuning.h"
#include "framework/model/TzIdleController.h"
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

namespace linear_tuning_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

constexpr const char* kOnlineTuning = "Online Tuning (Ft-0.03)";
constexpr const char* kThreshold = "Velocity Regulator I Gain Disable Threshold";

// Members are built from top to bottom and destroyed in reverse, so the recorder is in place
// before the drive exists and outlives it. The page is bound to the drive above it and must not be
// used once that drive is gone.
struct OstrelTuningPage : ::testing::Test {
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    std::unique_ptr<OstrelDrive> drive{factory.Make<OstrelDrive>()};
    OstrelTuning& page = PageOf<OstrelTuning>(*drive);

    TzValAttribute& Value(const char* name) { return dynamic_cast<TzValAttribute&>(page.Attr(name)); }
};

using OstrelOnLine = NetworkOnLine<OstrelDrive, OstrelStorage, OstrelDevice>;
using TravexOnLine = NetworkOnLine<TravexDrive, TravexStorage, TravexDevice>;

TEST_F(OstrelTuningPage, IdentityTableAndLists)
{
    EXPECT_EQ(page.GetClass(), -1188);
    EXPECT_EQ(page.GetVersion(), 256u);
    EXPECT_NE(dynamic_cast<Tuning*>(&page), nullptr);
    EXPECT_EQ(page.GetSystemGainAttribute(), page.Find("System Gain"));

    const Texts properties = Names(page.GetProperties());
    // The name first, then the page's 43 parameters.
    ASSERT_EQ(properties.size(), 44u);
    // Index 0 is the name, so the first parameter stands at 1. The size was asserted before, which
    // makes this index and the end() - 5 below valid.
    EXPECT_EQ(properties[1], "Moving Average Filter");
    EXPECT_EQ(Texts(properties.end() - 5, properties.end()),
              (Texts{"Main Current Regulator Max Bandwidth", "Synchronous Error Compensator Mode Enable",
                     "Synchronous Error Compensator G1", "Tuningless Fine Gain", "In Position Hold Time"}));
    EXPECT_FALSE(Has(properties, "Online Tuning (Ft-0.03) Masking with 0xF0F0"));
    EXPECT_EQ(Names(page.GetStatus()).size(), 11u);

    struct Case {
        const char* name;
        const char* text;
        const char* units;
        const char* refused; // just past the range
        const char* accepted;
    };
    // Most rows put the limit between two neighbouring values at the attribute's own resolution:
    // the filter takes 1600 and refuses 1601, the damping ratio takes 0.999 and refuses 1.000.
    // System Gain is different: its accepted 10 lies far below the refused 501, so that row does
    // not pin the exact limit.
    const Case cases[] = {
        {"Moving Average Filter", "400", "0.100ms", "1601", "1600"},
        {"System Gain", "50", "Hz", "501", "10"},
        {"3rd Position Regulator Kp Gain", "5", "Hz", "701", "700"},
        {"1st Damping Frequency", "0.00", "Hz", "100.01", "100.00"},
        {"1st Damping Ratio", "0.000", "", "1.000", "0.999"},
        {"Synchronous Error Compensator G1", "0", "%", "101", "100"},
        {"In Position Hold Time", "0", "ms", "10001", "10000"},
    };
    for (const Case& c : cases) {
        TzValAttribute& attribute = Value(c.name);
        EXPECT_EQ(attribute.GetAsString(), c.text) << c.name;
        EXPECT_EQ(attribute.GetUnits(), c.units) << c.name;
        EXPECT_FALSE(attribute.Validate(c.refused)) << c.name;
        EXPECT_TRUE(attribute.Validate(c.accepted)) << c.name;
    }
    EXPECT_EQ(page.Attr("Off-Line Auto Tuning Velocity").GetAsString(), "700");
    EXPECT_EQ(page.Attr(kOnlineTuning).GetAsString(), "0701");
}

TEST_F(OstrelTuningPage, TheThresholdFollowsTheIGainMode)
{
    TzValAttribute& threshold = Value(kThreshold);
    // A null in units means that the row makes no claim about them. That is so for the two hidden
    // rows and also for Velocity Command Disable, where the threshold is shown but its units are
    // not compared.
    struct Case {
        const char* mode;
        bool hidden;
        const char* units;
    };
    // The order alternates shown, hidden, shown, hidden. Code that could hide the threshold but
    // not bring it back would pass the first two rows and fail on the third.
    const Case cases[] = {{"Current Command Disable", false, "% motor rated current"},
                          {"Always On", true, nullptr},
                          {"Velocity Command Disable", false, nullptr},
                          {"Automatic Disable", true, nullptr}};
    for (const Case& c : cases) {
        // The threshold has to follow from this write alone, without a refresh. If the mode's text
        // were not taken, the checks below would judge the previous mode, so the test stops here.
        ASSERT_TRUE(page.Attr("Velocity Regulator I Gain Mode").SetAsString(c.mode, TzValueOrigin::Given));
        EXPECT_EQ(threshold.IsHidden(), c.hidden) << c.mode;
        if (c.units) {
            EXPECT_EQ(threshold.GetUnits(), c.units) << c.mode;
        }
    }
}

TEST(OstrelTuningCurrents, TheEngineeringModeShowsAmpsWithThreeDecimals)
{
    VexaAFactoryScope factory;
    // The mode is set before the drive is made, with a new application and drive for each pass.
    // The test thus covers a page created in that mode and says nothing about switching the mode
    // under an existing page.
    for (const bool eng : {false, true}) {
        TzMorvaneApp app;
        app.SetEngMode(eng);
        std::unique_ptr<OstrelDrive> drive{factory.Make<OstrelDrive>()};
        auto& current = dynamic_cast<TzValAttribute&>(PageOf<OstrelTuning>(*drive).Attr("U Phase Current"));
        EXPECT_EQ(current.GetUnits(), eng ? "Amps" : "%") << eng;
        EXPECT_EQ(current.GetPrecision(), 3) << eng;
        if (eng) {
            EXPECT_EQ(current.GetAsString(), "0.000");
        }
    }
}

TEST_F(OstrelTuningPage, ABrennDriveGivesItsGainsWithTheFirstSetsFactors)
{
    std::unique_ptr<BrennDrive> brenn{factory.Make<BrennDrive>()};
    BrennTuning& source = PageOf<BrennTuning>(*brenn);
    const std::pair<int, const char*> values[] = {{3, "0712"}, {103, "80"}, {104, "10"}, {101, "120"},
                                                  {128, "77"}, {129, "33"}, {139, "44"}};
    for (const auto& [id, text] : values)
        SetById(source, id, text);
    // The averaging filter is scaled on the way: 10 in the source is expected as 16 on this page,
    // a factor of 1.6.
    ASSERT_TRUE(source.Attr("Moving Average Filter").SetAsString("10", TzValueOrigin::Given));
    // Both targets first get a value other than zero, so the expected 0.00 and 0.000 prove that
    // the copy itself cleared them. On an untouched page the damping frequency is 0.00 anyway and
    // its check would prove nothing.
    ASSERT_TRUE(page.Attr("1st Damping Frequency").SetAsString("12.00", TzValueOrigin::Given));
    ASSERT_TRUE(page.Attr("2nd Damping Ratio").SetAsString("0.500", TzValueOrigin::Given));
    page.Copy(brenn.get(), false);
    // The online tuning word is not taken whole: 0712 arrives as 0702, so the last digit follows
    // the source while its third digit, 1, becomes 0. The gains 77, 33 and 44 of the later sets
    // cross unchanged, whereas 50 and 52 were typed nowhere and come out of the conversion.
    const std::pair<const char*, const char*> expected[] = {
        {kOnlineTuning, "0702"},
        {"1st Velocity Regulator I Gain", "50"},
        {"Velocity Regulator D Gain", "52"},
        {"Moving Average Filter", "16"},
        {"System Gain", "120"},
        {"2nd Velocity Regulator P Gain", "77"},
        {"2nd Velocity Regulator I Gain", "33"},
        {"4th Velocity Regulator I Gain", "44"},
        {"1st Damping Frequency", "0.00"},
        {"2nd Damping Ratio", "0.000"},
    };
    for (const auto& [name, text] : expected)
        EXPECT_EQ(page.Attr(name).GetAsString(), text) << name;
}

TEST_F(OstrelTuningPage, AVexaADriveOrAnotherOstrelPageIsCopiedAndOtherSourcesChangeNothing)
{
    std::unique_ptr<VexaADrive> vexaa{factory.Make<VexaADrive>()};
    TzGainTuning& vexaaPage = PageOf<TzGainTuning>(*vexaa);
    ASSERT_TRUE(vexaaPage.Attr("System Gain").SetAsString("80", TzValueOrigin::Given));
    ASSERT_TRUE(vexaaPage.Attr("Velocity Command LPF Bandwidth").SetAsString("1500", TzValueOrigin::Given));
    // The source is the drive object here, so Copy has to reach the tuning page through it;
    // further down a page is passed directly.
    page.Copy(vexaa.get(), false);
    EXPECT_EQ(page.Attr("System Gain").GetAsString(), "80");
    EXPECT_EQ(page.Attr("Velocity Command LPF Bandwidth").GetAsString(), "1500");

    std::unique_ptr<OstrelDrive> other{factory.Make<OstrelDrive>()};
    OstrelTuning& otherPage = PageOf<OstrelTuning>(*other);
    ASSERT_TRUE(otherPage.Attr("Tuningless Fine Gain").SetAsString("42", TzValueOrigin::Given));
    page.Copy(&otherPage, false);
    EXPECT_EQ(page.Attr("Tuningless Fine Gain").GetAsString(), "42");
    // The copy also takes over what the source left at its default: the 80 from the VexaA drive is
    // replaced by the other page's 50.
    EXPECT_EQ(page.Attr("System Gain").GetAsString(), "50");

    // 99 differs from the 50 held by the page, so a copy that went through would be seen. The null
    // source must leave the page unchanged too, not be dereferenced.
    std::unique_ptr<VexaNDrive> vexan{factory.Make<VexaNDrive>()};
    ASSERT_TRUE(PageOf<TzGainTuning>(*vexan).Attr("System Gain").SetAsString("99", TzValueOrigin::Given));
    for (TzObject* source : {static_cast<TzObject*>(vexan.get()), static_cast<TzObject*>(&PageOf<TzGainTuning>(*vexan)),
                             static_cast<TzObject*>(nullptr)}) {
        page.Copy(source, false);
        EXPECT_EQ(page.Attr("System Gain").GetAsString(), "50");
    }
}

TEST(OstrelTuningOnLine, RelativePositionsAndOneResetQuestionAtTheNextIdle)
{
    OstrelOnLine on{OstrelComm::Instance(), "600", 256};
    OstrelTuning& page = PageOf<OstrelTuning>(*on.drive);
    on.link.drive.SetValue("MDM04", "0");
    on.link.drive.SetValue("MDM24", "0");
    on.link.drive.SetValue("MDM05", "1000");
    // Zeroing takes the present position of 1000 as the reference, so the later 1150 shows as 1150
    // - 1000 = 150. It has to come before the second SetValue, or the difference would be 0.
    page.SetPositionZero();
    on.link.drive.SetValue("MDM05", "1150");
    // The number in the Ref tells apart attributes that share the name: 0x40005 is refreshed from
    // the drive, and the relative position is then read from -1.
    page.Find(tuning::Ref{"Master Position", 0x40005})->Refresh(false);
    EXPECT_EQ(page.Find(tuning::Ref{"Master Position", -1})->GetAsString(), "150");

    on.link.Clear();
    ASSERT_TRUE(page.Attr("Main Current Regulator Gain").SetAsString("Low", TzValueOrigin::Given));
    // The command is CHP, the parameter number and the value with nothing between them: parameter
    // 406 gets 2, which is how the text Low is sent.
    EXPECT_TRUE(Has(on.link.Commands(), "CHP4062"));
    EXPECT_TRUE(on.boxes.Texts().empty()) << "never from inside the write";
    // The answer is laid down before the idle pass because the question appears inside DoIdle,
    // where the test cannot act. No declines the reset.
    on.boxes.Answer(platform::MsgAnswer::kNo);
    TzIdleController::Instance()->DoIdle();
    // The second pass shows that the question is spent after the first: the record must hold it
    // once, not twice.
    TzIdleController::Instance()->DoIdle();
    EXPECT_EQ(on.boxes.Texts(), Texts{"The drive must be reset to make your change take effect. Reset drive now?"});
    on.boxes.Clear();
    page.Attr("Main Current Regulator Gain").Refresh(true);
    TzIdleController::Instance()->DoIdle();
    EXPECT_TRUE(on.boxes.Texts().empty()) << "a read asks nothing";
}

TEST_F(OstrelTuningPage, TheNodeShowsTheMainGainsAndItsRowsByTheTestMode)
{
    TzMorvaneApp app;
    OstrelTuningNodeMgr node(&page, nullptr, nullptr);
    node.SetupNode();
    const auto layout = Layout(node);
    Texts groups;
    for (const auto& [group, rows] : layout)
        groups.push_back(group);
    EXPECT_EQ(groups, (Texts{"", "Main Velocity Regulator Gains", "Main Velocity Regulator Additional Gains",
                             "Main Position Regulator Gains", "Main Current Regulator Gains", "Autotuning",
                             "Gain Switching"}));
    EXPECT_EQ(*GroupNamed(layout, "Gain Switching"),
              (Texts{"Gain Change Enable", "Mode of Gain Switching", "Level of Gain Switching",
                     "Hysteresis of Gain Switching", "Position Gain Switching Time"}));
    EXPECT_EQ(*GroupNamed(layout, "Main Velocity Regulator Gains"),
              (Texts{"1st Velocity Regulator P Gain", "1st Velocity Regulator I Gain", "Velocity Regulator I Gain Mode",
                     kThreshold, "Velocity Regulator Kff Gain"}));
    const Texts idle{"Start Off-Line Autotuning",    "Copy Main Gains To 2nd Gains", "Copy Main Gains To 3rd Gains",
                     "Copy Main Gains To 4th Gains", "Copy Main Gains To all Gains", "Tuning with Programmed Run",
                     "Save Parameters"};
    EXPECT_EQ(RowTexts(node), idle);
    // The node is the same one as before. Its rows are built anew on request, so a test mode
    // switched on after SetupNode still adds its row at the end.
    app.SetTestMode(true);
    Texts withTest = idle;
    withTest.push_back("Start/End Autotuning Test");
    EXPECT_EQ(RowTexts(node), withTest);
    ExpectDriveCommandsGreyed(node);
    // Every row is live, the programmed run too (the axis's tuningless page serves its window).
    TzNodeMgr::RowList rows;
    // BuildCommandRows hands its rows over to the caller, so the loop has to delete them,
    // including those that are no TzCommandRow and skip the check.
    node.BuildCommandRows(rows);
    for (TzGridRow* row : rows) {
        if (auto* command = dynamic_cast<TzCommandRow*>(row)) {
            EXPECT_TRUE(command->IsEnabled()) << command->GetText();
        }
        delete row;
    }

    ASSERT_TRUE(page.Attr("1st Velocity Regulator P Gain").SetAsString("300", TzValueOrigin::Given));
    // 300 was written into the 1st set alone; this one command must carry it into the 2nd, 3rd and
    // 4th.
    node.DoCommand(42557);
    for (const char* set : {"2nd", "3rd", "4th"})
        EXPECT_EQ(page.Attr(std::string(set) + " Velocity Regulator P Gain").GetAsString(), "300") << set;
}

// ---- Travex -------------------------------------------------------------------------------

TEST(TravexTuningPage, IsNoTuningAndTakesOnlyTravexPages)
{
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    std::unique_ptr<TravexDrive> drive{factory.Make<TravexDrive>()};
    TravexTuning& page = PageOf<TravexTuning>(*drive);
    EXPECT_EQ(page.GetClass(), -785);
    EXPECT_EQ(page.GetVersion(), 276u);
    // Going through TzObject* makes this a question about the object's run-time type. The same
    // cast succeeds on the Ostrel page.
    EXPECT_EQ(dynamic_cast<Tuning*>(static_cast<TzObject*>(&page)), nullptr);
    const Texts properties = Names(page.GetProperties());
    EXPECT_EQ(properties.back(), "Main Current Regulator Max Bandwidth");
    EXPECT_FALSE(Has(properties, "In Position Hold Time"));
    EXPECT_EQ(page.Attr("Main Current Regulator Max Bandwidth").GetFirstVersion(), 276u);
    auto& filter = dynamic_cast<TzValAttribute&>(page.Attr("Moving Average Filter"));
    // The default stands for the same time as on the Ostrel page: 320 x 0.125 ms = 40 ms here, 400
    // x 0.100 ms = 40 ms there. The top of the range differs, 1000 instead of 1600.
    EXPECT_EQ(filter.GetAsString(), "320");
    EXPECT_EQ(filter.GetUnits(), "0.125ms");
    EXPECT_FALSE(filter.Validate("1001"));
    EXPECT_TRUE(filter.Validate("1000"));
    EXPECT_EQ(dynamic_cast<TzValAttribute&>(page.Attr("4th Position Regulator Kp Gain")).GetUnits(), "");

    std::unique_ptr<TravexDrive> other{factory.Make<TravexDrive>()};
    ASSERT_TRUE(PageOf<TravexTuning>(*other).Attr("System Gain").SetAsString("77", TzValueOrigin::Given));
    std::unique_ptr<OstrelDrive> ostrel{factory.Make<OstrelDrive>()};
    ASSERT_TRUE(PageOf<OstrelTuning>(*ostrel).Attr("System Gain").SetAsString("88", TzValueOrigin::Given));
    std::unique_ptr<BrennDrive> brenn{factory.Make<BrennDrive>()};
    SetById(PageOf<BrennTuning>(*brenn), 101, "99");
    // These sources, holding 88 and 99, come first, while the page still has its 50. The copy that
    // is accepted runs last because it overwrites that 50 with 77.
    for (TzObject* source : {static_cast<TzObject*>(&PageOf<OstrelTuning>(*ostrel)), static_cast<TzObject*>(brenn.get()),
                             static_cast<TzObject*>(ostrel.get())}) {
        page.Copy(source, false);
        EXPECT_EQ(page.Attr("System Gain").GetAsString(), "50") << source->GetClass();
    }
    page.Copy(&PageOf<TravexTuning>(*other), false);
    EXPECT_EQ(page.Attr("System Gain").GetAsString(), "77");
}

TEST(TravexTuningOnLine, TheAttachNeverReadsTheMaxBandwidthAndWritesGoOnce)
{
    TravexOnLine on{TravexComm::Instance(), "306", 276};
    on.link.drive.AnswerEveryRead("0");
    // The simulated drive holds 40 here, while the page is expected to show 0. If the attach or
    // the refresh read the parameter, both the command list and the shown text would give it away.
    on.link.drive.SetValue("SET435", "40");
    on.link.drive.SetValue("SET101", "120");
    TravexTuning& page = PageOf<TravexTuning>(*on.drive);
    // 276 is the first version of the bandwidth parameter, so its missing read cannot be put down
    // to a firmware too old for it.
    page.Attach(&on.device, 1, 276);
    page.Refresh();
    EXPECT_FALSE(Has(on.link.Commands(), "SET435"));
    EXPECT_TRUE(Has(on.link.Commands(), "SET101"));
    EXPECT_EQ(page.Attr("System Gain").GetAsString(), "120");
    EXPECT_EQ(page.Attr("Main Current Regulator Max Bandwidth").GetAsString(), "0");
    on.link.Clear();
    // The test does not depend on whether the page accepts this write; what counts is that no
    // command beginning with CHP435 leaves. rfind from position 0 returns 0 just for such a
    // beginning.
    page.Attr("Main Current Regulator Max Bandwidth").SetAsString("50", TzValueOrigin::Given);
    for (const std::string& command : on.link.Commands())
        EXPECT_NE(command.rfind("CHP435", 0), 0u) << command;

    on.link.Clear();
    on.boxes.Clear();
    ASSERT_TRUE(page.Attr("Main Current Regulator Gain").SetAsString("Low", TzValueOrigin::Given));
    EXPECT_TRUE(Has(on.link.Commands(), "CHP4062"));
    on.boxes.Answer(platform::MsgAnswer::kNo);
    TzIdleController::Instance()->DoIdle();
    TzIdleController::Instance()->DoIdle();
    EXPECT_EQ(on.boxes.Texts(), Texts{"The drive must be reset to make your change take effect. Reset drive now?"});
}

TEST(TravexTuningNode, SixRowsAndTheDampingGroupOnlyBelowFirmware276)
{
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    TzMorvaneApp app;
    app.SetTestMode(true);
    std::unique_ptr<TravexDrive> drive{factory.Make<TravexDrive>()};
    TravexTuning& page = PageOf<TravexTuning>(*drive);
    // The firmware is set before the node is made, and each pass makes a new node, because the
    // groups follow the firmware the drive holds at that time. 275 and 276 are the two sides of
    // the limit.
    for (const std::uint32_t firmware : {275u, 276u}) {
        ASSERT_TRUE(drive->Attr("Travex Current Firmware Version").SetInternalAsString(std::to_string(firmware)));
        TravexTuningNodeMgr node(&page, nullptr, nullptr);
        node.SetupNode();
        const auto layout = Layout(node);
        EXPECT_EQ(layout.front().second, (Texts{"Velocity Regulator Response Level", "System Gain"}));
        EXPECT_EQ(GroupNamed(layout, "Vibration Suppression") != nullptr, firmware < 276) << firmware;
        EXPECT_NE(GroupNamed(layout, "4th Regulator Gains"), nullptr);
        const Texts* velocity = GroupNamed(layout, "Main Velocity Regulator Gains");
        ASSERT_NE(velocity, nullptr);
        EXPECT_TRUE(Has(*velocity, "Velocity Regulator D Gain") && Has(*velocity, "Velocity Error Filter Bandwidth"));
        EXPECT_EQ(RowTexts(node), (Texts{"Start Off-Line Autotuning", "Copy Main Gains To 2nd Gains",
                                         "Copy Main Gains To 3rd Gains", "Copy Main Gains To 4th Gains",
                                         "Copy Main Gains To all Gains", "Save Parameters"}))
            << "no programmed run, no test row even in the test mode";
        ExpectDriveCommandsGreyed(node);
    }
    ASSERT_TRUE(page.Attr("1st Velocity Regulator I Gain").SetAsString("321", TzValueOrigin::Given));
    // This node has had no SetupNode and the command still works, as it acts on the page and not
    // on the displayed groups.
    TravexTuningNodeMgr node(&page, nullptr, nullptr);
    EXPECT_TRUE(node.OnCmdMsg(61712, nullptr));
    EXPECT_EQ(page.Attr("4th Velocity Regulator I Gain").GetAsString(), "321");
}

}  // namespace
}  // namespace linear_tuning_test
