// Tavrin as a user starts it, with a simulated Travex drive on the port the settings name and
// motors in its motor database: the "Motor" node opens its grid through its registered menu,
// the model picked there sends its record to the drive (the speed cut, the lines and counts),
// the reset question follows; the "Encoders" node's "Absolute Encoder Reset" sends "ETC10" and
// polls "ETC" until the drive is done; the drive copied into a saved ".tdb" and opened again
// keeps the motor values and looks nothing up in the database.

#include "app/online/TzOnLine.h"
#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/TravexDrive.h"
#include "drives/models/VexaANodeMgr.h"
#include "drives/motor/FeedbackWait.h"
#include "drives/motor/TzFeedbackNodeMgr.h"
#include "drives/motor/TzMotorPage.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzTestEx.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/MessageBox.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/drives/motor/MotorSetupTestSupport.h"

#include <QDialog>
#include <QMenu>
#include <QTreeWidgetItem>

#include <algorithm>
#include <string>
#include <vector>

namespace tavrin_travex_motor_end_to_end_test {
namespace {

using namespace tztest;

// One long test takes a simulated drive through the whole program, and each stage builds on the
// state the previous one left. The fixture seeds the drive before the application starts, the
// start-up scan turns it into the single child of the on-line folder, and its nodes are reached
// through the workspace tree. Checks read the simulator's command log, cleared before an action so
// that only its frames count, or the text of grid rows and stored attributes. Answers for dialogs
// and questions must be in place before the action that raises them.
constexpr const char* kResetQuestion = "The drive must be reset to make your change take effect. Reset drive now?";

class TavrinTravexMotor : public TavrinProgram {
protected:
    // Starts no application: the test does that itself, so these values are in place before the
    // first scan reads the drive. The "0" answers the reads that have no value of their own.
    void SetUp() override
    {
        TavrinProgram::SetUp();
        SetLinearDriveValues(m_drive, "306", "1.20");
        m_drive.AnswerEveryRead("0");
        m_drive.SetValue("SET951", "Travex-1");
        m_drive.SetValue("SET950", "Default Motor");
        // Returns at once, so the waits that go through this hook between polls cost the test no
        // time.
        feedback::SetWaiter([](int) {});
    }
    void TearDown() override
    {
        // The waiter is set through a free function and is not a member of the fixture, so the
        // no-op would stay for later tests in the process unless an empty one replaces it.
        feedback::SetWaiter({});
        TavrinProgram::TearDown();
    }

    // Keeps the order and the duplicates of the log. Given a complete frame as the prefix, a
    // result of just that frame proves that it was sent exactly once.
    std::vector<std::string> Sent(const std::string& prefix) const
    {
        std::vector<std::string> frames;
        // Searching from position 0 backwards can match only at the front: "ETC" takes both
        // "ETC10" and "ETC", but no frame that holds those letters further in.
        for (const std::string& command : CommandsOf(m_sim))
            if (command.rfind(prefix, 0) == 0)
                frames.push_back(command);
        return frames;
    }
    // The node's registered menu: its ids; its "Properties..." opens the node's grid.
    TzFeedbackNodeMgr* OpenFromMenu(QTreeWidgetItem* item, std::vector<unsigned>& ids)
    {
        // Null comes back for an item of another node type, for a missing menu and for a command
        // that is not handled; the ids are written only once the menu exists.
        auto* node = dynamic_cast<TzFeedbackNodeMgr*>(TzWorkspaceView::NodeMgrOf(item));
        if (!node)
            return nullptr;
        // RouteCommand receives no item, so the current item is what ties the command to this
        // node.
        m_app->GetWorkspaceView()->setCurrentItem(item);
        QMenu* popup = m_app->GetWorkspaceView()->PrepareContextMenu(item);
        if (!popup)
            return nullptr;
        ids = MenuIds(popup);
        return m_app->GetWorkspaceView()->RouteCommand(32782) ? node : nullptr;
    }
    static std::string Text(TzMotorPage& page, const char* name)
    {
        // A page opened from a file reads its values on the first refresh, so the text is asked
        // for only after it.
        page.Attr(name).Refresh(false);
        return page.Attr(name).GetAsString();
    }

    // The dialog driver reads this path when a dialog appears, so a test may set it late. It is
    // declared before the driver and therefore outlives it.
    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_saveAs); }};
};

TEST_F(TavrinTravexMotor, TheModelPickedInTheMotorGridReachesTheDriveAndTheSavedFile)
{
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    // The fraction in the speed shows the cut: 2999.9 is expected as 2999, where rounding would
    // give 3000. The 2500 lines are expected back as 10000 counts, four to a line.
    AddMotor(TzGlobalDataMgr::Instance()->GetMotorDatabase(),
             {.id = 1, .model = "R-2999BA", .encoder = 6, .maximumSpeed = 2999.9, .lines = 2500});
    TzOnLine& online = m_app->GetOnLine();
    // The scan advances only while events run; the list of children is read once it is over.
    ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }));
    ASSERT_EQ(online.GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    auto* drive = dynamic_cast<TravexDrive*>(online.GetChildren().front());
    ASSERT_NE(drive, nullptr);
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);

    // "Motor" comes after the module node and before "Tuning".
    std::vector<std::string> captions;
    for (int i = 0; i < driveItem->childCount(); ++i)
        captions.push_back(driveItem->child(i)->text(0).toStdString());
    // Returns a position in the list, so a difference of 1 between two captions means that they
    // are direct neighbours.
    const auto at = [&](const char* caption) { return std::find(captions.begin(), captions.end(), caption); };
    ASSERT_NE(at("Motor"), captions.end()) << ::testing::PrintToString(captions);
    EXPECT_EQ(at("Motor") - at("Travex"), 1) << ::testing::PrintToString(captions);
    EXPECT_EQ(at("Tuning") - at("Motor"), 1) << ::testing::PrintToString(captions);

    std::vector<unsigned> ids;
    TzFeedbackNodeMgr* motorNode = OpenFromMenu(Child(driveItem, "Motor"), ids);
    ASSERT_NE(motorNode, nullptr);
    EXPECT_EQ(ids, (std::vector<unsigned>{32782, 32929}));
    ASSERT_NE(motorNode->GetPropsView(), nullptr);
    TzPropertiesGrid* grid = motorNode->GetPropsView()->GetParamGrid();
    ASSERT_NE(grid, nullptr);
    // A row number above 0 counts as found, 0 or less as absent.
    EXPECT_GT(RowOf(*grid, "Motor Overload Method Selection"), 0);
    EXPECT_LE(RowOf(*grid, "PWM Switching Frequency"), 0) << "the Travex page has none";
    const int modelRow = RowOf(*grid, "Motor Model");
    ASSERT_GT(modelRow, 0);

    m_sim.ClearLog();
    m_messages.Clear();
    m_messages.Answer(platform::MsgAnswer::kNo);
    // The model is queued before the click, which takes it as the user's choice.
    TzTestEx::Instance()->AddResponseToQue(std::string("R-2999BA"));
    grid->ClickButton(modelRow, TzAttributeRow::kValueCol);
    for (const char* frame : {"CHP902640", "CHP9132999", "CHP001589824"})
        EXPECT_EQ(Sent(frame), std::vector<std::string>{frame}) << ::testing::PrintToString(CommandsOf(m_sim));
    // The lines and the counts row write the same parameter.
    EXPECT_EQ(Sent("CHP912"), (std::vector<std::string>{"CHP9122500", "CHP9122500"}));
    EXPECT_TRUE(Sent("CHP611").empty()) << "a Travex drive keeps no angle flag";
    // The reset question is checked only after idle processing; one text after two passes shows
    // that it is not asked twice.
    TzIdleController::Instance()->DoIdle();
    TzIdleController::Instance()->DoIdle();
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{kResetQuestion});

    // "Absolute Encoder Reset" from the Encoders node's menu: the reset, then the polls.
    QTreeWidgetItem* encoderItem = Child(driveItem, "Encoders");
    TzFeedbackNodeMgr* encoderNode = OpenFromMenu(encoderItem, ids);
    ASSERT_NE(encoderNode, nullptr);
    EXPECT_EQ(ids, (std::vector<unsigned>{32782, 61705}));
    TzPropertiesGrid* encoderGrid = encoderNode->GetPropsView()->GetParamGrid();
    ASSERT_NE(encoderGrid, nullptr);
    EXPECT_GT(RowOf(*encoderGrid, "Encoder Output Forward Direction"), 0);
    EXPECT_GT(RowOf(*encoderGrid, "Touch Probe Edge"), 0);
    EXPECT_LE(RowOf(*encoderGrid, "Gear Ratio Change"), 0);
    // The drive must report done at the first poll: the expected log is one "ETC10" and one "ETC",
    // and further polls would lengthen it.
    m_drive.AddUntilDone("ETC");
    m_sim.ClearLog();
    m_app->GetWorkspaceView()->setCurrentItem(encoderItem);
    ASSERT_NE(m_app->GetWorkspaceView()->PrepareContextMenu(encoderItem), nullptr);
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(61705));
    EXPECT_EQ(Sent("ETC"), (std::vector<std::string>{"ETC10", "ETC"}));

    // Copied into a new off-line database, saved and opened again; a lookup on load would
    // take the record's new resistance.
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
    m_saveAs = m_install.File("Travex motor.tdb");
    ASSERT_TRUE(driveNode->OnCmdMsg(VexaANodeMgr::kCopyToOffLineAndSave, nullptr));
    ASSERT_TRUE(std::filesystem::exists(m_saveAs)) << ::testing::PrintToString(m_messages.Texts());
    ASSERT_TRUE(m_app->CloseDatabase());
    // Without a WHERE clause this changes each motor record to 9.0, while the reopened drive must
    // still show the 2.500 saved in its file.
    TzGlobalDataMgr::Instance()->GetMotorDatabase().Prepare("UPDATE Motor SET Resistance = 9.0").Execute();
    m_messages.Clear();
    ASSERT_TRUE(m_app->OpenDocumentFile(m_saveAs));
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
    TzKestFolder* root = m_app->GetOffLineRoot();
    ASSERT_TRUE(root && root->GetChildren().size() == 1u);
    auto* stored = dynamic_cast<TravexDrive*>(root->GetChildren().front());
    ASSERT_NE(stored, nullptr);
    auto* storedMotor = dynamic_cast<TzMotorPage*>(stored->GetMotor());
    ASSERT_NE(storedMotor, nullptr);
    // Only the eight characters of the model name are compared; text after them is left open.
    EXPECT_EQ(Text(*storedMotor, "Motor Model").substr(0, 8), "R-2999BA");
    EXPECT_EQ(Text(*storedMotor, "Phase-phase Motor Resistance"), "2.500");
    EXPECT_EQ(Text(*storedMotor, "Maximum rotary speed - RPM"), "2999");
    EXPECT_EQ(Text(*storedMotor, "Encoder-lines/Revolution"), "2500");
    EXPECT_EQ(Text(*storedMotor, "Motor Side Encoder Resolution"), "10000");
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    for (const char* caption : {"Motor", "Encoders"})
        EXPECT_NE(dynamic_cast<TzFeedbackNodeMgr*>(TzWorkspaceView::NodeMgrOf(Child(storedItem, caption))), nullptr)
            << caption;
}

}  // namespace
}  // namespace tavrin_travex_motor_end_to_end_test
