// Tavrin as a user starts it, two simulated drives at two nodes of one line, a jog held on
// one in a jog window or a teaching window's "Jog Forward" row while the line goes silent: a
// poll asks "Communications have been lost with the drive, Retry?" as a real box, the person
// lets go of the mouse while it is up (the release reaches no window: the box blocks them),
// the line comes back and Retry is clicked: the stop is the first frame the jogged drive
// hears, and that drive ends at rest; the other drive hears no jog and no stop. Cancel
// instead: the message says which motion may still run and what was last sent, and the stop
// kept goes out once the line answers. Escape after a click in the jog pane disables its
// drive alone on the analog, network and linear velocity panels.

#include "app/online/TzOnLine.h"
#include "app/online/TzScanInfo.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "drives/models/TzDriveNodeMgr.h"
#include "drives/models/VexaANodeMgr.h"
#include "drives/motion/IndexNodeMgr.h"
#include "drives/motion/IndexingPanelNodeMgr.h"
#include "drives/motion/JogAction.h"
#include "drives/motion/VelocityControlPanelNodeMgr.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzJogControlServicesView.h"
#include "framework/views/TzJogControlView.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzServicesGrid.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/JogStopsSupport.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/online/TwoRecordedDrives.h"
#include "tests/app/shell/MenuTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/drives/models/BrennFixture.h"

#include <QAction>
#include <QPointer>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QToolButton>
#include <QTreeWidgetItem>
#include <QWindow>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace tavrin_jog_stops_end_to_end_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

constexpr int kRetry = platform::MsgAnswer::kRetry;
constexpr int kCancel = platform::MsgAnswer::kCancel;
constexpr int kNode = TwoRecordedDrives::kNode;
const Texts kStops = {"JOG0", "SVROF"};

// Where the jog is held: the velocity control window's Forward button, the "Jog Forward"
// row of the "Control Panel" folder's teaching window, of the "Indexing" node's teaching
// window, or of the drive node's velocity control panel (the serial families).
enum class Window { kVelocity, kTeaching, kIndexTeaching, kDriveRows };

// A drive of a family on the line (a serial family's scan finds it), the panel of its
// "Control Panel" folder or its "Indexing" node.
struct Family {
    const char* name;
    Window window;
    void (*values)(SimAsciiDrive&);
    const char* panel;
    const char* serial = nullptr;
};
void PrintTo(const Family& family, std::ostream* out)
{
    *out << family.name << " " << family.panel;
}

void VexaA(SimAsciiDrive&) {}
void Serial(SimAsciiDrive& drive)
{
    SetSerialDriveValues(drive, "1.39.5", "200");
    drive.SetExtendedDigits(4);
}
void Travex(SimAsciiDrive& drive)
{
    SetLinearDriveValues(drive, "306", "1.20");
}
void VexaND(SimAsciiDrive& drive)
{
    SetVexaNetworkValues(drive, "515", "2.05");
}
void Quen(SimAsciiDrive& drive)
{
    SetLinearDriveValues(drive, "400", "1.18");
}

// The mouse pressed and let go at the widget's point as the window system gives it to the
// program: to the widget's window, which a box blocks (a release given straight to the
// widget would pass the box by).
void PressAt(QWidget& widget, QPoint at)
{
    QTest::mousePress(widget.window()->windowHandle(), Qt::LeftButton, {}, widget.mapTo(widget.window(), at));
}
void ReleaseAt(QWidget& widget, QPoint at)
{
    QTest::mouseRelease(widget.window()->windowHandle(), Qt::LeftButton, {}, widget.mapTo(widget.window(), at));
}

class TavrinJogStops : public TavrinProgram {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        m_drives.Install(m_sim, m_messages);
        m_drives.ForEach([](SimAsciiDrive& drive) {
            AcknowledgeJogs(drive);
            drive.AddUntilDone("ETC");
            drive.AddUntilDone("STR");
        });
    }

    // The program started with the family's two drives found; the user works with the one
    // at kNode.
    void Start(const Family& family)
    {
        m_drives.ForEach(family.values);
        if (family.serial) {
            m_drives.ForEach([&](SimAsciiDrive& drive) {
                drive.SetValue("SET702", std::string(family.serial) == "Pramo" ? "0" : "200");
            });
            SetUserValue("Serial Port", "Baud Rate", "38400");
        }
        TwoRecordedDrives::ScanForBothAlone(family.serial ? family.serial : family.name);
        m_app = std::make_unique<TzMorvaneApp>();
        ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
        m_driveItem = TwoRecordedDrives::Found(*m_app, m_messages);
        ASSERT_NE(m_driveItem, nullptr);
        // A Quen drive's folder is under its axis.
        m_panelItem = family.window == Window::kDriveRows        ? m_driveItem
                      : family.window == Window::kIndexTeaching ? Child(Child(m_driveItem, "Mode Configuration"), family.panel)
                                                                 : Child(DescendantNamed(m_driveItem, "Control Panel"), family.panel);
        ASSERT_NE(m_panelItem, nullptr) << family.panel;
    }

    // The item double-clicked in the workspace tree.
    void DoubleClick(QTreeWidgetItem* item)
    {
        TzWorkspaceView& tree = *m_app->GetWorkspaceView();
        tree.setCurrentItem(item);
        tree.scrollToItem(item);
        QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(item).center());
    }

    // The velocity control window opened by a double-click in the tree: its jog pane.
    TzJogControlServicesView* OpenVelocityPanel()
    {
        auto* node = dynamic_cast<motion::VelocityControlPanelNodeMgr*>(TzWorkspaceView::NodeMgrOf(m_panelItem));
        if (!node)
            return nullptr;
        DoubleClick(m_panelItem);
        TzJogControlView* view = node->GetJogView();
        CSizableChildFrame* frame = node->GetJogFrame();
        if (!view || !frame)
            return nullptr;
        RunEventsUntil([&] { return frame->isVisible(); }, 2000);
        return view->GetScopeServicesView();
    }
    // The teaching window opened from its node (the folder's panel by a double-click in the
    // tree, the index node's by its command, the drive's velocity panel from its context
    // menu): its services grid.
    TzServicesGrid* OpenTeachingPanel(const Family& family)
    {
        const Window window = family.window;
        TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(m_panelItem);
        if (!node)
            return nullptr;
        m_app->GetWorkspaceView()->setCurrentItem(m_panelItem);
        TzPropertiesView* view = nullptr;
        if (window == Window::kDriveRows) {
            // The drive's context menu, as the tree builds it from its registered entries.
            const bool chosen = ChooseInContextMenu(*m_app->GetWorkspaceView(), m_panelItem, [](const QAction& action) {
                return action.text().remove(QLatin1Char('&')).startsWith(QStringLiteral("Velocity Control Panel"));
            });
            if (!chosen) {
                ADD_FAILURE() << ::testing::PrintToString(
                    Lines(m_app->GetWorkspaceView()->PrepareContextMenu(m_panelItem)));
                return nullptr;
            }
            int at = 0;
            if (node->FindIcon(VexaANodeMgr::kVelocityPanelIcon, at))
                view = node->GetPropsView(at);
        } else if (window == Window::kIndexTeaching) {
            node->DoCommand(motion::MotionNodeMgr::kIndexingTeachingPanel);
            int at = 0;
            if (node->FindIcon(motion::IndexNodeMgr::kTeachingIcon, at))
                view = node->GetPropsView(at);
        } else {
            DoubleClick(m_panelItem);
            view = node->GetPropsView();
        }
        if (!view)
            return nullptr;
        RunEventsUntil([&] { return view->isVisible(); }, 2000);
        return view->GetServicesGrid();
    }

    std::size_t Heard() const { return m_drives.Heard(); }
    Texts Sent(std::size_t from = 0) const { return m_drives.SentSince(from); }

    // Holds the jog (the mouse pressed on it), lets the line go silent until a poll asks
    // the question, and has the person do `whileUp` and answer `answer`. False when a step
    // failed.
    // With `elsewhere`, another window is the active one while the jog is held (no window
    // manager gave the program's window the activation): the box coming up changes nothing
    // of the jog window's activation.
    // With `beforeAnyPoll`, the person lets go while the line is silent before any poll met
    // it: the stop itself meets the silent line and asks the question.
    void HoldThroughALostLine(const Family& family, int answer, bool lineComesBack, bool elsewhere = false,
                              bool beforeAnyPoll = false)
    {
        QWidget other;
        std::function<void()> press;
        std::function<void()> release;
        if (family.window == Window::kVelocity) {
            TzJogControlServicesView* pane = OpenVelocityPanel();
            ASSERT_NE(pane, nullptr);
            QToolButton* forward = pane->GetButton(TzJogControlServicesView::kForward);
            const std::size_t before = Heard();
            QTest::mouseClick(pane->GetButton(TzJogControlServicesView::kJogOn), Qt::LeftButton);
            const Texts on = Sent(before);
            ASSERT_EQ(on, Texts{"JOG0"}) << "Jog On on a disabled drive";
            m_jogged.SetEnabled(true);
            press = [forward] { PressAt(*forward, forward->rect().center()); };
            release = [forward] { ReleaseAt(*forward, forward->rect().center()); };
        } else {
            TzServicesGrid* grid = OpenTeachingPanel(family);
            ASSERT_NE(grid, nullptr);
            m_jogged.SetEnabled(true);
            m_jogged.SetValue("STS", " P00100RDY0");  // the serial drives' status: enabled
            int number = 0;
            ASSERT_NE(RowOf(*grid, "Jog Forward", number), nullptr);
            const QPoint at = RowPoint(*grid, number);
            press = [grid, at] { PressAt(*grid->viewport(), at); };
            release = [grid, at] { ReleaseAt(*grid->viewport(), at); };
        }
        if (elsewhere) {
            other.setWindowTitle(QStringLiteral("Another window"));
            other.show();
            other.activateWindow();
            ASSERT_TRUE(RunEventsUntil([&] { return QApplication::activeWindow() == &other; }, 5000));
        }
        const std::size_t before = Heard();
        press();
        ASSERT_EQ(m_jogged.Motion(), '+') << ::testing::PrintToString(Sent(before));
        m_line.LineDown();
        const std::shared_ptr<LostLineBox> box = LostLineBox::Install(answer, [&] {
            if (!beforeAnyPoll)
                release();
            if (lineComesBack)
                m_line.LineUp();
        });
        if (beforeAnyPoll)
            release();
        EXPECT_TRUE(RunEventsUntil([&] { return box->asked > 0; }, 60000)) << "no poll met the silent line";
        RunEventsUntil([] { return QApplication::activeModalWidget() == nullptr; }, 30000);
        box->Remove();
        EXPECT_EQ(box->asked, 1);
    }

    TwoRecordedDrives m_drives;
    SimAsciiDrive& m_jogged = m_drives.drive;
    DriveRecord& m_line = m_drives.line;
    QTreeWidgetItem* m_driveItem = nullptr;
    QTreeWidgetItem* m_panelItem = nullptr;
    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_saveAs); }};
};

class TavrinJogStopsByFamily : public TavrinJogStops, public ::testing::WithParamInterface<Family> {};

const Family kHeldJogs[] = {
    {"VexaA", Window::kVelocity, VexaA, "Velocity Control"},
    {"VexaA", Window::kTeaching, VexaA, "Indexing Teaching"},
    {"VexaA", Window::kIndexTeaching, VexaA, "Indexing"},
    {"Quen", Window::kVelocity, Quen, "Velocity Control"},
    {"Travex", Window::kVelocity, Travex, "Velocity Control"},
    {"Brenn", Window::kIndexTeaching, Serial, "Indexing", "Brenn"},
    {"VexaA", Window::kDriveRows, VexaA, ""},
    {"Brenn", Window::kDriveRows, Serial, "", "Brenn"},
    {"Pramo", Window::kDriveRows, Serial, "", "Pramo"},
};

std::string NameOf(const ::testing::TestParamInfo<Family>& info)
{
    const Window window = info.param.window;
    return std::string(info.param.name) +
           (window == Window::kVelocity         ? "Velocity"
            : window == Window::kTeaching       ? "FolderTeaching"
            : window == Window::kIndexTeaching  ? "IndexTeaching"
                                                : "DriveVelocityRows");
}

// Let go while the box is up, the line back, Retry: the stop goes first, the drive stops.
// The jog window is not the active one (another window is): nothing but the release itself
// tells the window that the jog was let go.
TEST_P(TavrinJogStopsByFamily, AReleaseWhileTheLostLineQuestionIsUpIsTheFirstFrameAfterRetry)
{
    const Family& family = GetParam();
    Start(family);
    HoldThroughALostLine(family, kRetry, true, true);
    m_line.ExpectTheStopFirstOnceTheLineAnswers(kNode, "JOG0", "JOG+", kStops);
    const Texts after = m_line.SinceLineCameBack(kNode);
    EXPECT_EQ(std::count(after.begin(), after.end(), "JOG0"), 1) << ::testing::PrintToString(after);
    EXPECT_EQ(m_jogged.Motion(), '0');
}

// Let go while the line is silent, before any poll met it: the stop does not wait on a read
// of the drive's state; it meets the silent line itself, and Retry sends it first.
TEST_P(TavrinJogStopsByFamily, AReleaseOnTheSilentLineAsksAndRetrySendsTheStopFirst)
{
    const Family& family = GetParam();
    Start(family);
    HoldThroughALostLine(family, kRetry, true, false, true);
    m_line.ExpectTheStopFirstOnceTheLineAnswers(kNode, "JOG0", "JOG+", kStops);
    EXPECT_EQ(m_jogged.Motion(), '0');
}

// Let go while the box is up, Cancel with the line still silent: the message names the jog
// that may still run and what was last sent; once the line answers, the next command given
// sends the kept stop first.
TEST_P(TavrinJogStopsByFamily, CancelSaysWhichMotionMayStillRunAndTheKeptStopGoesOnceTheLineAnswers)
{
    const Family& family = GetParam();
    Start(family);
    m_messages.Clear();
    HoldThroughALostLine(family, kCancel, false);
    const Texts said = m_messages.Texts();
    const std::string lost = "Communications have been lost with node 2\n"
                             "The drive may still be moving (Jog Forward): the last command sent to it was \"JOG+\".\n"
                             "Its stop \"JOG0\" has not reached it.";
    EXPECT_NE(std::find(said.begin(), said.end(), lost), said.end()) << ::testing::PrintToString(said);
    EXPECT_EQ(m_jogged.Motion(), '+') << "the line is silent: the drive jogs on";
    // The line back, the person rescans: the drive found again gets the stop kept, before
    // any motion, and ends at rest; the other drive hears no stop.
    m_line.LineUp();
    EXPECT_EQ(TwoDrivesOnLine::FoundAgain(*m_app).size(), 2u);
    const Texts after = m_line.SinceLineCameBack(kNode);
    EXPECT_EQ(std::count(after.begin(), after.end(), "JOG0"), 1) << ::testing::PrintToString(after);
    EXPECT_TRUE(m_line.EndsAtRest(kNode, "JOG+", kStops)) << ::testing::PrintToString(m_line.All(kNode));
    m_line.ExpectNoMotionBesides(kNode, "JOG+", kStops);
    EXPECT_EQ(m_jogged.Motion(), '0');
}

INSTANTIATE_TEST_SUITE_P(Panels, TavrinJogStopsByFamily, ::testing::ValuesIn(kHeldJogs), NameOf);

// The main window's "Disable All" (toolbar and Commands menu): each drive's disable.
constexpr unsigned kDisableAll = 32850;

// A jog held in the velocity control window, the drive disabled from the main window: the
// disable ends the jog.
class TavrinJogStopsDisabled : public TavrinJogStops {
protected:
    // Starts VexaA with Forward held (the drive jogging); null when a step failed.
    QToolButton* HoldForward()
    {
        Start({"VexaA", Window::kVelocity, VexaA, "Velocity Control"});
        TzJogControlServicesView* pane = OpenVelocityPanel();
        if (!pane)
            return nullptr;
        QToolButton* forward = pane->GetButton(TzJogControlServicesView::kForward);
        QTest::mouseClick(pane->GetButton(TzJogControlServicesView::kJogOn), Qt::LeftButton);
        m_jogged.SetEnabled(true);
        const std::size_t before = Heard();
        PressAt(*forward, forward->rect().center());
        EXPECT_EQ(m_jogged.Motion(), '+') << ::testing::PrintToString(Sent(before));
        m_app->GetWorkspaceView()->setCurrentItem(m_driveItem);
        m_app->GetMainFrame()->UpdateCommandStates();
        m_messages.Clear();
        return forward;
    }
    // The main window's command (the toolbar's button and its menu entry) with the drive
    // chosen in the tree.
    void Choose(unsigned command)
    {
        QAction* action = m_app->GetMainFrame()->CommandAction(command);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
    }
};

// Once disabled, a lost line given up (Cancel) says nothing of a drive that may still move.
TEST_F(TavrinJogStopsDisabled, ALostLineGivenUpAfterTheDisableNamesNoMotion)
{
    QPointer<QToolButton> forward = HoldForward();
    ASSERT_FALSE(forward.isNull());
    Choose(kDisableAll);
    EXPECT_EQ(m_jogged.Motion(), '0') << ::testing::PrintToString(Sent());
    m_line.LineDown();
    const std::shared_ptr<LostLineBox> box = LostLineBox::Install(kCancel, [] {});
    EXPECT_TRUE(RunEventsUntil([&] { return box->asked > 0; }, 60000)) << "no poll met the silent line";
    RunEventsUntil([] { return QApplication::activeModalWidget() == nullptr; }, 30000);
    box->Remove();
    const Texts said = m_messages.Texts();
    EXPECT_NE(std::find(said.begin(), said.end(), "Communications have been lost with node 2"), said.end())
        << ::testing::PrintToString(said);
    for (const std::string& text : said)
        EXPECT_EQ(text.find("may still be moving"), std::string::npos) << text;
    m_line.LineUp();
    if (forward)
        ReleaseAt(*forward, forward->rect().center());
}

// The disable given on a silent line is kept: it asks the lost line's question itself, and
// once the line answers Retry sends it to the jogged drive before anything else goes on the
// line, and that drive ends at rest; the other drive is disabled too and hears no jog.
TEST_F(TavrinJogStopsDisabled, ADisableOnASilentLineIsTheFirstFrameAfterRetry)
{
    QToolButton* forward = HoldForward();
    ASSERT_NE(forward, nullptr);
    m_line.LineDown();
    const std::shared_ptr<LostLineBox> box = LostLineBox::Install(kRetry, [&] { m_line.LineUp(); });
    Choose(kDisableAll);
    RunEventsUntil([&] { return box->asked > 0 && QApplication::activeModalWidget() == nullptr; }, 30000);
    box->Remove();
    EXPECT_EQ(box->asked, 1);
    m_line.ExpectFirstOnTheLine(kNode, "SVROF");
    EXPECT_TRUE(m_line.EndsAtRest(kNode, "JOG+", kStops)) << ::testing::PrintToString(m_line.All(kNode));
    EXPECT_TRUE(m_line.Received(TwoRecordedDrives::kOtherNode, "SVROF"));
    m_line.ExpectNoMotionBesides(kNode, "JOG+", {});
    EXPECT_EQ(m_jogged.Motion(), '0');
    ReleaseAt(*forward, forward->rect().center());
}

// Escape after a click on a jog button reaches the pane wherever the click left the focus:
// "SVROF" on the analog, network and linear velocity panels.
TEST_F(TavrinJogStops, EscapeAfterAClickInTheJogPaneDisablesTheDrive)
{
    const Family families[] = {
        {"VexaA", Window::kVelocity, VexaA, "Velocity Control"},
        {"VexaND", Window::kVelocity, VexaND, "Velocity Control"},
        {"Quen", Window::kVelocity, Quen, "Velocity Control"},
    };
    for (const Family& family : families) {
        SCOPED_TRACE(family.name);
        if (m_app) {
            m_app->ExitInstance();
            m_app.reset();
        }
        Start(family);
        TzJogControlServicesView* pane = OpenVelocityPanel();
        ASSERT_NE(pane, nullptr);
        pane->window()->activateWindow();
        ASSERT_TRUE(RunEventsUntil([&] { return pane->window()->isActiveWindow(); }, 5000));
        QTest::mouseClick(pane->GetButton(TzJogControlServicesView::kJogOn), Qt::LeftButton);
        QTest::mouseClick(pane->GetButton(TzJogControlServicesView::kForward), Qt::LeftButton);
        const std::size_t before = Heard();
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, Qt::Key_Escape);
        EXPECT_EQ(Sent(before), Texts{"SVROF"}) << focused->metaObject()->className();
        EXPECT_EQ(m_jogged.Enabled(), std::optional<bool>(false));
        m_line.ExpectNoMotionBesides(kNode, "JOG+", kStops);
    }
}

}  // namespace
}  // namespace tavrin_jog_stops_end_to_end_test
