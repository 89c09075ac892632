// Tavrin as a user starts it, with a simulated Fenn drive of the Kest protocol on the
// port the settings name: the drive found by the line's scan has its "Tuning" node with
// the registered menu; a gain typed in its view reaches the drive; its Autotuning panel
// opens nothing while the drive's enable state or host control mode cannot be read, then
// opens as the drive's control panel and starts the drive's autotune; closing the panel
// disables the drive; the drive copied into a saved ".tdb" and opened again keeps the
// gain and its tuning node.

#include "app/online/TzOnLine.h"
#include "app/online/TzScanInfo.h"
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/TzDrive.h"
#include "drives/models/TzDriveNodeMgr.h"
#include "drives/tuning/FennTuningNodeMgr.h"
#include "drives/tuning/TzTuning.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzGroupRow.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzServicesGrid.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/FennProgramFixture.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/ProgramTestSupport.h"
#include "tests/app/shell/ShellTestSupport.h"
#include "tests/support/SimDrive.h"

#include <QAction>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QTreeWidgetItem>

#include <filesystem>

namespace tavrin_fenn_tuning_end_to_end_test {
namespace {

using namespace tztest;

class TavrinFennTuning : public FennProgram {
protected:
    void SetUp() override
    {
        FennProgram::SetUp();
        m_drive.SetValue("01F0", "00C8");     // "P" 200
        m_drive.SetValue("0BA0", "80000000"); // the enable input is active
    }
};

// "Reset Drive" and "Clear Faults" of a Fenn page node go to the Kest device, whose reset and
// clear fault do nothing: no request reaches the drive and nothing is asked.
TEST_F(TavrinFennTuning, TheDevicesResetAndClearFaultsOfAFennPageSendNothing)
{
    std::string message;
    TzDrive* drive = ScanFenn(message);
    ASSERT_NE(drive, nullptr) << message << ::testing::PrintToString(m_messages.Texts());
    QTreeWidgetItem* tuningItem = ChildNamed(OnLineItemOf(*m_app, drive), "Tuning");
    TzNodeMgr* tuningNode = TzWorkspaceView::NodeMgrOf(tuningItem);
    ASSERT_NE(tuningNode, nullptr);
    m_app->GetWorkspaceView()->setCurrentItem(tuningItem);
    m_drive.ClearRequests();
    m_messages.Clear();
    for (unsigned command : {static_cast<unsigned>(TzCommandId::kResetDrive),
                             static_cast<unsigned>(TzCommandId::kClearFaults)}) {
        SCOPED_TRACE(command);
        TzCmdUI ui;
        ASSERT_TRUE(tuningNode->OnCmdMsg(command, &ui));
        EXPECT_TRUE(ui.enabled);
        ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(command));
    }
    EXPECT_TRUE(m_drive.Requests().empty()) << ::testing::PrintToString(m_drive.Requests());
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
}

TEST_F(TavrinFennTuning, TheTuningNodeOfAScannedFennDriveTunesAndIsSaved)
{
    std::string message;
    TzDrive* drive = ScanFenn(message);
    ASSERT_NE(drive, nullptr) << message << ::testing::PrintToString(m_messages.Texts());

    QTreeWidgetItem* driveItem = OnLineItemOf(*m_app, drive);
    ASSERT_NE(driveItem, nullptr);
    auto* driveNode = dynamic_cast<TzDriveNodeMgr*>(TzWorkspaceView::NodeMgrOf(driveItem));
    ASSERT_NE(driveNode, nullptr);
    QTreeWidgetItem* tuningItem = ChildNamed(driveItem, "Tuning");
    auto* tuningNode = dynamic_cast<FennTuningNodeMgr*>(TzWorkspaceView::NodeMgrOf(tuningItem));
    ASSERT_NE(tuningNode, nullptr);

    // Its registered menu: "Properties..." and the three panels under "Commands", on line.
    m_app->GetWorkspaceView()->setCurrentItem(tuningItem);
    QMenu* popup = m_app->GetWorkspaceView()->PrepareContextMenu(tuningItem);
    ASSERT_NE(popup, nullptr);
    std::vector<bool> enabled;
    EXPECT_EQ(MenuIds(popup, &enabled), (std::vector<unsigned>{32782, 32826, 32827, 32829}));
    EXPECT_EQ(enabled, std::vector<bool>(4, true));

    // "P" typed in the node's view is written to parameter 0x01F (function 3, a write).
    tuningNode->DoDefaultAction();
    ASSERT_NE(tuningNode->GetPropsView(), nullptr);
    TzPropertiesGrid* grid = tuningNode->GetPropsView()->GetParamGrid();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(OpenRow(*grid, "P")); // in the velocity gains, which open collapsed
    m_drive.ClearRequests();
    ASSERT_TRUE(TypeInto(*grid, "P", "250", "I"));
    EXPECT_TRUE(Sent("01F300FA")) << ::testing::PrintToString(m_drive.Requests());

    // A panel goes by what the drive says now: while its status word comes back garbled, or
    // its host control mode is refused, the view's "Autotuning..." opens nothing, says which
    // value could not be read and sends nothing.
    struct Unread {
        const char* request;
        const char* garbled;  // null: refused
        const char* name;
    };
    for (const Unread& unread : {Unread{"0CF0", "0000zz00", "Drive Enabled"}, Unread{"0610", nullptr, "Host Control Mode"}}) {
        SCOPED_TRACE(unread.name);
        if (unread.garbled)
            m_drive.SetValue(unread.request, unread.garbled);
        else
            m_drive.RefuseRequests(unread.request, 9);
        m_drive.ClearRequests();
        m_messages.Clear();
        m_messages.Answer(platform::MsgAnswer::kYes);  // the value is to be read in the future
        ASSERT_TRUE(ClickServiceRow(*tuningNode->GetPropsView(), FennTuningNodeMgr::kAutotuning));
        EXPECT_EQ(driveNode->GetPanelMode(), 0);
        EXPECT_EQ(driveNode->GetPanelView(), nullptr);
        const std::vector<std::string> said = m_messages.Texts();
        EXPECT_NE(std::find(said.begin(), said.end(),
                            "\"" + std::string(unread.name) + "\" could not be read from the drive: nothing was sent "
                                                              "to the drive."),
                  said.end())
            << ::testing::PrintToString(said);
        for (const std::string& request : m_drive.Requests())
            EXPECT_EQ(request.substr(3, 1), "0") << "a write: " << request;
        m_drive.RefuseRequests("", 0);
        m_drive.SetValue("0CF0", "00000000");
    }

    // The Autotuning panel is the drive's control panel; its Start Autotune starts the drive's.
    ASSERT_TRUE(ClickServiceRow(*tuningNode->GetPropsView(), FennTuningNodeMgr::kAutotuning));
    ASSERT_EQ(driveNode->GetPanelMode(), 4);
    TzPropertiesView* panel = driveNode->GetPanelView();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->GetServicesGrid(), nullptr);
    m_drive.ClearRequests();
    bool clicked = false;
    for (TzGridRow* row : panel->GetServicesGrid()->GetRows())
        if (auto* button = dynamic_cast<TzCommandRow*>(row);
            button && button->GetCommand() == FennTuningNodeMgr::kStartAutotune) {
            button->OnClickedButton(1);
            clicked = true;
        }
    ASSERT_TRUE(clicked);
    EXPECT_TRUE(Sent("06B101")) << ::testing::PrintToString(m_drive.Requests());
    EXPECT_TRUE(Sent("0481"));
    m_messages.Clear();
    driveNode->GetPanelFrame()->close();
    EXPECT_EQ(driveNode->GetPanelMode(), 0);
    const std::vector<std::string> texts = m_messages.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        "The drive will be software disabled. Click the enable button on the toolbar to reenable."),
              texts.end());

    // Saved and opened again: the gain and the tuning node are there.
    m_drive.SetValue("01F0", "00FA");
    m_saveAs = m_install.File("Fenn.tdb");
    ASSERT_TRUE(driveNode->OnCmdMsg(TzDriveNodeMgr::kCopyToOffLineAndSave, nullptr));
    ASSERT_TRUE(std::filesystem::exists(m_saveAs)) << ::testing::PrintToString(m_messages.Texts());
    ASSERT_TRUE(m_app->CloseDatabase());
    ASSERT_TRUE(m_app->OpenDocumentFile(m_saveAs));
    TzKestFolder* root = m_app->GetOffLineRoot();
    ASSERT_TRUE(root && root->GetChildren().size() == 1u);
    auto* stored = dynamic_cast<TzDrive*>(root->GetChildren().front());
    ASSERT_NE(stored, nullptr);
    TzAttribute* storedGain = stored->GetTuning()->Find("P");
    ASSERT_NE(storedGain, nullptr);
    storedGain->Refresh(false);
    EXPECT_EQ(storedGain->GetAsString(), "250");
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    EXPECT_NE(dynamic_cast<FennTuningNodeMgr*>(TzWorkspaceView::NodeMgrOf(ChildNamed(storedItem, "Tuning"))), nullptr);
}

}  // namespace
}  // namespace tavrin_fenn_tuning_end_to_end_test
