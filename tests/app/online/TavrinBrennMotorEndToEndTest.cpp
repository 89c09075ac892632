// Tavrin as a user starts it, with a Brenn drive found by the serial line's scan and a
// motor in the motor database: the model picked in the "Motor" node's grid sends the
// record's values to the drive, the ratio typed on the "Encoders" node's grid goes out as
// its two counts, and the drive copied into a saved ".tdb" and opened again keeps both
// without looking the motor up again.

#include "app/online/TzOnLine.h"
#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/VexaANodeMgr.h"
#include "drives/motor/BrennEncoder.h"
#include "drives/motor/BrennMotor.h"
#include "drives/motor/SerialMotorNodeMgr.h"
#include "drives/motor/TzEncoderPage.h"
#include "drives/motor/TzFeedbackNodeMgr.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzTestEx.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/drives/models/BrennFixture.h"
#include "tests/drives/motor/MotorSetupTestSupport.h"

#include <QDialog>
#include <QTreeWidgetItem>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace tavrin_brenn_motor_end_to_end_test {
namespace {

using namespace tztest;

class TavrinBrennMotor : public TavrinProgram {
protected:
    // Opens a node's grid through "Properties..." of its menu.
    TzPropertiesGrid* OpenProperties(QTreeWidgetItem* item)
    {
        TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(item);
        m_app->GetWorkspaceView()->setCurrentItem(item);
        m_app->GetWorkspaceView()->PrepareContextMenu(item);
        m_app->GetWorkspaceView()->RouteCommand(32782);
        return node && node->GetPropsView() ? node->GetPropsView()->GetParamGrid() : nullptr;
    }
    bool Sent(const std::string& frame) const
    {
        const std::vector<std::string> sent = CommandsOf(m_sim);
        return std::find(sent.begin(), sent.end(), frame) != sent.end();
    }
    static std::uint32_t Count(TzObject* page, const char* name)
    {
        auto* encoder = dynamic_cast<TzEncoderPage*>(page);
        if (!encoder)
            return 0;
        encoder->Attr(name).Refresh(false);
        return static_cast<TzUlongAttribute&>(encoder->Attr(name)).GetInternalValue();
    }

    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_saveAs); }};
};

TEST_F(TavrinBrennMotor, TheModelPickedAndTheRatioTypedReachTheDriveAndTheSavedFile)
{
    m_drive.SetValue("SET702", "0"); // no drive of the analog line at startup
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    AddMotor(TzGlobalDataMgr::Instance()->GetMotorDatabase(),
             {.id = 1, .model = "OrmA-100", .resistance = 3.5, .lines = 4096});
    TzOnLine& online = m_app->GetOnLine();
    ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }));

    SetSerialDriveValues(m_drive, "1.39.5");
    m_drive.SetValue("SET702", "200");
    TzObject* attached = nullptr;
    std::string message;
    online.ScanNode(1, attached, message, 4);
    auto* drive = dynamic_cast<BrennDrive*>(attached);
    ASSERT_NE(drive, nullptr) << message << ::testing::PrintToString(m_messages.Texts());
    QTreeWidgetItem* driveItem = OnLineItemOf(*m_app, drive);
    ASSERT_NE(driveItem, nullptr);

    // The motor picked in the grid: its record goes to the drive.
    QTreeWidgetItem* motorItem = Child(driveItem, "Motor");
    ASSERT_NE(dynamic_cast<SerialMotorNodeMgr*>(TzWorkspaceView::NodeMgrOf(motorItem)), nullptr);
    TzPropertiesGrid* motorGrid = OpenProperties(motorItem);
    ASSERT_NE(motorGrid, nullptr);
    const int modelRow = RowOf(*motorGrid, "Motor Model");
    ASSERT_GT(modelRow, 0);
    m_sim.ClearLog();
    TzTestEx::Instance()->AddResponseToQue(std::string("OrmA-100"));
    motorGrid->ClickButton(modelRow, TzAttributeRow::kValueCol);
    for (const char* frame : {"CHP902896", "CHP9124096"})
        EXPECT_TRUE(Sent(frame)) << frame << ::testing::PrintToString(CommandsOf(m_sim));
    auto* motor = dynamic_cast<BrennMotor*>(drive->GetChild(BrennMotor::kClassId));
    ASSERT_NE(motor, nullptr);
    EXPECT_EQ(motor->GetModelAttribute().GetAsString().substr(0, 8), "OrmA-100");

    // The ratio typed on the encoder page: the output counts, then the motor counts.
    QTreeWidgetItem* encoderItem = Child(driveItem, "Encoders");
    ASSERT_NE(dynamic_cast<TzFeedbackNodeMgr*>(TzWorkspaceView::NodeMgrOf(encoderItem)), nullptr);
    TzPropertiesGrid* encoderGrid = OpenProperties(encoderItem);
    ASSERT_NE(encoderGrid, nullptr);
    m_sim.ClearLog();
    ASSERT_TRUE(TypeInto(*encoderGrid, "Output Ratio", "4096:1024", "Encoder Backup Battery"));
    std::vector<std::string> counts;
    for (const std::string& command : CommandsOf(m_sim))
        if (command.rfind("CHP303", 0) == 0 || command.rfind("CHP304", 0) == 0)
            counts.push_back(command);
    EXPECT_EQ(counts, (std::vector<std::string>{"CHP3034096", "CHP3041024"}));

    // Saved, then opened again after the record changed: a lookup would take its values.
    m_saveAs = m_install.File("Brenn.tdb");
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
    ASSERT_TRUE(driveNode->OnCmdMsg(VexaANodeMgr::kCopyToOffLineAndSave, nullptr));
    ASSERT_TRUE(std::filesystem::exists(m_saveAs)) << ::testing::PrintToString(m_messages.Texts());
    ASSERT_TRUE(m_app->CloseDatabase());
    TzGlobalDataMgr::Instance()->GetMotorDatabase().Prepare("UPDATE Motor SET Resistance = 9.0").Execute();
    ASSERT_TRUE(m_app->OpenDocumentFile(m_saveAs));
    TzKestFolder* root = m_app->GetOffLineRoot();
    ASSERT_TRUE(root && root->GetChildren().size() == 1u);
    auto* stored = dynamic_cast<BrennDrive*>(root->GetChildren().front());
    ASSERT_NE(stored, nullptr);
    auto* storedMotor = dynamic_cast<BrennMotor*>(stored->GetChild(BrennMotor::kClassId));
    ASSERT_NE(storedMotor, nullptr);
    storedMotor->Refresh();
    EXPECT_EQ(storedMotor->GetModelAttribute().GetAsString().substr(0, 8), "OrmA-100");
    EXPECT_EQ(storedMotor->Attr("Resistance").GetAsString(), "3.500");
    EXPECT_EQ(storedMotor->Attr("Lines/Revolution").GetAsString(), "4096");
    TzObject* storedEncoder = stored->GetChild(BrennEncoder::kClassId);
    EXPECT_EQ(Count(storedEncoder, "Output Ratio Output Counts"), 4096u);
    EXPECT_EQ(Count(storedEncoder, "Output Ratio Motor Counts"), 1024u);
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    EXPECT_NE(dynamic_cast<SerialMotorNodeMgr*>(TzWorkspaceView::NodeMgrOf(Child(storedItem, "Motor"))), nullptr);
}

}  // namespace
}  // namespace tavrin_brenn_motor_end_to_end_test
