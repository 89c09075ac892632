// Tavrin as a user starts it. A Brenn drive found by the serial line's scan at firmware
// 1.24: the attach sets its following error limit to 99999; its "Faults" node offers the
// registered menu, shows the "Fault Detail Setup" group, clears the faults with "RST",
// reads the history into a report window and opens the fault detail window, which reads
// the four traces once and, minimised, comes back without reading them again. An Ostrel
// axis reads its history with time stamps; copied into a ".tdb" it offers no history off
// line, keeps its line loss delay of 100 over a save and a reopening, and the delay
// refuses 19 with its range message.

#include "app/online/TzOnLine.h"
#include "app/shell/CFaultDetailView.h"
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "app/views/TzReportView.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/VexaANodeMgr.h"
#include "drives/service/BrennFaults.h"
#include "drives/service/OstrelFaults.h"
#include "drives/service/VexaFaultsNodeMgr.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzGroupRow.h"
#include "framework/views/TzStaticHeader.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/drives/models/BrennFixture.h"

#include <QAction>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTreeWidgetItem>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>

namespace tavrin_line_faults_end_to_end_test {
namespace {

using namespace tztest;

class TavrinLineFaults : public TavrinProgram {
protected:
    int Windows() const { return static_cast<int>(m_app->GetMainFrame()->MdiArea()->subWindowList().size()); }
    // Every command id of the node's registered menu, sub-menus included, and whether all
    // are enabled.
    std::pair<std::vector<unsigned>, bool> MenuOf(QTreeWidgetItem* item)
    {
        m_app->GetWorkspaceView()->setCurrentItem(item);
        QMenu* popup = m_app->GetWorkspaceView()->PrepareContextMenu(item);
        std::vector<unsigned> ids;
        bool enabled = true;
        const std::function<void(QMenu*)> collect = [&](QMenu* menu) {
            for (QAction* action : menu->actions()) {
                if (action->menu())
                    collect(action->menu());
                else if (!action->isSeparator()) {
                    ids.push_back(action->data().toUInt());
                    enabled = enabled && action->isEnabled();
                }
            }
        };
        if (popup)
            collect(popup);
        return {ids, enabled};
    }
    // The window (maximised in a 1280 by 800 main window) into the file the variable names.
    void Shoot(const char* variable, QWidget* frame)
    {
        const char* shot = std::getenv(variable);
        if (!shot || !frame)
            return;
        QWidget* window = frame->window();
        window->resize(1280, 800);
        window->show();
        frame->showMaximized();
        RunEventsUntil([] { return false; }, 300);
        window->grab().save(QString::fromUtf8(shot));
    }

    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_saveAs); }};
};

TEST_F(TavrinLineFaults, ABrennFoundByTheScanShowsClearsAndReadsItsFaults)
{
    m_drive.SetValue("SET702", "0"); // no drive of the analog line at startup
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    TzOnLine& online = m_app->GetOnLine();
    ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }));

    SetSerialDriveValues(m_drive, "1.24.0");
    m_drive.SetValue("SET702", "200");
    m_drive.AddAcknowledged("RST");
    m_drive.SetValue("EHY*", "22&11&00");
    m_drive.SetValue("DIE0100", "0001&FFFF&0002");
    m_drive.SetValue("DIE0200", "FFFF&0001");
    m_drive.SetValue("DIE0300", "0000&0000");
    m_drive.SetValue("DIE0400", "0000&0000");
    m_sim.ClearLog();
    TzObject* attached = nullptr;
    std::string message;
    online.ScanNode(1, attached, message, 4);
    auto* drive = dynamic_cast<BrennDrive*>(attached);
    ASSERT_NE(drive, nullptr) << message << ::testing::PrintToString(m_messages.Texts());
    // Firmware 1.24: the limit is written down to 99999, the trace signals are variant 4.
    EXPECT_EQ(SentWith("CHP510"), std::vector<std::string>{"CHP51099999"});
    auto* faults = dynamic_cast<BrennFaults*>(drive->GetChild(BrennFaults::kClassId));
    ASSERT_NE(faults, nullptr);
    EXPECT_EQ(faults->GetChannelVariant(), 4);

    QTreeWidgetItem* driveItem = OnLineItemOf(*m_app, drive);
    ASSERT_NE(driveItem, nullptr);
    QTreeWidgetItem* item = Child(driveItem, "Faults");
    ASSERT_NE(item, nullptr);
    auto* node = dynamic_cast<BrennFaultsNodeMgr*>(TzWorkspaceView::NodeMgrOf(item));
    ASSERT_NE(node, nullptr);
    const auto [ids, enabled] = MenuOf(item);
    EXPECT_EQ(ids, (std::vector<unsigned>{32782, 32837, 32855, 33119}));
    EXPECT_TRUE(enabled);

    // The properties view: the settings with the "Fault Detail Setup" group, the flags.
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32782));
    TzPropertiesView* view = node->GetPropsView();
    ASSERT_NE(view, nullptr);
    TzPropertiesGrid* grid = view->GetParamGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_GT(RowOf(*grid, "AC Line Loss Fault Delay"), 0);
    const TzGroupRow* setup = nullptr;
    for (TzGridRow* row : grid->GetRows())
        if (auto* group = dynamic_cast<TzGroupRow*>(row))
            if (group->GetStaticHeader() && group->GetStaticHeader()->GetHeaderName() == "Fault Detail Setup")
                setup = group;
    ASSERT_NE(setup, nullptr);
    EXPECT_GT(setup->GetRow(), RowOf(*grid, "AC Line Loss Fault Delay"));
    EXPECT_GT(RowOf(*grid, "Channel D"), setup->GetRow());
    ASSERT_NE(view->GetStatusGrid(), nullptr);
    EXPECT_GT(RowOf(*view->GetStatusGrid(), "4: Motor Overtemperature Fault"), 0);

    // "Clear Faults" sends the reset of the faults.
    m_sim.ClearLog();
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32855));
    EXPECT_EQ(SentWith("RST"), std::vector<std::string>{"RST"});

    // "Fault History...": the codes with their numbers and names.
    const int before = Windows();
    m_sim.ClearLog();
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32837));
    EXPECT_EQ(SentWith("EHY"), std::vector<std::string>{"EHY*"});
    ASSERT_EQ(Windows(), before + 1);
    QMdiSubWindow* history = m_app->GetMainFrame()->MdiArea()->subWindowList().back();
    EXPECT_EQ(history->windowTitle().toStdString(), drive->GetName()->GetValue() + " - Fault History");
    auto* report = history->findChild<TzReportView*>();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->text().toStdString(), "(Most recent fault is listed first.)\n\n"
                                            "4      Motor Overtemperature Fault\n5      IPM Fault\n" +
                                                std::string(11, ' ') + "No Fault\n");
    Shoot("TAVRIN_FAULT_HISTORY_SHOT", history);

    // The fault detail window reads the four traces in order.
    m_sim.ClearLog();
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(33119));
    ASSERT_NE(node->GetDetailView(), nullptr);
    EXPECT_EQ(SentWith("DIE"), (std::vector<std::string>{"DIE0100", "DIE0200", "DIE0300", "DIE0400"}));
    EXPECT_TRUE(faults->IsTraceChannelValid(0));
    EXPECT_FALSE(faults->IsTraceChannelValid(1)) << "only the last field held a value";
    EXPECT_EQ(faults->GetSamples(1).size(), 2u);
    Shoot("TAVRIN_SERIAL_FAULT_DETAIL_SHOT", node->GetDetailFrame());
    // The detail window has an icon of its own; the history window keeps the default one.
    EXPECT_NE(node->GetDetailFrame()->windowIcon().cacheKey(), history->windowIcon().cacheKey());
    // Minimised, the command brings it back without reading the traces.
    const int withDetail = Windows();
    node->GetDetailFrame()->showMinimized();
    m_sim.ClearLog();
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(33119));
    EXPECT_FALSE(node->GetDetailFrame()->isMinimized());
    EXPECT_TRUE(SentWith("DIE").empty());
    EXPECT_EQ(Windows(), withDetail);
    ASSERT_TRUE(node->CloseWindows());
}

TEST_F(TavrinLineFaults, AnOffLineOstrelKeepsItsLineLossDelayOverASaveAndReopen)
{
    SetLinearDriveValues(m_drive, "600", "1.18");
    m_drive.AnswerEveryRead("0000");
    m_drive.SetValue("EHY*", "22&000A1E0F&FF&00000000");
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    TzOnLine& online = m_app->GetOnLine();
    ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }));
    ASSERT_EQ(online.GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    auto* axis = dynamic_cast<OstrelDrive*>(online.GetChildren().front());
    ASSERT_NE(axis, nullptr);
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
    ASSERT_NE(driveNode, nullptr);
    auto* onLineNode = dynamic_cast<OstrelFaultsNodeMgr*>(TzWorkspaceView::NodeMgrOf(Child(driveItem, "Faults")));
    ASSERT_NE(onLineNode, nullptr);
    EXPECT_EQ(MenuOf(onLineNode->GetNode()).first, (std::vector<unsigned>{32782, 32837, 32855, 42560}));
    // On line, "Fault History..." shows the codes with their time stamps.
    const int before = Windows();
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32837));
    ASSERT_EQ(Windows(), before + 1);
    QMdiSubWindow* history = m_app->GetMainFrame()->MdiArea()->subWindowList().back();
    EXPECT_EQ(history->windowTitle().toStdString(), axis->GetName()->GetValue() + " - Fault History");
    auto* report = history->findChild<TzReportView*>();
    ASSERT_NE(report, nullptr);
    std::string text = report->text().toStdString();
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    EXPECT_EQ(text, "(Most recent fault is listed first.)\n\n"
                    "Time         Num  Name        Description\n"
                    "------------+----+-----------+--------------------------------------\n"
                    "   10:30:15  4    MTROT       Motor Overtemperature Fault\n" +
                        std::string(30, ' ') + "Undefined Error\n");

    auto* stored = dynamic_cast<OstrelDrive*>(
        CopySaveAndReopen(*driveNode, VexaANodeMgr::kCopyToOffLineAndSave, m_saveAs, "Ostrel faults.tdb", false));
    ASSERT_NE(stored, nullptr);
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    auto* node = dynamic_cast<OstrelFaultsNodeMgr*>(TzWorkspaceView::NodeMgrOf(Child(storedItem, "Faults")));
    ASSERT_NE(node, nullptr);
    // Off line the history is a message, no window.
    m_messages.Clear();
    const int offLine = Windows();
    node->DoCommand(VexaFaultsNodeMgr::kFaultHistory);
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"No fault history available for off-line drive."});
    EXPECT_EQ(Windows(), offLine);
    node->DoDefaultAction();
    ASSERT_NE(node->GetPropsView(), nullptr);
    TzPropertiesGrid* grid = node->GetPropsView()->GetParamGrid();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(TypeInto(*grid, "AC Line Loss Fault Delay", "100", "Following Error Limit"));
    Shoot("TAVRIN_LINEAR_FAULTS_SHOT", node->GetPropsView()->parentWidget());
    ASSERT_TRUE(m_app->SaveDatabase()) << ::testing::PrintToString(m_messages.Texts());
    ASSERT_TRUE(m_app->CloseDatabase());
    ASSERT_TRUE(m_app->OpenDocumentFile(m_saveAs));
    TzKestFolder* root = m_app->GetOffLineRoot();
    ASSERT_TRUE(root && root->GetChildren().size() == 1u);
    auto* reopened = dynamic_cast<OstrelDrive*>(root->GetChildren().front());
    ASSERT_NE(reopened, nullptr);
    auto* faults = dynamic_cast<OstrelFaults*>(reopened->GetFaults());
    ASSERT_NE(faults, nullptr);
    faults->Refresh();
    TzAttribute* delay = faults->Find("AC Line Loss Fault Delay");
    ASSERT_NE(delay, nullptr);
    EXPECT_EQ(delay->GetAsString(), "100");

    // Below the range, typed into the reopened drive's grid: refused with its message, the
    // value kept.
    TzTreeItem* reopenedItem =
        m_app->GetOffLineNodeMgr()->FindChild(reopened->GetName()->GetValue(), reopened->GetClass());
    ASSERT_NE(reopenedItem, nullptr);
    TzNodeMgr* reopenedNode = TzWorkspaceView::NodeMgrOf(Child(reopenedItem, "Faults"));
    ASSERT_NE(reopenedNode, nullptr);
    reopenedNode->DoDefaultAction();
    ASSERT_NE(reopenedNode->GetPropsView(), nullptr);
    TzPropertiesGrid* reopenedGrid = reopenedNode->GetPropsView()->GetParamGrid();
    ASSERT_NE(reopenedGrid, nullptr);
    m_messages.Clear();
    EXPECT_FALSE(TypeInto(*reopenedGrid, "AC Line Loss Fault Delay", "19", "Following Error Limit"));
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"AC Line Loss Fault Delay: Value cannot be less than 20"});
    EXPECT_FALSE(delay->Validate("19"));
    EXPECT_EQ(delay->GetAsString(), "100");
}

}  // namespace
}  // namespace tavrin_line_faults_end_to_end_test
