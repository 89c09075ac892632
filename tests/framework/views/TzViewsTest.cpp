/*
 * Drives the view classes headlessly through their public calls, through real Qt events and
 * through simulated mouse drags, and checks the state they end in: cell pictures, box ticks, pane
 * sizes, focus, dialog results and logged observer reasons. Grid tests run on the fixture's grid,
 * filled with rows first and read back by row and column afterwards. Several tests touch state
 * shared by the whole process, such as the message presenter, the idle controller's observers and
 * the progress meter opener, so each of these puts back what it changed before it ends. Layout,
 * focus and timers take effect when events run, hence the event processing between a step and its
 * check.
 */
#include "GridFixture.h"

#include "framework/model/TzCancelDlgState.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzProgress.h"
#include "framework/model/TzValStringLength.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzChoiceAsStringRow.h"
#include "framework/views/TzChoiceEditRow.h"
#include "framework/views/TzComboBox.h"
#include "framework/views/TzControlKind.h"
#include "framework/views/TzFormLayout.h"
#include "framework/views/TzGridEdit.h"
#include "framework/views/TzIdlePump.h"
#include "framework/views/TzPropsView.h"
#include "framework/views/TzQtMessagePresenter.h"
#include "framework/views/TzStringEntry.h"
#include "framework/views/TzTabView.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QMessageBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace tz_views_test {
namespace {

using tztest::GridFixture;

// The tick lives in column 0 as a picture, and a click there flips the attribute's own enabled
// flag, so the test checks both the attribute and the cell. Row 1 is an editable choice and row 2
// a text one: both toggle, but they differ in how their other cells react.
TEST_F(GridFixture, EnableCheckRowTogglesOnlyFromItsHeaderCell)
{
    auto* speed = Long("Speed", 10, 5);
    auto* status = Long("Status", 11, 6);
    Add(new TzChoiceEditRow(speed, nullptr));
    Add(new TzChoiceAsStringRow(status, nullptr));
    grid->UpdateRows();
    // Brings row 1's cells in line with the attribute before the first picture is read.
    grid->RowAt(1)->Refresh(false);
    EXPECT_EQ(grid->GetPictureId(1, 0), 19854) << "enabled: ticked box";

    grid->ClickCell(1, 0);
    EXPECT_FALSE(speed->GetEnabled());
    EXPECT_EQ(grid->GetPictureId(1, 0), 19853);
    EXPECT_TRUE(grid->GetStyleRowCol(1, 4).GetReadOnly()) << "the edit cell greys and locks";
    grid->ClickCell(1, 0);
    EXPECT_TRUE(speed->GetEnabled());
    EXPECT_EQ(grid->GetPictureId(1, 0), 19854);
    // Column 7 belongs to the same row, so this shows that the column decides and not just the
    // row.
    grid->ClickCell(1, 7);
    EXPECT_TRUE(speed->GetEnabled()) << "other cells toggle nothing";

    grid->ClickCell(2, 0);
    EXPECT_FALSE(status->GetEnabled());
    EXPECT_FALSE(grid->GetStyleRowCol(2, 4).GetReadOnly()) << "the read-only text row is not greyed";
    EXPECT_EQ(grid->GetStyleRowCol(2, 7).GetTextColor(), TzAttributeRow::WindowText());
}

// A height of 0 stands for a splitter pane squeezed shut; giving the view height again must both
// undo the collapse and let the grid fill the whole 300 by 200.
TEST(TzPropsView, TheGridIsCollapsedWhileThePaneIsSqueezed)
{
    tztest::App();
    TzPropsView view;
    view.resize(300, 0);
    view.show();
    QApplication::processEvents();
    EXPECT_TRUE(view.GetGrid()->IsCollapsed());
    view.resize(300, 200);
    QApplication::processEvents();
    EXPECT_FALSE(view.GetGrid()->IsCollapsed());
    EXPECT_EQ(view.GetGrid()->size(), QSize(300, 200));
}

// The box of a splitter's second pane is the user's: a drag of the bar that closes the pane
// clears it and one that opens it ticks it; the window squeezed to nothing and grown again,
// or sizes the program gives, leave it as it is.
TEST(TzFormLayout, APanesBoxFollowsTheUsersDragsOfTheBarAndNothingElse)
{
    tztest::App();
    QWidget window;
    auto* splitter = new QSplitter(Qt::Horizontal, &window);
    // Without collapsible children a drag could not bring the second pane to size 0, which the
    // last step depends on.
    splitter->setChildrenCollapsible(true);
    splitter->setOpaqueResize(true);
    splitter->addWidget(new TzPropsView);
    splitter->addWidget(new TzPropsView);
    splitter->setGeometry(0, 0, 400, 200);
    QCheckBox box;
    box.setChecked(true);
    TzFormLayout::TieShowButton(splitter, &box);
    window.resize(400, 200);
    window.show();
    QApplication::processEvents();
    // The target is an x position in the splitter, while mouse events take positions in the bar.
    // Since opaque resizing moves the bar during the drag, its local coordinates shift, so the
    // target is mapped through global coordinates afresh for the move and for the release.
    const auto drag = [&](int to) {
        QSplitterHandle* bar = splitter->handle(1);
        const QPoint from = bar->rect().center();
        QTest::mousePress(bar, Qt::LeftButton, {}, from);
        QTest::mouseMove(bar, bar->mapFromGlobal(splitter->mapToGlobal(QPoint(to, from.y()))));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, bar->mapFromGlobal(splitter->mapToGlobal(QPoint(to, from.y()))));
        QApplication::processEvents();
    };

    // Squeezes the height first and then the width too, so the second pane reaches size 0 with no
    // drag involved.
    splitter->resize(400, 0);
    QApplication::processEvents();
    splitter->resize(0, 0);
    QApplication::processEvents();
    EXPECT_TRUE(box.isChecked()) << "squeezed by the window";
    splitter->resize(400, 200);
    // Giving the first pane all 400 pixels leaves 0 for the second, yet the box must stay ticked
    // because no user moved the bar.
    TzFormLayout::SetFirstPane(splitter, 400);
    QApplication::processEvents();
    EXPECT_EQ(splitter->sizes().value(1), 0);
    EXPECT_TRUE(box.isChecked()) << "closed by the program";
    box.setChecked(false);
    TzFormLayout::SetFirstPane(splitter, 200);
    QApplication::processEvents();
    EXPECT_FALSE(box.isChecked()) << "opened by the program";

    // The pane is already open from the 200 pixel split while its box is clear; the drag leaves it
    // with some width, and that is what ticks the box.
    drag(10);
    ASSERT_GT(splitter->sizes().value(1), 0);
    EXPECT_TRUE(box.isChecked()) << "opened by the user";
    // Dragging to the far edge collapses the second pane to 0, the one closing in this test that
    // clears the box.
    drag(splitter->width());
    ASSERT_EQ(splitter->sizes().value(1), 0);
    EXPECT_FALSE(box.isChecked()) << "closed by the user";
}

TEST(TzTabView, TabControlTakesTheLargestPageAndEachViewTheNextId)
{
    tztest::App();
    // Pages are added before the initial update, which measures them; their offset of (5, 5)
    // should not count towards the size.
    auto make = [](std::vector<QSize> sizes) {
        auto view = std::make_unique<TzTabView>();
        int n = 0;
        for (QSize size : sizes) {
            auto* page = new QWidget;
            page->setGeometry(QRect(QPoint(5, 5), size));
            view->AddTab(page, "Page " + std::to_string(++n));
        }
        view->OnInitialUpdate();
        return view;
    };
    // Width and height are taken separately: 100 comes from the first page and 120 from the
    // second, giving 100 by 120, a size no single page has. The tab control adds 10 to the width
    // and 30 to the height, hence 110 by 150.
    auto first = make({{100, 50}, {80, 120}, {60, 60}});
    EXPECT_EQ(first->GetSizeRect().size(), QSize(100, 120));
    EXPECT_EQ(first->GetTabControl()->geometry().size(), QSize(110, 150));
    EXPECT_EQ(first->GetTabControl()->count(), 3);
    // The ids run on from view to view, so no other tab view may be created between these two.
    auto second = make({{10, 10}});
    EXPECT_EQ(second->GetTabControlId(), first->GetTabControlId() + 1);

    tztest::ReasonLog log;
    second->AddObserver(&log);
    // The view is destroyed here by hand because the log, declared later, would otherwise go first
    // at the end of the test and leave the view with a dangling observer.
    second.reset();
    EXPECT_EQ(log.reasons, std::vector<int>{TzUpdate::Destroying});
}

// The validator allows 1 to 4 characters. "Too long" has 8, so accepting shows one message and
// leaves the dialog open with its result unset; "Ok" has 2 and closes it. The entered text reaches
// the string member once accepted.
TEST_F(GridFixture, TextEntryWithARefusingValidatorStaysOpen)
{
    TzStringAttribute name(object.GetDevice(), 8, TzStringAttribute::NoPadding, ' ');
    name.SetName("Name");
    name.SetLengthValidation(new TzValStringLength(4, 1));
    TzStringEntry entry("Name:", "File Properties");
    entry.SetAttribute(&name);
    entry.m_strText = "Main";
    entry.show();
    EXPECT_EQ(entry.Edit()->text(), "Main");
    entry.Edit()->setText("Too long");
    entry.accept();
    EXPECT_TRUE(entry.isVisible());
    EXPECT_EQ(boxes.Texts().size(), 1u);
    entry.Edit()->setText("Ok");
    entry.accept();
    EXPECT_EQ(entry.result(), QDialog::Accepted);
    EXPECT_EQ(entry.m_strText, "Ok");
}

// Relies on the answer codes from kOk to kNo being consecutive, so that counting through them
// meets no gap; each must survive the trip to a Qt button and back.
TEST(TzQtMessagePresenter, AnswerCodesMapToButtonsAndBack)
{
    for (int answer = platform::MsgAnswer::kOk; answer <= platform::MsgAnswer::kNo; ++answer)
        EXPECT_EQ(TzQtMessagePresenter::AnswerOf(TzQtMessagePresenter::ButtonOf(answer)), answer);
    // The type combines button and icon bits, and the icon must be picked out despite the button
    // bits beside it.
    EXPECT_EQ(TzQtMessagePresenter::IconOf(platform::MsgType::kYesNo | platform::MsgType::kIconQuestion),
              QMessageBox::Question);
}

// The window a box was asked over (a scan's window, a progress window, a drive's window) may
// be deleted while the box is up; the box is no part of it: it stays up, counts as asking,
// and answers with the button pressed. Without a window under it, it asks all the same.
TEST(TzQtMessagePresenter, ABoxOutlivesTheWindowItWasAskedOver)
{
    tztest::App();
    // Kept so that the presenter in place before the test can be put back at its end.
    const std::shared_ptr<platform::MessagePresenter> before =
        platform::SetMessagePresenter(std::make_shared<TzQtMessagePresenter>());
    for (const bool over : {true, false}) {
        SCOPED_TRACE(over ? "over a window deleted while the box is up" : "over no window");
        auto* window = over ? new QWidget : nullptr;
        if (window) {
            window->setWindowTitle(QStringLiteral("Scan For On-Line Drives"));
            window->show();
            window->activateWindow();
            // The box is asked over the active window, so the test waits for activation before
            // asking.
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        }
        bool asking = false;
        bool stayed = false;
        QTimer person;
        // ShowMessageBox does not return until the box is answered, so the person has to act from
        // a timer running inside the box's own loop. The timer keeps ticking until the box is
        // visible.
        QObject::connect(&person, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            // Stopped first, so that a later tick cannot delete or click a second time.
            person.stop();
            asking = platform::IsAsking();
            delete window;
            // Cleared so that the delete after the box returns does nothing instead of deleting
            // the window twice.
            window = nullptr;
            // The pointer is compared before it is used: had the box died with its window, the
            // comparison would fail and the dead box would not be touched.
            stayed = QApplication::activeModalWidget() == box && box->isVisible();
            box->button(QMessageBox::No)->click();
        });
        person.start(10);
        const int answer = platform::ShowMessageBox("Name: ?", platform::MsgType::kYesNo);
        EXPECT_TRUE(asking);
        EXPECT_TRUE(stayed);
        EXPECT_EQ(answer, platform::MsgAnswer::kNo);
        EXPECT_FALSE(platform::IsAsking());
        delete window;
    }
    platform::SetMessagePresenter(before);
}

// About ten ticks of 10 ms fit in the 100 ms wait; the limit of 20 leaves room for timing while
// still catching a pump that fires on each pass of the loop.
TEST(TzIdlePump, SendsIdleNotificationsWhileTheLoopRuns)
{
    tztest::App();
    tztest::ReasonLog log;
    TzIdleController::Instance()->AddObserver(&log);
    TzIdlePump pump(10);
    pump.Start();
    QTest::qWait(100);
    pump.Stop();
    // The controller outlives the test and the log does not, so the log must be taken off the list
    // before it goes out of scope.
    TzIdleController::Instance()->RemoveObserver(&log);
    ASSERT_FALSE(log.reasons.empty());
    EXPECT_EQ(log.reasons.front(), TzUpdate::Idle);
    EXPECT_LT(log.reasons.size(), 20u) << "a timer, not a spinning loop";
}

// A copy's cancel check, a loop nested in the program's own (a modal dialog's, a menu's) and
// an open message box let the events run, the idle timer's among them: none is the program
// being idle, so the idle work (a drive's reset question among it) waits until they end.
TEST(TzIdlePump, SendsNothingWhileAnOperationOrANestedLoopLetsTheEventsRun)
{
    tztest::App();
    tztest::ReasonLog log;
    TzIdleController::Instance()->AddObserver(&log);
    TzIdlePump pump(10);
    pump.Start();
    // Runs no events itself; it merely repeats the step for 100 ms, ten timer periods, so a tick
    // can get through only when the step lets events run.
    const auto runFor = [](const std::function<void()>& step) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 100) {
            step();
            QTest::qSleep(5);
        }
    };

    TzProgress::SetMeterOpener([](TzProgress&, const std::string&, bool) { return true; });
    TzProgress& progress = *TzProgress::Instance();
    progress.Show("Paste", 10, true);
    runFor([&] { EXPECT_FALSE(progress.IsCancelled()); });
    progress.Cleanup();
    TzProgress::SetMeterOpener(nullptr);
    TzProgress::DestroyInstance();
    EXPECT_TRUE(log.reasons.empty()) << "during the copy's cancel checks";

    TzCancelDlgState autotuning("Autotuning is in progress", "Autotuning");
    runFor([&] { EXPECT_EQ(autotuning.Cancel(), 0); });
    EXPECT_TRUE(log.reasons.empty()) << "during a cancel dialog's polls";

    // The application's loop, and a modal dialog's in it.
    QEventLoop program;
    QEventLoop nested;
    std::size_t inNested = 0;
    // Fires once the outer loop runs, which makes the inner loop truly nested. Counting from just
    // before it starts leaves out ticks that the outer loop was entitled to send.
    QTimer::singleShot(0, &program, [&] {
        const std::size_t before = log.reasons.size();
        QTimer::singleShot(100, &nested, &QEventLoop::quit);
        nested.exec();
        inNested = log.reasons.size() - before;
        program.quit();
    });
    program.exec();
    EXPECT_EQ(inNested, 0u) << "in a nested loop";
    // The outer loop may have logged idle ticks of its own, which would spoil the check behind the
    // message box.
    log.reasons.clear();

    QMessageBox box(QMessageBox::Question, "Tavrin", "Reset drive now?", QMessageBox::Yes | QMessageBox::No);
    box.setWindowModality(Qt::ApplicationModal);
    // Shown without exec, so the wait below runs in the test's own loop and the visible modal box
    // is the reason for the silence, not a nested loop.
    box.show();
    QTest::qWait(100);
    box.hide();
    EXPECT_TRUE(log.reasons.empty()) << "behind a message box";

    // Back in the program's own loop with nothing to do.
    QTest::qWait(100);
    // The pump ran through all the steps above, so the ticks in this last wait show that it was
    // held back earlier and not dead.
    pump.Stop();
    TzIdleController::Instance()->RemoveObserver(&log);
    EXPECT_FALSE(log.reasons.empty());
}

// The "Unexpected Value" line is dropped from the entries, leaving three. Zero-based "2" is then
// the last one and "3" finds nothing, giving -1; one-based "1" is entry 0. Text is matched by its
// beginning and the first match wins: "On" gives 1 although "Only" starts the same way, "Onl"
// gives 2, and "O" gives 0 through "Off".
TEST(TzComboBox, EntryLookupFollowsTheComboFlags)
{
    const std::vector<std::string> entries = TzComboBox::EntriesOf("Off\nOn\nOnly\nUnexpected Value\n");
    ASSERT_EQ(entries, (std::vector<std::string>{"Off", "On", "Only"}));
    struct Case { const char* value; int flags; bool byText; int entry; } cases[] = {
        {"1", TzControlKind::kComboOneBased, false, 0},
        {"0", TzControlKind::kComboZeroBased, false, 0},
        {"2", TzControlKind::kComboZeroBased, false, 2},
        {"3", TzControlKind::kComboZeroBased, false, -1},
        {"On", TzControlKind::kComboText, true, 1},
        {"Onl", TzControlKind::kComboText, true, 2},
        {"O", 0, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TzComboBox::EntryFor(entries, c.value, c.flags, c.byText), c.entry) << c.value << " " << c.flags;
}

// A cell shows the line its value selects, read in place: the same line as the list split
// into lines and looked up by position or beginning, the invalid entry and empty lines too.
TEST(TzComboBox, TheShownLineIsTheLineTheValueSelects)
{
    const char* lists[] = {"", "Off\nOn\nOnly\nUnexpected Value\n", "Off\n\nOn", "A\nB\nUnexpected Value", "\n"};
    const char* values[] = {"", "0", "1", "2", "3", "4", "-1", "O", "On", "Onl", "Unexpected Value", "B", "x"};
    const int flags[] = {0, TzControlKind::kComboZeroBased, TzControlKind::kComboOneBased,
                         TzControlKind::kComboZeroBased | TzControlKind::kComboOneBased,
                         TzControlKind::kComboText | TzControlKind::kComboShowText};
    // Tries each list with each value and flag set, 5 by 13 by 5 or 325 cases, so the in-place
    // reading cannot drift from the split-and-look-up way. Where the lookup gives -1, the shown
    // line must be empty.
    for (const char* list : lists) {
        const std::vector<std::string> lines = TzComboBox::LinesOf(list);
        for (const char* value : values)
            for (const int f : flags) {
                const int entry = TzComboBox::EntryFor(lines, value, f, false);
                EXPECT_EQ(TzComboBox::ShownLine(list, value, f),
                          entry >= 0 ? lines[static_cast<std::size_t>(entry)] : std::string())
                    << '"' << list << "\" " << value << " " << f;
            }
    }
}

TEST_F(GridFixture, UnknownControlsEditAndAnEmptyGridPassesTheFocusOn)
{
    grid->SetRowCount(1);
    // No control is registered in this test under 12345, so editing must fall back to the plain
    // edit control.
    grid->SetStyleRange(1, 4, TzCellStyle().SetControl(12345).SetValue("x"));
    ASSERT_TRUE(grid->SetCurrentCell(1, 4));
    ASSERT_TRUE(grid->StartEditing());
    EXPECT_NE(dynamic_cast<TzGridEdit*>(grid->GetControl()), nullptr);
    grid->CancelEditing();
    // With no rows there is no cell to take the focus, which sets up the second half of the test.
    grid->SetRowCount(0);

    QWidget window;
    auto* previous = new QLineEdit(&window);
    auto* next = new QLineEdit(&window);
    grid->setParent(&window);
    grid->SetPanes(next, previous);
    window.show();
    // Qt gives keyboard focus to widgets of the active window, so hasFocus would stay false
    // without this.
    QApplication::setActiveWindow(&window);
    previous->setFocus();
    QApplication::processEvents();
    grid->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(next->hasFocus()) << "an empty grid hands the focus to the next pane";
    // The focus now comes from the next pane, so handing it on to the next would trap the user
    // there; it goes backwards instead.
    grid->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(previous->hasFocus()) << "and back to the previous one when it came from the next";
    // The local window deletes its children when it goes out of scope, so the fixture's grid must
    // leave it first.
    grid->setParent(nullptr);
}

}  // namespace
}  // namespace tz_views_test
