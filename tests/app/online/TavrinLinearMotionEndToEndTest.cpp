// Tavrin as a user starts it, with axis 1 of a simulated Quen drive on the port the settings
// name: the axis's "ECAT Homing" node opens its grid from its registered menu, 35 typed for
// "ECAT Homing Method" is written as "CHP51535", 128 is refused with the range's message
// and nothing is written; the "Control Panel" folder (no menu) holds "Velocity Control",
// whose jog window stops a capture first and, closed, disables the axis and saves; the
// axis copied into a saved ".tdb" and opened again keeps the homing method, its index
// table and its folders.

#include "app/online/TzOnLine.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/QuenDrive.h"
#include "drives/models/VexaANodeMgr.h"
#include "drives/motion/EcatHoming.h"
#include "drives/motion/IndexTable.h"
#include "drives/motion/VelocityControlPanelNodeMgr.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"

#include <QCoreApplication>
#include <QDialog>
#include <QTreeWidgetItem>

#include <algorithm>
#include <string>
#include <vector>

namespace tavrin_linear_motion_end_to_end_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

class TavrinLinearMotion : public TavrinProgram {
protected:
    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_saveAs); }};
};

TEST_F(TavrinLinearMotion, TheQuenHomingMethodTypedInItsGridReachesTheAxisAndTheSavedFile)
{
    SetLinearDriveValues(m_drive, "400", "1.18");
    m_drive.AnswerEveryRead("0");
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    TzOnLine& online = m_app->GetOnLine();
    ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }));
    ASSERT_EQ(online.GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    auto* drive = dynamic_cast<QuenDrive*>(online.GetChildren().front());
    ASSERT_NE(drive, nullptr);
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);

    // "ECAT Homing": "Properties..." opens the grid.
    QTreeWidgetItem* homingItem = ChildNamed(driveItem, "ECAT Homing");
    ASSERT_NE(homingItem, nullptr);
    EXPECT_EQ(ContextMenuIds(homingItem), std::vector<unsigned>{32782});
    ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32782));
    TzNodeMgr* homingNode = TzWorkspaceView::NodeMgrOf(homingItem);
    ASSERT_NE(homingNode->GetPropsView(), nullptr);
    TzPropertiesGrid* grid = homingNode->GetPropsView()->GetParamGrid();
    ASSERT_NE(grid, nullptr);
    const int methodRow = RowOf(*grid, "ECAT Homing Method");
    ASSERT_GT(methodRow, 0);
    EXPECT_EQ(grid->GetDisplayText(methodRow, TzAttributeRow::kValueCol), "0") << "as the axis holds it";

    m_sim.ClearLog();
    m_messages.Clear();
    ASSERT_TRUE(TypeInto(*grid, "ECAT Homing Method", "35", "ECAT Homing TimeOut"));
    EXPECT_EQ(SentWith("CHP515"), Texts{"CHP51535"});
    const std::vector<std::string> frames = m_sim.Frames();
    EXPECT_TRUE(std::any_of(frames.begin(), frames.end(),
                            [](const std::string& frame) { return frame.find("01#CHP51535:C") != std::string::npos; }))
        << ::testing::PrintToString(frames);
    m_sim.ClearLog();
    TypeInto(*grid, "ECAT Homing Method", "128", "ECAT Homing TimeOut");
    EXPECT_EQ(SentWith("CHP515"), Texts{});
    const Texts messages = m_messages.Texts();
    EXPECT_NE(std::find(messages.begin(), messages.end(), "ECAT Homing Method: Value cannot be more than 127"),
              messages.end())
        << ::testing::PrintToString(messages);

    // "Control Panel": no menu, one "Velocity Control" whose window sends "ESC" first and,
    // closed on the enabled axis, stops it, disables it and saves.
    QTreeWidgetItem* folderItem = ChildNamed(driveItem, "Control Panel");
    ASSERT_NE(folderItem, nullptr);
    EXPECT_EQ(ContextMenuIds(folderItem), std::vector<unsigned>{});
    QTreeWidgetItem* velocityItem = ChildNamed(folderItem, "Velocity Control");
    ASSERT_NE(velocityItem, nullptr);
    auto* panel = dynamic_cast<motion::VelocityControlPanelNodeMgr*>(TzWorkspaceView::NodeMgrOf(velocityItem));
    ASSERT_NE(panel, nullptr);
    m_sim.ClearLog();
    panel->DoDefaultAction();
    ASSERT_NE(panel->GetJogFrame(), nullptr);
    ASSERT_FALSE(CommandsOf(m_sim).empty());
    EXPECT_EQ(CommandsOf(m_sim).front(), "ESC");
    m_drive.SetEnabled(true);
    m_sim.ClearLog();
    ASSERT_TRUE(panel->GetJogFrame()->close());
    // The frame deletes itself once closed; the view tells its node as it goes.
    RunEventsUntil(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return panel->GetJogView() == nullptr;
        },
        2000);
    ASSERT_EQ(panel->GetJogView(), nullptr);
    Texts closing;
    for (const std::string& command : CommandsOf(m_sim))
        if (command.rfind("JOG", 0) == 0 || command.rfind("SVR", 0) == 0 || command.rfind("STR0", 0) == 0)
            closing.push_back(command);
    EXPECT_EQ(closing, (Texts{"JOG0", "SVROF", "STR0071"})) << ::testing::PrintToString(CommandsOf(m_sim));

    // Copied into a new off-line database, saved and opened again.
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
    auto* stored = dynamic_cast<QuenDrive*>(
        CopySaveAndReopen(*driveNode, VexaANodeMgr::kCopyToOffLineAndSave, m_saveAs, "Quen motion.tdb", true));
    ASSERT_NE(stored, nullptr);
    auto* homing = dynamic_cast<motion::EcatHoming*>(stored->GetPage(VexaNetworkDrive::Page::Homing));
    ASSERT_NE(homing, nullptr);
    homing->Attr("ECAT Homing Method").Refresh(false);
    EXPECT_EQ(homing->Attr("ECAT Homing Method").GetAsString(), "35");
    auto* index = dynamic_cast<motion::IndexTable*>(stored->GetPage(VexaNetworkDrive::Page::Index));
    ASSERT_NE(index, nullptr);
    EXPECT_GT(index->GetInstance(), 0) << "attached to its stored row";
    index->At(127).velocity->Refresh(false);
    EXPECT_EQ(index->At(127).velocity->GetInternalAsString(), "750");
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    EXPECT_NE(ChildNamed(storedItem, "ECAT Homing"), nullptr);
    EXPECT_NE(ChildNamed(ChildNamed(storedItem, "Control Panel"), "Velocity Control"), nullptr);
}

}  // namespace
}  // namespace tavrin_linear_motion_end_to_end_test
