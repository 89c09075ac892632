// Tavrin as a person uses it on an X11 display, with the keys, the mouse and (in the
// screen reader's run of the suite) a screen reader, at a VexaA drive on the line whose
// values are shown in User units without factors, so that its scaled rows read "Scaling
// Error":
// - a double-click on the drive's item in the tree opens its page; a number typed into a row
//   that reads "Scaling Error" gives one "Invalid Entry" box, and leaving the cell once more
//   ends the edit with the row as it was, nothing written; a refused pick is one write;
// - the drive's monitor, set up in its "Setup" dialog, keeps its rows' heights when the
//   drive's velocity control panel opens, pressed on the drive's page by a screen reader;
// - the drive copied by its item's context menu into a ".tdb" that is closed and opened
//   again: the copy shows its values in User units too, with the same one box and nothing
//   stored, and its page's command rows are buttons on the accessibility bus;
// - an entry of the drive's context menu chosen with Return, the key let go once the menu
//   has closed and answered for by the screen reader only once the menu has gone.

#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMonitorNodeMgr.h"
#include "drives/models/VexaANodeMgr.h"
#include "framework/model/TzAttribute.h"
#include "framework/views/TzEditRow.h"
#include "framework/views/TzMonitorSetup.h"
#include "framework/views/TzMonitorView.h"
#include "tests/app/reader/ReaderProgram.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tavrin_drive_windows_end_to_end_test {
namespace {

using namespace tztest;

constexpr int kName = 2;

class TavrinDriveWindows : public ReaderProgram {
protected:
    void SetUp() override
    {
        ReaderProgram::SetUp();
        // "Displayed Units" User, the position, velocity and acceleration factors 0.
        PutDrive(
            [](SimAsciiDrive& drive) {
                drive.SetValue("SET960", "2");
                for (const char* factor : {"SET952", "SET954", "SET956"})
                    drive.SetValue(factor, "0");
            },
            nullptr);
        // The monitor's set-up takes every value of the drive.
        m_boxes.TakeDialogs([](QDialog& dialog) {
            auto* setup = qobject_cast<TzMonitorSetup*>(&dialog);
            if (!setup)
                return false;
            QTreeWidget* tree = setup->GetTree();
            QTreeWidgetItem* top = tree->topLevelItem(0);
            if (top && TzMonitorSetup::GetState(top) != TzMonitorSetup::kChecked) {
                // The check box stands at the left end of the item.
                const QRect item = tree->visualItemRect(top);
                Click(tree->viewport(), QPoint(item.left() + item.height() / 2, item.center().y()));
            }
            if (top && TzMonitorSetup::GetState(top) == TzMonitorSetup::kChecked)
                Click(setup->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
            return true;
        });
    }

    // A click of the mouse at the point of the widget (its middle when none), through its window.
    static void Click(QWidget* widget, QPoint at = QPoint(-1, -1))
    {
        if (at == QPoint(-1, -1))
            at = widget->rect().center();
        QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          widget->mapTo(widget->window(), at));
    }
    // A double-click of the mouse on the tree's item, through the main window.
    void DoubleClick(QTreeWidgetItem* item)
    {
        TzWorkspaceView& tree = *m_app->GetWorkspaceView();
        tree.scrollToItem(item);
        QWidget* top = tree.window();
        GridPerson::Activate(top);
        QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                           tree.viewport()->mapTo(top, tree.visualItemRect(item).center()));
    }
    // The item's node once a double-click on it opened its page.
    TzNodeMgr* OpenByDoubleClick(QTreeWidgetItem* item)
    {
        TzNodeMgr* node = item ? TzWorkspaceView::NodeMgrOf(item) : nullptr;
        if (!node)
            return nullptr;
        DoubleClick(item);
        EXPECT_TRUE(RunEventsUntil([&] {
            return node->GetPropsView() && node->GetPropsView()->GetParamGrid()->isVisible();
        })) << item->text(0).toStdString();
        return node->GetPropsView() ? node : nullptr;
    }

    // The first row of the page that reads "Scaling Error" and takes typing, its group opened
    // as a click on its header opens it: its number, 0 when none.
    static int ScalingErrorRow(TzPropertiesGrid& grid)
    {
        for (TzGridRow* row : grid.GetRows())
            if (auto* edit = dynamic_cast<TzEditRow*>(row);
                edit && edit->GetAttribute() && row->GetRow() > 0 && edit->GetAttribute()->GetEnabled() &&
                grid.GetDisplayText(row->GetRow(), kValue) == "Scaling Error")
                return OpenRow(grid, edit->GetAttribute()->GetName()) ? row->GetRow() : 0;
        return 0;
    }

    // A number typed into the row that reads "Scaling Error", then a click on another row:
    // one box says the entry is invalid and the edit stays; a click there once more ends it,
    // no box, the row reading "Scaling Error", nothing sent to the drive. What the value held
    // before and after, as stored.
    void ExpectOneBoxForAnEntryIntoScalingError(TzPropertiesGrid& grid, std::string& heldBefore, std::string& heldAfter)
    {
        const int row = ScalingErrorRow(grid);
        ASSERT_GT(row, 0) << "no row reads Scaling Error";
        const int other = row > 1 ? row - 1 : row + 1;
        auto* attribute = dynamic_cast<TzAttributeRow*>(grid.GetRows()[static_cast<std::size_t>(row) - 1])->GetAttribute();
        const std::string name = attribute->GetName();
        SCOPED_TRACE(name);
        heldBefore = attribute->GetInternalAsString();
        GridPerson person(grid);
        m_sim.ClearLog();
        m_boxes.Clear();
        person.Click(row, kValue);
        person.Type('5');
        ASSERT_TRUE(ScreenReader::KeysHandled(person.KeyWindow()));
        ASSERT_TRUE(grid.IsActiveCurrentCell()) << "the typing opened no control";
        person.Click(other, kName);
        EXPECT_EQ(m_boxes.Texts(), std::vector<std::string>{name + ": Invalid Entry"});
        EXPECT_TRUE(grid.IsCurrentCell(row, kValue)) << "the refused entry's cell stays current";
        person.Click(other, kName);
        EXPECT_EQ(m_boxes.Texts(), std::vector<std::string>{name + ": Invalid Entry"}) << "a box came again";
        EXPECT_TRUE(grid.IsCurrentCell(other, kName));
        EXPECT_FALSE(grid.IsActiveCurrentCell());
        EXPECT_EQ(grid.GetDisplayText(row, kValue), "Scaling Error");
        for (const char* write : {"CHP", "XHP"})
            EXPECT_EQ(SentWith(write), std::vector<std::string>{});
        heldAfter = attribute->GetInternalAsString();
    }

    // The rows' heights of the monitor's grid.
    static std::vector<int> Heights(TzPropertiesGrid& grid)
    {
        std::vector<int> heights;
        for (int row = 1; row <= grid.GetRowCount(); ++row)
            heights.push_back(grid.GetRowHeight(row));
        return heights;
    }

    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_saveAs); }};
    std::string m_saveAs;
};

TEST_F(TavrinDriveWindows, ScalingErrorsMonitorRowsAndCommandRowsHoldOnLineAndInTheSavedFile)
{
    TzObject* drive = StartShown();
    ASSERT_NE(drive, nullptr);
    TzMainFrame& frame = *m_app->GetMainFrame();

    // The drive's page, opened from the tree.
    TzNodeMgr* driveNode = OpenByDoubleClick(OnLineItemOf(*m_app, drive));
    ASSERT_NE(driveNode, nullptr);
    std::string before;
    std::string after;
    ExpectOneBoxForAnEntryIntoScalingError(*driveNode->GetPropsView()->GetParamGrid(), before, after);
    EXPECT_EQ(after, before);
    ExpectOneWrite(*drive, {"Power Sag Warning Enable", "CHP511"}, false, true);

    // The monitor set up in its dialog; the drive's velocity control panel pressed on its page.
    auto* monitorNode = dynamic_cast<TzMonitorNodeMgr*>(TzWorkspaceView::NodeMgrOf(ItemOf(*drive, "Monitor")));
    ASSERT_NE(monitorNode, nullptr);
    DoubleClick(ItemOf(*drive, "Monitor"));
    ASSERT_TRUE(RunEventsUntil([&] { return !monitorNode->GetMonitorViews().empty(); }));
    TzMonitorView& monitor = *monitorNode->GetMonitorViews().front();
    ASSERT_TRUE(RunEventsUntil([&] { return monitor.GetButton(TzMonitorView::kSetup)->isVisible(); }));
    Click(monitor.GetButton(TzMonitorView::kSetup));
    TzPropertiesGrid& rows = *monitor.GetGrid();
    ASSERT_GT(rows.GetRowCount(), 10) << "the set-up gave the monitor no rows";
    const std::vector<int> heights = Heights(rows);
    ASSERT_TRUE(PressOnTheBus(PageWindow(*driveNode), "Velocity Control Panel..."));
    ASSERT_TRUE(RunEventsUntil([&] { return WindowShows(" - Velocity Control Panel"); }));
    // Back at the monitor, as the person looks at it again.
    QMdiSubWindow* monitorWindow = nullptr;
    for (QWidget* up = &monitor; up && !monitorWindow; up = up->parentWidget())
        monitorWindow = qobject_cast<QMdiSubWindow*>(up);
    ASSERT_NE(monitorWindow, nullptr);
    frame.MdiArea()->setActiveSubWindow(monitorWindow);
    ASSERT_TRUE(RunEventsUntil([&] { return rows.isVisible() && !rows.visibleRegion().isEmpty(); }));
    ASSERT_TRUE(ScreenReader::KeysHandled(frame.windowHandle()));
    EXPECT_EQ(Heights(rows), heights);

    // Copied by the drive's menu into a file, closed and opened again.
    TzObject* stored = CopySaveAndReopen(
        [&] { return RightClickAndChoose(*m_app->GetWorkspaceView(), OnLineItemOf(*m_app, drive), "Copy to Offline and Save"); },
        m_saveAs, "Reader.tdb", false);
    ASSERT_NE(stored, nullptr);
    QTreeWidgetItem* storedItem = m_app->GetOffLineItem()->childCount() == 1 ? m_app->GetOffLineItem()->child(0) : nullptr;
    TzNodeMgr* storedNode = OpenByDoubleClick(storedItem);
    ASSERT_NE(storedNode, nullptr);
    TzPropertiesGrid& storedPage = *storedNode->GetPropsView()->GetParamGrid();
    EXPECT_EQ(storedPage.GetDisplayText(RowOf(storedPage, "Displayed Units"), kValue), "User");
    ExpectButtonsOnTheBus(*storedNode);
    std::string storedBefore;
    std::string storedAfter;
    ExpectOneBoxForAnEntryIntoScalingError(storedPage, storedBefore, storedAfter);
    EXPECT_EQ(storedAfter, storedBefore) << "the file's value changed";
}

// The person chooses "Copy to Offline and Save" in the drive's context menu with Return and
// lets the key go once the menu has closed, and the screen reader's registry answers for the
// release only once the menu has gone (its window deleted after the choice): the bridge
// drops its copy of the release, which is no leak of the program's (the leak check at the
// program's end, in the sanitizer build, finds nothing that nobody holds). The copy is made
// and saved, and the keys given next come as before.
TEST_F(TavrinDriveWindows, AMenuThatReturnClosedGoesWhileItsReleaseIsHeld)
{
    TzObject* drive = StartShown();
    ASSERT_NE(drive, nullptr);
    m_saveAs = m_install.File("Held.tdb");
    TzWorkspaceView& tree = *m_app->GetWorkspaceView();
    QTreeWidgetItem* item = OnLineItemOf(*m_app, drive);
    ASSERT_NE(item, nullptr);
    std::optional<ScreenReader::AnswersHeld> held;
    bool closed = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions())
            if (action->text().remove(QLatin1Char('&')) == QStringLiteral("Copy to Offline and Save"))
                menu->setActiveAction(action);
        QWindow* window = menu->windowHandle();
        QTest::keyPress(window, Qt::Key_Return);
        closed = RunEventsUntil([&] { return !menu->isVisible(); }, 30000);
        held.emplace();
        QTest::keyRelease(window, Qt::Key_Return);
    });
    tree.scrollToItem(item);
    const QPoint point = tree.visualItemRect(item).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, tree.viewport()->mapToGlobal(point));
    QApplication::sendEvent(tree.viewport(), &event);
    held.reset();
    EXPECT_TRUE(closed) << "Return left the menu open";
    EXPECT_TRUE(std::filesystem::exists(m_saveAs)) << "the copy was not saved";
    EXPECT_TRUE(ScreenReader::KeysHandled(m_app->GetMainFrame()->windowHandle())) << "the keys after it never came";
}

} // namespace
} // namespace tavrin_drive_windows_end_to_end_test
