// Tavrin on an X11 display, with no window manager and again with openbox managing the
// screen, a simulated VexaA drive on its line and its "Velocity Control" window open: the
// jog pane's click buttons, "Jog On" and "Jog Off", act alike by the button's accessible
// action (over the accessibility bus when the run has a screen reader), by Space and by
// Return pressed through the X server's XTEST extension: each sends its command to the
// drive once. Forward held down by Space or Return jogs the drive until the key comes up.

#include "drives/motion/VelocityControlPanelNodeMgr.h"
#include "framework/views/TzJogControlServicesView.h"
#include "framework/views/TzJogControlView.h"
#include "tests/app/online/JogStopsSupport.h"
#include "tests/app/reader/ReaderProgram.h"
#include "tests/app/windows/ClickedBoxes.h"
#include "tests/app/windows/OpenboxOnTheScreen.h"
#include "tests/app/windows/PointerClick.h"
#include "tests/support/IdleRounds.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QToolButton>
#include <QWindow>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tavrin_jog_pane_keys_end_to_end_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

constexpr std::uint32_t kSpace = 0x20;
constexpr std::uint32_t kReturn = 0xff0d;

class TavrinJogPaneKeys : public ReaderProgram, public ::testing::WithParamInterface<Manager> {
protected:
    void SetUp() override
    {
        ReaderProgram::SetUp();
        PutJoggingDrive(m_drive);
        if (GetParam() == Manager::kOpenbox) {
            std::string error;
            ASSERT_TRUE(m_manager.Start(error)) << error;
        }
    }
    void TearDown() override
    {
        ReaderProgram::TearDown();
        m_manager.Stop();
    }

    // The jog and enable commands the drive received since the log was cleared.
    Texts Sent() const
    {
        Texts sent;
        for (const std::string& command : CommandsOf(m_sim))
            if (command.rfind("JOG", 0) == 0 || command.rfind("SVR", 0) == 0)
                sent.push_back(command);
        return sent;
    }

    // The drive's "Velocity Control" window opened as a double-click on its item opens it,
    // on screen and in front: its jog pane.
    TzJogControlServicesView* OpenPane()
    {
        TzObject* drive = StartWithOneDrive();
        QTreeWidgetItem* item = drive ? Child(DescendantNamed(OnLineItemOf(*m_app, drive), "Control Panel"),
                                              "Velocity Control")
                                      : nullptr;
        auto* node = item ? dynamic_cast<motion::VelocityControlPanelNodeMgr*>(TzWorkspaceView::NodeMgrOf(item))
                          : nullptr;
        if (!node)
            return nullptr;
        m_app->GetWorkspaceView()->setCurrentItem(item);
        node->DoDefaultAction();
        TzJogControlServicesView* pane = node->GetJogView() ? node->GetJogView()->GetScopeServicesView() : nullptr;
        if (!pane)
            return nullptr;
        GridPerson::Activate(pane->window());
        const bool shown = RunEventsUntil([&] {
            return pane->isVisible() && pane->window()->windowHandle() && pane->window()->windowHandle()->isExposed();
        });
        ServerHasTheProgramsRequests();
        return shown ? pane : nullptr;
    }

    // The window that holds the pane as the accessibility bus shows it.
    static QWidget* WindowOf(QWidget& pane)
    {
        for (QWidget* up = &pane; up; up = up->parentWidget())
            if (auto* document = qobject_cast<QMdiSubWindow*>(up))
                return document;
        return pane.window();
    }

    // The button gets the keyboard as Tab gives it to it: its window active, the focus on it.
    static bool Focus(QToolButton& button)
    {
        GridPerson::Activate(button.window());
        button.setFocus(Qt::TabFocusReason);
        ServerHasTheProgramsRequests();
        return RunEventsUntil([&] { return button.hasFocus() && button.window()->isActiveWindow(); });
    }

    // The events the server has given the program so far are handled, and two of its idle
    // rounds have run.
    void Settle()
    {
        ServerHasTheProgramsRequests();
        IdleRounds rounds;
        EXPECT_TRUE(rounds.RunFor(2));
    }

    OpenboxOnTheScreen m_manager;
    PointerClick m_pointer;
};

// A way a person gives a click to a button.
struct Way {
    const char* name;
    std::function<bool(QToolButton&)> give;
};

TEST_P(TavrinJogPaneKeys, JogOnAndJogOffActByTheirAccessibleActionBySpaceAndByReturn)
{
    ASSERT_TRUE(m_pointer.IsOpen()) << "the display has no XTEST extension";
    TzJogControlServicesView* pane = OpenPane();
    ASSERT_NE(pane, nullptr);
    QWidget* window = WindowOf(*pane);
    const Way ways[] = {
        {"its accessible action",
         [window](QToolButton& button) { return PressOnTheBus(window, button.text().toStdString()); }},
        {"Space", [this](QToolButton& button) { return Focus(button) && m_pointer.Key(kSpace); }},
        {"Return", [this](QToolButton& button) { return Focus(button) && m_pointer.Key(kReturn); }},
    };
    // Jog On on a disabled drive stops a jog (and enables it); Jog Off disables it.
    const struct {
        unsigned id;
        const char* sends;
    } buttons[] = {{TzJogControlServicesView::kJogOn, "JOG0"}, {TzJogControlServicesView::kJogOff, "SVROF"}};
    for (const Way& way : ways)
        for (const auto& b : buttons) {
            QToolButton* button = pane->GetButton(b.id);
            SCOPED_TRACE(button->text().toStdString() + " by " + way.name);
            ASSERT_TRUE(RunEventsUntil([&] { return button->isEnabled(); })) << "the button stays greyed";
            Settle();
            m_sim.ClearLog();
            ASSERT_TRUE(way.give(*button));
            EXPECT_TRUE(RunEventsUntil([&] { return !Sent().empty(); }, 30000))
                << "nothing sent: " << ::testing::PrintToString(Sent());
            Settle();
            EXPECT_EQ(Sent(), Texts{b.sends});
        }
}

TEST_P(TavrinJogPaneKeys, ForwardHeldBySpaceOrReturnJogsUntilTheKeyComesUp)
{
    ASSERT_TRUE(m_pointer.IsOpen()) << "the display has no XTEST extension";
    TzJogControlServicesView* pane = OpenPane();
    ASSERT_NE(pane, nullptr);
    QToolButton* forward = pane->GetButton(TzJogControlServicesView::kForward);
    for (const std::uint32_t key : {kSpace, kReturn}) {
        SCOPED_TRACE(key == kSpace ? "Space" : "Return");
        m_drive.SetEnabled(true);
        ASSERT_TRUE(Focus(*forward));
        Settle();
        m_sim.ClearLog();
        ASSERT_TRUE(m_pointer.KeyDown(key));
        EXPECT_TRUE(RunEventsUntil([&] { return m_drive.Motion() == '+'; }, 30000))
            << "no jog: " << ::testing::PrintToString(Sent());
        // The key still down: the drive jogs on.
        Settle();
        EXPECT_EQ(m_drive.Motion(), '+') << ::testing::PrintToString(Sent());
        ASSERT_TRUE(m_pointer.KeyUp(key));
        EXPECT_TRUE(RunEventsUntil([&] { return m_drive.Motion() == '0'; }, 30000))
            << "the jog goes on: " << ::testing::PrintToString(Sent());
        Settle();
        EXPECT_EQ(Sent(), (Texts{"JOG+", "JOG0"}));
        EXPECT_EQ(pane->HeldButton(), 0u);
    }
}

// The accessible action of Forward and Reverse is no dead one: it does what a press and
// release of the mouse do, the jog's start and then its stop, once, and the drive ends at
// rest; a click of the mouse through the server does that once too.
TEST_P(TavrinJogPaneKeys, ForwardAndReverseByTheirAccessibleActionJogAndStop)
{
    ASSERT_TRUE(m_pointer.IsOpen()) << "the display has no XTEST extension";
    TzJogControlServicesView* pane = OpenPane();
    ASSERT_NE(pane, nullptr);
    QWidget* window = WindowOf(*pane);
    const Way ways[] = {
        {"its accessible action",
         [window](QToolButton& button) { return PressOnTheBus(window, button.text().toStdString()); }},
        {"a click", [this](QToolButton& button) {
             const QPoint at = button.mapToGlobal(button.rect().center());
             return m_pointer.Click(at.x(), at.y());
         }},
    };
    const struct {
        unsigned id;
        const char* jog;
    } buttons[] = {{TzJogControlServicesView::kForward, "JOG+"}, {TzJogControlServicesView::kReverse, "JOG-"}};
    for (const Way& way : ways)
        for (const auto& b : buttons) {
            QToolButton* button = pane->GetButton(b.id);
            SCOPED_TRACE(button->text().toStdString() + " by " + way.name);
            m_drive.SetEnabled(true);
            Settle();
            m_sim.ClearLog();
            ASSERT_TRUE(way.give(*button));
            EXPECT_TRUE(RunEventsUntil([&] { return Sent().size() >= 2; }, 30000))
                << "nothing sent: " << ::testing::PrintToString(Sent());
            Settle();
            EXPECT_EQ(Sent(), (Texts{b.jog, "JOG0"}));
            EXPECT_EQ(m_drive.Motion(), '0');
            EXPECT_EQ(pane->HeldButton(), 0u);
        }
}

INSTANTIATE_TEST_SUITE_P(Managers, TavrinJogPaneKeys, ::testing::Values(Manager::kNone, Manager::kOpenbox),
                         [](const ::testing::TestParamInfo<Manager>& info) { return std::string(NameOf(info.param)); });

} // namespace
} // namespace tavrin_jog_pane_keys_end_to_end_test
