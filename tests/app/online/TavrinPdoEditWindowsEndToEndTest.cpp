// Tavrin as a user starts it, with axis A of a simulated Ostrel or Quen drive on the port the
// settings name: the attach reads the PDO editor's texts in the order of its set-up; in the
// PDO mapping node's "Edit Receive PDO Map" window the user changes the Sync Manager 2
// assignment and closes the window without "Apply PDO Mapping"; the "Edit Transmit PDO Map"
// window opened next reads both assignments from the drive again, and its "Apply PDO
// Mapping" writes the transmit map the user changed there and no Sync Manager 2 assignment.

#include "drives/pdo/TzPdoEditorNodeMgr.h"
#include "drives/pdo/TzPdoEntryEditor.h"
#include "framework/model/TzCompositeAttribute.h"
#include "framework/model/TzOptions.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"

#include "framework/views/TzComboBox.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QTreeWidgetItem>

#include <algorithm>
#include <ostream>

#include <string>
#include <vector>

namespace tavrin_pdo_edit_windows_end_to_end_test {
namespace {

using namespace tztest;
using Direction = TzPdoEditorNodeMgr::Direction;
using Texts = std::vector<std::string>;

// An Ostrel or a Quen drive, the two families whose edit windows take both assignments: the
// drive's model code and its edit windows' help topic.
struct Family {
    const char* model;
    unsigned windowHelp;
};

void PrintTo(const Family& family, std::ostream* os)
{
    *os << "model " << family.model;
}

class TavrinPdoEditWindows : public TavrinProgram, public ::testing::WithParamInterface<Family> {
protected:
    // Chooses, in the editor's row of the window's grid, an option other than the one shown:
    // from the row's drop-down list, or typed into the row where it takes text.
    static bool ChooseAnother(TzPropertiesView& window, TzPdoEntryEditor& editor)
    {
        TzPropertiesGrid& grid = *window.GetParamGrid();
        int row = -1;
        for (TzGridRow* candidate : grid.GetRows())
            if (auto* attributeRow = dynamic_cast<TzAttributeRow*>(candidate);
                attributeRow && attributeRow->GetAttribute() == &editor)
                row = attributeRow->GetRow();
        const std::vector<std::string> offered = editor.GetOptions()->GetStrings();
        const auto other = std::find_if(offered.begin(), offered.end(), [&](const std::string& option) {
            return option != editor.GetAsString() && option != "----------" && option != "Unexpected Value";
        });
        if (row < 0 || other == offered.end() || !grid.SetCurrentCell(row, TzAttributeRow::kValueCol) ||
            !grid.StartEditing())
            return false;
        if (auto* combo = dynamic_cast<TzComboBox*>(grid.GetControl())) {
            const int position = static_cast<int>(other - offered.begin());
            combo->setCurrentIndex(position);
            emit combo->activated(position);
        } else {
            grid.SetControlText(*other);
            grid.SetCurrentCell(row + 1, TzAttributeRow::kValueCol);
        }
        return editor.GetAsString() == *other;
    }

    // The setup wizard's offer after the scan is declined.
    DialogDriver m_dialogs{[](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, {}); }};
};

TEST_P(TavrinPdoEditWindows, AReceiveAssignmentClosedWithoutApplyIsNotWrittenByTheTransmitWindow)
{
    SetLinearDriveValues(m_drive, GetParam().model, "1.18");
    m_drive.AnswerEveryRead("0");
    ASSERT_NE(StartWithOneDrive(), nullptr);
    // The PDO editor's set-up reads Sync Manager 2 and the first receive and transmit maps,
    // then both assignments, the user receive maps and the user transmit maps (a text read
    // again within the attach is answered from its first reply).
    EXPECT_EQ(SentWith("PDR"), (Texts{"PDR001C12*", "PDR001600*", "PDR001A00*", "PDR001C13*", "PDR001700*",
                                      "PDR001710*", "PDR001720*", "PDR001B00*", "PDR001B10*", "PDR001B20*"}));
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    QTreeWidgetItem* mappingItem = ChildNamed(ChildNamed(driveItem, "ECAT Objects"), "PDOMapping");
    ASSERT_NE(mappingItem, nullptr);
    auto* editor = dynamic_cast<TzPdoEditorNodeMgr*>(TzWorkspaceView::NodeMgrOf(mappingItem));
    ASSERT_NE(editor, nullptr);

    // "Properties..." opens the node's page, whose rows open the edit windows.
    ASSERT_TRUE(OpenProperties(*m_app->GetWorkspaceView(), mappingItem));
    TzPropertiesView* page = editor->GetPropsView();
    ASSERT_NE(page, nullptr);
    const std::string stored = m_drive.Value("PDR001C12*");

    // The receive window: a new first PDO in Sync Manager 2, then the window's close box.
    ASSERT_TRUE(ClickServiceRow(*page, TzPdoEditorNodeMgr::kEditReceive));
    TzPropertiesView* receive = editor->GetWindow(Direction::Receive);
    ASSERT_NE(receive, nullptr);
    ASSERT_NE(receive->GetParentFrame(), nullptr);
    EXPECT_EQ(receive->GetParentFrame()->GetHelpTopic(), GetParam().windowHelp) << "the family's own window";
    TzPdoEditorNodeMgr::EditCopy& assignment = *editor->FindCopy(0x1C12);
    const std::string loaded = assignment.text->GetValue();
    ASSERT_TRUE(ChooseAnother(*receive, *assignment.editors.at(1)));
    const std::string edited = assignment.text->GetValue();
    ASSERT_NE(edited, loaded);
    receive->GetParentFrame()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(editor->GetWindow(Direction::Receive), nullptr);

    // The transmit window reads both assignments again: the unapplied edit is gone.
    m_sim.ClearLog();
    ASSERT_TRUE(ClickServiceRow(*page, TzPdoEditorNodeMgr::kEditTransmit));
    TzPropertiesView* transmit = editor->GetWindow(Direction::Transmit);
    ASSERT_NE(transmit, nullptr);
    EXPECT_EQ(SentWith("PDR001C12*").size(), 1u);
    EXPECT_EQ(SentWith("PDR001C13*").size(), 1u);
    EXPECT_EQ(assignment.text->GetValue(), loaded);

    // Its apply writes the transmit map changed there, and no Sync Manager 2 assignment.
    TzPdoEditorNodeMgr::EditCopy& map = *editor->FindCopy(0x1B00);
    ASSERT_TRUE(ChooseAnother(*transmit, *map.editors.at(1)));
    m_sim.ClearLog();
    m_messages.Clear();
    ASSERT_TRUE(ClickServiceRow(*transmit, TzPdoEditorNodeMgr::kApplyTransmit));
    EXPECT_EQ(m_messages.Texts(), Texts{"Are you sure you want to overwrite the Transmit PDO Map?"});
    EXPECT_TRUE(SentWith("PDW001C12").empty()) << ::testing::PrintToString(SentWith("PDW"));
    EXPECT_EQ(SentWith("PDW001B00*"), Texts{"PDW001B00*" + map.text->GetValue().substr(6)});
    EXPECT_EQ(SentWith("PDW").size(), 1u) << ::testing::PrintToString(SentWith("PDW"));
    EXPECT_EQ(m_drive.Value("PDR001C12*"), stored);
}

INSTANTIATE_TEST_SUITE_P(OstrelAndQuen, TavrinPdoEditWindows,
                         ::testing::Values(Family{"600", 2162}, Family{"400", 1862}));

} // namespace
} // namespace tavrin_pdo_edit_windows_end_to_end_test
