// Tavrin as factory staff start it ("-mfg"), with a simulated Brenn drive found by the
// scan: the "ServiceInfo" node's menu offers "Edit Service Information", which opens one
// "<name> - Edit Service Info" window; "DC Bus Voltage Offset" typed there goes to the
// drive only through "Apply Changes", after the question and the service write; the window
// opened again reads the drive's values anew; the drive copied into a saved ".tdb" keeps
// its service page.

#include "app/online/TzOnLine.h"
#include "app/online/TzScanInfo.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/VexaANodeMgr.h"
#include "drives/service/VexaAServiceInfo.h"
#include "drives/service/VexaServiceInfoNodeMgr.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzServicesGrid.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/MenuTestSupport.h"
#include "tests/app/online/ServiceWindowSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/drives/models/BrennFixture.h"

#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTreeWidgetItem>

#include <algorithm>
#include <cstdlib>

namespace tavrin_serial_service_info_end_to_end_test {
namespace {

using namespace tztest;

using Texts = std::vector<std::string>;

class TavrinSerialServiceInfo : public TavrinProgram {
protected:
    Texts Writes() const { return ServiceWrites(m_sim); }
    QMdiSubWindow* WindowTitled(const std::string& title) const { return tztest::WindowTitled(*m_app, title); }
    void Shot(const char* variable, QWidget* frame) { ShotIfAsked(variable, frame); }
    TzCommandRow* ApplyRow(TzPropertiesView& view) const
    {
        if (!view.GetServicesGrid())
            return nullptr;
        for (TzGridRow* row : view.GetServicesGrid()->GetRows())
            if (auto* button = dynamic_cast<TzCommandRow*>(row); button && button->GetCommand() == 32907)
                return button;
        return nullptr;
    }

    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_saveAs); }};
};

TEST_F(TavrinSerialServiceInfo, TheBrennEditWindowWritesTheOffsetAfterTheServiceWrite)
{
    SetSerialDriveValues(m_drive);
    m_drive.SetValue("SET702", "200");
    m_drive.SetValue("SET701", "2");
    SetUserValue(TzScanInfo::kSection, "ScanBrenn", "1");
    SetUserValue(TzScanInfo::kSection, "BrennNodeTo", "1");
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin", "-mfg"}));
    TzOnLine& online = m_app->GetOnLine();
    ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }, 30000));
    ASSERT_EQ(online.GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    auto* drive = dynamic_cast<BrennDrive*>(online.GetChildren().front());
    ASSERT_NE(drive, nullptr);
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* item = Child(driveItem, "ServiceInfo");
    ASSERT_NE(item, nullptr);
    auto* node = dynamic_cast<BrennServiceInfoNodeMgr*>(TzWorkspaceView::NodeMgrOf(item));
    ASSERT_NE(node, nullptr);

    // The manufacturing menu: "Properties..." and the three commands, enabled on line.
    m_app->GetWorkspaceView()->setCurrentItem(item);
    QMenu* popup = m_app->GetWorkspaceView()->PrepareContextMenu(item);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Ids(popup), (std::vector<unsigned>{32782, 314, 32841, 32906}));
    for (QAction* action : CommandActions(popup))
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();

    // The properties view: the model and versions, the calibration rows.
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32782));
    TzPropertiesView* view = node->GetPropsView();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetParamGrid(), nullptr);
    EXPECT_TRUE(RowShown(*view->GetParamGrid(), "CPLD Version"));
    EXPECT_GT(RowOf(*view->GetParamGrid(), "DC Bus Voltage Offset"), 0) << "the calibration values";

    // "Edit Service Information" from the menu opens the window with the drive's values.
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32906));
    const std::string title = drive->GetName()->GetValue() + " - Edit Service Info";
    ASSERT_NE(WindowTitled(title), nullptr) << title;
    TzPropertiesView* editView = node->GetEditView();
    ASSERT_NE(editView, nullptr);
    EXPECT_EQ(editView->GetStatusGrid(), nullptr) << "no status pane";
    ASSERT_NE(editView->GetParamGrid(), nullptr);
    EXPECT_EQ(node->FindCopy("DC Bus Voltage Offset")->GetAsString(), "2");
    Shot("TAVRIN_SERIAL_EDIT_SHOT", editView->GetParentFrame());

    // Typed in the window, nothing goes out until "Apply Changes" and the OK.
    m_sim.ClearLog();
    ASSERT_TRUE(node->FindCopy("DC Bus Voltage Offset")->SetAsString("5", TzValueOrigin::Given));
    EXPECT_TRUE(Writes().empty());
    TzCommandRow* apply = ApplyRow(*editView);
    ASSERT_NE(apply, nullptr);
    m_messages.Clear();
    m_messages.Answer(platform::MsgAnswer::kOk); // overwrite the service information
    m_messages.Answer(platform::MsgAnswer::kNo); // reset later
    apply->OnClickedButton(1);
    const Texts writes = Writes();
    ASSERT_GE(writes.size(), 3u) << ::testing::PrintToString(writes);
    EXPECT_EQ(writes[0], "ETC15");
    EXPECT_EQ(writes[1].rfind("CHP700", 0), 0u);
    EXPECT_EQ(writes[2], "CHP7015");
    EXPECT_EQ(m_messages.Texts().front(), "Are you sure you want to overwrite the service information?");
    ASSERT_TRUE(RunEventsUntil([&] {
        const Texts texts = m_messages.Texts();
        return std::find(texts.begin(), texts.end(),
                         "The drive must be reset to make your change take effect. Reset drive now?")
            != texts.end();
    })) << ::testing::PrintToString(m_messages.Texts());

    // Closed and opened again, the window reads the drive's values anew.
    m_drive.SetValue("SET701", "7");
    ASSERT_TRUE(node->CloseWindows());
    RunEventsAndDeletesUntil([&] { return node->GetEditView() == nullptr; });
    ASSERT_EQ(node->GetEditView(), nullptr);
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32906));
    ASSERT_NE(node->GetEditView(), nullptr);
    EXPECT_EQ(node->FindCopy("DC Bus Voltage Offset")->GetAsString(), "7");
    ASSERT_TRUE(node->CloseWindows());

    // Copied into a new off-line database, saved and opened again: the page is there and
    // off line offers no edit window.
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
    m_messages.Clear();
    auto* stored = dynamic_cast<BrennDrive*>(
        CopySaveAndReopen(*driveNode, VexaANodeMgr::kCopyToOffLineAndSave, m_saveAs, "Brenn service.tdb", false));
    ASSERT_NE(stored, nullptr);
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    auto* storedNode = dynamic_cast<BrennServiceInfoNodeMgr*>(TzWorkspaceView::NodeMgrOf(Child(storedItem, "ServiceInfo")));
    ASSERT_NE(storedNode, nullptr);
    TzCmdUI ui;
    storedNode->OnCmdMsg(VexaServiceInfoNodeMgr::kEditServiceInfo, &ui);
    EXPECT_FALSE(ui.enabled);
    TzNodeMgr::RowList rows;
    storedNode->BuildCommandRows(rows);
    for (TzGridRow* row : rows) {
        if (auto* button = dynamic_cast<TzCommandRow*>(row)) {
            EXPECT_NE(button->GetCommand(), VexaServiceInfoNodeMgr::kEditServiceInfo);
        }
        delete row;
    }
}

}  // namespace
}  // namespace tavrin_serial_service_info_end_to_end_test
