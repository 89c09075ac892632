/*
 * Tests the jog view in a real child frame, together with its services pane, its two grids and the
 * setup dialog. Open wires a new view to a controller, the object, an optional scope and the
 * command node. The tests then act on the widgets, and button actions are judged by the pairs
 * recorded in node.commands, a command id and a second number. For Forward and Reverse that number
 * is 0 on press and 1 on release. Opening the pane records a command too, so tests that compare
 * the list clear it first.
 */
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzJogControlServicesView.h"
#include "framework/views/TzJogControlView.h"
#include "framework/views/TzModelDoc.h"
#include "framework/views/TzMonitorSetup.h"

#include "MonitorFixture.h"
#include "ScopeFixture.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

namespace tz_jog_control_view_test {
namespace {

using namespace tztest;

using Commands = std::vector<std::pair<unsigned, unsigned>>;

// Counts the key presses that reach a widget.
class KeyCounter : public QObject {
public:
    // Returning false lets the event go on to the watched widget, so counting does not change what
    // happens to the key.
    bool eventFilter(QObject*, QEvent* event) override
    {
        keys += event->type() == QEvent::KeyPress ? 1 : 0;
        return false;
    }
    int keys = 0;
};

// Holds the frame that carries the view under test. The object, node and factory come from the
// base fixture and so outlive the frame.
class JogControlTest : public MonitorFixture {
protected:
    JogControlTest() { TzMonitorSetup::SetFactory(&factory); }
    ~JogControlTest() override
    {
        // The frame goes while the base fixture's members still exist. The factory pointer is
        // static and is cleared so that it does not point at a destroyed fixture in the next test.
        delete frame;
        TzMonitorSetup::SetFactory(nullptr);
    }
    // Overwrites document and frame without deleting what they held, so a test that opens a second
    // view must delete the first frame itself.
    TzJogControlView* Open(TzNodeMgr* controller, TzScope* scope = nullptr)
    {
        auto* view = new TzJogControlView;
        document = new TzModelDoc;
        frame = document->AddView(view, nullptr);
        frame->SetController(controller);
        view->SetObject(&object);
        // Also called with null when no scope is given; Setup then stays disabled, as a later test
        // checks.
        view->SetObject(scope);
        view->SetCmdNodeMgr(&node);
        frame->resize(900, 600);
        frame->show();
        return view;
    }
    TzModelDoc* document = nullptr;
    CSizableChildFrame* frame = nullptr;
};

TEST_F(JogControlTest, PaneReportsItsButtonsToTheNodeManager)
{
    TzJogControlView* view = Open(&node);
    TzJogControlServicesView* pane = view->GetScopeServicesView();
    ASSERT_NE(pane, nullptr);
    // The pane sends its ready command on first display, so the window has to be exposed before
    // the list is compared.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    // First display: the pane says it is ready, with "Jog Off" not yet usable.
    EXPECT_EQ(node.commands, (Commands{{0, 10}}));
    EXPECT_FALSE(pane->GetButton(TzJogControlServicesView::kJogOff)->isEnabled());
    EXPECT_TRUE(pane->GetButton(TzJogControlServicesView::kJogOn)->isEnabled());
    EXPECT_EQ(pane->GetButton(TzJogControlServicesView::kForward)->text(), "Forward\n+");

    node.commands.clear();
    QToolButton* forward = pane->GetButton(TzJogControlServicesView::kForward);
    // Press and release are sent apart to show that the press alone already sends its command. The
    // whole sequence then gives six pairs: two each for Forward and Reverse, one each for Jog On
    // and Set Position.
    QTest::mousePress(forward, Qt::LeftButton);
    EXPECT_EQ(node.commands, (Commands{{32812, 0}}));
    QTest::mouseRelease(forward, Qt::LeftButton);
    QTest::mouseClick(pane->GetButton(TzJogControlServicesView::kReverse), Qt::LeftButton);
    QTest::mouseClick(pane->GetButton(TzJogControlServicesView::kJogOn), Qt::LeftButton);
    QTest::mouseClick(pane->GetButton(TzJogControlServicesView::kSetPosition), Qt::LeftButton);
    EXPECT_EQ(node.commands, (Commands{{32812, 0}, {32812, 1}, {32813, 0}, {32813, 1}, {42517, 0}, {42736, 0}}));

    // Escape anywhere in the pane switches jogging off and goes no further.
    node.commands.clear();
    KeyCounter form;
    // Qt passes a key press that nobody accepts up to the parent widgets. A count of 0 on both
    // pane and view therefore shows that Escape was used up before it got that far.
    view->installEventFilter(&form);
    pane->installEventFilter(&form);
    QTest::keyClick(pane->GetButton(TzJogControlServicesView::kSetPosition), Qt::Key_Escape);
    EXPECT_EQ(node.commands, (Commands{{42522, 0}}));
    EXPECT_EQ(form.keys, 0);

    // Swaps the state seen at opening: Jog Off becomes usable and Jog On does not.
    pane->SetJogEnabled(true);
    pane->UpdateJogState();
    EXPECT_TRUE(pane->GetButton(TzJogControlServicesView::kJogOff)->isEnabled());
    EXPECT_FALSE(pane->GetButton(TzJogControlServicesView::kJogOn)->isEnabled());
}

// A greyed button sends nothing when clicked, though the pane sees its mouse before the
// button drops it: "Jog Off" greyed as the pane opens, and each of the others greyed.
// A jog held while its button greys still stops when let go.
TEST_F(JogControlTest, AGreyedButtonClickedSendsNothing)
{
    TzJogControlView* view = Open(&node);
    TzJogControlServicesView* pane = view->GetScopeServicesView();
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    QToolButton* jogOff = pane->GetButton(TzJogControlServicesView::kJogOff);
    ASSERT_FALSE(jogOff->isEnabled());
    // Drops the command sent when the pane opened, which would otherwise make the empty check
    // fail.
    node.commands.clear();
    QTest::mouseClick(jogOff, Qt::LeftButton);
    EXPECT_TRUE(node.commands.empty());
    for (unsigned id : {TzJogControlServicesView::kJogOn, TzJogControlServicesView::kForward,
                        TzJogControlServicesView::kReverse, TzJogControlServicesView::kSetPosition}) {
        QToolButton* button = pane->GetButton(id);
        button->setEnabled(false);
        node.commands.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(node.commands.empty()) << id;
        // Enabled again so that the held Forward case after the loop starts with a usable button.
        button->setEnabled(true);
    }
    QToolButton* forward = pane->GetButton(TzJogControlServicesView::kForward);
    node.commands.clear();
    QTest::mousePress(forward, Qt::LeftButton);
    forward->setEnabled(false);
    QTest::mouseRelease(forward, Qt::LeftButton);
    EXPECT_EQ(node.commands, (Commands{{32812, 0}, {32812, 1}}));
}

// A held Forward or Reverse gets its release exactly once whatever takes the mouse's
// release away: the pane hidden, its window deactivated, the button losing the focus.
TEST_F(JogControlTest, AHeldJogButtonIsReleasedOnceWhenThePaneLosesIt)
{
    TzJogControlView* view = Open(&node);
    TzJogControlServicesView* pane = view->GetScopeServicesView();
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    QToolButton* forward = pane->GetButton(TzJogControlServicesView::kForward);
    QToolButton* reverse = pane->GetButton(TzJogControlServicesView::kReverse);
    QWidget other;
    // Each case names how the button is lost, which button is held and the action that takes it
    // away. The actions capture by reference, so the table must not outlive the widgets above.
    const struct {
        const char* what;
        QToolButton* button;
        std::function<void()> lose;
    } cases[] = {
        {"focus lost", reverse, [&] {
             QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
             QCoreApplication::sendEvent(reverse, &out);
         }},
        {"hidden", forward, [&] { pane->hide(); }},
        {"deactivated", forward, [&] {
             // The frame has to be active first; otherwise activating the other window would not
             // deactivate it and no release would be due.
             frame->activateWindow();
             EXPECT_TRUE(QTest::qWaitForWindowActive(frame, 1000));
             other.show();
             other.activateWindow();
             EXPECT_TRUE(QTest::qWaitForWindowActive(&other, 1000));
         }},
    };
    for (const auto& c : cases) {
        // Brings the pane back after the case that hid it, since a hidden button could not be
        // pressed in the next one.
        pane->show();
        node.commands.clear();
        QTest::mousePress(c.button, Qt::LeftButton);
        // HeldButton gives the command id of the button held down, 32812 for Forward and 32813 for
        // Reverse, and 0 when there is none.
        EXPECT_EQ(pane->HeldButton(), c.button == forward ? 32812u : 32813u) << c.what;
        c.lose();
        // The mouse's own release, if it still comes, adds nothing.
        QTest::mouseRelease(c.button, Qt::LeftButton);
        const unsigned id = c.button == forward ? 32812u : 32813u;
        // In the hidden case the press gives {32812, 0}, hiding gives {32812, 1} and the late
        // mouse release adds no third pair.
        EXPECT_EQ(node.commands, (Commands{{id, 0}, {id, 1}})) << c.what;
        EXPECT_EQ(pane->HeldButton(), 0u) << c.what;
    }
    // Nothing held: losing the pane sends nothing.
    pane->show();
    node.commands.clear();
    pane->hide();
    EXPECT_TRUE(node.commands.empty());
}

TEST_F(JogControlTest, PaneSwitchIsOneShot)
{
    // The switch is static and is cleared just once here. The second Open gets a pane again
    // although the test never sets the switch back.
    TzJogControlView::s_bCreateServicesPane = false;
    TzJogControlView* bare = Open(&node);
    EXPECT_EQ(bare->GetScopeServicesView(), nullptr);
    EXPECT_EQ(bare->GetColumnSplitter(), nullptr);
    // Without a pane there is nothing to show or hide, so both check boxes are disabled and the
    // commands box is unchecked as well.
    QCheckBox* commands = bare->GetCheckBox(TzJogControlView::kShowCommands);
    EXPECT_FALSE(commands->isChecked());
    EXPECT_FALSE(commands->isEnabled());
    EXPECT_FALSE(bare->GetCheckBox(TzJogControlView::kShowHelps)->isEnabled());
    // Must come before the next Open, which overwrites the pointer; the destructor deletes only
    // the last frame.
    delete frame;
    TzJogControlView* next = Open(&node);
    EXPECT_NE(next->GetScopeServicesView(), nullptr);
    EXPECT_TRUE(next->GetCheckBox(TzJogControlView::kShowCommands)->isEnabled());
}

TEST_F(JogControlTest, AScopeEnablesSetupAndMayGoBeforeTheView)
{
    EXPECT_FALSE(Open(&node)->GetButton(TzJogControlView::kSetup)->isEnabled());
    delete frame;
    auto scope = std::make_unique<TestScope>(true);
    TzJogControlView* view = Open(&node, scope.get());
    EXPECT_TRUE(view->GetButton(TzJogControlView::kSetup)->isEnabled());
    // The scope is destroyed while the view is still open. The view must drop its pointer, or
    // GetScope would hand out a dangling one.
    scope.reset();
    EXPECT_EQ(view->GetScope(), nullptr);
}

// The moves checked here fit the order parameter grid, services pane, status grid. From a button
// outside these, such as Revert or Simple Detail, next goes to the first of them and previous to
// the last.
TEST_F(JogControlTest, PaneCommandsFollowThePanesOrder)
{
    TzJogControlView* view = Open(&node);
    // Empty grids hand the focus on; these hold a row each.
    view->GetParamGrid()->GetRows().push_back(new TzAsStringRow(speed, nullptr));
    view->GetParamGrid()->UpdateRows();
    view->GetStatusGrid()->GetRows().push_back(new TzAsStringRow(current, nullptr));
    view->GetStatusGrid()->UpdateRows();
    frame->activateWindow();
    // Qt reports a focus widget only for the active window, so the focus checks mean nothing until
    // activation has succeeded.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    TzJogControlServicesView* pane = view->GetScopeServicesView();
    // A grid may pass the focus to a child widget, so a focused descendant counts as well.
    auto focusIn = [](QWidget* widget) {
        QWidget* focus = QApplication::focusWidget();
        return focus && (focus == widget || widget->isAncestorOf(focus));
    };
    view->GetButton(TzJogControlView::kRevert)->setFocus();
    view->OnCmdMsg(TzCommandId::kNextPane, nullptr);
    EXPECT_TRUE(focusIn(view->GetParamGrid()));
    pane->GetButton(TzJogControlServicesView::kSetPosition)->setFocus();
    view->OnCmdMsg(TzCommandId::kNextPane, nullptr);
    EXPECT_TRUE(focusIn(view->GetStatusGrid()));
    pane->GetButton(TzJogControlServicesView::kSetPosition)->setFocus();
    view->OnCmdMsg(TzCommandId::kPrevPane, nullptr);
    EXPECT_TRUE(focusIn(view->GetParamGrid()));
    view->GetButton(TzJogControlView::kSimpleDetail)->setFocus();
    view->OnCmdMsg(TzCommandId::kPrevPane, nullptr);
    EXPECT_TRUE(focusIn(view->GetStatusGrid())) << "the last pane";
}

TEST_F(JogControlTest, SimpleDetailTwiceRestoresTheColumns)
{
    TzJogControlView* view = Open(&node);
    TzPropertiesGrid* grid = view->GetParamGrid();
    // Four different widths, so that a width restored to the wrong column would show.
    grid->SetColWidth(1, 41);
    grid->SetColWidth(8, 42);
    grid->SetColWidth(9, 43);
    grid->SetColWidth(10, 44);
    view->OnSimpleGrid();
    for (int col : {1, 3, 5, 6, 8, 9, 10})
        EXPECT_EQ(grid->GetColWidth(col), 0) << col;
    view->OnSimpleGrid();
    EXPECT_EQ((std::vector<int>{grid->GetColWidth(1), grid->GetColWidth(8), grid->GetColWidth(9), grid->GetColWidth(10)}),
              (std::vector<int>{41, 42, 43, 44}));
    // These three stay at 0 after the second call too: they are hidden in both layouts, while 1,
    // 8, 9 and 10 get their widths back.
    for (int col : {3, 5, 6})
        EXPECT_EQ(grid->GetColWidth(col), 0) << col;
}

TEST_F(JogControlTest, SetupEditsTheStatusRowsOfTheMonitorTree)
{
    // A node without a tree makes Setup report an error box instead of opening the dialog.
    MonitorTreeNode bare(nullptr);
    TzJogControlView* view = Open(&bare);
    view->OnSetup();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Programmer's Error: No Setup tree defined"});
    frame->SetController(&node);
    // Registered before OnSetup, because that call does not return until the dialog has been
    // closed.
    WhenModal<TzMonitorSetup>([](TzMonitorSetup& dialog) {
        dialog.OnClickItem(dialog.GetTree()->topLevelItem(0)->child(0)->child(0)); // Limits
        dialog.accept();
    });
    view->OnSetup();
    // Clicking the Limits group checks both values below it, so the grid gets one group row and
    // two value rows, three in all.
    EXPECT_EQ(Describe(view->GetStatusGrid()->GetRows()), (std::vector<std::string>{"group:Limits", "Torque", "Voltage"}));
    EXPECT_EQ(view->GetStatusGrid()->GetRowCount(), 3);
}

}  // namespace
}  // namespace tz_jog_control_view_test
