// Tavrin as service staff start it ("-mfg" and "-ZYN"), with a simulated VexaA drive at
// node 1: the drive's "ServiceInfo" node offers its service menu and rows and shows the
// composed serial number; "Edit Service Information" opens one "Edit Service Info" window,
// which reads the serial number words after the calibration and the product code, and whose
// "Apply Changes" opens the service write, writes identity and calibration in order
// and leaves the reset question for the next idle moment; the drive copied into a saved
// ".tdb" and opened again still shows who it is.

#include "app/online/TzOnLine.h"
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/VexaADrive.h"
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
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/MenuTestSupport.h"
#include "tests/app/online/ServiceWindowSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"

#include <QAction>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTreeWidgetItem>

#include <algorithm>
#include <cstdlib>

namespace tavrin_service_info_end_to_end_test {
namespace {

using namespace tztest;

using Texts = std::vector<std::string>;

class TavrinServiceInfo : public TavrinProgram {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        m_drive.SetValue("SET708", std::to_string(0x1C3A));
        m_drive.SetValue("SET709", std::to_string(0x44D2));
        m_drive.SetValue("SET702", "310");
        // The calibration values the edit window reads.
        for (const char* read : {"SET600", "SET601", "SET602", "SET603", "SET701", "SET703", "SET704", "SET705",
                                 "SET706", "SET707"})
            m_drive.SetValue(read, "0");
        m_drive.SetValue("MDM42", std::to_string(0x00120A1F));
        m_drive.AddUntilDone("ETC");
    }

    Texts Writes() const { return ServiceWrites(m_sim); }
    QMdiSubWindow* WindowTitled(const std::string& title) const { return tztest::WindowTitled(*m_app, title); }
    int Windows() const { return static_cast<int>(m_app->GetMainFrame()->MdiArea()->subWindowList().size()); }
    void Shot(const char* variable, QWidget* frame) { ShotIfAsked(variable, frame); }

    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_saveAs); }};
};

TEST_F(TavrinServiceInfo, TheEditWindowAppliesTheServiceInformation)
{
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin", "-mfg", "-ZYN"}));
    TzOnLine& online = m_app->GetOnLine();
    ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }));
    ASSERT_EQ(online.GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    auto* drive = dynamic_cast<VexaADrive*>(online.GetChildren().front());
    ASSERT_NE(drive, nullptr);
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* item = Child(driveItem, "ServiceInfo");
    ASSERT_NE(item, nullptr);
    auto* node = dynamic_cast<VexaAServiceInfoNodeMgr*>(TzWorkspaceView::NodeMgrOf(item));
    ASSERT_NE(node, nullptr);
    VexaAServiceInfo* page = node->GetPage();
    EXPECT_EQ(page->Attr("Serial Number").GetAsString(), "3XVexa018N-MA1234");

    // The manufacturing menu: "Properties..." and the three commands, enabled on line.
    m_app->GetWorkspaceView()->setCurrentItem(item);
    QMenu* popup = m_app->GetWorkspaceView()->PrepareContextMenu(item);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Ids(popup), (std::vector<unsigned>{32782, 314, 32841, 32906}));
    for (QAction* action : CommandActions(popup))
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();

    // The properties view: the identity with the power-on time, the calibration values and
    // the four service rows.
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32782));
    TzPropertiesView* view = node->GetPropsView();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetParamGrid(), nullptr);
    EXPECT_TRUE(RowShown(*view->GetParamGrid(), "Serial Number"));
    EXPECT_TRUE(RowShown(*view->GetParamGrid(), "Power Accumulated Time"));
    EXPECT_EQ(page->Attr("Power Accumulated Time").GetAsString(), "18:10:31");
    EXPECT_GT(RowOf(*view->GetParamGrid(), "DC Bus Voltage Offset"), 0) << "the calibration values";
    ASSERT_NE(view->GetServicesGrid(), nullptr);
    std::vector<unsigned> rows;
    TzCommandRow* edit = nullptr;
    for (TzGridRow* row : view->GetServicesGrid()->GetRows())
        if (auto* button = dynamic_cast<TzCommandRow*>(row)) {
            rows.push_back(button->GetCommand());
            if (button->GetCommand() == VexaServiceInfoNodeMgr::kEditServiceInfo)
                edit = button;
        }
    EXPECT_EQ(rows, (std::vector<unsigned>{32841, 314, 453, 32906}));
    Shot("TAVRIN_SERVICE_SHOT", node->GetPropsFrame());

    // "Edit Service Information" opens the window once; a second press brings it forward.
    ASSERT_NE(edit, nullptr);
    m_sim.ClearLog();
    edit->OnClickedButton(1);
    // The window reads the drive type, then each value it edits: the calibration, Dynamic
    // Brake Circuit Protection and Product Code, the two serial number words, the BiSS status
    // (a new value, which the drive's other row over it reads too).
    EXPECT_EQ(SentWith("SET"), (Texts{"SET702", "SET700", "SET600", "SET701", "SET707", "SET601", "SET703", "SET705",
                                      "SET704", "SET706", "SET602", "SET603", "SET702", "SET708", "SET709", "SET611",
                                      "SET611"}));
    const std::string title = drive->GetName()->GetValue() + " - Edit Service Info";
    QMdiSubWindow* window = WindowTitled(title);
    ASSERT_NE(window, nullptr) << title;
    TzPropertiesView* editView = node->GetEditView();
    ASSERT_NE(editView, nullptr);
    EXPECT_EQ(editView->GetStatusGrid(), nullptr) << "no status pane";
    const int windows = Windows();
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32906));
    EXPECT_EQ(Windows(), windows);
    EXPECT_EQ(node->GetEditView(), editView);
    ASSERT_NE(editView->GetParamGrid(), nullptr);
    EXPECT_GT(RowOf(*editView->GetParamGrid(), "Serial Number"), 0);
    EXPECT_GT(RowOf(*editView->GetParamGrid(), "Product Code"), 0);
    Shot("TAVRIN_SERVICE_EDIT_SHOT", editView->GetParentFrame());

    // "Apply Changes" with the serial text typed in lower case: the service write opens,
    // then identity and calibration go to the drive in order, the product code last.
    ASSERT_TRUE(node->FindCopy("Serial Number")->SetAsString("3xvexa015n-k30042", TzValueOrigin::Given));
    TzCommandRow* apply = nullptr;
    ASSERT_NE(editView->GetServicesGrid(), nullptr);
    for (TzGridRow* row : editView->GetServicesGrid()->GetRows())
        if (auto* button = dynamic_cast<TzCommandRow*>(row); button && button->GetCommand() == 32907)
            apply = button;
    ASSERT_NE(apply, nullptr);
    m_messages.Clear();
    m_messages.Answer(platform::MsgAnswer::kOk); // overwrite the service information
    m_messages.Answer(platform::MsgAnswer::kNo); // reset later
    m_sim.ClearLog();
    apply->OnClickedButton(1);
    const Texts writes = Writes();
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes.front(), "ETC15");
    Texts numbers;
    for (const std::string& write : writes)
        if (write.rfind("CHP", 0) == 0)
            numbers.push_back(write.substr(3, 3));
    EXPECT_EQ(numbers, (Texts{"700", "701", "707", "600", "601", "703", "705", "704", "706", "602", "708", "709", "702"}));
    EXPECT_NE(std::find(writes.begin(), writes.end(), "CHP7086419"), writes.end());
    EXPECT_NE(std::find(writes.begin(), writes.end(), "CHP70916426"), writes.end());
    EXPECT_EQ(page->Attr("Serial Number").GetAsString(), "3XVexa015N-K30042");
    ASSERT_TRUE(RunEventsUntil([&] {
        const Texts texts = m_messages.Texts();
        return std::find(texts.begin(), texts.end(),
                         "The drive must be reset to make your change take effect. Reset drive now?")
            != texts.end();
    })) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(m_messages.Texts().front(), "Are you sure you want to overwrite the service information?");

    // Closing the tree's windows closes the edit window; the node forgets it.
    ASSERT_TRUE(node->CloseWindows());
    RunEventsAndDeletesUntil([&] { return node->GetEditView() == nullptr; });
    EXPECT_EQ(node->GetEditView(), nullptr);

    // Copied into a new off-line database, saved and opened again: who the drive is.
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
    m_messages.Clear();
    auto* stored = dynamic_cast<VexaADrive*>(
        CopySaveAndReopen(*driveNode, VexaANodeMgr::kCopyToOffLineAndSave, m_saveAs, "Service.tdb", false));
    ASSERT_NE(stored, nullptr);
    VexaAServiceInfo* storedPage = stored->GetServiceInfo();
    ASSERT_NE(storedPage, nullptr);
    EXPECT_EQ(storedPage->Attr("Serial Number").GetAsString(), "3XVexa015N-K30042");
    EXPECT_EQ(storedPage->Attr("Power Accumulated Time").GetAsString(), "18:10:31");
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    auto* storedNode = dynamic_cast<VexaAServiceInfoNodeMgr*>(TzWorkspaceView::NodeMgrOf(Child(storedItem, "ServiceInfo")));
    ASSERT_NE(storedNode, nullptr);
    // Off line the edit command is greyed and its row is not offered.
    TzCmdUI ui;
    storedNode->OnCmdMsg(VexaServiceInfoNodeMgr::kEditServiceInfo, &ui);
    EXPECT_FALSE(ui.enabled);
}

}  // namespace
}  // namespace tavrin_service_info_end_to_end_test
