// Tavrin as a user starts it, with a simulated VexaAB drive on the port the settings name
// and motors in its motor database: the model picked in the "Motor" node's grid sends
// its record to the drive; closing "AqB Scale Type" writes "Converter EEPROM Write
// Enable" back to "Disable"; the drive copied into a saved ".tdb" and opened again keeps
// the motor values, and opening it looks nothing up in the database.

#include "app/online/TzOnLine.h"
#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaANodeMgr.h"
#include "drives/motor/FeedbackWait.h"
#include "drives/motor/TzFeedbackNodeMgr.h"
#include "drives/motor/VexaABMotor.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzTestEx.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/drives/motor/MotorSetupTestSupport.h"

#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QTreeWidgetItem>

#include <filesystem>

using namespace tztest;

namespace {

class TavrinMotor : public TavrinProgram {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        m_drive.SetValue("SET702", "1301");
        m_drive.AnswerEveryRead("0");
        m_drive.AddAcknowledged("ETC16"); // the reset a new motor asks for
        feedback::SetWaiter([](int) {});
    }
    void TearDown() override
    {
        feedback::SetWaiter({});
        TavrinProgram::TearDown();
    }

    static QTreeWidgetItem* Child(QTreeWidgetItem* item, const std::string& caption)
    {
        for (int i = 0; item && i < item->childCount(); ++i)
            if (item->child(i)->text(0).toStdString() == caption)
                return item->child(i);
        return nullptr;
    }
    static std::string Text(TzObject* page, const std::string& name)
    {
        for (TzAttribute* attribute : page->GetProperties())
            if (attribute->GetName() == name) {
                attribute->Refresh(false);
                return attribute->GetAsString();
            }
        return {};
    }

    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) {
        if (dialog.findChild<QLabel*>(QStringLiteral("question")))
            return 7; // No to the setup wizard
        if (auto* files = qobject_cast<QFileDialog*>(&dialog); files && !m_saveAs.empty()) {
            files->selectFile(QString::fromStdString(m_saveAs));
            return static_cast<int>(QDialog::Accepted);
        }
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    }};
};

} // namespace

TEST_F(TavrinMotor, TheModelPickedInTheMotorGridReachesTheDriveAndTheSavedFile)
{
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    AddMotor(TzGlobalDataMgr::Instance()->GetMotorDatabase(), {.id = 1, .model = "X-100BA"});
    TzOnLine& online = m_app->GetOnLine();
    ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }));
    ASSERT_EQ(online.GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    auto* drive = dynamic_cast<VexaADrive*>(online.GetChildren().front());
    ASSERT_NE(drive, nullptr);
    ASSERT_EQ(drive->GetClass(), -900);

    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* motorItem = Child(driveItem, "Motor");
    ASSERT_NE(motorItem, nullptr);
    auto* motorNode = dynamic_cast<TzFeedbackNodeMgr*>(TzWorkspaceView::NodeMgrOf(motorItem));
    ASSERT_NE(motorNode, nullptr);

    // "Properties..." of the node's menu opens the grid; the motor is picked in it.
    m_app->GetWorkspaceView()->setCurrentItem(motorItem);
    QMenu* popup = m_app->GetWorkspaceView()->PrepareContextMenu(motorItem);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32782));
    ASSERT_NE(motorNode->GetPropsView(), nullptr);
    TzPropertiesGrid* grid = motorNode->GetPropsView()->GetParamGrid();
    ASSERT_NE(grid, nullptr);
    const int modelRow = RowOf(*grid, "Motor Model");
    ASSERT_GT(modelRow, 0);
    m_sim.ClearLog();
    TzTestEx::Instance()->AddResponseToQue(std::string("X-100BA"));
    grid->ClickButton(modelRow, TzAttributeRow::kValueCol);
    std::vector<std::string> sent = CommandsOf(m_sim);
    for (const char* frame : {"SET611", "CHP6110", "CHP902640", "CHP9092048", "CHP9133000", "CHP9122500", "CHP001589824"})
        EXPECT_NE(std::find(sent.begin(), sent.end(), frame), sent.end()) << frame << ::testing::PrintToString(sent);

    // Closing the AqB page writes the converter write enable back to "Disable".
    QTreeWidgetItem* aqbItem = Child(Child(driveItem, "Linear Motor Setup"), "AqB Scale Type");
    ASSERT_NE(aqbItem, nullptr);
    TzNodeMgr* aqbNode = TzWorkspaceView::NodeMgrOf(aqbItem);
    ASSERT_NE(aqbNode, nullptr);
    m_sim.ClearLog();
    EXPECT_TRUE(aqbNode->CanClose(nullptr));
    sent = CommandsOf(m_sim);
    EXPECT_NE(std::find(sent.begin(), sent.end(), "CHP5210530"), sent.end()) << ::testing::PrintToString(sent);

    // Copied into a new off-line database, saved and opened again.
    m_saveAs = m_install.File("Motor.tdb");
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
    ASSERT_TRUE(driveNode->OnCmdMsg(VexaANodeMgr::kCopyToOffLineAndSave, nullptr));
    ASSERT_TRUE(std::filesystem::exists(m_saveAs)) << ::testing::PrintToString(m_messages.Texts());
    ASSERT_TRUE(m_app->CloseDatabase());
    // A lookup on load would take the record's new resistance.
    TzGlobalDataMgr::Instance()->GetMotorDatabase().Prepare("UPDATE Motor SET Resistance = 9.0").Execute();
    ASSERT_TRUE(m_app->OpenDocumentFile(m_saveAs));
    TzKestFolder* root = m_app->GetOffLineRoot();
    ASSERT_TRUE(root && root->GetChildren().size() == 1u);
    auto* stored = dynamic_cast<VexaADrive*>(root->GetChildren().front());
    ASSERT_NE(stored, nullptr);
    auto* storedMotor = dynamic_cast<VexaABMotor*>(stored->GetMotor());
    ASSERT_NE(storedMotor, nullptr);
    EXPECT_EQ(Text(storedMotor, "Motor Model").substr(0, 7), "X-100BA");
    EXPECT_EQ(Text(storedMotor, "Phase-phase Motor Resistance"), "2.500");
    EXPECT_EQ(Text(storedMotor, "Torque Constant,(Sine Kt)"), "0.5000");
    EXPECT_EQ(Text(storedMotor, "Maximum rotary speed - RPM"), "3000");
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    EXPECT_NE(dynamic_cast<TzFeedbackNodeMgr*>(TzWorkspaceView::NodeMgrOf(Child(storedItem, "Motor"))), nullptr);
}
