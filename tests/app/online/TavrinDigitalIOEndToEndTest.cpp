// Tavrin as a user starts it, with a simulated VexaA drive on the port the settings name:
// the drive's "Digital Inputs" node offers "Properties..."; in its view a pin chosen for a
// function writes every allocation text, the function that had the pin shows
// "Unassigned", the "Save Parameters" row makes the drive store its parameters, and the
// drive copied into a saved ".tdb" and opened again shows the assignment.

#include "app/online/TzOnLine.h"
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/io/DigitalIONodes.h"
#include "drives/io/TzDigitalIOPage.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaANodeMgr.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzOptions.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzComboBox.h"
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
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace tavrin_digital_io_end_to_end_test {
namespace {

using namespace tztest;

// Fixture for the digital I/O view on the simulated drive. Its helpers look at both ends of an
// edit: Writes gives the frames that reached the line, Shown gives the option a grid row displays,
// so a test can check that the two agree.
class TavrinDigitalIO : public TavrinProgram {
protected:
    // Runs the node's default action, which is expected to bring up its properties view, then
    // hands back that view's parameter grid. Null when no view came up, so callers assert on the
    // result before using it.
    static TzPropertiesGrid* OpenGrid(TzNodeMgr& node)
    {
        node.DoDefaultAction();
        return node.GetPropsView() ? node.GetPropsView()->GetParamGrid() : nullptr;
    }
    // The logged commands that begin with "CHP", in the order sent. The log runs from the last
    // ClearLog, so a test clears it just before the step it measures.
    std::vector<std::string> Writes() const
    {
        std::vector<std::string> writes;
        for (const std::string& command : CommandsOf(m_sim))
            if (command.rfind("CHP", 0) == 0)
                writes.push_back(command);
        return writes;
    }

    // The option the choice row of the grid shows.
    static std::string Shown(TzPropertiesGrid& grid, int row)
    {
        // Rows are matched by their own row number, not by their position in the list, and rows of
        // another type are passed over. With no match the result is empty, which fails a
        // comparison with an option's text.
        for (TzGridRow* candidate : grid.GetRows())
            if (auto* attributeRow = dynamic_cast<TzAttributeRow*>(candidate); attributeRow && attributeRow->GetRow() == row)
                return attributeRow->GetAttribute()->GetAsString();
        return {};
    }

    std::string m_saveAs;
    // The handler reads m_saveAs when a dialog opens, not when it is built, so a path filled in
    // later in the test is the one used.
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_saveAs); }};
};

TEST_F(TavrinDigitalIO, AChoiceOnTheDigitalInputsViewReachesTheDriveAndTheSavedFile)
{
    // Parameters 10 to 28 get four-digit texts. In "4BB1" of parameter 10 the last digit, 1, puts
    // Drive Enable on Input 1, and the first digit, 4, puts Integrator Inhibit on Input 4. The
    // rest hold "0000", apart from 11 and 22.
    for (int id = 10; id <= 28; ++id) {
        char read[16];
        std::snprintf(read, sizeof read, "SET%03d", id);
        m_drive.SetValue(read, id == 10 ? "4BB1" : id == 11 ? "0765" : id == 22 ? "0321" : "0000");
    }
    m_drive.SetValue("SET538", "0000");
    m_drive.SetValue("MDM15", "0");
    // The "Save Parameters" step further down reads this value and must send the same 1 back.
    m_drive.SetValue("SET007", "1");
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    TzOnLine& online = m_app->GetOnLine();
    // The scan goes on after InitInstance returns, so events have to run until it ends before the
    // drive can be looked up.
    ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }));
    ASSERT_EQ(online.GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    auto* drive = dynamic_cast<VexaADrive*>(online.GetChildren().front());
    ASSERT_NE(drive, nullptr);

    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* inputsItem = Child(driveItem, "Digital Inputs");
    ASSERT_NE(inputsItem, nullptr);
    auto* inputs = dynamic_cast<VexaADigInNodeMgr*>(TzWorkspaceView::NodeMgrOf(inputsItem));
    ASSERT_NE(inputs, nullptr);
    ASSERT_NE(dynamic_cast<VexaADigOutNodeMgr*>(TzWorkspaceView::NodeMgrOf(Child(driveItem, "Digital Outputs"))),
              nullptr);

    // The node's registered menu: "Properties...".
    m_app->GetWorkspaceView()->setCurrentItem(inputsItem);
    QMenu* popup = m_app->GetWorkspaceView()->PrepareContextMenu(inputsItem);
    ASSERT_NE(popup, nullptr);
    std::vector<unsigned> ids;
    for (QAction* action : popup->actions())
        if (!action->isSeparator())
            ids.push_back(action->data().toUInt());
    EXPECT_EQ(ids, std::vector<unsigned>{32782});

    TzPropertiesGrid* grid = OpenGrid(*inputs);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
    const int enableRow = RowOf(*grid, "Drive Enable(/SV-ON)");
    const int inhibitRow = RowOf(*grid, "Integrator Inhibit(/P-CON)");
    ASSERT_GT(enableRow, 0);
    // Row distance equals digit distance: Drive Enable is the last digit (D0) and Integrator
    // Inhibit is three digits to its left.
    EXPECT_EQ(inhibitRow, enableRow + 3) << "the fourth row of the assignment: digit D3 of 0.10";
    EXPECT_EQ(Shown(*grid, enableRow), "Input 1");
    EXPECT_EQ(Shown(*grid, inhibitRow), "Input 4");

    // Input 1 for the fourth row: every text written, Drive Enable loses the pin.
    m_sim.ClearLog();
    ASSERT_TRUE(grid->SetCurrentCell(inhibitRow, TzAttributeRow::kValueCol));
    // The combo box is fetched only after editing starts on the current cell, as it is the grid's
    // control for that edit.
    ASSERT_TRUE(grid->StartEditing());
    auto* combo = dynamic_cast<TzComboBox*>(grid->GetControl());
    ASSERT_NE(combo, nullptr);
    const int choice = combo->findText(QStringLiteral("Input 1"));
    ASSERT_GE(choice, 0);
    combo->setCurrentIndex(choice);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so the test emits it
    // itself to have the choice taken as a user's.
    emit combo->activated(choice);
    const auto writes = Writes();
    const int texts = drive->GetDigIn()->GetTextCount();
    // One choice alters digits of a single text, yet the count must equal the number of allocation
    // texts, since the page writes them all.
    EXPECT_EQ(static_cast<int>(writes.size()), texts) << ::testing::PrintToString(writes);
    // Traced: "4BB1" with its first digit set to 1 and its last, the former owner of Input 1, set
    // to 0 gives "1BB0", sent as CHP010 followed by that text.
    EXPECT_NE(std::find(writes.begin(), writes.end(), "CHP0101BB0"), writes.end()) << ::testing::PrintToString(writes);
    EXPECT_EQ(m_drive.Value("SET010"), "1BB0");
    EXPECT_EQ(Shown(*grid, enableRow), "Unassigned");
    EXPECT_EQ(grid->GetValueRowCol(enableRow, TzAttributeRow::kValueCol), "0") << "the cell shows the first option";

    if (const char* shot = std::getenv("TAVRIN_DIGITAL_IO_SHOT")) {
        QWidget* window = grid->window();
        window->resize(1280, 800);
        window->show();
        // The condition never holds, so this just lets the window paint for the given time before
        // it is grabbed.
        RunEventsUntil([] { return false; }, 300);
        window->grab().save(QString::fromUtf8(shot));
    }

    // "Save Parameters": the drive's "Save Powerup" read and written back.
    TzPropertiesView* view = inputs->GetPropsView();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetServicesGrid(), nullptr);
    TzCommandRow* save = nullptr;
    for (TzGridRow* row : view->GetServicesGrid()->GetRows())
        if (auto* button = dynamic_cast<TzCommandRow*>(row); button && button->GetCommand() == 42530)
            save = button;
    ASSERT_NE(save, nullptr);
    m_sim.ClearLog();
    save->OnClickedButton(1);
    const std::vector<std::string> sent = CommandsOf(m_sim);
    const auto read = std::find(sent.begin(), sent.end(), "SET007");
    ASSERT_NE(read, sent.end()) << ::testing::PrintToString(sent);
    // The search starts at the read, so a write sent before it would not count. "STR0071" is
    // STR007 followed by the value 1.
    EXPECT_NE(std::find(read, sent.end(), "STR0071"), sent.end()) << ::testing::PrintToString(sent);

    // Copied into a new off-line database, saved and opened again: the node and the texts.
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
    auto* stored = dynamic_cast<VexaADrive*>(
        CopySaveAndReopen(*driveNode, VexaANodeMgr::kCopyToOffLineAndSave, m_saveAs, "DigitalIO.tdb", true));
    ASSERT_NE(stored, nullptr);
    stored->GetDigIn()->Refresh(); // a stored page reads its values when they are shown
    // "1BB0" rather than the initial "4BB1" shows that the saved copy carries the edited
    // assignment.
    EXPECT_EQ(stored->GetDigIn()->GetText(0).GetValue(), "1BB0");
    EXPECT_EQ(stored->GetDigIn()->GetText(1).GetValue(), "0765");
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild(stored->GetName()->GetValue(), stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    auto* storedInputs = dynamic_cast<VexaADigInNodeMgr*>(TzWorkspaceView::NodeMgrOf(Child(storedItem, "Digital Inputs")));
    ASSERT_NE(storedInputs, nullptr);
    TzPropertiesGrid* storedGrid = OpenGrid(*storedInputs);
    ASSERT_NE(storedGrid, nullptr);
    const int storedRow = RowOf(*storedGrid, "Integrator Inhibit(/P-CON)");
    ASSERT_GT(storedRow, 0);
    // Both rows are checked again on the reopened copy, the one that gained the pin and the one
    // that lost it.
    EXPECT_EQ(Shown(*storedGrid, storedRow), "Input 1");
    EXPECT_EQ(Shown(*storedGrid, RowOf(*storedGrid, "Drive Enable(/SV-ON)")), "Unassigned");
}

}  // namespace
}  // namespace tavrin_digital_io_end_to_end_test
