// Tavrin as a user starts it, with a Brenn drive found by the serial line's scan and a
// motor in the motor database: the model picked in the "Motor" node's grid sends the
// record's values to the drive, the ratio typed on the "Encoders" node's grid goes out as
// its two counts, and the drive copied into a saved ".tdb" and opened again keeps both
// without looking the motor up again. The "Inertia Ratio" row's Min and Max columns say
// the range its check takes, and the "Tuning" grid shows the I gain's disable threshold
// until the mode chosen hides it.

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
#include "drives/tuning/BrennTuning.h"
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
#include <functional>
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

    // Starts the program, then (after `started`) lets the serial line's scan find a Brenn
    // drive at node 1; null when it finds none.
    BrennDrive* StartWithScannedBrenn(const std::function<void()>& started = {})
    {
        m_drive.SetValue("SET702", "0"); // no drive of the analog line at startup
        m_app = std::make_unique<TzMorvaneApp>();
        if (!m_app->InitInstance({"Tavrin"}))
            return nullptr;
        if (started)
            started();
        TzOnLine& online = m_app->GetOnLine();
        if (!RunEventsUntil([&] { return !online.IsScanning(); }))
            return nullptr;
        SetSerialDriveValues(m_drive, "1.39.5");
        m_drive.SetValue("SET702", "200");
        TzObject* attached = nullptr;
        std::string message;
        online.ScanNode(1, attached, message, 4);
        EXPECT_NE(dynamic_cast<BrennDrive*>(attached), nullptr) << message << ::testing::PrintToString(m_messages.Texts());
        return dynamic_cast<BrennDrive*>(attached);
    }

    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_saveAs); }};
};

TEST_F(TavrinBrennMotor, TheModelPickedAndTheRatioTypedReachTheDriveAndTheSavedFile)
{
    BrennDrive* drive = StartWithScannedBrenn([] {
        AddMotor(TzGlobalDataMgr::Instance()->GetMotorDatabase(),
                 {.id = 1, .model = "OrmA-100", .resistance = 3.5, .lines = 4096});
    });
    ASSERT_NE(drive, nullptr);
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

// The grid's Min and Max columns of a row whose range is in shown units say what the row
// takes; a new tuning page shows the I gain's disable threshold until the mode changes.
TEST_F(TavrinBrennMotor, TheRatioShowsTheRangeItTakesAndTheThresholdShowsUntilTheModeHidesIt)
{
    constexpr int kUnitsCol = 7, kMinCol = 9, kMaxCol = 10;
    BrennDrive* drive = StartWithScannedBrenn();
    ASSERT_NE(drive, nullptr);
    QTreeWidgetItem* driveItem = OnLineItemOf(*m_app, drive);
    ASSERT_NE(driveItem, nullptr);

    TzPropertiesGrid* motorGrid = OpenProperties(Child(driveItem, "Motor"));
    ASSERT_NE(motorGrid, nullptr);
    const int ratio = RowOf(*motorGrid, "Inertia Ratio");
    ASSERT_GT(ratio, 0);
    EXPECT_EQ(motorGrid->GetValueRowCol(ratio, kMinCol), "0.00");
    EXPECT_EQ(motorGrid->GetValueRowCol(ratio, kMaxCol), "6000.00");
    m_sim.ClearLog();
    ASSERT_TRUE(TypeInto(*motorGrid, "Inertia Ratio", "6000", "Motor Model"));
    EXPECT_TRUE(Sent("CHP004600000")) << ::testing::PrintToString(CommandsOf(m_sim));
    EXPECT_EQ(motorGrid->GetValueRowCol(ratio, TzAttributeRow::kValueCol), "6000.00");

    // The drive holds "Always On", the mode a new page has: the threshold stays in sight.
    TzPropertiesGrid* tuningGrid = OpenProperties(Child(driveItem, "Tuning"));
    ASSERT_NE(tuningGrid, nullptr);
    ASSERT_TRUE(OpenRow(*tuningGrid, "Integrator Mode"));
    auto* page = dynamic_cast<BrennTuning*>(drive->GetChild(BrennTuning::kClassId));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Attr("Integrator Mode").GetAsString(), "Always On");
    EXPECT_TRUE(RowShown(*tuningGrid, "I Gain Disable Threshold"));
    const int threshold = RowOf(*tuningGrid, "I Gain Disable Threshold");
    EXPECT_EQ(tuningGrid->GetValueRowCol(threshold, kMinCol), "0");
    EXPECT_EQ(tuningGrid->GetValueRowCol(threshold, kMaxCol), "3000");

    m_sim.ClearLog();
    ASSERT_TRUE(ChooseIn(*tuningGrid, "Integrator Mode", "High Current Disable"));
    EXPECT_TRUE(Sent("CHP1171")) << ::testing::PrintToString(CommandsOf(m_sim));
    EXPECT_TRUE(RowShown(*tuningGrid, "I Gain Disable Threshold"));
    EXPECT_EQ(tuningGrid->GetValueRowCol(threshold, kUnitsCol), "% motor rated current");
    ASSERT_TRUE(ChooseIn(*tuningGrid, "Integrator Mode", "Always On"));
    EXPECT_TRUE(Sent("CHP1170")) << ::testing::PrintToString(CommandsOf(m_sim));
    EXPECT_TRUE(RunEventsUntil([&] { return !RowShown(*tuningGrid, "I Gain Disable Threshold"); }, 30000));
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
}

}  // namespace
}  // namespace tavrin_brenn_motor_end_to_end_test
