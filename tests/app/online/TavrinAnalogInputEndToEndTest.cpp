// Tavrin as a user starts it, with a simulated VexaA drive on the port the settings name:
// the "Analog" node below "Mode Configuration" offers its offset commands; in its view a
// current scale beyond 100 %/Volt is refused with the range message and sends nothing, a
// valid one reaches the drive, the "Remove Velocity Input Offset" row sends "TAT03", and the
// drive copied into a saved ".tdb" and opened again keeps the scale.

#include "app/online/TzOnLine.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/io/VexaAAnalog.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaANodeMgr.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzValAttribute.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzServicesGrid.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QScrollBar>
#include <QTreeWidgetItem>

#include <algorithm>

namespace tavrin_analog_input_end_to_end_test {
namespace {

using namespace tztest;

class TavrinAnalogInput : public TavrinProgram {
protected:
    std::vector<std::string> Sent(const std::string& start) const
    {
        std::vector<std::string> sent;
        for (const std::string& command : CommandsOf(m_sim))
            if (command.rfind(start, 0) == 0)
                sent.push_back(command);
        return sent;
    }

    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_saveAs); }};
};

TEST_F(TavrinAnalogInput, TheAnalogNodeChecksTheScaleRemovesAnOffsetAndKeepsItsValuesInTheSavedFile)
{
    m_drive.SetValue("SET400", "333");
    m_drive.SetValue("SET200", "5000");
    m_drive.SetValue("SET201", "0");
    m_drive.SetValue("SET401", "0");
    m_drive.AddUntilDone("TAT");
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    TzOnLine& online = m_app->GetOnLine();
    ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }));
    ASSERT_EQ(online.GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    auto* drive = dynamic_cast<VexaADrive*>(online.GetChildren().front());
    ASSERT_NE(drive, nullptr);

    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* analogItem = Child(Child(driveItem, "Mode Configuration"), "Analog");
    ASSERT_NE(analogItem, nullptr);
    auto* node = dynamic_cast<VexaAAnalogNodeMgr*>(TzWorkspaceView::NodeMgrOf(analogItem));
    ASSERT_NE(node, nullptr);

    // The registered menu: "Properties..." and both offset removals, enabled on line.
    m_app->GetWorkspaceView()->setCurrentItem(analogItem);
    QMenu* popup = m_app->GetWorkspaceView()->PrepareContextMenu(analogItem);
    ASSERT_NE(popup, nullptr);
    std::vector<unsigned> ids;
    std::function<void(QMenu*)> collect = [&](QMenu* menu) {
        for (QAction* action : menu->actions()) {
            if (action->menu())
                collect(action->menu());
            else if (!action->isSeparator()) {
                ids.push_back(action->data().toUInt());
                EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
            }
        }
    };
    collect(popup);
    EXPECT_EQ(ids, (std::vector<unsigned>{32782, 32822, 32823}));

    node->DoDefaultAction();
    TzPropertiesView* view = node->GetPropsView();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetParentFrame(), nullptr);
    EXPECT_EQ(view->GetParentFrame()->windowTitle().toStdString(), drive->GetName()->GetValue() + " - Analog");
    TzPropertiesGrid* grid = view->GetParamGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
    const std::string scale = "Analog Current Command Scale";
    ASSERT_GT(RowOf(*grid, scale), 0);

    // 100.1 is beyond the range: the message names the limit in shown units, nothing is sent.
    m_sim.ClearLog();
    m_messages.Clear();
    TypeInto(*grid, scale, "100.1", "Analog Velocity Command Scale");
    EXPECT_TRUE(Sent("CHP").empty()) << ::testing::PrintToString(Sent("CHP"));
    ASSERT_EQ(m_messages.Texts().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_NE(m_messages.Texts().front().find("Value cannot be more than 100"), std::string::npos)
        << m_messages.Texts().front();
    auto& page = static_cast<VexaAAnalog&>(*node->GetObject());
    EXPECT_EQ(page.Attr(analog_in::CurrentScale).GetInternalAsString(), "333");

    // 50.0 reaches the drive as 500.
    m_messages.Clear();
    ASSERT_TRUE(TypeInto(*grid, scale, "50.0", "Analog Velocity Command Scale"));
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(m_drive.Value("SET400"), "500");

    // The services grid's row for the velocity offset.
    ASSERT_NE(view->GetServicesGrid(), nullptr);
    TzCommandRow* remove = nullptr;
    for (TzGridRow* row : view->GetServicesGrid()->GetRows())
        if (auto* button = dynamic_cast<TzCommandRow*>(row); button && button->GetCommand() == 32822)
            remove = button;
    ASSERT_NE(remove, nullptr);
    m_sim.ClearLog();
    remove->OnClickedButton(1);
    const auto tat = Sent("TAT");
    ASSERT_FALSE(tat.empty());
    EXPECT_EQ(tat.front(), "TAT03");

    // Copied into a new off-line database, saved and opened again: the scale is kept, and
    // the menu's offset commands are greyed there.
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
    auto* stored = dynamic_cast<VexaADrive*>(
        CopySaveAndReopen(*driveNode, VexaANodeMgr::kCopyToOffLineAndSave, m_saveAs, "Analog.tdb", true));
    ASSERT_NE(stored, nullptr);
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    QTreeWidgetItem* storedAnalog = Child(Child(storedItem, "Mode Configuration"), "Analog");
    ASSERT_NE(storedAnalog, nullptr);
    auto* storedNode = dynamic_cast<VexaAAnalogNodeMgr*>(TzWorkspaceView::NodeMgrOf(storedAnalog));
    ASSERT_NE(storedNode, nullptr);
    auto& storedPage = static_cast<VexaAAnalog&>(*storedNode->GetObject());
    storedPage.Refresh();
    EXPECT_EQ(storedPage.Attr(analog_in::CurrentScale).GetAsString(), "50.0");
    m_app->GetWorkspaceView()->setCurrentItem(storedAnalog);
    QMenu* storedPopup = m_app->GetWorkspaceView()->PrepareContextMenu(storedAnalog);
    ASSERT_NE(storedPopup, nullptr);
    int greyed = 0;
    std::function<void(QMenu*)> count = [&](QMenu* menu) {
        for (QAction* action : menu->actions()) {
            if (action->menu())
                count(action->menu());
            else if (!action->isSeparator() && !action->isEnabled())
                ++greyed;
        }
    };
    count(storedPopup);
    EXPECT_EQ(greyed, 2);
}

}  // namespace
}  // namespace tavrin_analog_input_end_to_end_test
