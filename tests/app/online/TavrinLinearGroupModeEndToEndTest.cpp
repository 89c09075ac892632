// Tavrin as a user starts it, with axis A of a simulated Ostrel drive on the port the
// settings name: the axis's "Group" folder lists its six group pages with Enable Drive
// greyed; on "Group 2 : Velocity" a preset velocity typed into the grid is written to the
// drive as parameter 2.11 and is the drive's own attribute, a value out of range is
// refused with its range message and nothing is sent, Save Parameters from the page saves
// the drive's parameters, and the axis copied into a saved ".tdb" and opened again has its
// folder, its group pages and the value.

#include "app/online/TzOnLine.h"
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/VexaANodeMgr.h"
#include "drives/params/OstrelGroupMode.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QTreeWidgetItem>

#include <algorithm>
#include <filesystem>

namespace tavrin_linear_group_mode_end_to_end_test {
namespace {

using namespace tztest;

class TavrinOstrelGroups : public TavrinProgram {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        SetLinearDriveValues(m_drive, "600", "1.18");
        // The group pages' parameters that the values above leave out read zero.
        m_drive.AnswerEveryRead("0000");
    }
    // Types `text` into the value cell of the row and moves to the next row; whether the
    // grid let the cell go (a refused value keeps it).
    static bool Type(TzPropertiesGrid& grid, int row, const std::string& text)
    {
        if (!grid.SetCurrentCell(row, TzAttributeRow::kValueCol) || !grid.StartEditing())
            return false;
        grid.SetControlText(text);
        return grid.SetCurrentCell(row + 1, TzAttributeRow::kValueCol);
    }
    std::vector<std::string> Sent(const std::string& prefix) const
    {
        std::vector<std::string> sent;
        for (const std::string& command : CommandsOf(m_sim))
            if (command.rfind(prefix, 0) == 0)
                sent.push_back(command);
        return sent;
    }
    static TzPropertiesGrid* OpenGrid(TzNodeMgr& node)
    {
        node.DoDefaultAction();
        return node.GetPropsView() ? node.GetPropsView()->GetParamGrid() : nullptr;
    }

    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_saveAs); }};
};

TEST_F(TavrinOstrelGroups, APresetVelocityEditedOnTheVelocityGroupReachesTheDriveItsPageAndTheSavedFile)
{
    m_drive.SetValue("SET211", "300");
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    TzOnLine& online = m_app->GetOnLine();
    ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }));
    ASSERT_EQ(online.GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    auto* drive = dynamic_cast<OstrelDrive*>(online.GetChildren().front());
    ASSERT_NE(drive, nullptr);
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());

    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* folderItem = Child(driveItem, "Group");
    ASSERT_NE(folderItem, nullptr);
    auto* folder = dynamic_cast<OstrelGroupModeNodeMgr*>(TzWorkspaceView::NodeMgrOf(folderItem));
    ASSERT_NE(folder, nullptr);
    ASSERT_EQ(folderItem->childCount(), 6);
    QTreeWidgetItem* velocityItem = Child(folderItem, "Group 2 : Velocity");
    auto* velocity = dynamic_cast<OstrelGroup2NodeMgr*>(TzWorkspaceView::NodeMgrOf(velocityItem));
    ASSERT_NE(velocity, nullptr);

    // The group's registered menu: "Properties..."; Enable Drive greyed at folder and page.
    m_app->GetWorkspaceView()->setCurrentItem(velocityItem);
    QMenu* popup = m_app->GetWorkspaceView()->PrepareContextMenu(velocityItem);
    ASSERT_NE(popup, nullptr);
    std::vector<unsigned> ids;
    for (QAction* action : popup->actions())
        if (!action->isSeparator())
            ids.push_back(action->data().toUInt());
    EXPECT_EQ(ids, std::vector<unsigned>{32782});
    for (TzNodeMgr* node : {static_cast<TzNodeMgr*>(folder), static_cast<TzNodeMgr*>(velocity)}) {
        TzCmdUI ui;
        ASSERT_TRUE(node->OnCmdMsg(TzCommandId::kEnableDrive, &ui));
        EXPECT_FALSE(ui.enabled);
        EXPECT_FALSE(ui.checked);
    }

    TzPropertiesGrid* grid = OpenGrid(*velocity);
    ASSERT_NE(grid, nullptr);
    const int row = RowOf(*grid, "Preset Velocity 3");
    ASSERT_GT(row, 0);
    EXPECT_EQ(grid->GetValueRowCol(row, TzAttributeRow::kValueCol), "300");

    m_sim.ClearLog();
    ASSERT_TRUE(Type(*grid, row, "1234"));
    EXPECT_EQ(Sent("CHP211"), std::vector<std::string>{"CHP2111234"});
    EXPECT_EQ(m_drive.Value("SET211"), "1234");
    // The row is the drive's own attribute (the axis keeps its presets itself).
    const auto& listed = velocity->GetProperties()->GetProperties();
    EXPECT_NE(std::find(listed.begin(), listed.end(), &drive->Attr("Preset Velocity 3")), listed.end());
    EXPECT_EQ(drive->Attr("Preset Velocity 3").GetAsString(), "1234");
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
    ASSERT_NE(driveNode, nullptr);

    // Beyond the drive's range: refused with its range message and nothing sent.
    grid = OpenGrid(*velocity);
    ASSERT_NE(grid, nullptr);
    m_messages.Clear();
    m_sim.ClearLog();
    EXPECT_FALSE(Type(*grid, row, "3000000000"));
    EXPECT_TRUE(Sent("CHP").empty()) << ::testing::PrintToString(CommandsOf(m_sim));
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"Preset Velocity 3: Value cannot be more than 2147483647"});
    grid->CancelEditing();
    EXPECT_EQ(grid->GetValueRowCol(row, TzAttributeRow::kValueCol), "1234");

    // Save Parameters of the page: the drive's "Save Powerup" read and written back.
    drive->SetWait([](int) {});
    m_sim.ClearLog();
    TzNodeMgr::RowList rows;
    velocity->BuildCommandRows(rows);
    ASSERT_EQ(rows.size(), 1u);
    for (TzGridRow* command : rows)
        delete command;
    velocity->DoCommand(42552);
    const std::vector<std::string> saved = CommandsOf(m_sim);
    EXPECT_NE(std::find(saved.begin(), saved.end(), "SET007"), saved.end()) << ::testing::PrintToString(saved);
    EXPECT_EQ(Sent("STR007"), std::vector<std::string>{"STR0071"}) << ::testing::PrintToString(saved);

    // Copied into a new off-line database, saved and opened again: the folder and its
    // groups as they were, the value on the page.
    auto* stored = dynamic_cast<OstrelDrive*>(
        CopySaveAndReopen(*driveNode, VexaANodeMgr::kCopyToOffLineAndSave, m_saveAs, "Axis groups.tdb", true));
    ASSERT_NE(stored, nullptr);
    TzObject* storedFolder = stored->GetChild(OstrelGroupMode::kClassId);
    ASSERT_NE(storedFolder, nullptr);
    EXPECT_EQ(storedFolder->GetName()->GetValue(), "Group Mode Configuration");
    ASSERT_EQ(storedFolder->GetChildren().size(), 6u);
    for (int k = 0; k < 6; ++k) {
        TzObject* group = storedFolder->GetChildren()[static_cast<std::size_t>(k)];
        EXPECT_EQ(group->GetClass(), OstrelGroupMode::kClassId + 1 + k);
        EXPECT_GT(group->GetInstance(), 0) << "group " << k << " attached to its stored row";
    }
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    QTreeWidgetItem* storedFolderItem = Child(storedItem, "Group");
    ASSERT_NE(storedFolderItem, nullptr);
    auto* storedVelocity =
        dynamic_cast<OstrelGroup2NodeMgr*>(TzWorkspaceView::NodeMgrOf(Child(storedFolderItem, "Group 2 : Velocity")));
    ASSERT_NE(storedVelocity, nullptr);
    TzPropertiesGrid* storedGrid = OpenGrid(*storedVelocity);
    ASSERT_NE(storedGrid, nullptr);
    const int storedRow = RowOf(*storedGrid, "Preset Velocity 3");
    ASSERT_GT(storedRow, 0);
    EXPECT_EQ(storedGrid->GetValueRowCol(storedRow, TzAttributeRow::kValueCol), "1234");
}

}  // namespace
}  // namespace tavrin_linear_group_mode_end_to_end_test
