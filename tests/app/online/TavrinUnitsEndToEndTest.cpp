// Tavrin as a user starts it, with the simulated VexaA drive on the port the settings name:
// on a linear motor the drive's velocities show in metres per second; choosing "English"
// for "Displayed Units" in the properties grid redraws them in inches per second at once,
// and the choice comes back from the drive copied into a saved ".tdb".

#include "app/online/TzOnLine.h"
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaANodeMgr.h"
#include "drives/motor/TzMotorValues.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzComboBox.h"
#include "framework/views/TzGridRow.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"

#include <QAction>
#include <QDialog>
#include <QImage>
#include <QMenu>
#include <QScrollBar>
#include <QTreeWidgetItem>

#include <cstdlib>
#include <filesystem>

namespace tavrin_units_end_to_end_test {
namespace {

using namespace tztest;

constexpr int kUnitsCol = 7;

class TavrinUnits : public TavrinProgram {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        m_drive.SetValue("SET216", "1500");
    }

    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_saveAs); }};
};

// The value and unit cells of a named row.
std::pair<std::string, std::string> Cells(TzPropertiesGrid& grid, const char* name)
{
    const int row = RowOf(grid, name);
    EXPECT_GT(row, 0) << name;
    return {grid.GetValueRowCol(row, TzAttributeRow::kValueCol), grid.GetValueRowCol(row, kUnitsCol)};
}

TEST_F(TavrinUnits, EnglishUnitsRedrawTheVelocitiesAndComeBackFromTheSavedFile)
{
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    TzOnLine& online = m_app->GetOnLine();
    ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }));
    ASSERT_EQ(online.GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    auto* drive = dynamic_cast<VexaADrive*>(online.GetChildren().front());
    ASSERT_NE(drive, nullptr);

    // The drive in the tree, its registered menu and its properties view.
    QTreeWidgetItem* item = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    ASSERT_NE(item, nullptr);
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(item);
    ASSERT_NE(driveNode, nullptr);
    m_app->GetWorkspaceView()->setCurrentItem(item);
    QMenu* popup = m_app->GetWorkspaceView()->PrepareContextMenu(item);
    ASSERT_NE(popup, nullptr);
    bool copyOffered = false;
    for (QAction* action : popup->actions())
        copyOffered = copyOffered || action->data().toUInt() == VexaANodeMgr::kCopyToOffLineAndSave;
    EXPECT_TRUE(copyOffered);
    driveNode->DoDefaultAction();
    ASSERT_NE(driveNode->GetPropsView(), nullptr);
    TzPropertiesGrid* grid = driveNode->GetPropsView()->GetParamGrid();
    ASSERT_NE(grid, nullptr);
    // The program's window at 1280 x 800: the grid opens at its first row and column.
    QWidget* window = grid->window();
    window->resize(1280, 800);
    window->show();
    RunEventsUntil([] { return false; }, 200);
    EXPECT_EQ(grid->verticalScrollBar()->value(), grid->verticalScrollBar()->minimum());
    EXPECT_EQ(grid->horizontalScrollBar()->value(), grid->horizontalScrollBar()->minimum());

    EXPECT_EQ(Cells(*grid, "Manual Velocity Limit"), (std::pair<std::string, std::string>{"1500", "RPM"}));
    ASSERT_TRUE(drive->GetMotor()->GetMotorType().SetAsString("Linear", TzValueOrigin::Given));
    EXPECT_EQ(Cells(*grid, "Manual Velocity Limit"), (std::pair<std::string, std::string>{"1.500", "m/s"}));

    // "English" chosen in the grid: the open view redraws the velocity row.
    const int unitsRow = RowOf(*grid, "Displayed Units");
    ASSERT_GT(unitsRow, 0);
    ASSERT_TRUE(grid->SetCurrentCell(unitsRow, TzAttributeRow::kValueCol));
    ASSERT_TRUE(grid->StartEditing());
    auto* combo = dynamic_cast<TzComboBox*>(grid->GetControl());
    ASSERT_NE(combo, nullptr);
    const int english = combo->findText(QStringLiteral("English"));
    ASSERT_GE(english, 0);
    combo->setCurrentIndex(english);
    emit combo->activated(english);
    EXPECT_EQ(grid->GetDisplayText(unitsRow, TzAttributeRow::kValueCol), "English");
    EXPECT_EQ(m_drive.Value("SET960").substr(0, 1), "1");
    EXPECT_EQ(Cells(*grid, "Manual Velocity Limit"), (std::pair<std::string, std::string>{"59.055", "in/s"}));
    EXPECT_EQ(Cells(*grid, "Acceleration").second, "in/s^2");
    // Its limits follow too (drive limits 1 and 6000 mm/s).
    const int limitRow = RowOf(*grid, "Manual Velocity Limit");
    EXPECT_EQ(grid->GetValueRowCol(limitRow, 9), "0.039");
    EXPECT_EQ(grid->GetValueRowCol(limitRow, 10), "236.220");

    if (const char* shot = std::getenv("TAVRIN_UNITS_SHOT")) {
        // The velocity group opened, as a user clicks its heading.
        const int heading = RowOf(*grid, "Velocity Limit Mode") - 1;
        for (TzGridRow* row : grid->GetRows())
            if (row->GetRow() == heading)
                row->OnLButtonClicked(2, {}, {});
        QWidget* window = grid->window();
        window->resize(1280, 800);
        window->show();
        RunEventsUntil([] { return false; }, 300);
        window->grab().save(QString::fromUtf8(shot));
    }

    // Copied into a new off-line database, saved and opened again: still English.
    m_saveAs = m_install.File("Units.tdb");
    ASSERT_TRUE(driveNode->OnCmdMsg(VexaANodeMgr::kCopyToOffLineAndSave, nullptr));
    ASSERT_TRUE(std::filesystem::exists(m_saveAs)) << ::testing::PrintToString(m_messages.Texts());
    ASSERT_TRUE(m_app->CloseDatabase());
    ASSERT_TRUE(m_app->OpenDocumentFile(m_saveAs));
    TzKestFolder* root = m_app->GetOffLineRoot();
    ASSERT_TRUE(root && root->GetChildren().size() == 1u);
    auto* stored = dynamic_cast<VexaADrive*>(root->GetChildren().front());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Attr("Displayed Units").GetAsString(), "English");
    TzTreeItem* storedItem =
        m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    TzNodeMgr* storedNode = TzWorkspaceView::NodeMgrOf(storedItem);
    ASSERT_NE(storedNode, nullptr);
    storedNode->DoDefaultAction();
    TzPropertiesGrid* storedGrid = storedNode->GetPropsView() ? storedNode->GetPropsView()->GetParamGrid() : nullptr;
    ASSERT_NE(storedGrid, nullptr);
    EXPECT_EQ(storedGrid->GetDisplayText(RowOf(*storedGrid, "Displayed Units"), TzAttributeRow::kValueCol),
              "English");
    // The motor page keeps its motor type on the drive only; a linear motor again shows
    // the stored velocity in inches per second.
    ASSERT_TRUE(stored->GetMotor()->GetMotorType().SetAsString("Linear", TzValueOrigin::Given));
    EXPECT_EQ(Cells(*storedGrid, "Manual Velocity Limit"), (std::pair<std::string, std::string>{"59.055", "in/s"}));
}

}  // namespace
}  // namespace tavrin_units_end_to_end_test
