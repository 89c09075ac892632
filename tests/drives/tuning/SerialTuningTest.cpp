// The tuning pages of the Solt and Pramo drives (the gain tuning engines over their
// records) and their tree nodes: defaults and fields of the online tuning composite, the
// integrator threshold's units, the reset question after a written current loop gain, the
// copy into the alternate gain set, and the autotuning start; on a simulated Solt drive
// where the drive is concerned.

#include "drives/models/PramoDrive.h"
#include "drives/tuning/PramoTuning.h"
#include "drives/tuning/SoltTuning.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzValAttribute.h"
#include "framework/views/TzCommandTarget.h"
#include "platform/MessageBox.h"
#include "tests/drives/models/SoltFixture.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/drives/tuning/TuningTestSupport.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace serial_tuning_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

// The composite holds one setting per character. The tests below show character 0 as the adaptive
// response ("0745" to "7745"), character 1 as the autotuning speed ("3705" to "3905") and, on the
// Pramo page, character 3 as the off-line mode ("3501" to "3502").
constexpr const char* kOnlineTuning = "Online Tuning (Pr-0.03)";
constexpr const char* kResetQuestion = "The drive must be reset to make your change take effect. Reset drive now?";
constexpr const char* kAutotuningQuestion =
    "Caution! Autotuning will run even with the Drive Disabled.\nThis will move the motor. Do you want to continue "
    "with Autotuning?";

template <class Page>
Page& TuningOf(TzObject& drive)
{
    return PageOf<Page>(drive);
}

// Members are built in the order written: the factory must exist before it makes the drives, and
// the drives before the page references are bound into them. Moving a page above its drive would
// bind it through a pointer not yet set.
struct SerialTuning : ::testing::Test {
    VexaAFactoryScope factory;
    MessageRecorder boxes;
    std::unique_ptr<SoltDrive> solt{factory.Make<SoltDrive>()};
    std::unique_ptr<PramoDrive> pramo{factory.Make<PramoDrive>()};
    SoltTuning& soltPage = TuningOf<SoltTuning>(*solt);
    PramoTuning& pramoPage = TuningOf<PramoTuning>(*pramo);

    // The destructor's body runs before any member is destroyed, so the idle controller goes while
    // the drives and the box recorder still exist.
    ~SerialTuning() override { TzIdleController::DestroyInstance(); }
};

// Passing a TzCmdUI asks for the command's state instead of running it; the tests that want the
// command carried out pass nullptr. A command the node does not handle fails the expectation but
// still returns whatever state the TzCmdUI started with.
bool Enabled(TzNodeMgr& node, unsigned command)
{
    TzCmdUI ui;
    EXPECT_TRUE(node.OnCmdMsg(command, &ui)) << command;
    return ui.enabled;
}

// "%g" drops trailing zeros, so 450.0 becomes "450" and compares equal to the attribute's text,
// where std::to_string would give "450.000000". It keeps six significant digits, so a test value
// of a million or more would turn into exponent form.
std::string Text(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

TEST_F(SerialTuning, ANewPageHoldsItsFamilysDefaults)
{
    struct Case {
        TzGainTuning* page;
        int classId;
        unsigned version;
        const char* online;
        const char* mode;
        bool thresholdHidden;
        const char* gain;
        bool responseHidden;
        const char* gainSetArgument;
        const char* speedDefault;
    };
    // The columns depend on each other: a mode of "Always On" goes with a hidden threshold, and
    // the last character of the Pramo text "0701" is what selects the off-line mode checked after
    // the loop.
    const Case cases[] = {
        {&soltPage, -141, 77, "0700", "Always On", true, "High", false, "0B", "7"}, // the unconverted digit
        {&pramoPage, -125, 256, "0701", "Position Error Disable", false, "Medium", true, "11", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.classId);
        TzGainTuning& page = *c.page;
        EXPECT_EQ(page.GetClass(), c.classId);
        EXPECT_EQ(page.GetVersion(), c.version);
        EXPECT_EQ(page.GetName()->GetAsString(), "Tuning");
        EXPECT_EQ(page.Attr(kOnlineTuning).GetAsString(), c.online);
        // The Pramo page starts at "0701" yet still reports "0700" here, so current text and
        // default text must not be taken for one another.
        EXPECT_EQ(page.Attr(kOnlineTuning).GetDefaultValue(), "0700") << "the default text is the composite's own";
        EXPECT_EQ(page.Attr("Integrator Mode").GetAsString(), c.mode);
        EXPECT_EQ(page.Attr("Integrator Hold Threshold").IsHidden(), c.thresholdHidden);
        EXPECT_EQ(page.Attr("Gain").GetAsString(), c.gain);
        EXPECT_EQ(page.Attr("Adaptive Tuning Response").GetAsString(), "Off");
        EXPECT_EQ(page.Attr("Adaptive Tuning Response").IsHidden(), c.responseHidden);
        EXPECT_EQ(page.Attr("Autotuning Speed").GetDefaultValue(), c.speedDefault);
        // Both families start autotuning with the same "TAT" argument, but "ETC" takes "0B" on
        // Solt and "11" on Pramo. The count of two together with both lookups leaves no room for a
        // further command.
        ASSERT_EQ(page.GetCommands().size(), 2u);
        EXPECT_NE(page.Body().Command("TAT", "01"), nullptr);
        EXPECT_NE(page.Body().Command("ETC", c.gainSetArgument), nullptr);
        // "Error" is listed twice, once after the feedback velocity and once before the master
        // position. The comparison is by order, so swapping entries fails even though the two
        // names are equal.
        EXPECT_EQ(Names(page.GetStatus()),
                  (Texts{"Feedback Velocity", "Error", "Command Velocity", "Follower Position", "Error",
                         "Master Position", "Command Current", "U Phase Current", "V Phase Current",
                         "W Phase Current"}));
        // The fields are shown by the node, not listed; their composite is.
        const Texts properties = Names(page.GetProperties());
        EXPECT_FALSE(Has(properties, "Adaptive Tuning Response"));
        EXPECT_FALSE(Has(properties, "Autotuning Speed"));
        EXPECT_TRUE(Has(properties, kOnlineTuning));
    }
    EXPECT_EQ(pramoPage.Attr("Off-Line Tuning Mode").GetAsString(),
              "Inertia Moment Estimation and Resonant Frequency Detection");
    // The threshold is in this list although it is hidden at this point: hiding an attribute does
    // not take it out of the properties. "Low Pass Filter Bandwidth" also appears twice, so a
    // lookup by name alone cannot tell the two filters apart.
    EXPECT_EQ(Names(soltPage.GetProperties()),
              (Texts{"Name", kOnlineTuning, "Integrator Mode", "Integrator Hold Threshold", "Low Pass Filter Bandwidth",
                     "Kff", "Kff Low Pass Filter Bandwidth", "P", "Integrator Time", "D", "Kp",
                     "High Error Output Offset", "High Error Output Threshold", "Low Pass Filter Bandwidth", "Gain",
                     "Resonant Frequency Suppression", "VReg P Gain", "VReg Integrator Time",
                     "VReg Low Pass Bandwidth", "PReg Kp Gain", "IReg Low Pass Bandwidth"}));
    EXPECT_EQ(pramoPage.GetProperties().size(), 28u);
}

TEST_F(SerialTuning, TheIntegratorModeSetsTheThresholdsVisibilityAndUnits)
{
    TzAttribute& mode = soltPage.Attr("Integrator Mode");
    auto& threshold = static_cast<TzValAttribute&>(soltPage.Attr("Integrator Hold Threshold"));
    // The expected units come from the page's own status values, not from literals, so the test
    // checks that the threshold follows them whatever they are.
    const std::string velocityUnits = soltPage.Attr("Command Velocity").GetUnits();
    const std::string positionUnits = soltPage.Attr("Follower Position").GetUnits();
    // With empty velocity units, a threshold that never received any units would pass the
    // comparison below unnoticed.
    ASSERT_FALSE(velocityUnits.empty());
    struct Case {
        const char* mode;
        bool hidden;
        std::string units;
    };
    // The page starts in "Always On", so the first row proves the threshold appears and the last
    // proves it disappears again. The units of the last row are not compared, because the
    // threshold is hidden there.
    const Case cases[] = {
        {"High Current Disable", false, "% motor rated current"},
        {"Velocity Command Disable", false, velocityUnits},
        {"Position Error Disable", false, positionUnits},
        {"Always On", true, ""},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(mode.SetAsString(c.mode, TzValueOrigin::Given)) << c.mode;
        EXPECT_EQ(threshold.IsHidden(), c.hidden) << c.mode;
        if (!c.hidden) {
            EXPECT_EQ(threshold.GetUnits(), c.units) << c.mode;
        }
    }
}

TEST_F(SerialTuning, EachFieldWritesItsOwnCharacterOfItsComposite)
{
    struct Case {
        TzGainTuning* page;
        const char* composite;
        const char* before;
        const char* field;
        const char* choice;
        const char* after;
    };
    // The characters of each starting text differ from one another, so a field that wrote to the
    // wrong place would show. In "1203" the suppression gain changes character 2 (0 to 1, giving
    // "1213") and the suppression mode changes character 3 (3 to 1, giving "1201").
    const Case cases[] = {
        {&pramoPage, kOnlineTuning, "3501", "Off-Line Tuning Mode", "Resonant Frequency Detection", "3502"},
        {&pramoPage, "OVS Mode", "1203", "On-Line Vibration Suppression Gain", "High", "1213"},
        {&pramoPage, "OVS Mode", "1203", "On-Line Vibration Suppression Mode", "Normal and High Velocity", "1201"},
        {&pramoPage, "Velocity Regulator Configuration", "ABC0", "Velocity Command Filter on Follower", "Enable",
         "ABC1"},
        {&soltPage, kOnlineTuning, "0745", "Adaptive Tuning Response", "7 (Fastest)", "7745"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        TzAttribute& composite = c.page->Attr(c.composite);
        // The composite is set first and read back after the field is written: the field has no
        // separate store to compare, and the three other characters must survive the write.
        ASSERT_TRUE(composite.SetAsString(c.before, TzValueOrigin::Given));
        ASSERT_TRUE(c.page->Attr(c.field).SetAsString(c.choice, TzValueOrigin::Given));
        EXPECT_EQ(composite.GetAsString(), c.after);
    }
}

TEST_F(SerialTuning, TheAutotuningSpeedTakesTheDigits2To9)
{
    auto& speed = static_cast<TzValAttribute&>(soltPage.Attr("Autotuning Speed"));
    TzAttribute& composite = soltPage.Attr(kOnlineTuning);
    ASSERT_TRUE(composite.SetAsString("3705", TzValueOrigin::Given));
    // "3705" carries the digit 7 in character 1, so dividing the shown speed by 7 gives the units
    // per digit without writing the conversion factor into the test. Speeds for other digits are
    // then multiples of it.
    const double perDigit = speed.GetValue() / 7;
    ASSERT_GT(perDigit, 0);
    // 1 and 10 are the digits just outside the range. 10 would also need two characters where the
    // composite has room for one.
    for (int digit : {1, 10})
        EXPECT_FALSE(speed.Validate(Text(digit * perDigit))) << digit;
    ASSERT_TRUE(speed.Validate(Text(9 * perDigit)));
    ASSERT_TRUE(speed.SetAsString(Text(9 * perDigit), TzValueOrigin::Given));
    EXPECT_EQ(composite.GetAsString(), "3905") << "only character 1 changes";
}

// The main P of 5000 on the Pramo page lies above the alternate gain's limit of 1000, so this case
// fails if the copy goes through the checks that a typed value gets.
TEST_F(SerialTuning, TheCopyIntoTheAlternateSetTakesEachMainGainWithoutTheAlternatesRanges)
{
    struct Case {
        TzGainTuning* page;
        int velocityFilter;
        int currentFilter;
        double p;
        const char* integrator;
        const char* alternateIntegrator;
    };
    // The filter numbers are per family: 105 is the velocity filter on Solt but the current filter
    // on Pramo. Carrying a number from one row to the other would address the wrong filter without
    // any error.
    const Case cases[] = {
        {&soltPage, 105, 104, 450, "Integrator Time", "VReg Integrator Time"},
        {&pramoPage, 106, 105, 5000, "Integrator Gain", "VReg Integrator Gain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        TzGainTuning& page = *c.page;
        ASSERT_TRUE(page.Attr("P").SetAsString(Text(c.p), TzValueOrigin::Given));
        ASSERT_TRUE(page.Attr(c.integrator).SetAsString("321", TzValueOrigin::Given));
        ASSERT_TRUE(page.Attr("Kp").SetAsString("44", TzValueOrigin::Given));
        // The two filters share a name, so the reference needs the attribute number as well. 1500
        // and 700 differ so that a copy with the filters swapped is caught below.
        ASSERT_TRUE(page.Find(tuning::Ref{"Low Pass Filter Bandwidth", c.velocityFilter})->SetAsString("1500", TzValueOrigin::Given));
        ASSERT_TRUE(page.Find(tuning::Ref{"Low Pass Filter Bandwidth", c.currentFilter})->SetAsString("700", TzValueOrigin::Given));
        page.CopyMainGainsToAlternate();
        EXPECT_EQ(page.Attr("VReg P Gain").GetAsString(), Text(c.p));
        EXPECT_EQ(page.Attr(c.alternateIntegrator).GetAsString(), "321");
        EXPECT_EQ(page.Attr("PReg Kp Gain").GetAsString(), "44");
        EXPECT_EQ(page.Attr("VReg Low Pass Bandwidth").GetAsString(), "1500") << "the velocity filter";
        EXPECT_EQ(page.Attr("IReg Low Pass Bandwidth").GetAsString(), "700") << "the current filter";
    }
    // Nothing clears the recorder in this test, so this covers both copies and every value set
    // before them.
    EXPECT_TRUE(boxes.Texts().empty()) << ::testing::PrintToString(boxes.Texts());
    // The attribute already holds "5000" from the copy, yet validating that same text is refused:
    // the range applies to what is entered, not to what is stored.
    EXPECT_FALSE(pramoPage.Attr("VReg P Gain").Validate("5000")) << "a typed value keeps to the alternate's range";
    EXPECT_EQ(boxes.Texts(), Texts{"VReg P Gain: Value cannot be more than 1000"});
}

TEST_F(SerialTuning, OffLineTheNodeRefusesAutotuningAndStillCopies)
{
    SoltTuningNodeMgr node(&soltPage, nullptr, nullptr);
    node.SetupNode();
    EXPECT_EQ(RowTexts(node), (Texts{"Start Autotuning", "Copy Main Gains To Alternate", "Save Parameters"}));
    EXPECT_FALSE(Enabled(node, 42508)) << "the menu entry is greyed off line";
    EXPECT_TRUE(Enabled(node, 42509));
    // Greying the menu entry is not the only guard. The command run directly must also refuse, and
    // it says why in a box.
    node.DoCommand(42508);
    EXPECT_EQ(boxes.Texts(), Texts{"The drive is off-line."});
    ASSERT_TRUE(soltPage.Attr("P").SetAsString("450", TzValueOrigin::Given));
    node.OnCmdMsg(42509, nullptr); // the menu's "Save As Second Gain Group"
    EXPECT_EQ(soltPage.Attr("VReg P Gain").GetAsString(), "450");
    node.DoCommand(42502); // "Save Parameters" off line: nothing, nothing said
    // The one box is still the refusal from the autotuning command, so neither the copy nor the
    // save added another.
    EXPECT_EQ(boxes.Texts().size(), 1u);
}

TEST_F(SerialTuning, TheNodesLayOutTheirGroups)
{
    SoltTuningNodeMgr soltNode(&soltPage, nullptr, nullptr);
    soltNode.SetupNode();
    EXPECT_EQ(soltNode.GetMenuID(), 307u);
    EXPECT_EQ(soltNode.GetProperties()->GetName(), "Tuning");
    // The layout starts with an entry for the rows ahead of the named groups, so its indexes run
    // one ahead of GetGroups(): solt[1] below is GetGroups()[0].
    const auto solt = Layout(soltNode);
    ASSERT_EQ(solt.size(), 6u);
    EXPECT_EQ(solt[0].second, Texts{"Adaptive Tuning Response"});
    EXPECT_EQ(solt[1], (std::pair<std::string, Texts>{"Main Velocity Regulator Gains",
                                                       {"P", "Integrator Time", "Integrator Mode",
                                                        "Integrator Hold Threshold", "D",
                                                        "Low Pass Filter Bandwidth"}}));
    // The row's name would match either filter; number 105 proves that the velocity group shows
    // the velocity filter. The check for 104 below does the same for the current group.
    EXPECT_EQ(soltNode.GetProperties()->GetGroups()[0]->GetProperties().back()->GetAttribute(), 105);
    EXPECT_EQ(*GroupNamed(solt, "Main Current Regulator Gains"),
              (Texts{"Gain", "Low Pass Filter Bandwidth", "Resonant Frequency Suppression"}));
    EXPECT_EQ(soltNode.GetProperties()->GetGroups()[2]->GetProperties()[1]->GetAttribute(), 104);
    for (const auto& group : soltNode.GetProperties()->GetGroups())
        EXPECT_TRUE(group->IsCollapsed()) << group->GetName();
    Texts loops;
    for (const auto& group : soltNode.GetStatuses()->GetGroups())
        loops.push_back(group->GetName() + ": " + ::testing::PrintToString(Names(group->GetProperties())));
    // The status list also has the U, V and W phase currents, but the node's current loop shows
    // just the command current.
    EXPECT_EQ(loops, (Texts{"Velocity Loop: { \"Command Velocity\", \"Feedback Velocity\", \"Error\" }",
                            "Position Loop: { \"Master Position\", \"Follower Position\", \"Error\" }",
                            "Current Loop: { \"Command Current\" }"}));
    // Both loops have a row named "Error", so only the number shows that the position loop got its
    // own.
    EXPECT_EQ(soltNode.GetStatuses()->GetGroups()[1]->GetProperties()[2]->GetAttribute(), 0x40006);

    PramoTuningNodeMgr pramoNode(&pramoPage, nullptr, nullptr);
    pramoNode.SetupNode();
    EXPECT_EQ(pramoNode.GetMenuID(), 342u);
    const auto layout = Layout(pramoNode);
    EXPECT_EQ(layout[0].second, (Texts{"Velocity Regulator Response Level", "System Gain", "Adaptive Tuning Response"}));
    EXPECT_EQ(*GroupNamed(layout, "Autotuning"),
              (Texts{"Autotuning Speed", "Off-Line Tuning Mode", "On-Line Vibration Suppression Mode",
                     "On-Line Vibration Suppression Gain"}));
    EXPECT_EQ(*GroupNamed(layout, "Velocity Regulator Configuration"), Texts{"Velocity Command Filter on Follower"});
    EXPECT_EQ(GroupNamed(layout, "Main Velocity Regulator Gains")->back(), "Error Filter Bandwidth");
    EXPECT_EQ(RowTexts(pramoNode), (Texts{"Start Autotuning", "Copy Main Gains To Alternate", "Save Parameters"}));
    // 5000 is again above the alternate's limit, so the copy started through the node must skip
    // the range check just as the direct call does.
    ASSERT_TRUE(pramoPage.Attr("P").SetAsString("5000", TzValueOrigin::Given));
    pramoNode.DoCommand(33136);
    EXPECT_EQ(pramoPage.Attr("VReg P Gain").GetAsString(), "5000");
}

// ---- on a simulated Solt drive ---------------------------------------------------------

struct SoltTuningOnLine : SoltOnLine, ::testing::Test {
    // Base classes are built before members, so the drive from SoltOnLine is ready when this
    // reference is bound.
    SoltTuning& page = PageOf<SoltTuning>(drive);
    ~SoltTuningOnLine() override { TzIdleController::DestroyInstance(); }
};

TEST_F(SoltTuningOnLine, TheParametersAreReadByTheirHexadecimalNumbers)
{
    // The value must be in the simulated drive before the refresh. Its last digit, 1, is what
    // reads back as "High Current Disable" below.
    link.drive.SetValue("SET06E", "00000001");
    page.Refresh();
    const Texts sent = Sent();
    // The digits after "SET" are hexadecimal: 06E is 110, 065 is 101 and 263 is 611. A decimal
    // number put there would read another parameter. Other reads may come between these, so only
    // their presence is checked.
    for (const char* read : {"SET06E", "SET003", "SET065", "SET263"})
        EXPECT_TRUE(Has(sent, read)) << read << " in " << ::testing::PrintToString(sent);
    // A read mode other than "Always On" shows the threshold in its units.
    EXPECT_EQ(page.Attr("Integrator Mode").GetAsString(), "High Current Disable");
    EXPECT_FALSE(page.Attr("Integrator Hold Threshold").IsHidden());
    EXPECT_EQ(page.Attr("Integrator Hold Threshold").GetUnits(), "% motor rated current");
}

// A write only marks the reset question as pending; the idle controller shows it later. That is
// how several edits in a row end in a single question.
TEST_F(SoltTuningOnLine, AWrittenGainAsksForTheResetOnceAtTheNextIdle)
{
    ASSERT_TRUE(page.Attr("Gain").SetAsString("Low", TzValueOrigin::Given));
    ASSERT_TRUE(page.Attr("Gain").SetAsString("Medium", TzValueOrigin::Given));
    EXPECT_TRUE(drive.IsResetPromptPending());
    EXPECT_TRUE(boxes.Texts().empty()) << "not while the edit goes on";
    // The answer is queued before the idle call, since the box is answered while DoIdle runs.
    boxes.Answer(platform::MsgAnswer::kNo);
    TzIdleController::Instance()->DoIdle();
    // The second idle pass proves that a "no" clears the pending question; otherwise it would come
    // back at each idle.
    TzIdleController::Instance()->DoIdle();
    EXPECT_EQ(boxes.Texts(), Texts{kResetQuestion});

    // Off line the write asks nothing.
    boxes.Clear();
    device.SetOffLine(true);
    // "High" differs from the "Medium" written before, so this is a real change and the missing
    // question is due to the drive being off line.
    page.Attr("Gain").SetAsString("High", TzValueOrigin::Given);
    TzIdleController::Instance()->DoIdle();
    EXPECT_FALSE(drive.IsResetPromptPending());
    EXPECT_TRUE(boxes.Texts().empty());
    device.SetOffLine(false);
}

TEST_F(SoltTuningOnLine, AutotuningRunsOnlyAfterYes)
{
    // The simulated drive has to answer "TAT" until the run is done, or the confirmed start at the
    // end could not complete.
    link.drive.AddUntilDone("TAT");
    SoltTuningNodeMgr node(&page, nullptr, nullptr);
    node.SetupNode();
    EXPECT_TRUE(Enabled(node, 42508));
    // For -1 no answer is queued, so the box falls to its default button, which must act as a
    // "no": pressing Enter by habit must not move the motor.
    for (int answer : {platform::MsgAnswer::kNo, -1 /* Enter: the default button */}) {
        if (answer >= 0)
            boxes.Answer(answer);
        node.DoCommand(42508);
        EXPECT_EQ(boxes.Texts(), Texts{kAutotuningQuestion});
        EXPECT_TRUE(Sent().empty()) << answer;
        // Without this the second round would see two boxes and fail the exact comparison.
        boxes.Clear();
    }
    boxes.Answer(platform::MsgAnswer::kYes);
    node.DoCommand(42508);
    const Texts sent = Sent();
    ASSERT_FALSE(sent.empty());
    // Only the first command is pinned, because more traffic may follow while the run is being
    // watched.
    EXPECT_EQ(sent.front(), "TAT01");
    // The question is the only box, so the run itself reported nothing.
    EXPECT_TRUE(boxes.Texts().size() == 1u) << ::testing::PrintToString(boxes.Texts());
}

}  // namespace
}  // namespace serial_tuning_test
