// Tavrin on an X11 display, with no window manager and again with openbox managing the
// screen, a simulated drive on its line: the line goes silent, and while the program waits on
// it (before the lost line's question comes) the person gives a stop by the mouse or the
// keyboard through the X server: Escape in the jog pane, a click on "Jog Off" or on the jog
// window's tab close button, letting go of a held Forward (the mouse's button, or Space
// after Tab), a click on the auto-setup's "Emergency Stop" or on the programmed run's "Stop",
// or Space on either, a click on a stop
// row of a services pane or Return on it (each kind of stop row, of each node that has one:
// the Brenn drive node's velocity panel's "Jog Disable", the indexing control and teaching
// windows' "Stop Index", "Stop Homing", "Disable Drive" and "Jog Disable", the index node's
// control window's; on a Fenn line the indexing panel's "Stop Homing" and "Disable Drive", on
// a Galt line the Move's "Stop" and "Abort" and the Gear's "Disable Gear"). The question comes
// as a real box, the line answers again and he clicks Retry: the stop is the first frame the
// drive hears, it ends at rest, and a closed tab is gone. A menu command given by the mouse
// during that wait runs once the question is answered, once.

#include "app/online/TzDriveStop.h"
#include "app/online/TzOnLine.h"
#include "app/online/TzOnLineStorage.h"
#include "app/online/TzScanInfo.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzWorkbook.h"
#include "comm/WaitHook.h"
#include "drives/models/TzDriveNodeMgr.h"
#include "drives/models/VexaANodeMgr.h"
#include "drives/motion/IndexNodeMgr.h"
#include "drives/motion/MotionNodeMgr.h"
#include "drives/motion/TzIndexingNodeMgr.h"
#include "drives/motion/VelocityControlPanelNodeMgr.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzObject.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzJogControlServicesView.h"
#include "framework/views/TzJogControlView.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzServicesGrid.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/DriveRecord.h"
#include "tests/app/online/JogStopsSupport.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/shell/ProgramTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/app/windows/ClickedBoxes.h"
#include "tests/app/windows/OpenboxOnTheScreen.h"
#include "tests/app/windows/OtherLineDrive.h"
#include "tests/app/windows/PointerClick.h"
#include "tests/support/SimDrive.h"
#include "tests/support/SimDriveLink.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidgetItem>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace tavrin_stops_during_the_wait_end_to_end_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

constexpr std::uint32_t kEscape = 0xff1b;
constexpr std::uint32_t kSpace = 0x20;
constexpr std::uint32_t kTab = 0xff09;
constexpr std::uint32_t kReturn = 0xff0d;
constexpr std::uint32_t kUp = 0xff52;
constexpr std::uint32_t kDown = 0xff54;
constexpr unsigned kCloseAll = 32922;

// Who manages the screen while the program runs.
enum class Manager { kNone, kOpenbox };

// The window the stop is given in, and the stop; kRows: services panes' rows, one motion
// after another (Round).
enum class Window { kVelocity, kAutoSetup, kProgrammedRun, kRows };
enum class Stop { kEscape, kJogOff, kTabClose, kForwardLetGo, kForwardSpaceLetGo, kEmergencyStop, kSpaceOnEmergencyStop, kRows };

// The windows whose services panes have rows that start and stop a motion: the Brenn drive
// node's velocity control panel (its context menu's entry), the "Control Panel" folder's
// indexing control and teaching windows, the "Indexing" node's control window (its command),
// the Fenn drive's indexing control panel (its "Indexing" node's command: rows of the
// indexing node and of the drive node), the Galt drive's "Move" and "Gear" objects' windows.
enum class Pane {
    kBrennVelocity,
    kIndexingControl,
    kIndexingTeaching,
    kIndexNodeControl,
    kFennIndexing,
    kGaltMove,
    kGaltGear
};
// How the stop row is given: a click, or Return with the row made current by the keyboard.
enum class Given { kClick, kReturn };

// A motion started by a row, stopped by a row (of the same window or another) given while the
// line is silent.
struct Round {
    const char* name;
    Pane startPane;
    const char* startRow;
    Pane stopPane;
    const char* stopRow;
    Given given;
    const char* first;
    const char* start;
    Texts stops;
};

struct Case {
    const char* name;
    void (*values)(SimAsciiDrive&);
    Window window;
    Stop stop;
    const char* first;  // the frame the drive hears first once the line answers
    const char* start;  // what started the motion
    Texts stops;        // the frames that end it
    std::vector<Round> rounds = {};  // kRows: in one program, in order
};
void PrintTo(const Case& stop, std::ostream* out)
{
    *out << stop.name;
}

void VexaA(SimAsciiDrive&) {}
void VexaND(SimAsciiDrive& drive)
{
    SetVexaNetworkValues(drive, "515", "2.05");
}
void Quen(SimAsciiDrive& drive)
{
    SetLinearDriveValues(drive, "400", "1.18");
}
void Travex(SimAsciiDrive& drive)
{
    SetLinearDriveValues(drive, "306", "1.20");
}
// The line's Brenn drive is put there by the fixture (its scan too).
void Brenn(SimAsciiDrive&) {}
// The line is the Kest protocol's, with a Fenn indexing drive, enabled and its enable input
// on, or a DF1 line with a Galt drive (the fixture puts them there).
void Fenn(SimAsciiDrive&) {}
void Galt(SimAsciiDrive&) {}

const Texts kJogStops{"JOG0", "SVROF"};
const Texts kIndexStops{"XCE0&3", "SVROF"};
const Texts kHomingStops{"XCE0&1", "SVROF"};
const Texts kFennHomingStops{"11C1", "06B100"};
const Texts kGaltMoveStops{"7/1/130", "7/1/131"};
// A case of stop rows: its rounds, one after another in one program.
Case Rows(const char* name, void (*values)(SimAsciiDrive&), std::vector<Round> rounds)
{
    return {name, values, Window::kRows, Stop::kRows, nullptr, nullptr, {}, std::move(rounds)};
}

const Case kCases[] = {
    {"VexaAEscape", VexaA, Window::kVelocity, Stop::kEscape, "SVROF", "JOG+", kJogStops},
    {"VexaAJogOff", VexaA, Window::kVelocity, Stop::kJogOff, "SVROF", "JOG+", kJogStops},
    {"VexaATabClose", VexaA, Window::kVelocity, Stop::kTabClose, "JOG0", "JOG+", kJogStops},
    {"VexaAForwardLetGo", VexaA, Window::kVelocity, Stop::kForwardLetGo, "JOG0", "JOG+", kJogStops},
    {"VexaNDEscape", VexaND, Window::kVelocity, Stop::kEscape, "SVROF", "JOG+", kJogStops},
    {"VexaNDJogOff", VexaND, Window::kVelocity, Stop::kJogOff, "SVROF", "JOG+", kJogStops},
    {"VexaNDTabClose", VexaND, Window::kVelocity, Stop::kTabClose, "JOG0", "JOG+", kJogStops},
    {"VexaNDForwardLetGo", VexaND, Window::kVelocity, Stop::kForwardLetGo, "JOG0", "JOG+", kJogStops},
    {"VexaAForwardSpaceLetGo", VexaA, Window::kVelocity, Stop::kForwardSpaceLetGo, "JOG0", "JOG+", kJogStops},
    {"TravexEscape", Travex, Window::kVelocity, Stop::kEscape, "SVROF", "JOG+", kJogStops},
    {"TravexJogOff", Travex, Window::kVelocity, Stop::kJogOff, "SVROF", "JOG+", kJogStops},
    {"QuenEscape", Quen, Window::kVelocity, Stop::kEscape, "SVROF", "JOG+", kJogStops},
    {"QuenJogOff", Quen, Window::kVelocity, Stop::kJogOff, "SVROF", "JOG+", kJogStops},
    {"QuenTabClose", Quen, Window::kVelocity, Stop::kTabClose, "JOG0", "JOG+", kJogStops},
    {"QuenForwardLetGo", Quen, Window::kVelocity, Stop::kForwardLetGo, "JOG0", "JOG+", kJogStops},
    {"AutoSetupEmergencyStop", VexaA, Window::kAutoSetup, Stop::kEmergencyStop, "TAS01", "TAS00", {"TAS01"}},
    {"AutoSetupSpaceOnEmergencyStop", VexaA, Window::kAutoSetup, Stop::kSpaceOnEmergencyStop, "TAS01", "TAS00",
     {"TAS01"}},
    {"ProgrammedRunStop", VexaA, Window::kProgrammedRun, Stop::kEmergencyStop, "TAS03", "TAS02", {"TAS03"}},
    {"ProgrammedRunSpaceOnStop", VexaA, Window::kProgrammedRun, Stop::kSpaceOnEmergencyStop, "TAS03", "TAS02",
     {"TAS03"}},
    // The drive node's rows (VexaANodeMgr): a click on "Jog Disable", then Return on it.
    Rows("BrennJogDisableRow", Brenn,
         {{"Click", Pane::kBrennVelocity, "Continuous Jog Forward", Pane::kBrennVelocity, "Jog Disable",
           Given::kClick, "SVROF", "JOG+", kJogStops},
          {"Return", Pane::kBrennVelocity, "Continuous Jog Forward", Pane::kBrennVelocity, "Jog Disable",
           Given::kReturn, "SVROF", "JOG+", kJogStops}}),
    // The motion windows' rows (MotionNodeMgr): each kind of stop row, by click and by Return.
    Rows("VexaAIndexRows", VexaA,
         {{"StopIndex", Pane::kIndexingControl, "Start Index", Pane::kIndexingControl, "Stop Index", Given::kClick,
           "XCE0&3", "XCE0&2", kIndexStops},
          {"StopHoming", Pane::kIndexingControl, "Start Homing", Pane::kIndexingControl, "Stop Homing", Given::kClick,
           "XCE0&1", "XCE0&0", kHomingStops},
          {"DisableDrive", Pane::kIndexingControl, "Start Index", Pane::kIndexingControl, "Disable Drive",
           Given::kClick, "SVROF", "XCE0&2", kIndexStops},
          {"StopHomingByReturn", Pane::kIndexingControl, "Start Homing", Pane::kIndexingControl, "Stop Homing",
           Given::kReturn, "XCE0&1", "XCE0&0", kHomingStops},
          {"NodeStopHoming", Pane::kIndexNodeControl, "Start Homing", Pane::kIndexNodeControl, "Stop Homing",
           Given::kClick, "XCE0&1", "XCE0&0", kHomingStops},
          {"TeachingJogDisable", Pane::kIndexingControl, "Start Index", Pane::kIndexingTeaching, "Jog Disable",
           Given::kClick, "SVROF", "XCE0&2", kIndexStops},
          {"TeachingJogDisableByReturn", Pane::kIndexNodeControl, "Start Index", Pane::kIndexingTeaching,
           "Jog Disable", Given::kReturn, "SVROF", "XCE0&2", kIndexStops}}),
    // The Fenn indexing node's "Stop Homing" (TzIndexingNodeMgr), the drive node's "Disable
    // Drive" (TzDriveNodeMgr), in one window.
    Rows("FennIndexingRows", Fenn,
         {{"StopHoming", Pane::kFennIndexing, "Start Homing", Pane::kFennIndexing, "Stop Homing", Given::kClick,
           "11C1", "0CD1", kFennHomingStops},
          {"DisableDrive", Pane::kFennIndexing, "Start Homing", Pane::kFennIndexing, "Disable Drive", Given::kClick,
           "06B100", "0CD1", kFennHomingStops}}),
    // The Galt motion rows (GaltMotionNodeMgr) that end their motion. (One object's window a
    // program: with no window manager a second one opens as a small frame whose buttons lie
    // beyond the main window's edge.)
    Rows("GaltMoveRows", Galt,
         {{"Stop", Pane::kGaltMove, "Start", Pane::kGaltMove, "Stop", Given::kClick, "7/1/130", "7/1/129",
           kGaltMoveStops},
          {"Abort", Pane::kGaltMove, "Start", Pane::kGaltMove, "Abort", Given::kClick, "7/1/131", "7/1/129",
           kGaltMoveStops}}),
    Rows("GaltGearRow", Galt,
         {{"DisableGear", Pane::kGaltGear, "Enable Gear", Pane::kGaltGear, "Disable Gear", Given::kClick, "17/1/129",
           "17/1/128", {"17/1/129"}}}),
};

QPoint CentreOf(const QWidget& widget)
{
    return widget.mapToGlobal(widget.rect().center());
}

class TavrinStopsDuringTheWait : public TavrinProgram {
protected:
    // A reply late by the machine's load is no read error.
    TavrinStopsDuringTheWait() : TavrinProgram(1000) {}

    void StartOn(Manager manager, void (*values)(SimAsciiDrive&), const std::vector<std::string>& arguments)
    {
        if (values == Fenn) {
            PutFennOnTheLine();
        } else if (values == Galt) {
            PutGaltOnTheLine();
        } else {
            values(m_drive);
            m_drive.AnswerEveryRead("0");
            m_drive.SetValue("SET007", "1");
            AcknowledgeJogs(m_drive);
            for (const char* command : {"TAS00", "TAS01", "TAS02", "TAS03", "XCE0&0", "XCE0&1", "XCE0&2", "XCE0&3"})
                m_drive.AddAcknowledged(command);
            m_sim.SetResponder(RecordedLine(m_line, {{1, &m_drive}}));
        }
        if (manager == Manager::kOpenbox) {
            std::string error;
            ASSERT_TRUE(m_openbox.Start(error)) << error;
        }
        ASSERT_TRUE(m_pointer.IsOpen()) << "the display has no XTEST extension";
        m_object = values == Fenn   ? OtherLineDrive::StartFenn(m_app, arguments)
                   : values == Galt ? OtherLineDrive::StartGalt(m_app, arguments)
                                    : StartWithOneDrive(arguments);
        ASSERT_NE(m_object, nullptr);
        TzMainFrame* frame = m_app->GetMainFrame();
        // On the screen whole, every button where the pointer can reach it.
        frame->setGeometry(40, 40, 1100, 800);
        frame->show();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
        ASSERT_TRUE(RunEventsUntil([frame] { return frame->isActiveWindow(); }, 10000));
    }
    void TearDown() override
    {
        m_sim.SetResponder({});
        m_other.CloseTheLine(m_app.get());
        TavrinProgram::TearDown();
        m_other.Remove();
        m_openbox.Stop();
    }

    // The Fenn drive's or the Galt drive's line on the port; what the drive takes is heard at
    // node 1.
    void PutFennOnTheLine()
    {
        SetUserValue(TzMorvaneApp::kPortMapSection, "COM3",
                     m_other.PutFenn([this](const std::string& request) { m_line.Heard(1, request); },
                                     [this] { return m_line.Down(); }));
    }
    void PutGaltOnTheLine()
    {
        SetUserValue(TzMorvaneApp::kPortMapSection, "COM3",
                     m_other.PutGalt([this](const std::string& request) { m_line.Heard(1, request); },
                                     [this] { return m_line.Down(); }));
    }

    // Waits until the widget is on screen and the server has drawn it.
    static bool OnScreen(QWidget& widget)
    {
        const bool shown = RunEventsUntil(
            [&] { return widget.isVisible() && widget.window()->windowHandle() && widget.window()->windowHandle()->isExposed(); },
            10000);
        ServerHasTheProgramsRequests();
        RunEventsFor(200);
        return shown;
    }
    bool ClickAt(QPoint at) { return m_pointer.Click(at.x(), at.y()); }
    bool Click(const QWidget& widget) { return ClickAt(CentreOf(widget)); }

    TzOnLineStorage* Storage() const
    {
        TzDevice* device = m_object ? m_object->GetDevice() : nullptr;
        return device ? dynamic_cast<TzOnLineStorage*>(device->GetStorage()) : nullptr;
    }

    // The "Velocity Control" window of the drive's "Control Panel", opened as a double-click
    // opens it, its jog on (a click on Jog On) and the drive enabled, jogged forward once (a
    // click on Forward): its jog pane.
    TzJogControlServicesView* OpenVelocityWindow()
    {
        QTreeWidgetItem* item = Child(DescendantNamed(OnLineItemOf(*m_app, m_object), "Control Panel"), "Velocity Control");
        auto* node = dynamic_cast<motion::VelocityControlPanelNodeMgr*>(item ? TzWorkspaceView::NodeMgrOf(item) : nullptr);
        if (!node)
            return nullptr;
        m_app->GetWorkspaceView()->setCurrentItem(item);
        node->DoDefaultAction();
        TzJogControlServicesView* pane = node->GetJogView() ? node->GetJogView()->GetScopeServicesView() : nullptr;
        if (!pane || !OnScreen(*pane))
            return nullptr;
        m_frame = node->GetJogFrame();
        EXPECT_TRUE(Click(*pane->GetButton(TzJogControlServicesView::kJogOn)));
        EXPECT_TRUE(RunEventsUntil([&] { return m_line.Received(1, "JOG0"); }, 10000)) << ::testing::PrintToString(m_line.All(1));
        m_drive.SetEnabled(true);
        // The drive's poll shows it enabled.
        EXPECT_TRUE(RunEventsUntil([&] { return m_object->GetDevice()->IsEnabled(); }, 10000));
        EXPECT_TRUE(Click(*pane->GetButton(TzJogControlServicesView::kForward)));
        EXPECT_TRUE(RunEventsUntil([&] { return m_line.Received(1, "JOG+") && m_drive.Motion() == '0'; }, 10000))
            << ::testing::PrintToString(m_line.All(1));
        return pane;
    }
    // The auto-setup window of the drive's "Tuningless" node, or the programmed run's of its
    // "Tuning" node, opened by its row and started by its Start: its stop button.
    QPushButton* StartTuning(Window kind)
    {
        const bool autoSetup = kind == Window::kAutoSetup;
        QTreeWidgetItem* item =
            DescendantNamed(m_app->GetOnLineNodeMgr()->GetNode()->child(0), autoSetup ? "Tuningless" : "Tuning");
        QWidget* window = OpenWindowOfRow(*m_app->GetWorkspaceView(), item,
                                          autoSetup ? "Smart Tuning Autosetup" : "Tuning with Programmed Run");
        if (!window || !OnScreen(*window))
            return nullptr;
        auto* start = window->findChild<QPushButton*>(QStringLiteral("1254"));
        auto* stop = window->findChild<QPushButton*>(QStringLiteral("1255"));
        if (!start || !stop)
            return nullptr;
        m_drive.SetEnabled(true);
        EXPECT_TRUE(Click(*start));
        const char* started = autoSetup ? "TAS00" : "TAS02";
        EXPECT_TRUE(RunEventsUntil([&] { return m_line.Received(1, started); }, 10000)) << ::testing::PrintToString(m_line.All(1));
        return stop;
    }
    // The services pane of the window, opened as the person opens it (an open one is brought
    // up again), on the screen: the pane, or null.
    TzServicesGrid* PaneOf(Pane pane)
    {
        QTreeWidgetItem* driveItem = OnLineItemOf(*m_app, m_object);
        TzWorkspaceView& tree = *m_app->GetWorkspaceView();
        TzPropertiesView* view = nullptr;
        int at = 0;
        switch (pane) {
        case Pane::kBrennVelocity: {
            TzNodeMgr* node = driveItem ? TzWorkspaceView::NodeMgrOf(driveItem) : nullptr;
            // The drive's context menu, as the tree builds it from its registered entries.
            if (node && ChooseInContextMenu(tree, driveItem, [](const QAction& action) {
                    return action.text().remove(QLatin1Char('&')).startsWith(QStringLiteral("Velocity Control Panel"));
                }) && node->FindIcon(VexaANodeMgr::kVelocityPanelIcon, at))
                view = node->GetPropsView(at);
            break;
        }
        case Pane::kIndexNodeControl:
        case Pane::kFennIndexing: {
            // The node's command, as its context menu gives it.
            QTreeWidgetItem* item = Child(Child(driveItem, "Mode Configuration"), "Indexing");
            TzNodeMgr* node = item ? TzWorkspaceView::NodeMgrOf(item) : nullptr;
            if (!node)
                break;
            tree.setCurrentItem(item);
            if (pane == Pane::kIndexNodeControl) {
                if (tree.RouteCommand(motion::MotionNodeMgr::kIndexingControlPanel) &&
                    node->FindIcon(motion::IndexNodeMgr::kControlIcon, at))
                    view = node->GetPropsView(at);
            } else if (tree.RouteCommand(TzIndexingNodeMgr::kIndexingPanel)) {
                auto* drive = dynamic_cast<TzDriveNodeMgr*>(TzWorkspaceView::NodeMgrOf(driveItem));
                CSizableChildFrame* frame = drive ? drive->GetPanelFrame() : nullptr;
                view = frame ? dynamic_cast<TzPropertiesView*>(frame->widget()) : nullptr;
            }
            break;
        }
        case Pane::kGaltMove:
        case Pane::kGaltGear: {
            QTreeWidgetItem* item = Child(Child(driveItem, "Motion"), pane == Pane::kGaltMove ? "Move" : "Gear");
            TzNodeMgr* node = item ? TzWorkspaceView::NodeMgrOf(item) : nullptr;
            if (node && OpenProperties(tree, item))
                view = node->GetPropsView();
            break;
        }
        case Pane::kIndexingControl:
        case Pane::kIndexingTeaching: {
            QTreeWidgetItem* item = Child(DescendantNamed(driveItem, "Control Panel"),
                                          pane == Pane::kIndexingControl ? "Indexing Control" : "Indexing Teaching");
            TzNodeMgr* node = item ? TzWorkspaceView::NodeMgrOf(item) : nullptr;
            if (!node)
                break;
            tree.setCurrentItem(item);
            node->DoDefaultAction();
            view = node->GetPropsView();
            break;
        }
        }
        TzServicesGrid* grid = view ? view->GetServicesGrid() : nullptr;
        return grid && OnScreen(*grid) ? grid : nullptr;
    }
    // The round's motion started by a click on its row, the drive enabled.
    void StartByRow(const Round& round)
    {
        TzServicesGrid* grid = PaneOf(round.startPane);
        ASSERT_NE(grid, nullptr);
        if (!m_other.IsPut()) {
            m_drive.SetEnabled(true);
            m_drive.SetValue("STS", " P00100RDY0");  // the serial drives' status: enabled
            // The drive's poll shows it enabled.
            ASSERT_TRUE(RunEventsUntil([&] { return m_object->GetDevice()->IsEnabled(); }, 10000));
        }
        const std::string start = round.start;
        const auto heard = [&] {
            const Texts all = m_line.All(1);
            return std::count(all.begin(), all.end(), start);
        };
        const auto before = heard();
        const bool jog = start == "JOG+";
        ASSERT_TRUE(ClickRow(*grid, round.startRow));
        ASSERT_TRUE(RunEventsUntil([&] { return heard() > before && (!jog || m_drive.Motion() == '+'); }, 10000))
            << ::testing::PrintToString(m_line.All(1));
    }
    // The keyboard at the pane's row of the text, as a person without the mouse gets there:
    // into the pane by a click on its blank below the buttons (unless he is in it), then Down
    // or Up until the row is current.
    bool KeysTo(TzServicesGrid& grid, const std::string& text)
    {
        int number = 0;
        if (!RowOf(grid, text, number))
            return false;
        if (!grid.hasFocus()) {
            const QRect last = grid.CalcRectFromRowCol(grid.GetRowCount(), 1);
            const QPoint blank(last.center().x(), last.bottom() + 10);
            if (!grid.viewport()->rect().contains(blank) || !ClickAt(grid.viewport()->mapToGlobal(blank)) ||
                !RunEventsUntil([&] { return grid.hasFocus(); }, 10000))
                return false;
        }
        int row = 0;
        int col = 0;
        for (int i = 0; i < 20 && grid.GetCurrentCell(row, col) && row != number; ++i) {
            if (!m_pointer.Key(row < number ? kDown : kUp))
                return false;
            RunEventsUntil([&, from = row] {
                int now = 0;
                int at = 0;
                return grid.GetCurrentCell(now, at) && now != from;
            }, 5000);
        }
        return grid.hasFocus() && grid.GetCurrentCell(row, col) && row == number;
    }
    // One round: the motion started, the line silent, the stop row given inside the wait,
    // Retry with the line back: the stop first, once, the drive at rest.
    void StopByRow(const Round& round)
    {
        ASSERT_NO_FATAL_FAILURE(StartByRow(round));
        TzServicesGrid* grid = PaneOf(round.stopPane);
        ASSERT_NE(grid, nullptr);
        std::function<void()> give;
        if (round.given == Given::kReturn) {
            ASSERT_TRUE(KeysTo(*grid, round.stopRow)) << "the keyboard never reached " << round.stopRow;
            give = [this] { m_pointer.Key(kReturn); };
        } else {
            give = [this, grid, row = std::string(round.stopRow)] { ClickRow(*grid, row); };
        }
        GiveDuringTheWait(give);
        m_line.ExpectTheStopFirstOnceTheLineAnswers(1, round.first, round.start, round.stops);
        const Texts after = m_line.SinceLineCameBack(1);
        EXPECT_EQ(std::count(after.begin(), after.end(), round.first), 1) << ::testing::PrintToString(after);
    }
    // A click through the server on the pane's row of the text.
    bool ClickRow(TzServicesGrid& grid, const std::string& text)
    {
        int number = 0;
        if (!RowOf(grid, text, number)) {
            ADD_FAILURE() << "no row " << text;
            return false;
        }
        return ClickAt(grid.viewport()->mapToGlobal(RowPoint(grid, number)));
    }
    // Tab until the keyboard is at the widget, as a person finds a button without the mouse.
    bool TabTo(QWidget& widget)
    {
        for (int i = 0; i < 30 && QApplication::focusWidget() != &widget; ++i) {
            QWidget* before = QApplication::focusWidget();
            if (!m_pointer.Key(kTab))
                return false;
            RunEventsUntil([&] { return QApplication::focusWidget() != before; }, 5000);
        }
        return QApplication::focusWidget() == &widget;
    }

    // The line goes silent; inside the first wait of the program on it the person does
    // `give`, and the wait goes on until the program has taken the input (as its stop, or
    // kept for later). The lost line's question comes as a real box; the line answers again
    // while it is up and the person clicks Retry. False when no wait met the silent line.
    void GiveDuringTheWait(const std::function<void()>& give)
    {
        TzOnLineStorage* storage = Storage();
        ASSERT_NE(storage, nullptr);
        const std::shared_ptr<LostLineBox> box = LostLineBox::Install(
            platform::MsgAnswer::kRetry, [&] { m_line.LineUp(); }, [&](QAbstractButton& button) { Click(button); });
        bool given = false;
        QTimer hand;
        QObject::connect(&hand, &QTimer::timeout, [&] {
            if (given || !m_line.Down() || !tzcomm::InsideWaitHook())
                return;
            given = true;
            give();
            // Still inside the wait: the program takes what the server sends meanwhile.
            RunEventsUntil(
                [&] {
                    return (TzDriveStop::HasKept(*storage) || TzIdleController::IsInputWaiting()) &&
                           !(QGuiApplication::mouseButtons() & Qt::LeftButton);
                },
                10000);
            m_takenInsideTheWait = tzcomm::InsideWaitHook();
        });
        hand.start(5);
        m_line.LineDown();
        EXPECT_TRUE(RunEventsUntil([&] { return box->asked > 0; }, 60000)) << "no wait met the silent line";
        EXPECT_TRUE(RunEventsUntil([] { return QApplication::activeModalWidget() == nullptr; }, 30000));
        hand.stop();
        box->Remove();
        EXPECT_TRUE(given);
        EXPECT_TRUE(m_takenInsideTheWait);
        EXPECT_EQ(box->asked, 1);
    }

    DriveRecord m_line;
    // The Fenn or Galt case's line and drive.
    OtherLineDrive m_other;
    OpenboxOnTheScreen m_openbox;
    PointerClick m_pointer;
    TzObject* m_object = nullptr;
    QPointer<CSizableChildFrame> m_frame;
    bool m_takenInsideTheWait = false;
    DialogDriver m_dialogs{[](QDialog& dialog) {
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    }};
};

using StopCase = std::tuple<Case, Manager>;
class TavrinStopsDuringTheWaitByCase : public TavrinStopsDuringTheWait, public ::testing::WithParamInterface<StopCase> {};

TEST_P(TavrinStopsDuringTheWaitByCase, TheStopGivenWhileTheLineIsSilentGoesFirstOnceItAnswers)
{
    const auto& [stop, manager] = GetParam();
    if (stop.values == Brenn)
        PutBrennOnTheLine();
    // Engineering mode for the auto-setup and the continuous jog rows.
    StartOn(manager, stop.values,
            stop.window == Window::kVelocity ? std::vector<std::string>{"Tavrin"} : std::vector<std::string>{"Tavrin", "-eng"});
    if (HasFatalFailure())
        return;
    if (stop.window == Window::kRows) {
        for (const Round& round : stop.rounds) {
            SCOPED_TRACE(round.name);
            ASSERT_NO_FATAL_FAILURE(StopByRow(round));
        }
        return;
    }
    std::function<void()> give;
    TzJogControlServicesView* pane = nullptr;
    if (stop.window == Window::kVelocity) {
        pane = OpenVelocityWindow();
        ASSERT_NE(pane, nullptr);
        ASSERT_FALSE(m_frame.isNull());
        QTabBar* tabs = static_cast<TzWorkbook*>(m_frame->mdiArea())->TabBar();
        ASSERT_NE(tabs, nullptr);
        const auto index = static_cast<int>(m_frame->mdiArea()->subWindowList().indexOf(m_frame.data()));
        QWidget* close = tabs->tabButton(index, QTabBar::RightSide);
        if (!close)
            close = tabs->tabButton(index, QTabBar::LeftSide);
        ASSERT_NE(close, nullptr);
        QToolButton* jogOff = pane->GetButton(TzJogControlServicesView::kJogOff);
        ASSERT_TRUE(jogOff->isEnabled());
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        ASSERT_TRUE(pane->isAncestorOf(QApplication::focusWidget())) << "the click left the keyboard in the pane";
        give = stop.stop == Stop::kEscape       ? std::function<void()>([this] { m_pointer.Key(kEscape); })
               : stop.stop == Stop::kJogOff     ? std::function<void()>([this, jogOff] { Click(*jogOff); })
               : stop.stop == Stop::kTabClose   ? std::function<void()>([this, close] { Click(*close); })
               : stop.stop == Stop::kForwardSpaceLetGo ? std::function<void()>([this] { m_pointer.KeyUp(kSpace); })
                                                : std::function<void()>([this] { m_pointer.Release(); });
        if (stop.stop == Stop::kForwardLetGo) {
            // Forward held: the drive jogs until the person lets go. (Away from the click
            // before, which a press there would make a double click of.)
            QToolButton* button = pane->GetButton(TzJogControlServicesView::kForward);
            const QPoint forward = button->mapToGlobal(QPoint(button->width() * 7 / 8, button->height() / 2));
            ASSERT_TRUE(m_pointer.Press(forward.x(), forward.y()));
            ASSERT_TRUE(RunEventsUntil([&] { return m_drive.Motion() == '+'; }, 10000)) << ::testing::PrintToString(m_line.All(1));
        }
        if (stop.stop == Stop::kForwardSpaceLetGo) {
            // Forward found by Tab and held by Space: the drive jogs until the key comes up.
            QToolButton* button = pane->GetButton(TzJogControlServicesView::kForward);
            ASSERT_TRUE(TabTo(*button));
            ASSERT_TRUE(m_pointer.KeyDown(kSpace));
            ASSERT_TRUE(RunEventsUntil([&] { return m_drive.Motion() == '+'; }, 10000)) << ::testing::PrintToString(m_line.All(1));
        }
    } else {
        QPushButton* emergency = StartTuning(stop.window);
        ASSERT_NE(emergency, nullptr);
        if (stop.stop == Stop::kSpaceOnEmergencyStop) {
            ASSERT_TRUE(TabTo(*emergency));
            give = [this] { m_pointer.Key(kSpace); };
        } else {
            give = [this, emergency] { Click(*emergency); };
        }
    }
    GiveDuringTheWait(give);
    m_line.ExpectTheStopFirstOnceTheLineAnswers(1, stop.first, stop.start, stop.stops);
    const Texts after = m_line.SinceLineCameBack(1);
    EXPECT_EQ(std::count(after.begin(), after.end(), stop.first), 1) << ::testing::PrintToString(after);
    if (stop.stop == Stop::kTabClose) {
        EXPECT_TRUE(RunEventsUntil([&] { return m_frame.isNull() || !m_frame->isVisible(); })) << "the tab stayed";
    }
    if (pane && (stop.stop == Stop::kJogOff || stop.stop == Stop::kEscape)) {
        // The pane shows the drive as the stop left it, disabled, once the line answers; and
        // Jog On then gives its command.
        QToolButton* jogOn = pane->GetButton(TzJogControlServicesView::kJogOn);
        QToolButton* jogOff = pane->GetButton(TzJogControlServicesView::kJogOff);
        EXPECT_TRUE(RunEventsUntil([&] { return jogOn->isEnabled() && !jogOff->isEnabled(); }, 10000))
            << "the pane shows the jog still on " << ::testing::PrintToString(m_line.SinceLineCameBack(1)) << " enabled "
            << (m_drive.Enabled() ? (*m_drive.Enabled() ? "yes" : "no") : "unset");
        const std::size_t heard = m_line.All(1).size();
        ASSERT_TRUE(Click(*jogOn));
        EXPECT_TRUE(RunEventsUntil(
            [&] {
                const Texts all = m_line.All(1);
                return std::find(all.begin() + static_cast<std::ptrdiff_t>(heard), all.end(), "JOG0") != all.end();
            },
            10000))
            << "Jog On sent nothing";
    }
}

std::string NameOf(const ::testing::TestParamInfo<StopCase>& info)
{
    const auto& [stop, manager] = info.param;
    return std::string(stop.name) + (manager == Manager::kNone ? "_NoWindowManager" : "_Openbox");
}

// One suite per window manager, so that the two halves run side by side as tests of their own.
INSTANTIATE_TEST_SUITE_P(Stops, TavrinStopsDuringTheWaitByCase,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values(Manager::kNone)),
                         NameOf);
INSTANTIATE_TEST_SUITE_P(StopsUnderOpenbox, TavrinStopsDuringTheWaitByCase,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values(Manager::kOpenbox)),
                         NameOf);

class TavrinMenuDuringTheWait : public TavrinStopsDuringTheWait, public ::testing::WithParamInterface<Manager> {};

// "Close All" clicked in its menu while the program waits on the silent line: nothing closes
// inside the wait; once Retry is answered and the exchange is over, the command runs, once,
// and the jog window closes.
TEST_P(TavrinMenuDuringTheWait, AMenuCommandClickedDuringTheWaitRunsOnceAfterIt)
{
    StartOn(GetParam(), VexaA, {"Tavrin"});
    if (HasFatalFailure())
        return;
    ASSERT_NE(OpenVelocityWindow(), nullptr);
    TzMainFrame* frame = m_app->GetMainFrame();
    QAction* closeAll = frame->CommandAction(kCloseAll);
    ASSERT_NE(closeAll, nullptr);
    QMenu* menu = nullptr;
    for (QObject* object : closeAll->associatedObjects())
        if (auto* holder = qobject_cast<QMenu*>(object); holder && frame->menuBar()->actions().contains(holder->menuAction()))
            menu = holder;
    ASSERT_NE(menu, nullptr);
    // Where the entry shows: the menu opened once by a click on its title, then closed.
    const QPoint title = frame->menuBar()->mapToGlobal(frame->menuBar()->actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(ClickAt(title));
    ASSERT_TRUE(RunEventsUntil([&] { return menu->isVisible() && menu->windowHandle() && menu->windowHandle()->isExposed(); }));
    RunEventsFor(200);
    const QPoint entry = menu->mapToGlobal(menu->actionGeometry(closeAll).center());
    ASSERT_TRUE(m_pointer.Key(kEscape));
    ASSERT_TRUE(RunEventsUntil([&] { return !menu->isVisible(); }));
    m_pointer.Key(kEscape);
    RunEventsFor(200);
    ASSERT_FALSE(m_frame.isNull());

    std::vector<bool> chosenInsideTheWait;
    QObject::connect(closeAll, &QAction::triggered, [&] { chosenInsideTheWait.push_back(tzcomm::InsideWaitHook()); });
    GiveDuringTheWait([&] {
        ClickAt(title);
        ClickAt(entry);
    });
    EXPECT_TRUE(RunEventsUntil([&] { return m_frame.isNull(); })) << "the window stayed";
    EXPECT_EQ(chosenInsideTheWait, std::vector<bool>{false});
    EXPECT_TRUE(m_line.EndsAtRest(1, "JOG+", kJogStops)) << ::testing::PrintToString(m_line.All(1));
}

INSTANTIATE_TEST_SUITE_P(Managers, TavrinMenuDuringTheWait, ::testing::Values(Manager::kNone, Manager::kOpenbox),
                         [](const ::testing::TestParamInfo<Manager>& info) {
                             return std::string(info.param == Manager::kNone ? "NoWindowManager" : "Openbox");
                         });

}  // namespace
}  // namespace tavrin_stops_during_the_wait_end_to_end_test
