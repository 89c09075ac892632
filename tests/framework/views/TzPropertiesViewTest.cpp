/*
 * Drives the properties view, its services grid, its clipboard commands, its frame and the help
 * pane as real widgets, then checks what reaches the recording node, the drive or the recorded
 * message boxes. Fixtures build a document, frame and view, or a view alone, and the tests send
 * mouse, key, focus and command events through the same entry points the window uses. The pane
 * switches, the test mode, the help install folder and the current directory are process-wide, so
 * whoever changes one has to leave it as the next test expects. Grid rows count from 1, while the
 * row lists behind them count from 0.
 */
#include "framework/model/TzTest.h"
#include "framework/model/TzTestEx.h"
#include "framework/views/CHHCtrl.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzControlKind.h"
#include "framework/views/TzEditRow.h"
#include "framework/views/TzHelpView.h"
#include "framework/views/TzServicesGrid.h"

#include "NodeFixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <cstring>
#include <functional>
#include <vector>

namespace tz_properties_view_test {
namespace {

using namespace tztest;

using PropertiesView = NodeFixture;

// Constructing a view consumes the status, services and label switches and puts them back to their
// defaults. The help switch keeps its value, so it has to be cleared by hand at the end or later
// views would also get a help pane.
TEST_F(PropertiesView, ThePaneSwitchesAreOneShot)
{
    {
        TzPropertiesView view;
        EXPECT_NE(view.GetStatusGrid(), nullptr);
        EXPECT_NE(view.GetServicesGrid(), nullptr);
        EXPECT_EQ(view.GetHelpView(), nullptr);
        EXPECT_FALSE(view.HasLabelFlag());
    }
    // All four are set to the opposite of their defaults before the constructor runs, because the
    // panes already exist or are missing once it returns.
    TzPropertiesView::s_bCreateStatusPane = false;
    TzPropertiesView::s_bCreateServicesPane = false;
    TzPropertiesView::s_bCreateLabelPane = true;
    TzPropertiesView::s_bCreateHelpPane = true;
    {
        TzPropertiesView view;
        EXPECT_EQ(view.GetStatusGrid(), nullptr);
        EXPECT_EQ(view.GetServicesGrid(), nullptr);
        EXPECT_NE(view.GetHelpView(), nullptr);
        EXPECT_TRUE(view.HasLabelFlag());
        // The check box itself is still created without a status pane, but it cannot be used.
        EXPECT_FALSE(view.GetCheckBox(TzPropertiesView::kShowStatus)->isEnabled());
    }
    EXPECT_TRUE(TzPropertiesView::s_bCreateStatusPane);
    EXPECT_TRUE(TzPropertiesView::s_bCreateServicesPane);
    EXPECT_FALSE(TzPropertiesView::s_bCreateLabelPane);
    EXPECT_TRUE(TzPropertiesView::s_bCreateHelpPane) << "the help switch stays";
    TzPropertiesView::s_bCreateHelpPane = false;
}

// OnSimpleGrid is a toggle: the first call hides columns 1 and 8, the second brings them back.
TEST_F(PropertiesView, SimpleAndDetailRestoreTheColumnWidths)
{
    TzPropertiesView view;
    TzPropertiesGrid* grid = view.GetParamGrid();
    // Two different, unusual widths show that each column gets its own saved width back, not a
    // common default.
    grid->SetColWidth(1, 41);
    grid->SetColWidth(8, 42);
    view.OnSimpleGrid();
    EXPECT_EQ(grid->GetColWidth(1), 0);
    EXPECT_EQ(grid->GetColWidth(8), 0);
    view.OnSimpleGrid();
    EXPECT_EQ(grid->GetColWidth(1), 41);
    EXPECT_EQ(grid->GetColWidth(8), 42);
    EXPECT_EQ(grid->GetColWidth(5), 0) << "the type column stays hidden";
}

TEST_F(PropertiesView, ASetupWithoutMonitorTreeIsAProgrammersError)
{
    TzPropertiesView view;
    view.OnSetupMonitor();
    // The whole list is compared, so a second message would fail the test as well as a wrong one.
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Programmer's Error: No Setup tree defined"});
}

class Services : public NodeFixture {
protected:
    // The view is reached through the document once AddView has attached it, and the grid through
    // the view. Rows are appended to the list first and appear in the grid with UpdateRows, so
    // "Jog +" (32812) becomes row 1 and "Jog -" (32813) row 2.
    Services()
    {
        node = top->Child(NewPage(root, "Jog"));
        document = new TzModelDoc;
        frame = document->AddView(new TzPropertiesView, app.area);
        view = static_cast<TzPropertiesView*>(document->GetFirstView());
        grid = view->GetServicesGrid();
        frame->SetController(node);
        grid->GetRows().push_back(new TzCommandRow("Jog +", 32812, node, TzControlKind::kPushButton));
        grid->GetRows().push_back(new TzCommandRow("Jog -", 32813, node, TzControlKind::kPushButton));
        grid->UpdateRows();
        frame->resize(800, 600);
        frame->show();
        // Lets the show and resize take effect before a test asks for cell rectangles to aim the
        // mouse at.
        QCoreApplication::processEvents();
    }
    // Closing the document is the fixture's whole teardown: frame, view and grid are not deleted
    // one by one. It runs before the base fixture is torn down.
    ~Services() override { document->OnCloseDocument(); }

    // The point is in viewport coordinates. The buttons argument is the state after the event, so
    // a press or a drag passes the left button and a release passes none. Delivery is synchronous,
    // so node->commands can be checked right after the call.
    void Mouse(QEvent::Type type, const QPoint& point, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, point, grid->viewport()->mapToGlobal(point), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(grid->viewport(), &event);
    }
    QPoint Cell(int row) { return grid->CalcRectFromRowCol(row, 1).center(); }

    TestNodeMgr* node;
    TzModelDoc* document;
    CSizableChildFrame* frame;
    TzPropertiesView* view;
    TzServicesGrid* grid;
};

using Command = std::pair<unsigned, unsigned>;
// Stands for a click in the second half of a recorded command, where 0 is a press and 1 a release.
constexpr unsigned kClick = 99;

// Pressing row 1 and letting go over row 2 gives both codes to row 1, where the press began, and
// nothing to row 2. The list is read after the mouse comes up, so the test does not fix whether
// the release is sent on leaving the row or on the button going up.
TEST_F(Services, PressMoveOffAndReleaseGiveOnePressAndOneReleaseAndNoClick)
{
    ASSERT_EQ(grid->GetRowCount(), 2);
    Mouse(QEvent::MouseButtonPress, Cell(1), Qt::LeftButton);
    Mouse(QEvent::MouseMove, Cell(2), Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, Cell(2), Qt::NoButton);
    EXPECT_EQ(node->commands, (std::vector<Command>{{32812, 0}, {32812, 1}}));

    node->commands.clear();
    Mouse(QEvent::MouseButtonPress, Cell(2), Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, Cell(2), Qt::NoButton);
    // The release reaches the node before the click.
    EXPECT_EQ(node->commands, (std::vector<Command>{{32813, 0}, {32813, 1}, {32813, kClick}}));
}

// Return on the current row and the button's accessible action give the node what a click of
// the mouse gives it: the press, the release, the click, so that a node acting on the press
// or the release alone runs its command from the keyboard too. A row the mouse still holds
// is let go first.
TEST_F(Services, ReturnAndTheAccessibleActionRunARowAsTheMousesClickDoes)
{
    ASSERT_EQ(grid->GetRowCount(), 2);
    const std::vector<Command> click{{32813, 0}, {32813, 1}, {32813, kClick}};
    // The keyboard acts on the current cell, so this is what makes Return run 32813.
    ASSERT_TRUE(grid->SetCurrentCell(2, 1));
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(node->commands, click) << "Return";

    node->commands.clear();
    // The keypad's Enter is a different key code from Return in Qt and needs its own check.
    QTest::keyClick(grid, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(node->commands, click) << "Enter";

    node->commands.clear();
    QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(grid);
    ASSERT_NE(pane, nullptr);
    // Accessible children count from 0, so child 1 is grid row 2, the same button the keys ran.
    QAccessibleInterface* button = pane->child(1);
    ASSERT_TRUE(button && button->actionInterface());
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(node->commands, click) << "accessible action";

    node->commands.clear();
    // Row 1 is still held when Return runs row 2. Its release has to come before the second row's
    // press, giving two entries for 32812 followed by three for 32813.
    Mouse(QEvent::MouseButtonPress, Cell(1), Qt::LeftButton);
    ASSERT_TRUE(grid->SetCurrentCell(2, 1));
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(node->commands, (std::vector<Command>{{32812, 0}, {32812, 1}, {32813, 0}, {32813, 1}, {32813, kClick}}));
    EXPECT_FALSE(grid->IsPressed());
    // The mouse coming up late must add nothing: row 1 has already had its release, so the count
    // stays at 5.
    Mouse(QEvent::MouseButtonRelease, Cell(1), Qt::NoButton);
    EXPECT_EQ(node->commands.size(), 5u) << "the held row let go once, before the other row";
}

// The buttons' column is silver, right aligned and bordered in silver.
TEST_F(Services, TheButtonsColumnIsSilverAndRightAligned)
{
    ASSERT_EQ(grid->GetRowCount(), 2);
    for (int row = 1; row <= 2; ++row) {
        // Red, green and blue are equal here, so the value reads the same whichever byte order the
        // style uses.
        EXPECT_EQ(grid->GetStyleRowCol(row, 1).GetInterior(), 0xC0C0C0u) << row;
        EXPECT_EQ(grid->GetStyleRowCol(row, 1).GetHorizontalAlignment(), TzCellStyle::kRight) << row;
    }
    EXPECT_TRUE(grid->showGrid());
    EXPECT_TRUE(grid->styleSheet().contains(QStringLiteral("gridline-color: #c0c0c0")));
}

// A held row gets its release once when the grid loses it before the mouse comes up: the
// focus gone, the grid hidden, another window activated. No click follows.
TEST_F(Services, AHeldRowIsReleasedOnceWhenTheGridLosesIt)
{
    // A second top-level window, left hidden until the last case needs something to take the
    // activation away.
    QWidget other;
    const struct {
        const char* what;
        std::function<void()> lose;
    } cases[] = {
        {"focus lost", [&] {
             // The event is sent straight to the grid, so the case does not depend on where the
             // real focus is.
             QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
             QCoreApplication::sendEvent(grid, &out);
         }},
        {"hidden", [&] { grid->hide(); }},
        {"deactivated", [&] {
             // Activation is asynchronous, so the case waits up to a second for it; otherwise the
             // mouse could come up before the grid has lost its window. It is the last case
             // because the other window stays active afterwards.
             other.show();
             other.activateWindow();
             EXPECT_TRUE(QTest::qWaitForWindowActive(&other, 1000));
         }},
    };
    // The grid counts as visible only when its top-level window is shown too.
    frame->window()->show();
    for (const auto& c : cases) {
        // Brings the grid back after the case that hides it, so each case starts from a visible
        // grid.
        grid->show();
        QCoreApplication::processEvents();
        ASSERT_TRUE(grid->isVisible()) << c.what;
        node->commands.clear();
        Mouse(QEvent::MouseButtonPress, Cell(1), Qt::LeftButton);
        EXPECT_TRUE(grid->IsPressed()) << c.what;
        c.lose();
        // The row was let go when the grid lost it, so this must produce neither a second release
        // nor a click.
        Mouse(QEvent::MouseButtonRelease, Cell(1), Qt::NoButton);
        EXPECT_EQ(node->commands, (std::vector<Command>{{32812, 0}, {32812, 1}})) << c.what;
        EXPECT_FALSE(grid->IsPressed()) << c.what;
    }
}

TEST_F(Services, ADisabledRowIsGreyedAndItsButtonRunsNothing)
{
    auto* later = new TzCommandRow("Tuning with Programmed Run", 42833, node, TzControlKind::kPushButton);
    // Set before UpdateRows, which carries the row's state into the cell style.
    later->SetEnabled(false);
    grid->GetRows().push_back(later);
    grid->UpdateRows();
    ASSERT_EQ(grid->GetRowCount(), 3);
    EXPECT_EQ(grid->GetStyleRowCol(3, 1).GetUserAttribute(TzUserAttribute::kButtonDisabled), "1");
    EXPECT_NE(grid->GetStyleRowCol(2, 1).GetUserAttribute(TzUserAttribute::kButtonDisabled), "1");

    // A disabled row swallows the whole gesture: not even the press or the release reaches the
    // node.
    Mouse(QEvent::MouseButtonPress, Cell(3), Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, Cell(3), Qt::NoButton);
    EXPECT_TRUE(node->commands.empty());

    // The same gesture on an enabled row does produce commands, so the empty list above is due to
    // the row being disabled.
    Mouse(QEvent::MouseButtonPress, Cell(2), Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, Cell(2), Qt::NoButton);
    // The release reaches the node before the click.
    EXPECT_EQ(node->commands, (std::vector<Command>{{32813, 0}, {32813, 1}, {32813, kClick}}));
}


// Follows commands from the frame to its controller. A null second argument runs the command,
// while a TzCmdUI asks for its state.
TEST_F(Services, TheFrameRoutesTheNodesCommandsToItsController)
{
    EXPECT_EQ(frame->GetCommandIds(), (std::vector<std::uint32_t>{32812, 32813}));
    // The drive is put on line for the one command that has to reach it, then off line again.
    device.SetOffLine(false);
    EXPECT_TRUE(frame->OnCmdMsg(TzCommandId::kEnableDrive, nullptr));
    EXPECT_EQ(device.toggles, 1) << "a drive command works from the window";
    device.SetOffLine(true);
    EXPECT_FALSE(frame->OnCmdMsg(4711, nullptr)) << "not one of the node's ids";

    TzCmdUI save;
    // The return value says the command was handled, not that it is available: save is handled and
    // still reported as disabled.
    EXPECT_TRUE(frame->OnCmdMsg(TzCommandId::kSave, &save));
    EXPECT_FALSE(save.enabled);
    TzCmdUI locate;
    frame->OnCmdMsg(TzCommandId::kLocate, &locate);
    EXPECT_TRUE(locate.enabled);
    // Locating selects the controller's node in the tree and brings the workspace forward once.
    frame->OnLocate();
    EXPECT_EQ(tree.currentItem(), node->GetNode());
    EXPECT_EQ(app.workspaceActivations, 1);
}

// ---- clipboard and activation ----

// A view with only its parameter grid: an editable speed (0 to 100) and a read-only status.
class ViewClipboard : public GridFixture {
protected:
    // The switches must precede the view's construction and need no reset, since the constructor
    // consumes them. Row 1 is the speed with value 5, row 2 the status with value 9.
    ViewClipboard()
    {
        TzPropertiesView::s_bCreateStatusPane = false;
        TzPropertiesView::s_bCreateServicesPane = false;
        view = std::make_unique<TzPropertiesView>();
        TzPropertiesGrid* params = view->GetParamGrid();
        speed = Long("Speed", 10, 5);
        auto* range = new TzValRangeValidation;
        range->SetMin(0);
        range->SetMax(100);
        speed->SetRangeValidation(range);
        params->GetRows().push_back(new TzEditRow(speed, nullptr));
        params->GetRows().push_back(new TzAsStringRow(Long("Status", 11, 9), nullptr));
        params->UpdateRows();
    }
    // True needs a handler, an answer and an enabled state, so false can also mean that nobody
    // took the command.
    bool Enabled(unsigned id)
    {
        TzCmdUI ui;
        return view->OnCmdMsg(id, &ui) && ui.answered && ui.enabled;
    }
    // A failed ASSERT here leaves this helper and marks the test as failed, but the calling test
    // goes on.
    void Run(unsigned id) { ASSERT_TRUE(view->OnCmdMsg(id, nullptr)); }
    static QString Clipboard() { return QApplication::clipboard()->text(); }
    static void SetClipboard(const char* text) { QApplication::clipboard()->setText(QString::fromUtf8(text)); }

    std::unique_ptr<TzPropertiesView> view;
    ThrowingLong* speed = nullptr;
};

TEST_F(ViewClipboard, CopyCutAndPasteWorkOnTheParameterGridThroughTheRowsValidation)
{
    TzPropertiesGrid* params = view->GetParamGrid();
    SetClipboard("");
    EXPECT_TRUE(Enabled(TzCommandId::kCopy));
    EXPECT_TRUE(Enabled(TzCommandId::kCut));
    EXPECT_FALSE(Enabled(TzCommandId::kPaste)) << "nothing to paste";
    // No cell has been chosen by the test yet, and the copy still yields the speed's 5.
    Run(TzCommandId::kCopy);
    EXPECT_EQ(Clipboard(), QStringLiteral("5"));

    ASSERT_TRUE(params->SetCurrentCell(2, TzAttributeRow::kValueCol));
    EXPECT_TRUE(Enabled(TzCommandId::kCopy));
    EXPECT_FALSE(Enabled(TzCommandId::kCut)) << "a read-only cell";
    EXPECT_FALSE(Enabled(TzCommandId::kPaste)) << "a read-only cell";
    Run(TzCommandId::kCopy);
    EXPECT_EQ(Clipboard(), QStringLiteral("9"));
    Run(TzCommandId::kPaste);
    EXPECT_EQ(params->GetValueRowCol(2, TzAttributeRow::kValueCol), "9");

    ASSERT_TRUE(params->SetCurrentCell(1, TzAttributeRow::kValueCol));
    // Two lines, the first with two cells split by a tab. Just the 500 goes into the editing
    // control, and pasting does not check it yet.
    SetClipboard("500\t1\r\n2");
    EXPECT_TRUE(Enabled(TzCommandId::kPaste));
    Run(TzCommandId::kPaste);
    EXPECT_EQ(params->GetControlText(), "500") << "the first cell of the clipboard";
    // Leaving the cell is what commits the text. As 500 is above the maximum of 100, the move is
    // refused, one message appears and the parameter keeps its 5.
    EXPECT_FALSE(params->SetCurrentCell(2, TzAttributeRow::kValueCol)) << "the row refuses a pasted 500";
    EXPECT_EQ(speed->GetAsString(), "5");
    EXPECT_EQ(boxes.Texts().size(), 1u);

    // The refused move left the speed cell current, so this paste replaces the 500. The trailing
    // line break is dropped, and 42 lies within 0 to 100, so the next move commits it.
    SetClipboard("42\r\n");
    Run(TzCommandId::kPaste);
    ASSERT_TRUE(params->SetCurrentCell(2, TzAttributeRow::kValueCol));
    EXPECT_EQ(speed->GetAsString(), "42");

    ASSERT_TRUE(params->SetCurrentCell(1, TzAttributeRow::kValueCol));
    // Cutting changes the editing control and the clipboard alone. Cancelling then drops the edit,
    // so the parameter keeps its 42.
    Run(TzCommandId::kCut);
    EXPECT_EQ(Clipboard(), QStringLiteral("42"));
    EXPECT_EQ(params->GetControlText(), "") << "cut empties the editing control";
    params->CancelEditing();
    EXPECT_EQ(speed->GetAsString(), "42") << "nothing reaches the drive before the cell is left";
}

TEST_F(ViewClipboard, TheTestToolReadsAParameterCellAndItsRectangleInTheHarnessLayout)
{
    // Both flags are process-wide and are cleared again at the end of the test.
    TzTest::SetTestMode(true);
    TzTestEx::s_bRunningTests = true;
    auto* block = static_cast<char*>(TzTest::Instance()->GetBaseFileAddress());
    ASSERT_NE(block, nullptr);
    // The row sits in the upper 16 bits and the column in the lower ones, so row 1 gives 65536
    // plus the column.
    const long cell = (1L << 16) | TzAttributeRow::kValueCol;
    // Message 1 writes the cell's text to the start of the block as a null-terminated string;
    // message 3 below overwrites that place with the rectangle.
    view->OnVtMessage(1, cell);
    EXPECT_STREQ(block, "5");
    view->OnVtMessage(3, cell);
    std::int32_t edges[4];
    // The edges are 32-bit integers spaced 16 bytes apart. Copying them out avoids reading the
    // character block through a pointer of another type.
    for (int i = 0; i < 4; ++i)
        std::memcpy(&edges[i], block + 16 * i, sizeof edges[i]);
    // QRect's right and bottom are the last pixels inside, while the block holds the edges just
    // past them. A cell with left 10 and width 50 has right() 59 and is written as 60.
    const QRect rect = view->GetParamGrid()->CalcRectFromRowCol(1, TzAttributeRow::kValueCol);
    EXPECT_EQ(std::vector<std::int32_t>(edges, edges + 4),
              (std::vector<std::int32_t>{rect.left(), rect.right() + 1, rect.top(), rect.bottom() + 1}))
        << "left, right, top and bottom at bytes 0, 16, 32 and 48";
    TzTestEx::s_bRunningTests = false;
    TzTest::SetTestMode(false);
}

// Builds two documents with a frame each in one area, and switches between the frames to see which
// grid regards its view as inactive.
TEST(PropertiesViewActivation, TheParameterGridFollowsItsFramesActivationAndTheFocusComesBack)
{
    AppDouble app;
    auto* first = new TzPropertiesView;
    auto* second = new TzPropertiesView;
    CSizableChildFrame* firstFrame = (new TzModelDoc)->AddView(first, app.area);
    CSizableChildFrame* secondFrame = (new TzModelDoc)->AddView(second, app.area);
    app.main.show();
    QApplication::setActiveWindow(&app.main);
    // Focus inside a window can be checked only once the window is active, and activation arrives
    // asynchronously.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.main));
    firstFrame->show();
    secondFrame->show();

    // Starting with the second frame makes the later switch to the first a real change, in which
    // one grid wakes and the other goes inactive.
    app.area->setActiveSubWindow(secondFrame);
    EXPECT_FALSE(second->GetParamGrid()->IsViewInactive());
    app.area->setActiveSubWindow(firstFrame);
    EXPECT_FALSE(first->GetParamGrid()->IsViewInactive());
    EXPECT_TRUE(second->GetParamGrid()->IsViewInactive());

    // The focus is put on a button, not the grid, so its return shows that the exact widget is
    // remembered.
    QWidget* revert = first->GetButton(TzPropertiesView::kRevert);
    revert->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), revert);
    app.area->setActiveSubWindow(secondFrame);
    EXPECT_TRUE(first->GetParamGrid()->IsViewInactive());
    app.area->setActiveSubWindow(firstFrame);
    EXPECT_FALSE(first->GetParamGrid()->IsViewInactive());
    EXPECT_EQ(QApplication::focusWidget(), revert) << "the focus comes back where it was";
}

TEST(SizableChildFrame, WithoutControllerLocateIsOffAndClosingAsksNobody)
{
    // A widget cannot be constructed before the application object exists.
    App();
    CSizableChildFrame frame(nullptr);
    TzCmdUI locate;
    frame.OnCmdMsg(TzCommandId::kLocate, &locate);
    EXPECT_FALSE(locate.enabled);
    EXPECT_TRUE(frame.OkToClose());
    frame.SetMinWidth(200);
    EXPECT_EQ(frame.minimumWidth(), 200);
    // A negative width removes the limit and reads back as 0.
    frame.SetMinWidth(-1);
    EXPECT_EQ(frame.minimumWidth(), 0);
}

// ---- help pane ----

class HelpPane : public ::testing::Test {
protected:
    // The help folders are looked up relative to the current directory, so the test moves into a
    // temporary one. The old path is kept because the directory belongs to the whole process.
    HelpPane()
    {
        App();
        previous = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(dir.Path().string()));
    }
    // This body runs before the members are destroyed, so the process has left the temporary
    // folder by the time dir goes away.
    ~HelpPane() override { QDir::setCurrent(previous); }
    // Creates the parent folders first, since opening a file for writing does not. The file is
    // closed when it goes out of scope, before any view reads it.
    void Write(const QString& path, const QByteArray& text)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    TempDir dir;
    QString previous;
    MessageRecorder boxes;
};

TEST_F(HelpPane, AMissingHelpSetLeavesThePaneBlank)
{
    TzHelpView view;
    // Language 1 looks for Tips_KO; the tests below that set no language find Tips_EN.
    view.SetLanguage(1);
    view.OnInitialUpdate();
    EXPECT_FALSE(view.IsReady());
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].find("Tips_KO"), std::string::npos);
    // Even with tips on, asking for a page does nothing while no help set is loaded.
    view.SetViewTips(1);
    view.SetHTMLName("a.htm");
    EXPECT_EQ(view.GetCurrentPage(), "");
    // Said once: the next pane that looks for the same help set stays blank quietly.
    TzHelpView next;
    next.SetLanguage(1);
    next.OnInitialUpdate();
    EXPECT_FALSE(next.IsReady());
    EXPECT_EQ(boxes.Texts().size(), 1u);
}

TEST_F(HelpPane, TheHelpSetIsFoundInTheInstallFolder)
{
    // The set lies below install, not directly in the current directory, so it is found through
    // the install folder alone.
    Write("install/Tips_EN/Logo.htm", "<p>start</p>");
    Write("install/Tips_EN/Context.map", "");
    CHHCtrl::SetInstallFolder(QDir("install").absolutePath().toStdString());
    TzHelpView view;
    view.OnInitialUpdate();
    // Reset before the first ASSERT, so a failure there cannot leave the folder set for later
    // tests.
    CHHCtrl::SetInstallFolder("");
    ASSERT_TRUE(view.IsReady());
    EXPECT_EQ(view.GetBrowser()->GetShownPage(), "Logo.htm");
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(HelpPane, PagesAndContextIdsOpenOnlyPagesOfTheHelpSet)
{
    Write("Tips_EN/Logo.htm", "<p>logo</p>");
    Write("Tips_EN/Gains/a.htm", "<p>gain</p>");
    // Each line maps a context id to a page. Id 7 has its page on disk, id 8 names one that was
    // never written.
    Write("Tips_EN/Context.map", "7=Gains/a.htm\r\n8=missing.htm\r\n");
    // Lies beside the help set's folder, one level above its pages, so a path with ".." would
    // reach it.
    Write("secret.htm", "<p>secret</p>");
    TzHelpView view;
    view.OnInitialUpdate();
    ASSERT_TRUE(view.IsReady());
    EXPECT_EQ(view.GetBrowser()->GetShownPage(), "Logo.htm");

    view.SetHTMLName("Gains/a.htm");
    EXPECT_EQ(view.GetBrowser()->GetShownPage(), "Logo.htm") << "tips are off";
    view.SetViewTips(1);
    view.SetHTMLName("Gains/a.htm");
    EXPECT_EQ(view.GetBrowser()->GetShownPage(), "Gains/a.htm");
    EXPECT_NE(view.GetBrowser()->toPlainText().indexOf("gain"), -1);

    // An unusable context id leaves the shown page alone, whereas an unusable page name, as below,
    // falls back to the start page.
    view.SetID(8);
    EXPECT_EQ(view.GetBrowser()->GetShownPage(), "Gains/a.htm") << "a mapped page that is missing changes nothing";
    // A page outside the help set is never read; the start page stands in for it, as for
    // a parameter whose page is not installed.
    view.SetHTMLName("../secret.htm");
    EXPECT_EQ(view.GetBrowser()->GetShownPage(), "Logo.htm");
    EXPECT_EQ(view.GetBrowser()->toPlainText().indexOf("secret"), -1);
    view.SetHTMLName("Gains/none.htm");
    EXPECT_EQ(view.GetBrowser()->GetShownPage(), "Logo.htm");
    // The requested name is remembered even though the start page is shown in its place, so the
    // current page and the shown page can differ.
    EXPECT_EQ(view.GetCurrentPage(), "Gains/none.htm");
    view.SetID(7);
    EXPECT_EQ(view.GetBrowser()->GetShownPage(), "Gains/a.htm");

    QCheckBox show;
    view.SetShowButton(&show);
    show.setChecked(false);
    // Logo.htm exists and tips are on, so the unchecked box is what keeps the page from changing.
    view.SetHTMLName("Logo.htm");
    EXPECT_EQ(view.GetBrowser()->GetShownPage(), "Gains/a.htm") << "the pane is switched off";
    // None of the missing or refused pages above raises a message.
    EXPECT_TRUE(boxes.Texts().empty());
}

}  // namespace
}  // namespace tz_properties_view_test
