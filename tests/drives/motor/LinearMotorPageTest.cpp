// The motor pages of the Ostrel and Quen axes on a simulated drive: a linear BiSS motor
// warns once, before the reset question; a written PWM frequency asks for the reset and
// re-reads the scope time base; a chosen motor switches the drive's rotations monitor and
// the target units; copies come only from a page of the same family; the Motor nodes grey
// the drive's enable commands.

#include "comm/OstrelComm.h"
#include "comm/QuenComm.h"
#include "comm/VexaNComm.h"
#include "drives/models/OstrelDevice.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/OstrelStorage.h"
#include "drives/models/QuenDevice.h"
#include "drives/models/QuenDrive.h"
#include "drives/models/QuenStorage.h"
#include "drives/models/VexaNDrive.h"
#include "drives/motor/FeedbackMenus.h"
#include "drives/motor/TzFeedbackNodeMgr.h"
#include "drives/motor/TzMotorPage.h"
#include "drives/scope/VexaNetworkScope.h"
#include "drives/tuning/TzTuningless.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzIndexSelection.h"
#include "platform/MessageBox.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzMenuTable.h"
#include "framework/views/TzPropertyGroup.h"
#include "tests/drives/models/NetworkOnLine.h"
#include "tests/drives/motor/FeedbackNodeTestSupport.h"
#include "tests/drives/motor/MotorSetupTestSupport.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace linear_motor_page_test {
namespace {

using namespace tztest;

using OstrelOnLine = NetworkOnLine<OstrelDrive, OstrelStorage, OstrelDevice>;
using QuenOnLine = NetworkOnLine<QuenDrive, QuenStorage, QuenDevice>;

constexpr const char* kResetQuestion = "The drive must be reset to make your change take effect. Reset drive now?";
constexpr const char* kBissWarning = "You must do 'BiSS Commutation Angle Search' operation !!!";

TzMotorPage& MotorOf(VexaNetworkDrive& drive)
{
    return dynamic_cast<TzMotorPage&>(*drive.GetMotor());
}

std::size_t Count(const std::vector<std::string>& frames, const std::string& frame)
{
    return static_cast<std::size_t>(std::count(frames.begin(), frames.end(), frame));
}

// Runs the check on an Ostrel and on a Quen axis at node 1.
void OnEachFamily(const std::function<void(const char*, VexaNetworkDrive&, SimDriveLink&, MessageRecorder&)>& check)
{
    {
        OstrelOnLine on{OstrelComm::Instance(), "600", 256};
        check("Ostrel", *on.drive, on.link, on.boxes);
    }
    {
        QuenOnLine on{QuenComm::Instance(), "400", 260};
        check("Quen", *on.drive, on.link, on.boxes);
    }
}

class LinearMotorPage : public MotorDatabaseTest {
protected:
    void SetUp() override
    {
        MotorDatabaseTest::SetUp();
        AddMotor(Db(), {.id = 1, .model = "X-100BA"});
        AddMotor(Db(), {.id = 2, .model = "L-200BB", .type = 1, .encoder = 7});
        AddMotor(Db(), {.id = 3, .model = "L-300BB", .type = 1, .encoder = 1});
    }
};

TEST_F(LinearMotorPage, ABissLinearMotorWarnsOnceBeforeTheResetQuestion)
{
    OnEachFamily([](const char* family, VexaNetworkDrive& drive, SimDriveLink& link, MessageRecorder& boxes) {
        TzMotorPage& motor = MotorOf(drive);
        link.drive.AddAcknowledged("CHP6110");
        boxes.Answer(platform::MsgAnswer::kOk);
        boxes.Answer(platform::MsgAnswer::kNo);
        ASSERT_TRUE(motor.GetModelAttribute().SetAsString("L-200BB", TzValueOrigin::Given)) << family;
        // The lookup itself resets the flash flag; the warning clears the angle again.
        link.Clear();
        TzIdleController::Instance()->DoIdle();
        TzIdleController::Instance()->DoIdle();
        EXPECT_EQ(Count(link.Commands(), "CHP6110"), 1u) << family << ::testing::PrintToString(link.Commands());
        EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{kBissWarning, kResetQuestion})) << family;
        EXPECT_FALSE(motor.IsBissWarningPending()) << family;

        // The next prompt asks only the question.
        link.Clear();
        boxes.Clear();
        boxes.Answer(platform::MsgAnswer::kNo);
        drive.ScheduleResetPrompt();
        TzIdleController::Instance()->DoIdle();
        TzIdleController::Instance()->DoIdle();
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{kResetQuestion}) << family;
        EXPECT_EQ(Count(link.Commands(), "CHP6110"), 0u) << family;
    });
}

TEST_F(LinearMotorPage, AChosenMotorSwitchesTheDrivesRotationsAndTheTargetUnits)
{
    struct Case {
        const char* model;
        bool rotationsHidden;
        const char* ratioName;
        const char* targetUnits;
    } cases[] = {
        {"L-200BB", true, "Mass Ratio", "Pole Pitch"},
        {"X-100BA", false, "Inertia Ratio", "Turn"},
    };
    OnEachFamily([&](const char* family, VexaNetworkDrive& drive, SimDriveLink&, MessageRecorder&) {
        TzMotorPage& motor = MotorOf(drive);
        TzAttribute* rotations = drive.Find("Absolute Rotations");
        ASSERT_NE(rotations, nullptr) << family;
        auto* tuningless = dynamic_cast<TzTuningless*>(drive.GetTuningless());
        ASSERT_NE(tuningless, nullptr) << family;
        for (const Case& c : cases) {
            ASSERT_TRUE(motor.GetModelAttribute().SetAsString(c.model, TzValueOrigin::Given)) << family << " " << c.model;
            EXPECT_EQ(rotations->IsHidden(), c.rotationsHidden) << family << " " << c.model;
            EXPECT_EQ(motor.GetInertiaRatio().GetName(), c.ratioName) << family << " " << c.model;
            EXPECT_EQ(tuningless->Attr("Target Position").GetUnits(), c.targetUnits) << family << " " << c.model;
        }
    });
}

TEST_F(LinearMotorPage, OtherMotorsClearTheWarningWithoutAWord)
{
    // A linear motor on another scale, and a rotary motor after a BiSS one.
    for (const std::vector<const char*>& models :
         {std::vector<const char*>{"L-300BB"}, std::vector<const char*>{"L-200BB", "X-100BA"}}) {
        OnEachFamily([&](const char* family, VexaNetworkDrive& drive, SimDriveLink& link, MessageRecorder& boxes) {
            TzMotorPage& motor = MotorOf(drive);
            for (const char* model : models)
                ASSERT_TRUE(motor.GetModelAttribute().SetAsString(model, TzValueOrigin::Given)) << family << " " << model;
            link.Clear();
            boxes.Answer(platform::MsgAnswer::kNo);
            TzIdleController::Instance()->DoIdle();
            TzIdleController::Instance()->DoIdle();
            EXPECT_EQ(boxes.Texts(), std::vector<std::string>{kResetQuestion}) << family << " " << models.back();
            EXPECT_EQ(Count(link.Commands(), "CHP6110"), 0u) << family;
            EXPECT_FALSE(motor.IsBissWarningPending()) << family;
        });
    }
}

TEST_F(LinearMotorPage, AResetReadsTheMotorBackWithoutClearingTheStoredAngle)
{
    // The drive's model is the page's: the read after the reset changes nothing, so the
    // angle found and written to flash stays "Finish".
    OnEachFamily([](const char* family, VexaNetworkDrive& drive, SimDriveLink& link, MessageRecorder& boxes) {
        link.drive.SetValue("SET611", "1");
        link.Clear();
        boxes.Answer(platform::MsgAnswer::kYes);
        drive.ScheduleResetPrompt();
        TzIdleController::Instance()->DoIdle();
        TzIdleController::Instance()->DoIdle();
        const std::vector<std::string> sent = link.Commands();
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{kResetQuestion}) << family;
        EXPECT_EQ(Count(sent, "ETC16"), 1u) << family << ::testing::PrintToString(sent);
        EXPECT_EQ(Count(sent, "SET950"), 1u) << family << ": the model is read back";
        EXPECT_EQ(Count(sent, "CHP6110"), 0u) << family << ::testing::PrintToString(sent);
    });
}

TEST_F(LinearMotorPage, WritingThePwmFrequencyAsksForTheResetAndRereadsTheScopeBase)
{
    OnEachFamily([](const char* family, VexaNetworkDrive& drive, SimDriveLink& link, MessageRecorder&) {
        TzMotorPage& motor = MotorOf(drive);
        auto& pwm = static_cast<TzIndexSelection&>(motor.Attr("PWM Switching Frequency"));
        EXPECT_EQ(pwm.GetAsString(), "20kHz") << family;
        link.drive.SetValue("MDM78", "250");
        link.Clear();
        ASSERT_TRUE(pwm.SetAsString("10kHz", TzValueOrigin::Given)) << family;
        EXPECT_EQ(Count(link.Commands(), "CHP5301"), 1u) << family << ::testing::PrintToString(link.Commands());
        EXPECT_EQ(Count(link.Commands(), "MDM78"), 1u) << family;
        EXPECT_TRUE(drive.IsResetPromptPending()) << family;
        ASSERT_NE(drive.GetScopePage(), nullptr) << family;
        EXPECT_EQ(drive.GetScopePage()->GetSamplePeriod().GetScale(), 4.0) << family;
    });
}

TEST(LinearMotorCopy, APageTakesValuesOnlyFromItsOwnFamily)
{
    VexaAFactoryScope factory;
    const auto make = [&](int classId) {
        std::unique_ptr<TzObject> drive(factory.factory.CreateObject(classId));
        drive->Init();
        return drive;
    };
    const auto motorOf = [](TzObject& drive) -> TzMotorPage& {
        return MotorOf(dynamic_cast<VexaNetworkDrive&>(drive));
    };
    const auto edit = [](TzMotorPage& page) {
        ASSERT_TRUE(page.Attr("Motor Type").SetAsString("Linear", TzValueOrigin::Given));
        ASSERT_TRUE(page.Attr("Motor Overload Method Selection").SetAsString("I Squared T Method", TzValueOrigin::Given));
        TzAttribute& pwm = page.Attr("PWM Switching Frequency");
        if (pwm.GetAsString() == "20kHz") {
            ASSERT_TRUE(pwm.SetAsString("10kHz", TzValueOrigin::Given));
        }
        ASSERT_TRUE(page.GetModelAttribute().SetAsString("NOT IN THE DATABASE", TzValueOrigin::Given));
    };
    struct Case {
        int source;
        int target;
        bool copies;
    } cases[] = {
        {VexaNDrive::kClassId, OstrelDrive::kClassId, false},
        {VexaNDrive::kClassId, QuenDrive::kClassId, false},
        {QuenDrive::kClassId, OstrelDrive::kClassId, false},
        {OstrelDrive::kClassId, OstrelDrive::kClassId, true},
        {QuenDrive::kClassId, QuenDrive::kClassId, true},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TzObject> from = make(c.source);
        std::unique_ptr<TzObject> to = make(c.target);
        TzMotorPage& source = motorOf(*from);
        TzMotorPage& target = motorOf(*to);
        edit(source);
        const std::string before = target.GetModelAttribute().GetAsString();
        target.Copy(&source, true);
        EXPECT_EQ(target.Attr("Motor Type").GetAsString(), c.copies ? "Linear" : "Rotary") << c.source << c.target;
        EXPECT_EQ(target.Attr("Motor Overload Method Selection").GetAsString(),
                  c.copies ? "I Squared T Method" : "Thermal Model Method")
            << c.source << " " << c.target;
        EXPECT_EQ(target.Attr("PWM Switching Frequency").GetAsString(), c.copies ? "10kHz" : "20kHz")
            << c.source << " " << c.target;
        if (c.copies)
            EXPECT_EQ(target.GetModelAttribute().GetAsString(), source.GetModelAttribute().GetAsString());
        else
            EXPECT_EQ(target.GetModelAttribute().GetAsString(), before) << c.source << " " << c.target;
    }
}

TEST(LinearMotorNode, EachFamilyShowsItsRowsHelpAndMenuOnEveryFirmware)
{
    VexaAFactoryScope factory;
    RegisterFeedbackMenus();
    const std::vector<std::string> ostrel{"Motor Model", "Inertia Ratio", "Motor Overload Method Selection",
                                          "PWM Switching Frequency"};
    std::vector<std::string> quen = ostrel;
    quen.insert(quen.begin() + 3, "Motor Overload Detection Level");
    struct Case {
        int driveClass;
        unsigned menu;
        unsigned help;
        unsigned propsHelp;
        const std::vector<std::string>& rows;
    } cases[] = {
        {OstrelDrive::kClassId, 514, 2111, 2151, ostrel},
        {QuenDrive::kClassId, 46000, 1801, 1851, quen},
    };
    for (const Case& c : cases) {
        for (std::uint32_t firmware : {1u, 256u, 600u}) {
            std::unique_ptr<TzObject> drive(factory.factory.CreateObject(c.driveClass));
            drive->SetVersion(firmware);
            drive->Init();
            TzObject* page = dynamic_cast<VexaNetworkDrive&>(*drive).GetMotor();
            std::unique_ptr<TzNodeMgr> node(feedback_node::MakeNode(page, nullptr, nullptr));
            ASSERT_NE(node, nullptr) << c.driveClass;
            node->SetupNode();
            EXPECT_EQ(RowNames(node->GetProperties()), c.rows) << c.driveClass << " " << firmware;
            ASSERT_NE(node->GetStatuses(), nullptr);
            EXPECT_EQ(GroupNames(*node->GetStatuses()),
                      (std::vector<std::string>{"General", "Electrical", "Ratings", "Feedback", "Thermal"}));
            EXPECT_EQ(RowTexts(*node), (std::vector<std::string>{"Refresh Data", "Save Parameters"}));
            EXPECT_EQ(node->GetHelpTopic(), c.help);
            EXPECT_EQ(node->GetPropsHelpTopic(), c.propsHelp);
            EXPECT_EQ(node->GetMenuID(), c.menu);
            EXPECT_EQ(node->GetMenuSubIndex(), 6u);
            EXPECT_EQ(node->GetTitleFormat(), "%s - Motor");
            // Both drive commands are greyed and unchecked while the node is active.
            for (unsigned command : {TzCommandId::kEnableDrive, 32850u}) {
                TzCmdUI state;
                state.checked = true;
                EXPECT_TRUE(node->OnCmdMsg(command, &state)) << c.driveClass << " " << command;
                EXPECT_FALSE(state.enabled) << c.driveClass << " " << command;
                EXPECT_FALSE(state.checked) << c.driveClass << " " << command;
            }
        }
        std::unique_ptr<QMenu> menu(TzMenuTable::Build(c.menu));
        ASSERT_NE(menu, nullptr);
        ASSERT_GT(menu->actions().size(), 6);
        EXPECT_EQ(menu->actions().at(6)->text().toStdString(), "Motor") << c.menu;
    }
}

}  // namespace
}  // namespace linear_motor_page_test
