// Tavrin on an X11 display, without a window manager and again with openbox managing the
// screen: a person opens each kind of window the program opens and tries its controls
// through the X server (tests/app/windows/WindowWalk.h): a press, a move with the button
// held, the release, a right-click and Escape on every plot and on a few other controls.
// The windows: those the menu of each item of the tree opens ("Properties..." and every
// other entry whose text ends in "...", a right-click on the item, then a click on each
// entry), with a simulated drive of each line on the line: the ASCII lines' VexaA, VexaND,
// Travex and Brenn drives, a Galt drive on its DF1 line and a Fenn drive on its Kest line
// (a notice that comes before a window, as the Fenn indexing panel's, is answered as a box
// is); the window a double-click opens on an item whose menu opens no page of it (the jog
// window of a velocity control panel, its jog put on by a click on "Jog On", and opened
// once more over the Motor page while the drive refuses its jog velocity read on every
// try); the windows its pages' command rows open and the motor selection; the dialogs of
// the main menus; off line, the pages of a Galt drive, a Fenn drive, a drive of the analog
// line and a program project (its properties page too) inserted into a new workspace, a
// cam inserted into the Galt drive's cam folder with its editor (the plots of its points)
// and a source file of the project with its editor. The file dialogs of the entries that
// choose a file ("Save As...", "Import Cam File...", "Import CSV file...", "Export Cam
// File...") are walked and ended by Escape: no file chosen, the tree as it was. On the
// ASCII lines the dialogs of the firmware's downloads ("Upgrade Firmware...", "Batch
// Download...") are walked last, up to their Begin Load, which is never clicked; the scan
// that follows each finds the drive again. Each window
// opened is in front; after each step the pointer is free, the entries of every menu that
// showed kept the state their menu gave them, the drive heard no frame the step did not
// ask for and the window answers; a button that jogs while held sends frames by its
// accessible Press too, and on an ASCII line, held again while the line goes silent, let go
// and Escape pressed while a poll waits on the line, Retry clicked once the line answers:
// the jog pane then shows the drive as the stop left it. CI walks one window of each kind (of each node class, of
// each other entry) and three controls besides the plots; TAVRIN_WINDOW_WALK=whole
// (tools/run-window-walk.sh) walks every window and every control, every line with openbox
// too, and every line's drive off line.

#include "app/online/TzOnLine.h"
#include "app/programs/TzCamNodeMgrGalt.h"
#include "comm/WaitHook.h"
#include "drives/models/VexaANodeMgr.h"
#include "drives/motion/VelocityControlPanelNodeMgr.h"
#include "drives/models/TzLumeq.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMessageNoshow.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "framework/model/TzIdleController.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzLiveWindow.h"
#include "framework/views/TzMotorChoiceRow.h"
#include "framework/views/TzJogControlServicesView.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzServicesGrid.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/JogStopsSupport.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/reader/ReaderProgram.h"
#include "tests/app/shell/ProgramTestSupport.h"
#include "tests/app/windows/ClickedBoxes.h"
#include "tests/app/windows/OpenboxOnTheScreen.h"
#include "tests/app/windows/OtherLineDrive.h"
#include "tests/app/windows/PointerClick.h"
#include "tests/app/windows/WindowWalk.h"
#include "tests/drives/models/BrennFixture.h"
#include "tests/support/EventWait.h"
#include "tests/support/IdleRounds.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QTreeWidgetItem>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

namespace tavrin_window_walk_end_to_end_test {
namespace {

using namespace tztest;

// What a drive acts on: a frame of these heads writes, moves, enables or resets it.
const char* const kActing[] = {"CHP", "XHP", "PDW", "STR", "XTR", "SVR", "JOG", "RST", "XCE", "TAS", "PPE", "MOV"};
// The stops Escape may give (a motion window's Escape stops what it runs): the ASCII
// drives', the Fenn drive's (stop homing, disable) and the Galt drive's (the Move's stop and
// abort, the Gear's disable).
const std::set<std::string> kStops = {"SVROF", "JOG0",   "XCE0&1",  "XCE0&3",  "TAS01",
                                      "TAS03", "11C1",   "06B100",  "7/1/130", "7/1/131",
                                      "17/1/129"};

// The line a drive is on: an ASCII line's, the Fenn drive's Kest line or the Galt drive's
// DF1 line (tests/app/windows/OtherLineDrive.h).
enum class Family { kAscii, kFenn, kGalt };

// A drive of a line as it is put on the line.
struct Line {
    const char* name;
    std::function<void(SimAsciiDrive&)> values;  // over the VexaA values of the program fixture
    const char* scanKey;                         // the scan's settings that look for it, if needed
    std::vector<std::string> edition;            // the arguments of the edition that shows it
    Family family = Family::kAscii;
};

void PrintTo(const Line& line, std::ostream* out)
{
    *out << line.name;
}

const Line kLines[] = {
    {"VexaA", [](SimAsciiDrive&) {}, nullptr, {}},
    {"VexaND", [](SimAsciiDrive& d) { SetVexaNetworkValues(d, "515", "0.90"); }, nullptr, {"-HBR"}},
    {"Travex", [](SimAsciiDrive& d) { SetLinearDriveValues(d, "306", "1.20"); }, nullptr, {}},
    {"Brenn", [](SimAsciiDrive& d) { d.SetValue("SET702", "200"), SetSerialDriveValues(d, "1.30.0", "200"); }, "Brenn",
     {}},
    {"Galt", [](SimAsciiDrive&) {}, nullptr, {}, Family::kGalt},
    {"Fenn", [](SimAsciiDrive&) {}, nullptr, {}, Family::kFenn},
};

// An item by the places of it and its parents among their siblings (items of one caption,
// the drives inserted off line, are told apart).
using Path = std::vector<int>;

// The paths of the item's descendants under `path`, depth first, each before its children.
void AddPaths(QTreeWidgetItem* item, const Path& path, std::vector<Path>& paths)
{
    for (int i = 0; i < item->childCount(); ++i) {
        Path child = path;
        child.push_back(i);
        paths.push_back(child);
        AddPaths(item->child(i), child, paths);
    }
}

class TavrinWindowWalk : public ReaderProgram {
protected:
    void StartManager(Manager manager)
    {
        if (manager == Manager::kOpenbox) {
            std::string error;
            ASSERT_TRUE(m_openbox.Start(error)) << error;
        }
    }
    void TearDown() override
    {
        m_walk.reset();
        if (m_lostLine)
            m_lostLine->Remove();
        m_other.CloseTheLine(m_app.get());
        ReaderProgram::TearDown();
        m_other.Remove();
        m_openbox.Stop();
    }

    TzMainFrame& Frame() const { return *m_app->GetMainFrame(); }
    TzWorkspaceView& Tree() const { return *m_app->GetWorkspaceView(); }

    // The main window on screen with the keyboard, and the walk over the program.
    void ShowTheProgram()
    {
        Frame().resize(1280, 900);
        Frame().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
        GridPerson::Activate(&Frame());
        // The modal dialogs the walk opens are its own to walk; any other is answered, and so
        // is a notice that comes before the window an entry opens (the Fenn indexing panel's),
        // as a box is.
        m_boxes.AnswerWithEscape(true);
        m_boxes.TakeDialogs([this](QDialog& dialog) {
            return m_walk && !qobject_cast<TzMessageNoshow*>(&dialog) && m_walk->Takes(dialog);
        });
        WindowWalk::Program program;
        program.frame = &Frame();
        program.updateCommands = [this] { Frame().UpdateCommandStates(); };
        program.windows = [this] {
            std::vector<QWidget*> windows;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && top != &Frame() && !qobject_cast<QMenu*>(top) &&
                    !(top->windowType() == Qt::Popup || top->windowType() == Qt::ToolTip))
                    windows.push_back(top);
            for (QMdiSubWindow* document : Frame().MdiArea()->subWindowList())
                if (document->isVisible())
                    windows.push_back(document);
            return windows;
        };
        program.clearFrames = [this] {
            m_sim.ClearLog();
            const std::lock_guard lock(m_heardMutex);
            m_heard.clear();
        };
        program.unasked = [this](QWidget* control, QWidget* focused) { return Unasked(control, focused); };
        program.heard = [this] { return Heard(); };
        // On an ASCII line the jog window's stop is given on a silent line too; the lost-line
        // question is answered by a click on Retry once the line answers again.
        if (m_onLine && !m_other.IsPut()) {
            m_lostLine = LostLineBox::Install(
                platform::MsgAnswer::kRetry, [this] { m_silent = false; },
                [this](QAbstractButton& button) {
                    const QPoint at = button.mapToGlobal(button.rect().center());
                    m_pointer.Click(at.x(), at.y());
                });
            m_lostLine->EveryQuestion();
            program.silence = [this] {
                ++m_silences;
                m_silent = true;
            };
            program.stale = [this](QWidget& window) { return Stale(window); };
            program.inWait = [] { return tzcomm::InsideWaitHook(); };
            program.silent = [this] { return m_silent.load(); };
            m_boxes.LeaveBoxes([](const QMessageBox& box) { return box.text().toStdString() == kLostLineQuestion; });
        }
        program.busy = [this] {
            return TzIdleController::IsHeld() || TzIdleController::IsInputWaiting() ||
                   (m_scanIsBusy && m_app->GetOnLine().IsScanning());
        };
        program.boxes = [this] { return static_cast<int>(m_boxes.Texts().size()); };
        program.passing = [](QWidget& window) { return TzLiveWindow::IsLive(&window); };
        program.box = [](QWidget& window) { return qobject_cast<TzMessageNoshow*>(&window) != nullptr; };
        m_walk = std::make_unique<WindowWalk>(program, m_pointer);
    }

    // The frames that act on the drive, heard since the log was cleared, that the step on
    // the control did not ask for: a press on Forward or Reverse asks for the jog it holds,
    // which its release stops (the drive is at rest after it); Escape may stop; a field
    // writes its value as it loses the keyboard.
    std::vector<std::string> Unasked(QWidget* control, QWidget* focused) const
    {
        const auto* button = qobject_cast<QAbstractButton*>(control);
        const bool holds = button && (button->text() == "Forward\n+" || button->text() == "Reverse\n-");
        if (holds && m_drive.Motion() == '0')
            return {};
        // An input field writes what it holds when it loses the keyboard: the press in it,
        // or in the field that had the keyboard, asked for that write.
        const bool field = qobject_cast<QLineEdit*>(control) || qobject_cast<QLineEdit*>(focused);
        std::vector<std::string> unasked;
        if (m_other.IsPut()) {
            const std::lock_guard lock(m_heardMutex);
            for (const std::string& request : m_heard)
                if (!kStops.count(request) && Acts(request, field))
                    unasked.push_back(request);
            return unasked;
        }
        for (const std::string& command : CommandsOf(m_sim))
            if (!kStops.count(command) && !(field && command.rfind("CHP", 0) == 0) && !IsStatusRead(command) &&
                std::any_of(std::begin(kActing), std::end(kActing),
                            [&](const char* head) { return command.rfind(head, 0) == 0; }))
                unasked.push_back(command);
        return unasked;
    }

    // What the jog pane of the window shows that the drive is not: "Jog Off" lit and "Jog On"
    // greyed while the drive is enabled, the other way round while it is not.
    std::string Stale(QWidget& window) const
    {
        const bool enabled = m_drive.Enabled().value_or(false);
        for (TzJogControlServicesView* pane : window.findChildren<TzJogControlServicesView*>()) {
            const bool on = pane->GetButton(TzJogControlServicesView::kJogOn)->isEnabled();
            const bool off = pane->GetButton(TzJogControlServicesView::kJogOff)->isEnabled();
            if (on == enabled || off != enabled)
                return std::string("\"Jog On\" ") + (on ? "lit" : "greyed") + " and \"Jog Off\" " + (off ? "lit" : "greyed") +
                       " with the drive " + (enabled ? "enabled" : "disabled");
        }
        return {};
    }

    // The frames that act on the drive heard since the log was cleared, stops included.
    std::vector<std::string> Heard() const
    {
        std::vector<std::string> heard;
        if (m_other.IsPut()) {
            const std::lock_guard lock(m_heardMutex);
            for (const std::string& request : m_heard)
                if (kStops.count(request) || Acts(request, false))
                    heard.push_back(request);
            return heard;
        }
        for (const std::string& command : CommandsOf(m_sim))
            if (!IsStatusRead(command) && std::any_of(std::begin(kActing), std::end(kActing), [&](const char* head) {
                    return command.rfind(head, 0) == 0;
                }))
                heard.push_back(command);
        return heard;
    }

    // Whether the Fenn or Galt drive's request acts on it: a Kest request of a function other
    // than the read (0), a Galt object request of a service other than the reads of
    // attributes (all 1, a list 3, one 14); a write (Kest functions 1 and 3, the Galt
    // service 16) where a field lost the keyboard is asked for.
    bool Acts(const std::string& request, bool field) const
    {
        if (m_family == Family::kFenn) {
            const char function = request.size() > 3 ? request[3] : '0';
            return function != '0' && !(field && (function == '1' || function == '3'));
        }
        const std::size_t slash = request.rfind('/');
        const int service = slash == std::string::npos ? 0 : std::atoi(request.c_str() + slash + 1);
        return service != 1 && service != 3 && service != 14 && !(field && service == 16);
    }

    // The test panel's status reads ("PPE000000&00001E", "...1F").
    static bool IsStatusRead(const std::string& command)
    {
        return command.starts_with("PPE") && (command.ends_with("&00001E") || command.ends_with("&00001F"));
    }

    // The captions of the item's descendants, depth first.
    static std::string Captions(QTreeWidgetItem* item)
    {
        std::string captions;
        for (int i = 0; item && i < item->childCount(); ++i)
            captions += item->child(i)->text(0).toStdString() + "(" + Captions(item->child(i)) + ")";
        return captions;
    }

    // The item at the path under `top`, or null once it is no longer in the tree.
    static QTreeWidgetItem* ItemAt(QTreeWidgetItem* top, const Path& path)
    {
        QTreeWidgetItem* item = top;
        for (std::size_t i = 0; item && i < path.size(); ++i)
            item = path[i] < item->childCount() ? item->child(path[i]) : nullptr;
        return item;
    }
    // The captions of the item and its parents up to `top`.
    static std::string Joined(QTreeWidgetItem* top, const Path& path)
    {
        std::string joined;
        QTreeWidgetItem* item = top;
        for (std::size_t i = 0; item && i < path.size(); ++i) {
            item = path[i] < item->childCount() ? item->child(path[i]) : nullptr;
            joined += (joined.empty() ? "" : "/") + (item ? item->text(0).toStdString() : std::string("?"));
        }
        return joined;
    }

    // A right-click on the item, then the entries clicked in the menus that come.
    Opening ByItemMenu(std::function<QTreeWidgetItem*()> item, std::vector<std::string> entries)
    {
        Opening opening;
        opening.right = true;
        opening.entries = std::move(entries);
        opening.at = [this, item] {
            QTreeWidgetItem* at = item();
            if (!at)
                return QPoint(-1, -1);
            GridPerson::Activate(&Frame());
            Tree().scrollToItem(at);
            ServerHasTheProgramsRequests();
            return Tree().viewport()->mapToGlobal(Tree().visualItemRect(at).center());
        };
        return opening;
    }

    void Trace(QTreeWidgetItem* item, const std::string& name)
    {
        if (!std::getenv("TAVRIN_WALK_TRACE"))
            return;
        Tree().setCurrentItem(item);
        std::string entries;
        if (QMenu* menu = Tree().PrepareContextMenu(item))
            for (QAction* action : menu->findChildren<QAction*>())
                if (!action->isSeparator())
                    entries += EntryText(*action) + "(" + std::to_string(action->data().toUInt()) +
                               (action->isEnabled() ? ") " : ", greyed) ");
        std::fprintf(stderr, "%s: %s\n", name.c_str(), entries.c_str());
    }

    // The entry of the command in the item's menu, as the tree builds it; empty when it has
    // none enabled.
    std::string EntryOf(QTreeWidgetItem* item, unsigned command)
    {
        std::string text;
        Tree().setCurrentItem(item);
        if (QMenu* menu = Tree().PrepareContextMenu(item))
            for (QAction* action : menu->findChildren<QAction*>())
                if (action->data().toUInt() == command && action->isEnabled())
                    text = EntryText(*action);
        return text;
    }

    // The windows each item under `top` opens from its menu, each opened by a right-click on
    // the item and a click on the entry, and walked: the page of its node ("Properties..."),
    // then every other entry that opens a window (its text ends in "..."). CI's walk takes a
    // page of each node class and each other entry once. The windows the command rows of a
    // page open and the motor selection are walked once too.
    void WalkThePages(std::function<QTreeWidgetItem*()> top, const std::string& name)
    {
        std::vector<Path> paths{Path{}};
        AddPaths(top(), {}, paths);
        for (const Path& path : paths) {
            QTreeWidgetItem* item = ItemAt(top(), path);
            TzNodeMgr* node = item ? TzWorkspaceView::NodeMgrOf(item) : nullptr;
            if (!node)
                continue;
            Trace(item, Joined(top(), path));
            const std::string where = name + "/" + Joined(top(), path);
            // A node whose menu opens no page of it opens its window by a double-click (the
            // velocity control panel's jog window); any other's double-click opens the page
            // its "Properties..." opens.
            if (EntryOf(item, 32782).empty() && (Whole() || m_kinds.insert(typeid(*node).name()).second)) {
                CloseTheDocuments();
                Opening opening = ByItemMenu([top, path] { return ItemAt(top(), path); }, {});
                opening.right = false;
                opening.twice = true;
                // A person jogs once the jog is on.
                const bool jogs = dynamic_cast<motion::VelocityControlPanelNodeMgr*>(node) != nullptr;
                if (jogs)
                    opening.ready = {"Jog On"};
                m_walk->Choose(where + " > double-click", opening, ControlsEach());
                CloseTheDocuments();
                if (::testing::Test::HasFatalFailure())
                    return;
                if (jogs && m_onLine && !m_other.IsPut())
                    WalkRefusedOpening(top, path, where);
                item = ItemAt(top(), path);
                if (!item)
                    continue;
            }
            for (const auto& [command, entries] : WindowEntriesOf(item)) {
                const std::string kind = command == 32782 ? typeid(*node).name() : entries.back();
                if (!Whole() && !m_kinds.insert(kind).second)
                    continue;
                CloseTheDocuments();
                Opening opening = ByItemMenu([top, path] { return ItemAt(top(), path); }, entries);
                // A file dialog is cancelled by Escape at the end: nothing read or written.
                const bool chooser = kFileChoosers.count(entries.back()) > 0;
                opening.escape = chooser;
                const std::string before = Captions(top()) + " | " + Frame().windowTitle().toStdString();
                const int accepted = m_files.accepted;
                // "Setup Wizard..." of a VexaT drive, which has no wizard, shows nothing: its
                // choice asks for no window.
                const auto* vexa = dynamic_cast<VexaANodeMgr*>(node);
                if (command == VexaANodeMgr::kSetupWizard && vexa && !vexa->HasSetupWizard())
                    m_walk->Choose(where + " > " + entries.back(), opening, ControlsEach());
                else
                    m_walk->Walk(where + " > " + entries.back(), opening, ControlsEach());
                if (chooser) {
                    EXPECT_EQ(m_files.accepted, accepted) << where << " > " << entries.back() << ": a file was chosen";
                    EXPECT_EQ(Captions(top()) + " | " + Frame().windowTitle().toStdString(), before)
                        << where << " > " << entries.back() << ": the cancelled file dialog read or wrote a file";
                }
                if (command == 32782)
                    WalkRowWindows(top, path, where);
                CloseTheDocuments();
                if (::testing::Test::HasFatalFailure())
                    return;
            }
        }
    }

    // The jog window opened again by its double-click, over the drive's Motor page, while the
    // drive refuses on every try the read of the jog velocity its opening sends: the window
    // asks in a box whether to read it again (answered as every box is), and is the one in
    // front all the same.
    void WalkRefusedOpening(std::function<QTreeWidgetItem*()> top, const Path& path, const std::string& where)
    {
        QTreeWidgetItem* motor = DescendantNamed(top(), "Motor");
        ASSERT_TRUE(motor && OpenProperties(Tree(), motor)) << where << ": no Motor page to open";
        Opening opening = ByItemMenu([top, path] { return ItemAt(top(), path); }, {});
        opening.right = false;
        opening.twice = true;
        opening.asks = true;
        const std::size_t boxes = m_boxes.Texts().size();
        m_refuseJogVelocity = true;
        m_walk->Walk(where + " > double-click, its read refused", opening, -1);
        m_refuseJogVelocity = false;
        EXPECT_GT(m_boxes.Texts().size(), boxes) << where << ": the refused read brought no question";
        CloseTheDocuments();
    }

    // The enabled entries of the item's menu that open a window, "Properties..." first, by
    // command, each with the entries of the submenus that lead to it: the firmware's
    // downloads alone, or every other.
    using Entry = std::pair<unsigned, std::vector<std::string>>;
    std::vector<Entry> WindowEntriesOf(QTreeWidgetItem* item, bool downloads = false)
    {
        std::vector<Entry> entries;
        Tree().setCurrentItem(item);
        if (QMenu* menu = Tree().PrepareContextMenu(item))
            AddWindowEntries(*menu, {}, downloads, entries);
        std::stable_partition(entries.begin(), entries.end(), [](const Entry& entry) { return entry.first == 32782; });
        return entries;
    }
    static void AddWindowEntries(QMenu& menu, const std::vector<std::string>& path, bool downloads,
                                 std::vector<Entry>& entries)
    {
        for (QAction* action : menu.actions()) {
            std::vector<std::string> at = path;
            at.push_back(EntryText(*action));
            const std::string& text = at.back();
            if (action->menu())
                AddWindowEntries(*action->menu(), at, downloads, entries);
            else if (action->isEnabled() && !action->isSeparator() && text.size() > 3 &&
                     text.compare(text.size() - 3, 3, "...") == 0 && kDownloads.count(text) == (downloads ? 1u : 0u))
                entries.emplace_back(action->data().toUInt(), at);
        }
    }

    // The dialogs of the firmware's downloads from the drive's menu, walked after its other
    // windows: each time one closes the program scans the line again (the drive is found
    // anew, the on-line folder's first item), so the walk waits on that scan as on an
    // exchange, and the dialog's Begin Load is never clicked: nothing goes to the drive.
    void WalkTheDownloads(const std::string& name)
    {
        const auto drive = [this] {
            QTreeWidgetItem* online = m_app->GetOnLineNodeMgr()->GetNode();
            return online && online->childCount() > 0 ? online->child(0) : nullptr;
        };
        m_scanIsBusy = true;
        for (const auto& [command, entries] : WindowEntriesOf(drive(), true)) {
            if (!Whole() && !m_kinds.insert(entries.back()).second)
                continue;
            CloseTheDocuments();
            m_walk->Walk(name + " > " + entries.back(), ByItemMenu(drive, entries), ControlsEach());
            // The scan the closing asked for (posted as it closed) has run.
            bool posted = false;
            QMetaObject::invokeMethod(qApp, [&posted] { posted = true; }, Qt::QueuedConnection);
            ASSERT_TRUE(RunEventsUntil([&] { return posted && !m_app->GetOnLine().IsScanning(); }, 60000));
            ASSERT_NE(drive(), nullptr) << name << " > " << entries.back()
                                        << ": the scan after it did not find the drive";
        }
    }

    // The separate windows the command rows of the node's page open, and the motor
    // selection of its motor row: each once in the run.
    void WalkRowWindows(std::function<QTreeWidgetItem*()> top, const Path& path, const std::string& where)
    {
        QTreeWidgetItem* item = ItemAt(top(), path);
        TzNodeMgr* node = item ? TzWorkspaceView::NodeMgrOf(item) : nullptr;
        if (!node || !OpenProperties(Tree(), item))
            return;
        TzPropertiesView* view = node->GetPropsView();
        if (!view)
            return;
        std::vector<std::string> rows;
        if (TzServicesGrid* services = view->GetServicesGrid())
            for (TzGridRow* row : services->GetRows())
                if (auto* command = dynamic_cast<TzCommandRow*>(row);
                    command && command->IsEnabled() && kWindowRows.count(command->GetText()) &&
                    m_kinds.insert(command->GetText()).second)
                    rows.push_back(command->GetText());
        for (const std::string& title : rows) {
            Opening opening;
            opening.call = [this, top, path, title] { OpenWindowOfRow(Tree(), ItemAt(top(), path), title); };
            m_walk->Walk(where + " > " + title, opening, ControlsEach());
        }
        if (TzPropertiesGrid* grid = view->GetParamGrid(); grid && m_kinds.insert("Select Motor").second)
            for (TzGridRow* row : grid->GetRows())
                if (dynamic_cast<TzMotorChoiceRow*>(row)) {
                    Opening opening;
                    opening.call = [this, top, path] {
                        QTreeWidgetItem* at = ItemAt(top(), path);
                        TzNodeMgr* shown = at ? TzWorkspaceView::NodeMgrOf(at) : nullptr;
                        if (!shown || !shown->GetPropsView() || !shown->GetPropsView()->GetParamGrid())
                            return;
                        for (TzGridRow* r : shown->GetPropsView()->GetParamGrid()->GetRows())
                            if (auto* motor = dynamic_cast<TzMotorChoiceRow*>(r)) {
                                motor->OnClickedButton(TzAttributeRow::kValueCol);
                                return;
                            }
                    };
                    m_walk->Walk(where + " > Select Motor", opening, ControlsEach());
                    break;
                }
    }

    // A click on the title of the main menu that holds the command's entry and one on the
    // entry, or on the button of a toolbar that has it; what was clicked, empty when
    // neither has it.
    Opening ByMainMenu(unsigned command, std::string& name)
    {
        Opening opening;
        QMenuBar* bar = Frame().menuBar();
        for (QAction* title : bar->actions())
            for (QAction* entry : title->menu() ? title->menu()->actions() : QList<QAction*>{})
                if (!entry->menu() && entry->data().toUInt() == command && name.empty()) {
                    opening.at = MenuBarTitle(bar, EntryText(*title));
                    opening.entries = {EntryText(*entry)};
                    name = EntryText(*title) + " > " + EntryText(*entry);
                }
        // A command of a toolbar alone: a click on its button.
        for (QToolBar* toolbar : Frame().findChildren<QToolBar*>())
            for (QAction* action : toolbar->isVisible() ? toolbar->actions() : QList<QAction*>{})
                if (action->data().toUInt() == command && name.empty() && toolbar->widgetForAction(action)) {
                    const QPointer<QWidget> button = toolbar->widgetForAction(action);
                    opening.at = [button] {
                        return button ? button->mapToGlobal(button->rect().center()) : QPoint(-1, -1);
                    };
                    name = "the toolbar's " + action->toolTip().toStdString();
                }
        // A command of neither (the inserts of a Galt or Fenn drive and of a project): the
        // main window's action, as its shortcut runs it.
        if (QAction* action = Frame().CommandAction(command); action && name.empty()) {
            opening.call = [this, command] {
                Frame().UpdateCommandStates();
                if (QAction* shown = Frame().CommandAction(command); shown && shown->isEnabled())
                    shown->trigger();
            };
            name = action->toolTip().toStdString();
        }
        return opening;
    }

    // The dialogs of the main menus, each opened by a click on its menu's title and one on
    // its entry.
    void WalkTheMainMenus()
    {
        for (const unsigned id : {TzMorvaneApp::kCmdAbout, TzMorvaneApp::kCmdTipOfDay, TzMorvaneApp::kCmdUserOptions,
                                  33114u, 32794u, TzMainFrame::kCmdToolbars, TzMainFrame::kCmdCustomize}) {
            std::string name;
            Opening opening = ByMainMenu(id, name);
            EXPECT_FALSE(name.empty()) << "no main menu or toolbar holds the command " << id;
            if (!name.empty())
                m_walk->Walk(name, opening, ControlsEach());
        }
    }

    void CloseTheDocuments()
    {
        QMdiArea& area = *Frame().MdiArea();
        area.closeAllSubWindows();
        ASSERT_TRUE(RunEventsAndDeletesUntil([&] { return area.subWindowList().isEmpty(); }, 30000))
            << "a window stayed";
    }

    // The firmware's downloads, which take the drive off the line once Begin Load is clicked.
    static inline const std::set<std::string> kDownloads = {"Upgrade Firmware...", "Batch Download..."};
    // The entries that choose a file to read or write.
    const std::set<std::string> kFileChoosers = {"Import Cam File...", "Import CSV file...", "Save As...",
                                                 "Export Cam File..."};

    // The command rows whose windows the walk opens.
    const std::set<std::string> kWindowRows = {"Tuning with Programmed Run", "Smart Tuning Autosetup"};

    // The file dialogs that closed with a file chosen.
    struct FileDialogs : QObject {
        FileDialogs() { qApp->installEventFilter(this); }
        ~FileDialogs() override { qApp->removeEventFilter(this); }
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (auto* dialog = qobject_cast<QFileDialog*>(watched); dialog && event->type() == QEvent::Hide)
                accepted += dialog->result() == QDialog::Accepted;
            return false;
        }
        int accepted = 0;
    };

    OpenboxOnTheScreen m_openbox;
    PointerClick m_pointer;
    FileDialogs m_files;
    // A Fenn or Galt drive's line, and the requests its drive took since the walk's step began.
    OtherLineDrive m_other;
    Family m_family = Family::kAscii;
    mutable std::mutex m_heardMutex;
    std::vector<std::string> m_heard;
    std::unique_ptr<WindowWalk> m_walk;
    std::set<std::string> m_kinds;  // the kinds of window walked so far
    bool m_scanIsBusy = false;      // the walk waits while the program scans the line
    std::atomic<bool> m_refuseJogVelocity{false};  // the drive refuses the jog velocity read
    bool m_onLine = false;  // the pages walked are of a drive on the line
    std::atomic<bool> m_silent{false};  // the drive answers nothing
    int m_silences = 0;  // the times the walk silenced the line
    std::shared_ptr<LostLineBox> m_lostLine;
};

using OnLineCase = std::tuple<Line, Manager>;

class TavrinWindowWalkOnLine : public TavrinWindowWalk, public ::testing::WithParamInterface<OnLineCase> {};

TEST_P(TavrinWindowWalkOnLine, EveryWindowOfTheDriveAndTheMainMenusTakesTheMouseAndGivesItBack)
{
    const auto& [line, manager] = GetParam();
    ASSERT_TRUE(m_pointer.IsOpen()) << "the display has no XTEST extension";
    StartManager(manager);
    m_family = line.family;
    const auto heard = [this](const std::string& request) {
        const std::lock_guard lock(m_heardMutex);
        m_heard.push_back(request);
    };
    if (line.family == Family::kFenn)
        SetUserValue(TzMorvaneApp::kPortMapSection, "COM3", m_other.PutFenn(heard, {}));
    else if (line.family == Family::kGalt)
        SetUserValue(TzMorvaneApp::kPortMapSection, "COM3", m_other.PutGalt(heard, {}));
    else
        PutDrive(line.values, line.scanKey);
    if (line.family == Family::kAscii)
        m_sim.SetResponder([this](const std::string& frame) {
            if (m_silent)
                return std::string();
            if (m_refuseJogVelocity && frame.find("#SET205:") != std::string::npos)
                return std::string(1, '\x1f');
            return m_drive.Respond(frame);
        });
    for (const char* command :
         {"RST", "XCE0&0", "XCE0&1", "XCE0&2", "XCE0&3", "TAS01", "TAS03", "SVROF", "SVRON", "JOG+", "JOG-"})
        m_drive.AddAcknowledged(command);
    std::vector<std::string> arguments{"Tavrin", "-eng"};
    arguments.insert(arguments.end(), line.edition.begin(), line.edition.end());
    TzObject* drive = line.family == Family::kFenn   ? OtherLineDrive::StartFenn(m_app, arguments)
                      : line.family == Family::kGalt ? OtherLineDrive::StartGalt(m_app, arguments)
                                                     : StartWithOneDrive(arguments);
    ASSERT_NE(drive, nullptr);
    m_onLine = true;
    ShowTheProgram();
    WalkThePages([this, drive] { return OnLineItemOf(*m_app, drive); }, line.name);
    if (std::string(line.name) == "VexaA")
        WalkTheMainMenus();
    // The scan after a download's dialog looks for the drives of the ASCII lines.
    if (line.family == Family::kAscii)
        WalkTheDownloads(line.name);
    RecordProperty("windows", static_cast<int>(m_kinds.size()));
    RecordProperty("controls", m_walk->ControlsWalked());
    RecordProperty("menus", m_walk->MenusChecked());
    EXPECT_GT(m_walk->ControlsWalked(), 0);
    EXPECT_EQ(m_app->GetOnLine().GetChildren().size(), 1u) << "the drive was lost: "
                                                            << ::testing::PrintToString(m_boxes.Texts());
    // Each stop on a silent line met the line's silence once, and nothing else did.
    if (m_lostLine) {
        EXPECT_EQ(m_lostLine->asked, m_silences);
    }
}

// Every line without a window manager; the whole walk with openbox too, CI's for the
// first line.
std::vector<OnLineCase> OnLineCases()
{
    std::vector<OnLineCase> cases;
    for (const Line& line : kLines)
        for (const Manager manager : {Manager::kNone, Manager::kOpenbox})
            if (manager == Manager::kNone || Whole() || &line == &kLines[0])
                cases.emplace_back(line, manager);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Lines, TavrinWindowWalkOnLine, ::testing::ValuesIn(OnLineCases()),
                         [](const ::testing::TestParamInfo<OnLineCase>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + NameOf(std::get<1>(info.param));
                         });

// The off-line drives of the lines inserted besides the Galt and Fenn drives: one of each
// line, each of the tree's menu in the whole walk.
const std::vector<unsigned> kOffLineDrives = Whole() ? std::vector<unsigned>{33131, 33117, 42541, 42561, 42700, 42811,
                                                                             42847, 61715, 46042, 61540, 61606, 42548,
                                                                             42637}
                                                     : std::vector<unsigned>{42541};

class TavrinWindowWalkOffLine : public TavrinWindowWalk, public ::testing::WithParamInterface<Manager> {};

TEST_P(TavrinWindowWalkOffLine, EveryWindowOfTheOffLineTreeTakesTheMouseAndGivesItBack)
{
    ASSERT_TRUE(m_pointer.IsOpen()) << "the display has no XTEST extension";
    StartManager(GetParam());
    PutDrive([](SimAsciiDrive&) {}, nullptr);
    ASSERT_NE(StartWithOneDrive({"Tavrin", "-eng"}), nullptr);
    m_app->OnFileNew();
    ShowTheProgram();
    const auto offLine = [this] { return static_cast<QTreeWidgetItem*>(m_app->GetOffLineNodeMgr()->GetNode()); };
    ASSERT_NE(offLine(), nullptr);
    Trace(offLine(), "off line");
    // A Galt drive, a Fenn drive and a program project from the main menu, drives of the
    // other lines from the tree's menu.
    for (const unsigned insert :
         {TzOffLineDBNodeMgr::kInsertGalt, TzOffLineDBNodeMgr::kInsertFenn, TzOffLineDBNodeMgr::kInsertProject}) {
        m_app->GetWorkspaceView()->setCurrentItem(offLine());
        std::string name;
        Opening opening = ByMainMenu(insert, name);
        ASSERT_FALSE(name.empty()) << "no main menu or toolbar holds the command " << insert;
        // The Fenn drive's type is asked, and its default taken.
        opening.finish = "OK";
        m_walk->Choose(name, opening);
        CloseTheDocuments();
    }
    // A cam in the Galt drive's cam folder, a source file in the project: each from the
    // item's menu.
    const auto galt = [this, offLine] {
        return static_cast<QTreeWidgetItem*>(m_app->GetOffLineNodeMgr()->FindChild("Drive", TzLumeq::kClassId));
    };
    ASSERT_NE(galt(), nullptr);
    const auto cams = [galt] { return Child(Child(galt(), "Motion"), "Cam"); };
    ASSERT_NE(cams(), nullptr);
    m_walk->Choose("Off line > Insert Table", ByItemMenu(cams, {EntryOf(cams(), TzCamNodeMgrGalt::kInsertTable)}));
    EXPECT_EQ(cams()->childCount(), 1);
    const auto project = [offLine] { return Child(offLine(), "Project"); };
    ASSERT_NE(project(), nullptr);
    Opening source = ByItemMenu(project, {EntryOf(project(), 32775)});
    source.finish = "OK";
    m_walk->Choose("Off line > Insert Source File", source);
    CloseTheDocuments();
    for (const unsigned insert : kOffLineDrives) {
        const std::string entry = EntryOf(offLine(), insert);
        ASSERT_FALSE(entry.empty()) << insert;
        m_walk->Choose("Off line > " + entry, ByItemMenu(offLine, {entry}));
    }
    Trace(offLine(), "off line");
    WalkThePages(offLine, "Off line");
    RecordProperty("windows", static_cast<int>(m_kinds.size()));
    RecordProperty("controls", m_walk->ControlsWalked());
    RecordProperty("menus", m_walk->MenusChecked());
}

INSTANTIATE_TEST_SUITE_P(Managers, TavrinWindowWalkOffLine, ::testing::Values(Manager::kNone, Manager::kOpenbox),
                         [](const ::testing::TestParamInfo<Manager>& info) { return NameOf(info.param); });

} // namespace
} // namespace tavrin_window_walk_end_to_end_test
