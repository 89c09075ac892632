// Tavrin on an X11 display, with no window manager and again with openbox managing the
// screen, a simulated VexaA drive on its line: a person holds Forward in the "Velocity
// Control" window (the pointer pressed there through the X server) and the line goes silent;
// a poll asks "Communications have been lost with the drive, Retry?" as a real box; the
// person lets go of the button while the box is up, the line comes back and he clicks Retry:
// the drive's first frame is the jog's stop and it ends at rest. The same in the teaching
// window's "Jog Forward" row.

#include "app/online/TzOnLine.h"
#include "app/shell/TzMorvaneApp.h"
#include "drives/motion/VelocityControlPanelNodeMgr.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzJogControlServicesView.h"
#include "framework/views/TzJogControlView.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzServicesGrid.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/JogStopsSupport.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/app/windows/OpenboxOnTheScreen.h"
#include "tests/app/windows/PointerClick.h"
#include "tests/support/SimDriveLink.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QToolButton>
#include <QTreeWidgetItem>
#include <QWindow>

#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace tavrin_jog_stops_on_screen_end_to_end_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

// Who manages the screen while the program runs.
enum class Manager { kNone, kOpenbox };
void PrintTo(Manager manager, std::ostream* out)
{
    *out << (manager == Manager::kNone ? "NoWindowManager" : "Openbox");
}

// Every request the program made of the X server so far has been carried out.
void ServerHasTheProgramsRequests()
{
    if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>())
        std::free(xcb_get_input_focus_reply(x11->connection(), xcb_get_input_focus(x11->connection()), nullptr));
}

QPoint CentreOf(const QWidget& widget)
{
    return widget.mapToGlobal(widget.rect().center());
}

class TavrinJogStopsOnScreen : public TavrinProgram, public ::testing::WithParamInterface<Manager> {
protected:
    // A reply late by the machine's load is no read error.
    TavrinJogStopsOnScreen() : TavrinProgram(1000) {}

    void SetUp() override
    {
        TavrinProgram::SetUp();
        PutJoggingDrive(m_drive);
        if (GetParam() == Manager::kOpenbox) {
            std::string error;
            ASSERT_TRUE(m_manager.Start(error)) << error;
        }
    }
    void TearDown() override
    {
        TavrinProgram::TearDown();
        m_manager.Stop();
    }

    // The commands the drive received since the log was cleared, without the idle reads.
    Texts Sent() const
    {
        Texts sent;
        for (const std::string& command : CommandsOf(m_sim))
            if (command != "STE" && command.rfind("MDM", 0) != 0 && command.rfind("XET", 0) != 0)
                sent.push_back(command);
        return sent;
    }

    // The panel of the drive's "Control Panel" folder opened as a double-click opens it, on
    // screen: its window.
    TzNodeMgr* OpenPanel(const std::string& caption)
    {
        TzObject* drive = StartWithOneDrive();
        if (!drive)
            return nullptr;
        QTreeWidgetItem* item = Child(DescendantNamed(OnLineItemOf(*m_app, drive), "Control Panel"), caption);
        TzNodeMgr* node = item ? TzWorkspaceView::NodeMgrOf(item) : nullptr;
        if (!node)
            return nullptr;
        m_app->GetWorkspaceView()->setCurrentItem(item);
        node->DoDefaultAction();
        return node;
    }
    // Waits until the widget is on screen and the server has drawn it.
    static bool OnScreen(QWidget& widget)
    {
        const bool shown = RunEventsUntil(
            [&] { return widget.isVisible() && widget.window()->windowHandle() && widget.window()->windowHandle()->isExposed(); },
            10000);
        ServerHasTheProgramsRequests();
        RunEventsUntil([] { return false; }, 200);
        return shown;
    }

    // The pointer pressed at `at` and held; the line silent until a poll asks the question;
    // the person lets the button go while the box is up, the line comes back, he clicks
    // Retry.
    void HoldThroughALostLine(QPoint at)
    {
        m_sim.ClearLog();
        ASSERT_TRUE(m_pointer.Press(at.x(), at.y()));
        ASSERT_TRUE(RunEventsUntil([&] { return m_drive.Motion() == '+'; }, 10000)) << ::testing::PrintToString(Sent());
        m_drive.SetSilent(-1);
        const std::shared_ptr<LostLineBox> box = LostLineBox::Install(
            platform::MsgAnswer::kRetry,
            [&] {
                ServerHasTheProgramsRequests();
                m_pointer.Release();
                // The server's release reached the program (a window the box blocks drops it).
                RunEventsUntil([] { return !(QGuiApplication::mouseButtons() & Qt::LeftButton); }, 5000);
                m_sim.ClearLog();
                m_drive.SetSilent(0);
            },
            [&](QAbstractButton& button) { m_pointer.Click(CentreOf(button).x(), CentreOf(button).y()); });
        EXPECT_TRUE(RunEventsUntil([&] { return box->asked > 0; }, 60000)) << "no poll met the silent line";
        EXPECT_TRUE(RunEventsUntil([] { return QApplication::activeModalWidget() == nullptr; }, 30000));
        box->Remove();
        EXPECT_EQ(box->asked, 1);
    }

    void ExpectStoppedFirst()
    {
        const Texts after = Sent();
        ASSERT_FALSE(after.empty());
        EXPECT_EQ(after.front(), "JOG0") << ::testing::PrintToString(after);
        EXPECT_EQ(m_drive.Motion(), '0');
    }

    OpenboxOnTheScreen m_manager;
    PointerClick m_pointer;
    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_saveAs); }};
};

TEST_P(TavrinJogStopsOnScreen, ForwardLetGoWhileTheLostLineQuestionIsUpStopsTheDriveFirstOnRetry)
{
    ASSERT_TRUE(m_pointer.IsOpen()) << "the display has no XTEST extension";
    auto* node = dynamic_cast<motion::VelocityControlPanelNodeMgr*>(OpenPanel("Velocity Control"));
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->GetJogView(), nullptr);
    TzJogControlServicesView* pane = node->GetJogView()->GetScopeServicesView();
    ASSERT_NE(pane, nullptr);
    QToolButton* forward = pane->GetButton(TzJogControlServicesView::kForward);
    ASSERT_TRUE(OnScreen(*forward));
    const QPoint on = CentreOf(*pane->GetButton(TzJogControlServicesView::kJogOn));
    m_sim.ClearLog();
    ASSERT_TRUE(m_pointer.Click(on.x(), on.y()));
    ASSERT_TRUE(RunEventsUntil([&] { return Sent() == Texts{"JOG0"}; }, 10000)) << ::testing::PrintToString(Sent());
    m_drive.SetEnabled(true);
    HoldThroughALostLine(CentreOf(*forward));
    ExpectStoppedFirst();
}

TEST_P(TavrinJogStopsOnScreen, AJogRowLetGoWhileTheLostLineQuestionIsUpStopsTheDriveFirstOnRetry)
{
    ASSERT_TRUE(m_pointer.IsOpen()) << "the display has no XTEST extension";
    TzNodeMgr* node = OpenPanel("Indexing Teaching");
    ASSERT_NE(node, nullptr);
    TzPropertiesView* view = node->GetPropsView();
    ASSERT_NE(view, nullptr);
    TzServicesGrid* grid = view->GetServicesGrid();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(OnScreen(*grid));
    int number = 0;
    ASSERT_NE(RowOf(*grid, "Jog Forward", number), nullptr);
    m_drive.SetEnabled(true);
    HoldThroughALostLine(grid->viewport()->mapToGlobal(RowPoint(*grid, number)));
    ExpectStoppedFirst();
}

INSTANTIATE_TEST_SUITE_P(Managers, TavrinJogStopsOnScreen, ::testing::Values(Manager::kNone, Manager::kOpenbox),
                         [](const ::testing::TestParamInfo<Manager>& info) {
                             return std::string(info.param == Manager::kNone ? "NoWindowManager" : "Openbox");
                         });

}  // namespace
}  // namespace tavrin_jog_stops_on_screen_end_to_end_test
