// The VexaAB gain tuning page (the gain tuning engine over the VexaAB record): its
// properties, ranges and defaults, the I-gain threshold's units, the reset question after
// the current regulator writes, the gain set copies and the relative positions; on the
// simulated drive where the drive is concerned.

#include "drives/models/VexaABDevice.h"
#include "drives/models/VexaABDrive.h"
#include "drives/models/VexaABStorage.h"
#include "drives/tuning/VexaABTuning.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzUpdate.h"
#include "framework/model/TzValAttribute.h"
#include "platform/Observer.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/drives/models/VexaAnalogOnLine.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SimDriveLink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace vexa_ab_tuning_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

Texts Names(const std::vector<TzAttribute*>& attributes)
{
    Texts names;
    for (TzAttribute* attribute : attributes)
        names.push_back(attribute->GetName());
    return names;
}

struct Reasons : platform::Observer {
    std::vector<int> seen;
    void OnUpdate(platform::Subject*, platform::Message* message) override
    {
        seen.push_back(TzUpdate::ReasonOf(message));
    }
};

struct TuningPage : ::testing::Test {
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    std::unique_ptr<VexaABDrive> drive{factory.Make<VexaABDrive>()};
    VexaABTuning& page = *dynamic_cast<VexaABTuning*>(drive->GetTuning());
};

struct TuningOnLine : VexaAnalogOnLine<VexaABDrive, VexaABStorage, VexaABDevice> {
    TuningOnLine()
    {
        link.drive.AnswerEveryRead("0");
        Attach();
    }
    VexaABTuning& Page() { return *dynamic_cast<VexaABTuning*>(drive->GetTuning()); }
};

TEST_F(TuningPage, ANewPageListsItsThirtyNinePropertiesInOrder)
{
    EXPECT_EQ(page.GetClass(), -888);
    EXPECT_EQ(page.GetVersion(), 260u);
    const Texts expected = {
        "Moving Average Filter", "1st Damping Frequency", "1st Damping Ratio", "2nd Damping Frequency",
        "2nd Damping Ratio", "Delay Time of Gain Switching", "Level of Gain Switching",
        "Hysteresis of Gain Switching", "Position Gain Switching Time", "Velocity Regulator Response Level",
        "Main Velocity Regulator Gain", "Online Tuning (Ft-0.03)", "Velocity Regulator I Gain Mode",
        "Velocity Regulator I Gain Disable Threshold", "Velocity Command LPF Bandwidth",
        "Position Regulator Kff Gain", "Position Regulator Kff LPF Bandwidth", "1st Velocity Regulator P Gain",
        "1st Velocity Regulator I Gain", "Velocity Regulator D Gain", "1st Position Regulator Kp Gain",
        "Position Command LPF Bandwidth", "1st Current Command LPF Bandwidth", "Main Current Regulator Gain",
        "2nd Velocity Regulator P Gain", "2nd Velocity Regulator I Gain", "2nd Position Regulator Kp Gain",
        "2nd Current Command LPF Bandwidth", "3rd Velocity Regulator P Gain", "3rd Velocity Regulator I Gain",
        "3rd Position Regulator Kp Gain", "3rd Current Command LPF Bandwidth", "4th Velocity Regulator P Gain",
        "4th Velocity Regulator I Gain", "4th Position Regulator Kp Gain", "4th Current Command LPF Bandwidth",
        "Velocity Error Filter Bandwidth", "Velocity Regulator Kff Gain", "Main Current Regulator Max Bandwidth"};
    Texts properties = Names(page.GetProperties());
    ASSERT_FALSE(properties.empty());
    EXPECT_EQ(properties.front(), "Name") << "every object's name comes first";
    properties.erase(properties.begin());
    EXPECT_EQ(properties, expected);
    EXPECT_EQ(Names(page.GetStatus()),
              (Texts{"Velocity Feedback", "Velocity Error", "Velocity Command", "Follower Position", "Position Error",
                     "Master Position", "Current Command", "U Phase Current", "V Phase Current", "W Phase Current",
                     "Motor Feedback Position"}));
    EXPECT_EQ(page.GetStatus().back()->GetUnits(), "Counts") << "the counts monitor, not the one in revolutions";
    ASSERT_EQ(page.GetCommands().size(), 2u);
    EXPECT_EQ(page.GetSystemGainAttribute(), page.Find("Main Velocity Regulator Gain"));
}

TEST_F(TuningPage, DefaultsAndTheAutotuningFieldsOfParameter3)
{
    const std::pair<const char*, const char*> defaults[] = {
        {"Online Tuning (Ft-0.03)", "0700"},  {"Off-Line Auto Tuning Velocity", "700"},
        {"Off-Line Auto Tuning Mode", "Inertia Moment Estimation"},
        {"Main Current Regulator Gain", "Medium"}, {"Velocity Regulator I Gain Mode", "Always On"},
        {"Moving Average Filter", "320"},      {"1st Velocity Regulator P Gain", "215"},
        {"1st Damping Ratio", "0.000"},       {"4th Current Command LPF Bandwidth", "300"},
    };
    for (const auto& [name, text] : defaults)
        EXPECT_EQ(page.Attr(name).GetAsString(), text) << name;
    // The grid's Default column: a new page holds its defaults.
    for (TzAttribute* attribute : page.GetProperties())
        EXPECT_EQ(attribute->GetDefaultValue(), attribute->GetAsString()) << attribute->GetName();
    EXPECT_EQ(page.Attr("Off-Line Auto Tuning Velocity").GetDefaultValue(), "700");
    ASSERT_TRUE(page.Attr("Off-Line Auto Tuning Velocity").SetAsString("300", TzValueOrigin::Given));
    EXPECT_EQ(page.Attr("Online Tuning (Ft-0.03)").GetAsString(), "0300");
}

TEST_F(TuningPage, RangesRefuseWithTheirMessage)
{
    struct Case {
        const char* name;
        const char* text;
        bool accepted;
    };
    const Case cases[] = {
        {"Main Velocity Regulator Gain", "501", false}, {"Main Velocity Regulator Gain", "500", true},
        {"Main Velocity Regulator Gain", "0", false},   {"Velocity Regulator Response Level", "101", false},
        {"1st Velocity Regulator P Gain", "40000", true}, {"2nd Velocity Regulator P Gain", "10001", false},
        {"1st Damping Frequency", "500.00", true},      {"1st Damping Frequency", "500.01", false},
    };
    for (const Case& c : cases) {
        boxes.Clear();
        EXPECT_EQ(page.Attr(c.name).Validate(c.text), c.accepted) << c.name << " " << c.text;
        EXPECT_EQ(boxes.Texts().size(), c.accepted ? 0u : 1u) << c.name << " " << c.text;
    }
    boxes.Clear();
    page.Attr("Main Velocity Regulator Gain").Validate("501");
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0].rfind("Main Velocity Regulator Gain: ", 0), 0u) << boxes.Texts()[0];
}

TEST_F(TuningPage, TheThresholdFollowsTheIGainMode)
{
    TzAttribute& mode = page.Attr("Velocity Regulator I Gain Mode");
    auto& threshold = dynamic_cast<TzValAttribute&>(page.Attr("Velocity Regulator I Gain Disable Threshold"));
    EXPECT_EQ(mode.GetAsString(), "Always On");
    EXPECT_FALSE(threshold.IsHidden()) << "shown at creation; the mode hides it once it changes";
    Reasons reasons;
    threshold.AddObserver(&reasons);

    ASSERT_TRUE(mode.SetAsString("Position Error Disable", TzValueOrigin::Given));
    EXPECT_FALSE(threshold.IsHidden());
    EXPECT_EQ(threshold.GetScaleObject(), drive->ScaleObject("PositionScale"));
    EXPECT_NE(std::find(reasons.seen.begin(), reasons.seen.end(), TzUpdate::ValueChanged), reasons.seen.end());
    EXPECT_EQ(reasons.seen.back(), TzUpdate::UnitsChanged);

    ASSERT_TRUE(mode.SetAsString("Velocity Command Disable", TzValueOrigin::Given));
    EXPECT_EQ(threshold.GetScaleObject(), drive->ScaleObject("VelocityScale"));
    ASSERT_TRUE(mode.SetAsString("Current Command Disable", TzValueOrigin::Given));
    EXPECT_EQ(threshold.GetScaleObject(), nullptr);
    EXPECT_EQ(threshold.GetUnits(), "% motor rated current");

    ASSERT_TRUE(mode.SetAsString("Automatic Disable", TzValueOrigin::Given));
    EXPECT_TRUE(threshold.IsHidden());
    EXPECT_EQ(threshold.GetScaleObject(), nullptr);
    threshold.RemoveObserver(&reasons);
}

TEST_F(TuningPage, CopiesOfTheMainGainsKeepToTheTargetsRange)
{
    ASSERT_TRUE(page.Attr("1st Velocity Regulator P Gain").SetAsString("40000", TzValueOrigin::Given));
    ASSERT_TRUE(page.Attr("1st Velocity Regulator I Gain").SetAsString("500", TzValueOrigin::Given));
    page.CopyMainGains(2);
    EXPECT_EQ(page.Attr("2nd Velocity Regulator P Gain").GetAsString(), "60") << "40000 is past set 2's 10000";
    EXPECT_EQ(page.Attr("2nd Velocity Regulator I Gain").GetAsString(), "500");
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0].rfind("2nd Velocity Regulator P Gain: ", 0), 0u);
    EXPECT_EQ(page.Attr("3rd Velocity Regulator I Gain").GetAsString(), "26") << "set 3 untouched";

    ASSERT_TRUE(page.Attr("1st Velocity Regulator P Gain").SetAsString("700", TzValueOrigin::Given));
    page.CopyMainGains(0);
    for (const char* set : {"2nd", "3rd", "4th"}) {
        EXPECT_EQ(page.Attr(std::string(set) + " Velocity Regulator P Gain").GetAsString(), "700") << set;
        EXPECT_EQ(page.Attr(std::string(set) + " Current Command LPF Bandwidth").GetAsString(), "500") << set;
    }
}

TEST_F(TuningPage, RelativePositionsFollowTheMonitorsFromTheirReferences)
{
    auto& master = dynamic_cast<TzValAttribute&>(*page.Find(tuning::Ref{"Master Position", 0x40005}));
    auto& relative = dynamic_cast<TzValAttribute&>(*page.Find(tuning::Ref{"Master Position", -1}));
    ASSERT_TRUE(master.SetValue(1500, TzValueOrigin::Given));
    EXPECT_EQ(relative.GetValue(), 1500);
    page.SetPositionZero(); // off line: the refresh keeps the value
    EXPECT_EQ(relative.GetValue(), 0);
    ASSERT_TRUE(master.SetValue(1600, TzValueOrigin::Given));
    EXPECT_EQ(relative.GetValue(), 100);
    page.ClearPositionReferences();
    ASSERT_TRUE(master.SetValue(1700, TzValueOrigin::Given));
    EXPECT_EQ(relative.GetValue(), 1700);
}

TEST_F(TuningOnLine, CurrentRegulatorWritesAskOneResetQuestionAtTheNextIdleMoment)
{
    ASSERT_TRUE(Page().Attr("Main Current Regulator Gain").SetAsString("Low", TzValueOrigin::Given));
    EXPECT_EQ(link.Commands(), Texts{"CHP4062"});
    ASSERT_TRUE(Page().Attr("Main Current Regulator Max Bandwidth").SetAsString("50", TzValueOrigin::Given));
    EXPECT_TRUE(drive->IsResetPromptPending());
    EXPECT_TRUE(boxes.Texts().empty()) << "never from inside the write";
    boxes.Answer(platform::MsgAnswer::kNo);
    TzIdleController::Instance()->DoIdle();
    EXPECT_EQ(boxes.Texts(), Texts{"The drive must be reset to make your change take effect. Reset drive now?"});
    boxes.Clear();
    TzIdleController::Instance()->DoIdle();
    EXPECT_TRUE(boxes.Texts().empty());

    device.SetOffLine(true);
    ASSERT_TRUE(Page().Attr("Main Current Regulator Gain").SetAsString("High", TzValueOrigin::Given));
    EXPECT_FALSE(drive->IsResetPromptPending()) << "off line nothing is asked";
}

TEST_F(TuningOnLine, CopyToAllGainsWritesEverySet)
{
    Page().CopyMainGains(0);
    const Texts commands = link.Commands();
    for (const char* id : {"CHP114", "CHP115", "CHP116", "CHP403", "CHP117", "CHP404", "CHP120", "CHP405"})
        EXPECT_NE(std::find_if(commands.begin(), commands.end(),
                               [&](const std::string& c) { return c.rfind(id, 0) == 0; }),
                  commands.end())
            << id;
}

TEST_F(TuningOnLine, ThePositionErrorDisableThresholdShowsInPositionUnits)
{
    ASSERT_TRUE(Page().Attr("Velocity Regulator I Gain Mode").SetAsString("Position Error Disable", TzValueOrigin::Given));
    EXPECT_EQ(link.Commands(), Texts{"CHP1043"});
    EXPECT_FALSE(Page().Attr("Velocity Regulator I Gain Disable Threshold").IsHidden());
}

}  // namespace
}  // namespace vexa_ab_tuning_test
