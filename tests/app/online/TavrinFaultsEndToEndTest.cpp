// Tavrin as a user starts it, with a simulated VexaA drive at node 1: the drive's "Faults"
// node offers its registered menu; its properties view lists "No Fault", and after the
// drive reports a fault and the status is read again, the fault's name; "Fault History..."
// opens a report window with the drive's history; the fault detail window reads the four
// channels' traces, opens once, follows the drive's name; "Clear Faults" and "Save
// Parameters" reach the drive; closing the tree's windows closes them all; the drive copied
// into a saved ".tdb" and opened again keeps its fault settings and node.

#include "app/online/TzOnLine.h"
#include "app/shell/CFaultDetailView.h"
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "app/views/TzReportView.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaANodeMgr.h"
#include "drives/service/VexaAFaults.h"
#include "drives/service/VexaFaultsNodeMgr.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzModelDoc.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzServicesGrid.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTreeWidgetItem>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace tavrin_faults_end_to_end_test {
namespace {

using namespace tztest;

class TavrinFaults : public TavrinProgram {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        m_drive.AddAcknowledged("RST");
        m_drive.SetValue("EHY*", "22&00120A1F&00&00000000");
        m_drive.SetValue("DIE0100", "0001&0002&0003");
        m_drive.SetValue("DIE0200", "FFFF&0010");
        m_drive.SetValue("DIE0300", "0000");
        m_drive.SetValue("DIE0400", "0000");
    }

    std::vector<std::string> Sent(const std::string& head) const
    {
        std::vector<std::string> sent;
        for (const std::string& command : CommandsOf(m_sim))
            if (command.rfind(head, 0) == 0)
                sent.push_back(command);
        return sent;
    }
    int Windows() const { return static_cast<int>(m_app->GetMainFrame()->MdiArea()->subWindowList().size()); }

    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_saveAs); }};
};

TEST_F(TavrinFaults, TheFaultsNodeShowsReadsAndClearsTheDrivesFaults)
{
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    TzOnLine& online = m_app->GetOnLine();
    ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }));
    ASSERT_EQ(online.GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    auto* drive = dynamic_cast<VexaADrive*>(online.GetChildren().front());
    ASSERT_NE(drive, nullptr);
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* item = Child(driveItem, "Faults");
    ASSERT_NE(item, nullptr);
    auto* node = dynamic_cast<VexaAFaultsNodeMgr*>(TzWorkspaceView::NodeMgrOf(item));
    ASSERT_NE(node, nullptr);
    VexaAFaults* faults = node->GetFaults();

    // The registered menu: "Properties..." and the three commands, all enabled on line.
    m_app->GetWorkspaceView()->setCurrentItem(item);
    QMenu* popup = m_app->GetWorkspaceView()->PrepareContextMenu(item);
    ASSERT_NE(popup, nullptr);
    std::vector<unsigned> ids;
    bool allEnabled = true;
    const std::function<void(QMenu*)> collect = [&](QMenu* menu) {
        for (QAction* action : menu->actions()) {
            if (action->menu())
                collect(action->menu());
            else if (!action->isSeparator()) {
                ids.push_back(action->data().toUInt());
                allEnabled = allEnabled && action->isEnabled();
            }
        }
    };
    collect(popup);
    EXPECT_EQ(ids, (std::vector<unsigned>{32782, 32837, 32855, 42540}));
    EXPECT_TRUE(allEnabled);

    // The properties view: "No Fault" in the status grid; after "E0022" and a refresh the
    // fault's name in its place.
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32782));
    TzPropertiesView* view = node->GetPropsView();
    ASSERT_NE(view, nullptr);
    TzPropertiesGrid* status = view->GetStatusGrid();
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(RowShown(*status, "No Fault"));
    m_drive.SetValue("STE", " P00000E00220");
    ASSERT_TRUE(drive->Attr("Statuses").Refresh(true));
    EXPECT_EQ(faults->GetCurrentFaults()[1]->GetName(), "4: Motor Overtemperature Fault");
    status->UpdateRowsData();
    EXPECT_GT(RowOf(*status, "4: Motor Overtemperature Fault"), 0);
    EXPECT_TRUE(faults->GetCurrentFaults()[0]->IsHidden());

    // The services pane: history, clear, save; "Save Parameters" rewrites "Save Powerup".
    ASSERT_NE(view->GetServicesGrid(), nullptr);
    std::vector<unsigned> rows;
    TzCommandRow* save = nullptr;
    for (TzGridRow* row : view->GetServicesGrid()->GetRows())
        if (auto* button = dynamic_cast<TzCommandRow*>(row)) {
            rows.push_back(button->GetCommand());
            if (button->GetCommand() == 42530)
                save = button;
        }
    EXPECT_EQ(rows, (std::vector<unsigned>{32837, 32855, 42530}));
    ASSERT_NE(save, nullptr);
    m_sim.ClearLog();
    save->OnClickedButton(1);
    const std::vector<std::string> saved = CommandsOf(m_sim);
    const auto read = std::find(saved.begin(), saved.end(), "SET007");
    ASSERT_NE(read, saved.end()) << ::testing::PrintToString(saved);
    EXPECT_TRUE(std::any_of(read, saved.end(), [](const std::string& c) { return c.rfind("STR007", 0) == 0; }))
        << ::testing::PrintToString(saved);

    // "Clear Faults" sends the reset of the faults.
    m_sim.ClearLog();
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32855));
    EXPECT_EQ(Sent("RST"), std::vector<std::string>{"RST"});

    // "Fault History...": a new report window each time.
    const int before = Windows();
    m_sim.ClearLog();
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32837));
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32837));
    EXPECT_EQ(Sent("EHY"), (std::vector<std::string>{"EHY*", "EHY*"}));
    EXPECT_EQ(Windows(), before + 2);
    int histories = 0;
    TzReportView* report = nullptr;
    for (QMdiSubWindow* window : m_app->GetMainFrame()->MdiArea()->subWindowList())
        if (window->windowTitle().toStdString() == drive->GetName()->GetValue() + " - Fault History") {
            ++histories;
            report = window->findChild<TzReportView*>();
        }
    EXPECT_EQ(histories, 2);
    ASSERT_NE(report, nullptr);
    const std::string text = report->text().toStdString();
    EXPECT_NE(text.find("(Most recent fault is listed first.)"), std::string::npos) << text;
    EXPECT_NE(text.find("   18:10:31  4    MTROT       Motor Overtemperature Fault"), std::string::npos) << text;
    EXPECT_NE(text.find("    0:00:00                   No Fault"), std::string::npos) << text;

    // The fault detail window: the four traces read once; a second choice only brings it up.
    m_sim.ClearLog();
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(42540));
    ASSERT_NE(node->GetDetailView(), nullptr);
    EXPECT_EQ(Sent("DIE"), (std::vector<std::string>{"DIE0100", "DIE0200", "DIE0300", "DIE0400"}));
    EXPECT_TRUE(faults->IsTraceChannelValid(0));
    EXPECT_EQ(faults->GetSamples(1).size(), 2u);
    if (const char* shot = std::getenv("TAVRIN_FAULT_DETAIL_SHOT")) {
        QWidget* window = node->GetDetailFrame()->window();
        window->resize(1280, 800);
        window->show();
        node->GetDetailFrame()->showMaximized();
        RunEventsUntil([] { return false; }, 300);
        window->grab().save(QString::fromUtf8(shot));
    }
    const int withDetail = Windows();
    m_sim.ClearLog();
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(42540));
    EXPECT_EQ(Windows(), withDetail);
    EXPECT_TRUE(Sent("DIE").empty());
    EXPECT_EQ(node->GetDetailFrame()->windowTitle().toStdString(), drive->GetName()->GetValue() + " - Faults");
    // Renaming the drive retitles it.
    drive->GetName()->SetValue("Axis 9", TzValueOrigin::Given);
    EXPECT_EQ(node->GetDetailFrame()->windowTitle().toStdString(), "Axis 9 - Faults");

    // Closing the tree's windows closes the detail window and the two reports.
    ASSERT_TRUE(node->CloseWindows());
    RunEventsAndDeletesUntil([&] { return node->GetDetailView() == nullptr; });
    EXPECT_EQ(node->GetDetailFrame(), nullptr);
    EXPECT_EQ(Windows(), before - 1) << "the properties window went too";

    // Copied into a new off-line database, saved and opened again: the settings and node.
    ASSERT_TRUE(faults->Find("AC Line Loss Fault Delay")->SetAsString("300", TzValueOrigin::Given));
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
    m_messages.Clear();
    auto* stored = dynamic_cast<VexaADrive*>(
        CopySaveAndReopen(*driveNode, VexaANodeMgr::kCopyToOffLineAndSave, m_saveAs, "Faults.tdb", false));
    ASSERT_NE(stored, nullptr);
    auto* storedFaults = stored->GetFaults();
    ASSERT_NE(storedFaults, nullptr);
    storedFaults->Refresh();
    EXPECT_EQ(storedFaults->Find("AC Line Loss Fault Delay")->GetAsString(), "300");
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    auto* storedNode = dynamic_cast<VexaAFaultsNodeMgr*>(TzWorkspaceView::NodeMgrOf(Child(storedItem, "Faults")));
    ASSERT_NE(storedNode, nullptr);
    // Off line: no history window, a message instead; "Clear Faults" greyed.
    m_messages.Clear();
    const int offLine = Windows();
    storedNode->DoCommand(VexaFaultsNodeMgr::kFaultHistory);
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"No fault history available for off-line drive."});
    EXPECT_EQ(Windows(), offLine);
    TzCmdUI ui;
    storedNode->OnCmdMsg(VexaFaultsNodeMgr::kClearFaults, &ui);
    EXPECT_FALSE(ui.enabled);
}

}  // namespace
}  // namespace tavrin_faults_end_to_end_test
