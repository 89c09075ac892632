// Tavrin on an X11 display with one simulated drive of each family on its line, started in
// engineering mode: every node of the drive's tree opened as a double-click opens it, then
// each separate window the nodes and the main window open (the programmed-run and
// auto-setup windows, motor selection, the main window's dialogs) asked to close three
// ways: through the window system (the WM_DELETE_WINDOW message a window manager sends at a
// click on the close box), by its own Close button and by Escape. Each window goes, the
// stop frames its close sends reach the drive once, and the program goes on with the drive.

#include "app/online/TzOnLine.h"
#include "app/online/TzScanInfo.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzTuningWindow.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzMotorChoiceRow.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzServicesGrid.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/windows/OpenboxOnTheScreen.h"
#include "tests/app/windows/WindowManager.h"
#include "tests/drives/models/BrennFixture.h"
#include "tests/drives/models/SoltFixture.h"
#include "tests/support/EventWait.h"
#include "tests/support/IdleRounds.h"
#include "tests/support/SimDriveLink.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace tavrin_windows_close_end_to_end_test {
namespace {

using namespace tztest;

enum class Way { CloseBox, CloseButton, Escape };

const char* NameOf(Way way)
{
    switch (way) {
    case Way::CloseBox: return "close box";
    case Way::CloseButton: return "Close button";
    case Way::Escape: return "Escape";
    }
    return "";
}

// The windows whose Escape stops what the drive runs and leaves them open.
const std::set<std::string> kEscapeKeepsOpen = {"Tuning with Programmed Run", "Smart Tuning Autosetup"};
// What a window's close sends the drive, by the window's title.
const std::map<std::string, std::vector<std::string>> kStopFrames = {
    {"Tuning with Programmed Run", {"TAS01", "SVROF"}},
};
// The command rows of the nodes that open a separate window.
const std::set<std::string> kOpeningRows = {"Tuning with Programmed Run", "Smart Tuning Autosetup"};

// The window's own button that closes it ("Close", else "Cancel"), or null.
QAbstractButton* CloseButtonOf(QWidget& window)
{
    for (const char* text : {"Close", "Cancel"})
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
            if (button->isVisible() && button->isEnabled() && button->text().remove(QLatin1Char('&')) == text)
                return button;
    return nullptr;
}

// A person's way of closing the window, as the window system hands it over: false when the
// window has no such way (no Close button).
bool CloseBy(Way way, QWidget& window, WindowManager& manager)
{
    QWindow* handle = window.windowHandle();
    if (!handle)
        return false;
    switch (way) {
    case Way::CloseBox:
        return manager.AskToClose(window);
    case Way::CloseButton:
        if (QAbstractButton* button = CloseButtonOf(window)) {
            QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, button->mapTo(&window, button->rect().center()));
            return true;
        }
        return false;
    case Way::Escape:
        QTest::keyClick(handle, Qt::Key_Escape);
        return true;
    }
    return false;
}

// What became of one window asked to close.
struct Closing {
    std::string title;
    bool applies = false;  // the window has the way
    bool gone = false;     // it went by it
};

// Each modal window that shows while armed is asked to close the armed way once it is on
// screen; one that is still up half a minute later (a safeguard: it goes at once when the
// close works) is taken down and reported as not gone, as is one without the way, so that
// the program's modal loop ends.
class ModalCloser {
public:
    explicit ModalCloser(WindowManager& manager) : m_manager(manager)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Tick(); });
    }
    void Arm(Way way)
    {
        m_way = way;
        m_closings.clear();
        m_current = nullptr;
        m_timer.start(30);
    }
    std::vector<Closing> Disarm()
    {
        m_timer.stop();
        return m_closings;
    }

private:
    void Tick()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || !modal->windowHandle() || !modal->windowHandle()->isExposed())
            return;
        if (modal != m_current) {
            m_current = modal;
            m_since.start();
            Closing closing{modal->windowTitle().toStdString()};
            closing.applies = CloseBy(m_way, *modal, m_manager);
            closing.gone = closing.applies;
            if (!closing.applies)
                m_manager.AskToClose(*modal);
            m_closings.push_back(closing);
            return;
        }
        if (m_since.elapsed() < 30000)
            return;
        if (!m_closings.empty() && m_closings.back().applies)
            m_closings.back().gone = false;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->hide();
    }

    WindowManager& m_manager;
    QTimer m_timer;
    Way m_way = Way::CloseBox;
    QPointer<QWidget> m_current;
    QElapsedTimer m_since;
    std::vector<Closing> m_closings;
};

struct Family {
    const char* name;
    std::function<void(SimAsciiDrive&)> values;
    // Found by the serial drives' scan ("ScanPramo", "ScanBrenn"), or none.
    const char* serialScan = nullptr;
    bool solt = false;
    std::vector<std::string> edition = {};
    // The programmed-run and auto-setup windows are among the windows.
    bool tuningWindows = false;
};

void PrintTo(const Family& family, std::ostream* out)
{
    *out << family.name;
}

const Family kFamilies[] = {
    {"VexaA", [](SimAsciiDrive&) {}, nullptr, false, {}, true},
    {"VexaAD", [](SimAsciiDrive& drive) { drive.SetValue("SET702", "510"); }, nullptr, false, {}, true},
    {"VexaAB",
     [](SimAsciiDrive& drive) {
         drive.SetValue("SET702", "1301");
         drive.AnswerEveryRead("0000");
     },
     nullptr, false, {}, true},
    {"VexaT", [](SimAsciiDrive& drive) { drive.SetValue("SET702", "312"); }},
    {"VexaN",
     [](SimAsciiDrive& drive) {
         SetVexaNetworkValues(drive, "305", "2.05");
         drive.AnswerEveryRead("0");
     }},
    {"VexaNB", [](SimAsciiDrive& drive) { SetVexaNetworkValues(drive, "1305", "2.10"); }, nullptr, false, {}, true},
    {"VexaND", [](SimAsciiDrive& drive) { SetVexaNetworkValues(drive, "515", "0.90"); }, nullptr, false, {"-HBR"},
     true},
    {"VexaNV", [](SimAsciiDrive& drive) { SetVexaNVValues(drive); }, nullptr, false, {}, true},
    {"Ostrel", [](SimAsciiDrive& drive) { SetLinearDriveValues(drive, "600", "1.18"); }, nullptr, false, {}, true},
    {"Quen",
     [](SimAsciiDrive& drive) {
         SetLinearDriveValues(drive, "400", "1.18");
         drive.AnswerEveryRead("0");
     },
     nullptr, false, {}, true},
    {"Travex",
     [](SimAsciiDrive& drive) {
         SetLinearDriveValues(drive, "306", "1.20");
         drive.AnswerEveryRead("0");
     }},
    {"Brenn",
     [](SimAsciiDrive& drive) {
         drive.SetValue("SET702", "200");
         SetSerialDriveValues(drive, "1.30.0", "200");
         drive.SetValue("SET007", "1");
     },
     "Brenn"},
    {"Pramo",
     [](SimAsciiDrive& drive) {
         drive.SetValue("SET702", "0");
         SetSerialDriveValues(drive, "1.30.0", "200");
     },
     "Pramo"},
    {"Solt", [](SimAsciiDrive& drive) { SetSoltValues(drive); }, nullptr, true},
};

// A separate window of the program, and how the test opens it.
struct Opener {
    std::string name;
    std::function<void()> open;
};

class TavrinWindowsClose : public TavrinProgram, public ::testing::WithParamInterface<Family> {
protected:
    // A reply late by the machine's load is no read error.
    TavrinWindowsClose() : TavrinProgram(1000) {}

    TzMainFrame* Frame() const { return m_app->GetMainFrame(); }

    // The program started as a user starts it, with the family's drive on line and the
    // main window on screen; the drive, or null.
    TzObject* StartWithTheDrive()
    {
        const Family& family = GetParam();
        family.values(m_drive);
        // The run and servo commands are acknowledged, as a drive acknowledges them.
        for (const char* command : {"TAS00", "TAS01", "TAS02", "TAS03", "TAS04", "SVROF", "SVRON"})
            m_drive.AddAcknowledged(command);
        if (family.serialScan) {
            SetUserValue("Serial Port", "Baud Rate", "38400");
            SetUserValue(TzScanInfo::kSection, std::string("Scan") + family.serialScan, "1");
            SetUserValue(TzScanInfo::kSection, std::string(family.serialScan) + "NodeTo", "1");
        }
        if (family.solt) {
            TzScanInfo scan;
            for (std::size_t i = 0; i < TzScanInfo::kFamilyCount; ++i)
                scan.At(i).scan = 0;
            scan.Write();
        }
        std::vector<std::string> arguments{"Tavrin", "-eng"};
        arguments.insert(arguments.end(), family.edition.begin(), family.edition.end());
        TzObject* drive = nullptr;
        if (family.solt) {
            m_app = std::make_unique<TzMorvaneApp>();
            EXPECT_TRUE(m_app->InitInstance(arguments));
            EXPECT_TRUE(RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
            drive = AttachSoltDrive(m_app->GetOnLine());
        } else {
            drive = StartWithOneDrive(arguments);
        }
        Frame()->resize(1280, 800);
        Frame()->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Frame()));
        return drive;
    }

    // Every node of the drive's tree opened as a double-click opens it, depth first; the
    // command rows of their windows that open a separate window.
    std::vector<Opener> OpenEveryNode()
    {
        std::vector<Opener> openers;
        TzTreeItem* online = m_app->GetOnLineNodeMgr()->GetNode();
        std::vector<QTreeWidgetItem*> items;
        const std::function<void(QTreeWidgetItem*)> collect = [&](QTreeWidgetItem* at) {
            items.push_back(at);
            for (int i = 0; i < at->childCount(); ++i)
                collect(at->child(i));
        };
        for (int i = 0; i < online->childCount(); ++i)
            collect(online->child(i));
        TzWorkspaceView& tree = *m_app->GetWorkspaceView();
        for (QTreeWidgetItem* item : items) {
            TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(item);
            if (!node)
                continue;
            const std::string path = item->text(0).toStdString();
            tree.setCurrentItem(item);
            node->DoDefaultAction();
            RunEventsUntil([] { return false; }, 50);
            TzPropertiesView* view = node->GetPropsView();
            if (!view || !view->GetServicesGrid())
                continue;
            for (TzGridRow* row : view->GetServicesGrid()->GetRows())
                if (auto* command = dynamic_cast<TzCommandRow*>(row);
                    command && command->IsEnabled() && kOpeningRows.count(command->GetText())) {
                    const unsigned id = command->GetCommand();
                    openers.push_back({path + " > " + command->GetText(), [node, id] {
                                           TzPropertiesView* shown = node->GetPropsView();
                                           for (TzGridRow* r : shown ? shown->GetServicesGrid()->GetRows()
                                                                     : std::vector<TzGridRow*>{})
                                               if (auto* c = dynamic_cast<TzCommandRow*>(r); c && c->GetCommand() == id) {
                                                   c->OnClickedButton(1);
                                                   return;
                                               }
                                       }});
                }
            if (!m_motorRow)
                if (TzPropertiesGrid* grid = view->GetParamGrid())
                    for (TzGridRow* row : grid->GetRows())
                        if (auto* motor = dynamic_cast<TzMotorChoiceRow*>(row); motor && !m_motorRow) {
                            m_motorRow = motor;
                            m_motorGrid = grid;
                            openers.push_back({path + " > Motor Model", [this] {
                                                   if (m_motorGrid)
                                                       m_motorRow->OnClickedButton(TzAttributeRow::kValueCol);
                                               }});
                        }
        }
        return openers;
    }

    // The main window's menu commands that open a dialog.
    std::vector<Opener> MainWindowDialogs()
    {
        std::vector<Opener> openers;
        for (const unsigned id : {TzMorvaneApp::kCmdAbout, TzMorvaneApp::kCmdTipOfDay, TzMorvaneApp::kCmdUserOptions,
                                  33114u, 32794u, TzMainFrame::kCmdToolbars, TzMainFrame::kCmdCustomize})
            if (QAction* action = Frame()->CommandAction(id))
                openers.push_back({action->text().remove(QLatin1Char('&')).toStdString(), [this, id] {
                                       Frame()->UpdateCommandStates();
                                       if (QAction* shown = Frame()->CommandAction(id); shown && shown->isEnabled())
                                           shown->trigger();
                                   }});
        return openers;
    }

    // The separate windows on screen.
    std::set<QWidget*> WindowsUp() const
    {
        std::set<QWidget*> up;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top != Frame() && !top->inherits("QMenu") &&
                !(top->windowFlags() & (Qt::Popup | Qt::ToolTip) & ~Qt::Window))
                up.insert(top);
        return up;
    }

    // The number of times each of the frames went to the drive since the log was cleared.
    std::map<std::string, int> Counts(const std::vector<std::string>& frames) const
    {
        std::map<std::string, int> counts;
        const std::vector<std::string> sent = CommandsOf(m_sim);
        for (const std::string& frame : frames)
            counts[frame] = static_cast<int>(std::count(sent.begin(), sent.end(), frame));
        return counts;
    }
    static std::map<std::string, int> Once(const std::vector<std::string>& frames)
    {
        std::map<std::string, int> once;
        for (const std::string& frame : frames)
            once[frame] = 1;
        return once;
    }
    std::vector<std::string> StopFramesOf(const std::string& title) const
    {
        const auto found = kStopFrames.find(title);
        return found == kStopFrames.end() ? std::vector<std::string>{} : found->second;
    }

    // Opens the window and asks it to close that way: it goes (unless Escape keeps it open
    // by design), its stop frames reach the drive once and the program runs on with its
    // drive. The titles of the windows that had the way.
    std::vector<std::string> ExpectClosedBy(const Opener& opener, Way way)
    {
        SCOPED_TRACE(opener.name + ", " + NameOf(way));
        std::vector<std::string> closed;
        const std::set<QWidget*> before = WindowsUp();
        // From the opening on: a window opened again sends nothing for the one it replaces.
        m_sim.ClearLog();
        m_closer.Arm(way);
        opener.open();
        RunEventsUntil([] { return false; }, 100);
        const std::vector<Closing> modal = m_closer.Disarm();
        for (const Closing& closing : modal) {
            if (!closing.applies)
                continue;
            closed.push_back(closing.title);
            EXPECT_TRUE(closing.gone) << closing.title << " stayed open";
            const std::vector<std::string> frames = StopFramesOf(closing.title);
            EXPECT_EQ(Counts(frames), Once(frames)) << closing.title;
        }
        std::vector<QWidget*> opened;
        for (QWidget* up : WindowsUp())
            if (!before.count(up))
                opened.push_back(up);
        EXPECT_FALSE(modal.empty() && opened.empty()) << "no window opened";
        for (QWidget* window : opened) {
            const std::string title = window->windowTitle().toStdString();
            QPointer<QWidget> alive(window);
            const auto gone = [&] { return !alive || !alive->isVisible(); };
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window)) << title;
            if (!CloseBy(way, *window, m_manager)) {
                m_manager.AskToClose(*window);
                RunEventsUntil(gone, 30000);
                continue;
            }
            closed.push_back(title);
            const bool staysOpen = way == Way::Escape && kEscapeKeepsOpen.count(title);
            EXPECT_EQ(RunEventsUntil(gone, staysOpen ? 500 : 30000), !staysOpen) << title;
            if (!staysOpen) {
                // A close given while the window's own read waits on the drive goes at once;
                // its stops follow as soon as that exchange is over.
                const std::vector<std::string> frames = StopFramesOf(title);
                RunEventsUntil([&] { return Counts(frames) == Once(frames); }, 30000);
                EXPECT_EQ(Counts(frames), Once(frames)) << title;
            } else if (alive) {
                // Gone by its close box, which the first way asked for.
                m_manager.AskToClose(*alive);
                EXPECT_TRUE(RunEventsUntil(gone, 30000)) << title;
            }
        }
        // The program runs on with its drive.
        EXPECT_TRUE(Frame()->isVisible());
        EXPECT_EQ(m_app->GetOnLine().GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
        return closed;
    }

    WindowManager m_manager;
    ModalCloser m_closer{m_manager};
    QPointer<TzPropertiesGrid> m_motorGrid;
    TzMotorChoiceRow* m_motorRow = nullptr;
};

TEST_P(TavrinWindowsClose, EverySeparateWindowClosesByItsCloseBoxItsCloseButtonAndEscape)
{
    ASSERT_TRUE(m_manager.IsOpen());
    // A dialog the start or a page's opening asks (the set-up wizard's question) is closed
    // by its close box, as a person who only looks around closes it.
    m_closer.Arm(Way::CloseBox);
    TzObject* drive = StartWithTheDrive();
    std::vector<Opener> openers = drive ? OpenEveryNode() : std::vector<Opener>{};
    m_closer.Disarm();
    ASSERT_NE(drive, nullptr);
    ASSERT_EQ(m_app->GetOnLine().GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    if (std::string(GetParam().name) == "VexaA")
        for (Opener& opener : MainWindowDialogs())
            openers.push_back(std::move(opener));
    std::set<std::string> titles;
    for (const Opener& opener : openers)
        for (const Way way : {Way::CloseBox, Way::CloseButton, Way::Escape})
            for (const std::string& title : ExpectClosedBy(opener, way))
                titles.insert(title);
    RecordProperty("windows", ::testing::PrintToString(titles));
    std::vector<std::string> expected = {"Select Motor"};
    if (GetParam().tuningWindows)
        expected.insert(expected.end(), {"Smart Tuning Autosetup", "Tuning with Programmed Run"});
    if (std::string(GetParam().name) == "VexaA")
        expected.insert(expected.end(), {"About Tavrin", "Customize", "PC Communications Setup", "Rescan Options",
                                         "Tip of the Day", "Toolbars", "User Options"});
    for (const std::string& title : expected)
        EXPECT_TRUE(titles.count(title)) << title << " " << ::testing::PrintToString(titles);

    // The motor selection's close box again and again while its page polls the drive
    // behind it: a request that comes while a poll waits on the drive closes the window
    // once the exchange is over.
    const auto motor = std::find_if(openers.begin(), openers.end(), [](const Opener& opener) {
        return opener.name.find("Motor Model") != std::string::npos;
    });
    ASSERT_NE(motor, openers.end());
    for (int round = 0; round < 8; ++round)
        ExpectClosedBy(*motor, Way::CloseBox);
}

INSTANTIATE_TEST_SUITE_P(Families, TavrinWindowsClose, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

// A refresh tick's read waiting on the drive when the window system's close comes: the
// auto-setup and programmed-run windows of a VexaA drive, each on screen without and with
// openbox managing it. The drive holds its answer to the first read of a tick of the
// window's until the X server shows the window gone (the close is taken during the read's
// wait), then answers; after that tick the window's refresh reads the drive no more, once
// every timer the program runs, or starts from one, has fired. The page behind the window
// polls the same drive: the window's reads are the frames heard during its ticks.
struct RefreshedWindow {
    const char* title;
    const char* node;
};

void PrintTo(const RefreshedWindow& window, std::ostream* out)
{
    *out << window.title;
}

const RefreshedWindow kRefreshedWindows[] = {
    {"Smart Tuning Autosetup", "Tuningless"},
    {"Tuning with Programmed Run", "Tuning"},
};

enum class Manager { kNone, kOpenbox };

using RefreshCase = std::tuple<RefreshedWindow, Manager>;

// The ticks of a refresh timer, each delivered by the watch itself so that it knows where
// each ends: the frames the drive heard during each (`heard` counts them).
class TickWatch : public QObject {
public:
    TickWatch(QObject* timer, std::function<std::size_t()> heard, std::function<void(int tick)> atStart)
        : m_timer(timer), m_heard(std::move(heard)), m_atStart(std::move(atStart))
    {
        timer->installEventFilter(this);
    }
    ~TickWatch() override
    {
        if (m_timer)
            m_timer->removeEventFilter(this);
    }
    // The frames of each tick so far, as [first, end) in the drive's record.
    const std::vector<std::pair<std::size_t, std::size_t>>& Ticks() const { return m_ticks; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_timer || event->type() != QEvent::Timer)
            return false;
        const std::size_t first = m_heard();
        m_atStart(static_cast<int>(m_ticks.size()));
        const QPointer<QObject> timer(watched);
        m_ticks.emplace_back(first, first);
        watched->event(event);  // the tick, to its end
        m_ticks.back().second = m_heard();
        return true;
    }

private:
    QPointer<QObject> m_timer;
    std::function<std::size_t()> m_heard;
    std::function<void(int)> m_atStart;
    std::vector<std::pair<std::size_t, std::size_t>> m_ticks;
};

class TavrinRefreshClose : public TavrinProgram, public ::testing::WithParamInterface<RefreshCase> {
protected:
    // A reply late by the machine's load is no read error.
    TavrinRefreshClose() : TavrinProgram(1000) {}

    void SetUp() override
    {
        TavrinProgram::SetUp();
        m_drive.SetValue("SET007", "1");
        m_drive.AnswerEveryRead("0");
        for (const char* command : {"TAS00", "TAS01", "TAS02", "TAS03", "TAS04", "SVROF", "SVRON"})
            m_drive.AddAcknowledged(command);
        m_sim.SetResponder([this](const std::string& frame) {
            if (m_holdRead.exchange(false)) {
                // The window's close box while the read waits for this answer; the answer
                // once the X server shows the window gone (half a minute at most).
                m_driveSide.AskToClose(m_window);
                for (int i = 0; i < 30000 && m_driveSide.IsMapped(m_window); ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                m_goneDuringRead = !m_driveSide.IsMapped(m_window);
            }
            const std::lock_guard lock(m_mutex);
            m_heard.push_back(FrameCommand(frame));
            return m_drive.Respond(frame);
        });
        if (std::get<1>(GetParam()) == Manager::kOpenbox) {
            std::string error;
            ASSERT_TRUE(m_openbox.Start(error)) << error;
        }
    }
    void TearDown() override
    {
        m_sim.SetResponder({});
        TavrinProgram::TearDown();
        m_openbox.Stop();
    }
    std::vector<std::string> Heard() const
    {
        const std::lock_guard lock(m_mutex);
        return m_heard;
    }
    // The refresh timer the window's opening started (of the windows' refresh interval).
    static QObject* RefreshTimerSince(const std::vector<std::pair<QObject*, int>>& before)
    {
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        for (const auto& [object, id] : RunningTimers())
            if (std::find(before.begin(), before.end(), std::pair(object, id)) == before.end())
                for (const QAbstractEventDispatcher::TimerInfo& timer : dispatcher->registeredTimers(object))
                    if (timer.timerId == id && timer.interval == TzTuningWindow::kTimerMs)
                        return object;
        return nullptr;
    }

    WindowManager m_driveSide;  // the close box, as the drive's thread gives it
    OpenboxOnTheScreen m_openbox;
    std::atomic<bool> m_holdRead{false};
    std::atomic<xcb_window_t> m_window{0};
    std::atomic<bool> m_goneDuringRead{false};
    mutable std::mutex m_mutex;
    std::vector<std::string> m_heard;  // the commands the drive heard, in order
    DialogDriver m_dialogs{[](QDialog& dialog) {
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    }};
};

TEST_P(TavrinRefreshClose, ACloseDuringARefreshTicksReadEndsTheWindowsReads)
{
    const RefreshedWindow& refreshed = std::get<0>(GetParam());
    ASSERT_TRUE(m_driveSide.IsOpen());
    ASSERT_NE(StartWithOneDrive({"Tavrin", "-eng"}), nullptr);
    m_app->GetMainFrame()->resize(1280, 800);
    m_app->GetMainFrame()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_app->GetMainFrame()));
    QTreeWidgetItem* item = DescendantNamed(m_app->GetOnLineNodeMgr()->GetNode()->child(0), refreshed.node);
    ASSERT_NE(item, nullptr) << refreshed.node;
    const auto before = RunningTimers();
    const QPointer<QWidget> window(OpenWindowOfRow(*m_app->GetWorkspaceView(), item, refreshed.title));
    ASSERT_FALSE(window.isNull());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QObject* refresh = RefreshTimerSince(before);
    ASSERT_NE(refresh, nullptr) << "the window's refresh runs";
    m_window = static_cast<xcb_window_t>(window->winId());

    // A tick reads as it should (one that finds the drive busy reads nothing, and waits for
    // the next); the first read of the tick after it is held, the close box given during its
    // wait.
    const TickWatch* watch = nullptr;
    int heldTick = -1;
    const TickWatch ticks(refresh, [this] { return Heard().size(); }, [&](int tick) {
        if (heldTick >= 0 || !watch)
            return;
        const auto& done = watch->Ticks();
        if (std::any_of(done.begin(), done.end(), [](const auto& t) { return t.second > t.first; })) {
            heldTick = tick;
            m_holdRead = true;
        }
    });
    watch = &ticks;
    ASSERT_TRUE(RunEventsUntil([&] { return heldTick >= 0 && ticks.Ticks().size() > std::size_t(heldTick); }))
        << "the window's ticks";
    EXPECT_FALSE(m_holdRead) << "the tick read nothing";
    EXPECT_TRUE(window.isNull() || !window->isVisible()) << "the window stayed";
    EXPECT_TRUE(m_goneDuringRead) << "the window went while its tick's read waited";
    IdleRounds rounds;
    ASSERT_TRUE(rounds.RunUntilEveryTimerFired()) << rounds.Unfired();

    const std::vector<std::string> heard = Heard();
    const auto& all = ticks.Ticks();
    std::vector<std::string> readAfter;  // what later ticks read
    for (std::size_t t = std::size_t(heldTick) + 1; t < all.size(); ++t)
        readAfter.insert(readAfter.end(), heard.begin() + static_cast<std::ptrdiff_t>(all[t].first),
                         heard.begin() + static_cast<std::ptrdiff_t>(all[t].second));
    EXPECT_EQ(all.size(), std::size_t(heldTick) + 1) << "ticks after the close";
    EXPECT_TRUE(readAfter.empty()) << "the closed window read the drive again: " << ::testing::PrintToString(readAfter);
    EXPECT_TRUE(RefreshTimerSince(before) == nullptr) << "the closed window's refresh runs";
}

std::string NameOfRefreshCase(const ::testing::TestParamInfo<RefreshCase>& info)
{
    const auto& [refreshed, manager] = info.param;
    std::string name = refreshed.title;
    std::erase(name, ' ');
    return name + (manager == Manager::kNone ? "_NoWindowManager" : "_Openbox");
}

INSTANTIATE_TEST_SUITE_P(Windows, TavrinRefreshClose,
                         ::testing::Combine(::testing::ValuesIn(kRefreshedWindows),
                                            ::testing::Values(Manager::kNone, Manager::kOpenbox)),
                         NameOfRefreshCase);

} // namespace
} // namespace tavrin_windows_close_end_to_end_test
