// Tavrin as a user starts it on a simulated Fenn drive (the Kest protocol on a
// pseudo-terminal) with motors in its motor database: the model picked in the "Motor"
// node's grid sends its values to the drive; "Motor Feedback Diagnostics..." of the motor
// node's menu puts the drive into its diagnostics mode and closing the window disables the
// drive and sets it back; the drive copied into a saved ".tdb" and opened again keeps the
// motor. The "Indexing" node's grid writes an entry's Mode, which shows or hides the
// entry's Registration Distance, and the saved drive keeps it.

#include "app/online/TzOnLine.h"
#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/TzDrive.h"
#include "drives/models/TzDriveNodeMgr.h"
#include "drives/motion/TzIndexing.h"
#include "drives/motion/TzIndexingNodeMgr.h"
#include "drives/motor/FeedbackWait.h"
#include "drives/motor/TzEncodersNodeMgrFenn.h"
#include "drives/motor/TzMotorFenn.h"
#include "drives/motor/TzMotorNodeMgrFenn.h"
#include "drives/params/TzOperMode.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzTestEx.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzComboBox.h"
#include "framework/views/TzGroupRow.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/MessageBox.h"
#include "tests/app/online/OnLineFixture.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/ProgramTestSupport.h"
#include "tests/app/shell/ShellTestSupport.h"
#include "tests/drives/motor/MotorSetupTestSupport.h"
#include "tests/support/IdleRounds.h"
#include "tests/support/SimDrive.h"
#include "tests/support/SimLegacyLink.h"

#include <QAction>
#include <QMenu>
#include <QTreeWidgetItem>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace tavrin_fenn_motor_end_to_end_test {
namespace {

using namespace tztest;

// The program's start-up looks for the drive on the Fenn line.
class FennLineApp : public TzMorvaneApp {
public:
    void StartFirstScan() override
    {
        TzOnLine& online = GetOnLine();
        online.Init();
        TzObject* found = nullptr;
        std::string message;
        online.ScanNode(1, found, message, TzOnLine::kFennScanType);
    }
};

class TavrinFennMotor : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        InstallProgram(m_install, m_sim.Path());
        m_drive.SetValue("0020", "0133");     // firmware 1.51
        m_drive.SetValue("1790", "01");
        m_drive.SetValue("0000", "00000001"); // with indexing
        m_drive.SetValue("1590", "01");       // "Auto Motor Iden": Disabled
        m_drive.SetValue("0CF0", "00000000"); // the status word: "Drive Enabled" off
        m_drive.SetValue("0610", "00");       // "Host Control Mode" Normal
        m_sim.SetResponder(m_drive.Responder());
        feedback::SetWaiter([](int) {});
    }
    void TearDown() override
    {
        feedback::SetWaiter({});
        if (m_app)
            m_app->ExitInstance();
        m_app.reset();
        m_sim.SetResponder({});
        ShellTest::TearDown();
    }
    // "Properties..." of the item's menu, as a user picks it.
    bool OpenProperties(QTreeWidgetItem* item)
    {
        TzWorkspaceView* tree = m_app->GetWorkspaceView();
        tree->setCurrentItem(item);
        return tree->PrepareContextMenu(item) && tree->RouteCommand(32782);
    }
    // With the variable set, the main window as it stands is saved to the file it names.
    void SaveShot(const char* variable)
    {
        const char* shot = std::getenv(variable);
        if (!shot)
            return;
        QWidget* window = m_app->GetMainFrame();
        window->resize(1280, 800);
        window->show();
        RunEventsUntil([] { return false; }, 300);
        window->grab().save(QString::fromUtf8(shot));
    }
    // The requests sent since the last look that begin with the parameter and function.
    std::vector<std::string> Sent(const std::string& head) const
    {
        std::vector<std::string> found;
        for (const std::string& request : m_drive.Requests())
            if (request.rfind(head, 0) == 0)
                found.push_back(request);
        return found;
    }

    TempDir m_install;
    SimKestDrive m_drive{1};
    SimDrive m_sim{SimFraming::Kest};
    std::unique_ptr<FennLineApp> m_app;
    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return ChooseFileOrCancel(dialog, m_saveAs); }};
};

TEST_F(TavrinFennMotor, TheMotorGridTheFeedbackDiagnosticsAndTheSavedFile)
{
    m_app = std::make_unique<FennLineApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    AddMotor(TzGlobalDataMgr::Instance()->GetMotorDatabase(), {.id = 1, .model = "FX-100", .resistance = 3.5});
    TzOnLine& online = m_app->GetOnLine();
    ASSERT_EQ(online.GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    auto* drive = dynamic_cast<TzDrive*>(online.GetChildren().front());
    ASSERT_NE(drive, nullptr);
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    ASSERT_NE(driveItem, nullptr);
    auto* driveNode = dynamic_cast<TzDriveNodeMgr*>(TzWorkspaceView::NodeMgrOf(driveItem));
    ASSERT_NE(driveNode, nullptr);
    QTreeWidgetItem* motorItem = Child(driveItem, "Motor");
    auto* motorNode = dynamic_cast<TzMotorNodeMgrFenn*>(TzWorkspaceView::NodeMgrOf(motorItem));
    ASSERT_NE(motorNode, nullptr);

    // "Properties..." of the node's menu opens the grid; the motor is picked in it.
    ASSERT_TRUE(OpenProperties(motorItem));
    ASSERT_NE(motorNode->GetPropsView(), nullptr);
    TzPropertiesGrid* grid = motorNode->GetPropsView()->GetParamGrid();
    ASSERT_NE(grid, nullptr);
    const int modelRow = RowOf(*grid, "Motor Model");
    ASSERT_GT(modelRow, 0);
    m_drive.ClearRequests();
    TzTestEx::Instance()->AddResponseToQue(std::string("FX-100"));
    grid->ClickButton(modelRow, TzAttributeRow::kValueCol);
    const std::vector<std::string> all = m_drive.Requests();
    EXPECT_EQ(drive->GetMotor()->GetModelAttribute()->GetAsString().substr(0, 6), "FX-100");
    EXPECT_FALSE(Sent("0EB3").empty()) << "the model" << ::testing::PrintToString(all);
    EXPECT_NE(std::find(all.begin(), all.end(), "03D30380"), all.end()) << "3.5 Ohm" << ::testing::PrintToString(all);

    // "Motor Feedback Diagnostics..." of the motor node's menu: the drive's mode 9.
    TzWorkspaceView* tree = m_app->GetWorkspaceView();
    tree->setCurrentItem(motorItem);
    QMenu* menu = tree->PrepareContextMenu(motorItem);
    ASSERT_NE(menu, nullptr);
    m_app->GetMainFrame()->UpdateCommandStates();
    m_drive.ClearRequests();
    ASSERT_TRUE(tree->RouteCommand(TzMotorNodeMgrFenn::kMotorFeedbackDiagnostics));
    EXPECT_EQ(Sent("0611"), std::vector<std::string>{"061109"}) << ::testing::PrintToString(m_drive.Requests());
    ASSERT_EQ(driveNode->GetPanelMode(), 9);
    CSizableChildFrame* frame = driveNode->GetPanelFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->windowTitle().toStdString(), drive->GetName()->GetValue() + " - Motor Feedback Diagnostics");

    SaveShot("TAVRIN_FENN_DIAGNOSTICS_SHOT");

    // Closed: disabled, said so, mode 0.
    m_drive.ClearRequests();
    m_messages.Clear();
    frame->close();
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"The drive will be software disabled. Click the enable "
                                                           "button on the toolbar to reenable."});
    EXPECT_EQ(Sent("06B1"), std::vector<std::string>{"06B100"}) << ::testing::PrintToString(m_drive.Requests());
    EXPECT_EQ(Sent("0611"), std::vector<std::string>{"061100"});
    EXPECT_EQ(driveNode->GetPanelFrame(), nullptr);

    // Copied into a new off-line database, saved and opened again: the motor stays.
    m_saveAs = m_install.File("Fenn.tdb");
    ASSERT_TRUE(driveNode->OnCmdMsg(TzDriveNodeMgr::kCopyToOffLineAndSave, nullptr));
    ASSERT_TRUE(std::filesystem::exists(m_saveAs)) << ::testing::PrintToString(m_messages.Texts());
    ASSERT_TRUE(m_app->CloseDatabase());
    ASSERT_TRUE(m_app->OpenDocumentFile(m_saveAs));
    TzKestFolder* root = m_app->GetOffLineRoot();
    ASSERT_TRUE(root && root->GetChildren().size() == 1u);
    auto* stored = dynamic_cast<TzDrive*>(root->GetChildren().front());
    ASSERT_NE(stored, nullptr);
    stored->GetMotor()->Refresh();
    EXPECT_EQ(stored->GetMotor()->GetModelAttribute()->GetAsString().substr(0, 6), "FX-100");
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    EXPECT_NE(dynamic_cast<TzEncodersNodeMgrFenn*>(TzWorkspaceView::NodeMgrOf(Child(storedItem, "Encoders"))),
              nullptr);
}

// The Kest text of a string parameter's reply: two hexadecimal digits per character.
std::string KestText(const std::string& text)
{
    static const char* const digits = "0123456789ABCDEF";
    std::string hex;
    for (const unsigned char c : text) {
        hex += digits[c >> 4];
        hex += digits[c & 0xF];
    }
    return hex;
}

// The motor grid's rows read the drive at idle: a model the drive holds now (another tool set
// it) shows in the grid and writes nothing, the drive keeping the motor data it has; the
// model the user picks writes its record, and "Refresh Data" of the node's menu writes the
// record of the model the grid read.
TEST_F(TavrinFennMotor, AModelTheGridReadsWritesNothingAndOnlyTheUsersCommandsWriteTheRecord)
{
    m_app = std::make_unique<FennLineApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    platform::Database& db = TzGlobalDataMgr::Instance()->GetMotorDatabase();
    AddMotor(db, {.id = 1, .model = "FX-100", .resistance = 3.5});
    AddMotor(db, {.id = 2, .model = "FX-200", .resistance = 7.0});
    TzOnLine& online = m_app->GetOnLine();
    ASSERT_EQ(online.GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    auto* drive = dynamic_cast<TzDrive*>(online.GetChildren().front());
    ASSERT_NE(drive, nullptr);
    TzAttribute& model = *drive->GetMotor()->GetModelAttribute();
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* motorItem = Child(driveItem, "Motor");
    auto* motorNode = dynamic_cast<TzMotorNodeMgrFenn*>(TzWorkspaceView::NodeMgrOf(motorItem));
    ASSERT_NE(motorNode, nullptr);
    m_app->GetMainFrame()->show();
    ASSERT_TRUE(OpenProperties(motorItem));
    ASSERT_NE(motorNode->GetPropsView(), nullptr);
    TzPropertiesGrid& grid = *motorNode->GetPropsView()->GetParamGrid();

    m_drive.SetValue("0EB0", KestText("FX-200"));
    m_drive.ClearRequests();
    IdleRounds idle;
    ASSERT_TRUE(idle.RunFor(1, [&] { return model.GetAsString().rfind("FX-200", 0) == 0; }))
        << model.GetAsString();
    // A full pass of the grid's rows more: whatever the new model leads to has happened.
    ASSERT_TRUE(idle.RunFor(static_cast<int>(grid.GetRows().size()) + 2));
    EXPECT_TRUE(KestWrites(m_drive.Requests()).empty()) << ::testing::PrintToString(m_drive.Requests());

    // The user's pick writes the model and its record.
    m_drive.ClearRequests();
    TzTestEx::Instance()->AddResponseToQue(std::string("FX-100"));
    grid.ClickButton(RowOf(grid, "Motor Model"), TzAttributeRow::kValueCol);
    std::vector<std::string> writes = KestWrites(m_drive.Requests());
    EXPECT_FALSE(Sent("0EB3").empty()) << ::testing::PrintToString(writes);
    EXPECT_NE(std::find(writes.begin(), writes.end(), "03D30380"), writes.end()) << ::testing::PrintToString(writes);

    // "Refresh Data" copies the record of the model the drive holds, read by the grid.
    m_drive.SetValue("0EB0", KestText("FX-200"));
    ASSERT_TRUE(idle.RunFor(1, [&] { return model.GetAsString().rfind("FX-200", 0) == 0; }))
        << model.GetAsString();
    m_drive.ClearRequests();
    TzWorkspaceView* tree = m_app->GetWorkspaceView();
    tree->setCurrentItem(motorItem);
    ASSERT_NE(tree->PrepareContextMenu(motorItem), nullptr);
    ASSERT_TRUE(tree->RouteCommand(TzLegacyMotorNodeMgr::kRefreshData));
    writes = KestWrites(m_drive.Requests());
    EXPECT_NE(std::find(writes.begin(), writes.end(), "03D30700"), writes.end()) << ::testing::PrintToString(writes);
}

// The grid row of that very attribute (entries share their names), its group opened; -1
// when the grid has none.
int OpenRowOf(TzPropertiesGrid& grid, const TzAttribute* attribute)
{
    TzGridRow* row = nullptr;
    for (TzGridRow* candidate : grid.GetRows())
        if (auto* attributeRow = dynamic_cast<TzAttributeRow*>(candidate);
            attributeRow && attributeRow->GetAttribute() == attribute)
            row = candidate;
    if (!row)
        return -1;
    for (TzGridRow* candidate : grid.GetRows())
        if (auto* group = dynamic_cast<TzGroupRow*>(candidate))
            if (group->IsCollapsed() &&
                std::find(group->GetRows().begin(), group->GetRows().end(), row) != group->GetRows().end())
                group->OnClicked(0);
    return row->GetRow();
}

TEST_F(TavrinFennMotor, AnIndexEntrysModeChosenInTheIndexingGridReachesTheDriveAndTheSavedFile)
{
    m_app = std::make_unique<FennLineApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    TzOnLine& online = m_app->GetOnLine();
    ASSERT_EQ(online.GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    auto* drive = dynamic_cast<TzDrive*>(online.GetChildren().front());
    ASSERT_NE(drive, nullptr);
    TzIndexing* indexing = drive->GetOperMode()->GetIndexing();
    ASSERT_NE(indexing, nullptr);
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* indexingItem = Child(Child(driveItem, "Mode Configuration"), "Indexing");
    auto* node = dynamic_cast<TzIndexingNodeMgr*>(TzWorkspaceView::NodeMgrOf(indexingItem));
    ASSERT_NE(node, nullptr);

    ASSERT_TRUE(OpenProperties(indexingItem));
    ASSERT_NE(node->GetPropsView(), nullptr);
    TzPropertiesGrid& grid = *node->GetPropsView()->GetParamGrid();
    // The view opens with every entry folded under its header.
    int entryHeaders = 0;
    for (TzGridRow* row : grid.GetRows())
        if (auto* group = dynamic_cast<TzGroupRow*>(row)) {
            ++entryHeaders;
            EXPECT_TRUE(group->IsCollapsed()) << group->GetRow();
        }
    EXPECT_EQ(entryHeaders, TzIndexing::kEntries);
    TzAttribute& mode = indexing->Entry(5, TzIndexing::kMode);
    TzAttribute& registration = indexing->Entry(5, TzIndexing::kRegistrationDistance);
    const int modeRow = OpenRowOf(grid, &mode);
    ASSERT_GT(modeRow, 0);
    SaveShot("TAVRIN_FENN_INDEXING_SHOT");

    m_sim.ClearLog();
    ASSERT_TRUE(ChooseAt(grid, modeRow, "Registration"));
    EXPECT_FALSE(registration.IsHidden());
    ASSERT_TRUE(ChooseAt(grid, OpenRowOf(grid, &mode), "Incremental"));
    EXPECT_TRUE(registration.IsHidden());
    std::vector<std::string> modeFrames;
    for (const std::string& frame : m_sim.Frames())
        if (frame.rfind(":010AE305", 0) == 0)
            modeFrames.push_back(frame);
    EXPECT_EQ(modeFrames, (std::vector<std::string>{":010AE30502EF\r", ":010AE30500F1\r"}));
    ASSERT_TRUE(ChooseAt(grid, OpenRowOf(grid, &mode), "Jog"));
    EXPECT_EQ(indexing->Entry(5, TzIndexing::kDistance).GetName(), "Maximum Distance");

    // Copied into a new off-line database, saved and opened again: the entry stays a jog.
    m_saveAs = m_install.File("Fenn indexing.tdb");
    auto* driveNode = dynamic_cast<TzDriveNodeMgr*>(TzWorkspaceView::NodeMgrOf(driveItem));
    ASSERT_NE(driveNode, nullptr);
    ASSERT_TRUE(driveNode->OnCmdMsg(TzDriveNodeMgr::kCopyToOffLineAndSave, nullptr));
    ASSERT_TRUE(std::filesystem::exists(m_saveAs)) << ::testing::PrintToString(m_messages.Texts());
    ASSERT_TRUE(m_app->CloseDatabase());
    ASSERT_TRUE(m_app->OpenDocumentFile(m_saveAs));
    TzKestFolder* root = m_app->GetOffLineRoot();
    ASSERT_TRUE(root && root->GetChildren().size() == 1u);
    auto* stored = dynamic_cast<TzDrive*>(root->GetChildren().front());
    ASSERT_NE(stored, nullptr);
    TzIndexing* storedIndexing = stored->GetOperMode()->GetIndexing();
    ASSERT_NE(storedIndexing, nullptr);
    TzAttribute& storedMode = storedIndexing->Entry(5, TzIndexing::kMode);
    storedMode.Refresh(false);
    EXPECT_EQ(storedMode.GetAsString(), "Jog");
    EXPECT_EQ(storedIndexing->Entry(4, TzIndexing::kMode).GetAsString(), "Incremental");
}

}  // namespace
}  // namespace tavrin_fenn_motor_end_to_end_test
