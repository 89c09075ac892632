// Tavrin on an X11 display, with no window manager and again with openbox managing the
// screen, a simulated drive of a line (analog, network, linear, serial) on the pseudo-
// terminal: a person opens every page of the drive's item in the workspace tree, one after
// the other, by its context menu's "Properties..." and clicks each command row of the page's
// services grid that starts or stops a motion, enables, disables, clears the faults, saves
// the parameters or opens a tuning window, the pointer pressed and released over the row's
// button through the server's XTEST extension, so that the press and the release travel
// from the top-level window to the grid as a user's do. The row's command runs once: its
// frame reaches the drive once, or its window opens once, or its box is told once. The
// pages are those the tree shows, so a page added to a family is clicked too.

#include "app/online/TzOnLine.h"
#include "app/shell/TzMainFrame.h"
#include "drives/motion/IndexTable.h"
#include "drives/motion/MotionNodeMgr.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzServicesGrid.h"
#include "tests/app/online/JogStopsSupport.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/app/reader/ReaderProgram.h"
#include "tests/app/windows/ClickedBoxes.h"
#include "tests/app/windows/OpenboxOnTheScreen.h"
#include "tests/app/windows/PointerClick.h"
#include "tests/drives/models/BrennFixture.h"
#include "tests/support/EventWait.h"
#include "tests/support/IdleRounds.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace tavrin_command_row_clicks_end_to_end_test {
namespace {

using namespace tztest;

// A drive of a line as it is put on the line, and the rows its pages show somewhere.
struct Line {
    const char* name;
    std::function<void(SimAsciiDrive&)> values;  // over the VexaA values of the program fixture
    const char* scanKey;                         // the scan's settings that look for it, if needed
    const char* save;                            // the frame of "Save Parameters"
    std::vector<std::string> shown;              // row texts that some page of the tree shows
};

void PrintTo(const Line& line, std::ostream* out)
{
    *out << line.name;
}

// A command row of a page by its text, and what shows that it ran.
struct Command {
    const char* text;
    bool (ReaderProgram::*ran)(const std::string& what) const;
    std::string what;
};

constexpr const char* kBodeFlagOff =
    "Please, check the Bode Plot Parameters!!\n\r\n\rYou Should turn on Bode Plot Function Enable Flag.";
constexpr const char* kBodeFirst = "Start Excitation & Measure ";

// The rows clicked wherever a page shows them, and what each runs on the drive of the line.
std::vector<Command> RowsOf(const Line& line)
{
    return {{"Start Index", kSends, "XCE0&2"},
            {"Stop Index", kSends, "XCE0&3"},
            {"Start Homing", kSends, "XCE0&0"},
            {"Stop Homing", kSends, "XCE0&1"},
            {"Enable Drive", kSends, "SVRON"},
            {"Disable Drive", kSends, "SVROF"},
            {"Clear Faults", kSends, "RST"},
            {"Save Parameters", kSends, line.save},
            {"Tuning with Programmed Run", kOpens, "Tuning with Programmed Run"},
            {"Smart Tuning Autosetup", kOpens, "Smart Tuning Autosetup"},
            {kBodeFirst, kTells, kBodeFlagOff}};
}

const Line kLines[] = {
    {"VexaA",
     [](SimAsciiDrive&) {},
     nullptr,
     "STR00712",
     {"Start Index", "Stop Index", "Start Homing", "Stop Homing", "Enable Drive", "Disable Drive", "Clear Faults",
      "Save Parameters", "Tuning with Programmed Run", "Smart Tuning Autosetup", kBodeFirst}},
    {"VexaN",
     [](SimAsciiDrive& d) { SetModelValues(d, "305", "2.05", "0"); },
     nullptr,
     "STR00712",
     {"Clear Faults", "Save Parameters", kBodeFirst}},
    {"Ostrel",
     [](SimAsciiDrive& d) { SetLinearDriveValues(d, "600", "1.18"); },
     nullptr,
     "STR0071",
     {"Clear Faults", "Save Parameters", "Tuning with Programmed Run", "Smart Tuning Autosetup", kBodeFirst}},
    {"Brenn",
     [](SimAsciiDrive& d) { d.SetValue("SET702", "200"), SetSerialDriveValues(d, "1.30.0", "200"); },
     "Brenn",
     "STR00712",
     {"Clear Faults", "Save Parameters"}},
};

using Case = std::tuple<Line, Manager>;
using Path = std::vector<std::string>;

std::string Joined(const Path& path)
{
    std::string joined;
    for (const std::string& caption : path)
        joined += (joined.empty() ? "" : "/") + caption;
    return joined.empty() ? "the drive's own page" : joined;
}

// The paths of the item's descendants under `path`, depth first, each before its children.
void AddPaths(QTreeWidgetItem* item, const Path& path, std::vector<Path>& paths)
{
    for (int i = 0; i < item->childCount(); ++i) {
        Path child = path;
        child.push_back(item->child(i)->text(0).toStdString());
        paths.push_back(child);
        AddPaths(item->child(i), child, paths);
    }
}

// Counts the releases of the mouse's first button that reach the widget.
class Releases : public QObject {
public:
    explicit Releases(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

class TavrinCommandRowClicks : public ReaderProgram, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        ReaderProgram::SetUp();
        const Line& line = std::get<0>(GetParam());
        PutDrive(line.values, line.scanKey);
        // The stops the auto-setup and programmed-run windows give as they close among them.
        for (const char* command : {"RST", "XCE0&0", "XCE0&1", "XCE0&2", "XCE0&3", "TAS01", "TAS03"})
            m_drive.AddAcknowledged(command);
        if (std::get<1>(GetParam()) == Manager::kOpenbox) {
            std::string error;
            ASSERT_TRUE(m_manager.Start(error)) << error;
        }
    }
    void TearDown() override
    {
        ReaderProgram::TearDown();
        m_manager.Stop();
    }

    // How many times the row's command ran since the log and the boxes were cleared.
    int Ran(const Command& row) const
    {
        if (row.ran == kSends) {
            const std::vector<std::string> sent = CommandsOf(m_sim);
            return static_cast<int>(std::count(sent.begin(), sent.end(), row.what));
        }
        if (row.ran == kTells)
            return static_cast<int>(std::count(m_boxes.Texts().begin(), m_boxes.Texts().end(), row.what));
        int shown = 0;
        for (QWidget* window : Windows(row.what))
            shown += window->isVisible() ? 1 : 0;
        return shown;
    }
    static std::vector<QWidget*> Windows(const std::string& title)
    {
        std::vector<QWidget*> windows;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->windowTitle().toStdString() == title)
                windows.push_back(top);
        return windows;
    }

    // The item at the path under the drive's item, or null once it is no longer in the tree.
    QTreeWidgetItem* ItemAt(TzObject& drive, const Path& path)
    {
        QTreeWidgetItem* item = OnLineItemOf(*m_app, &drive);
        for (std::size_t i = 0; item && i < path.size(); ++i)
            item = ChildNamed(item, path[i]);
        return item;
    }

    // Every page of the drive's tree, the drive's own first, opened by "Properties..." of its
    // item's menu; on each, every row of the commands that it shows, clicked through the
    // server, runs its command once. The pages where each text was clicked, by text.
    std::map<std::string, std::vector<std::string>> ClickEveryPage(TzObject& drive)
    {
        std::vector<Path> paths{Path{}};
        AddPaths(OnLineItemOf(*m_app, &drive), {}, paths);
        std::map<std::string, std::vector<std::string>> clicked;
        for (const Path& path : paths) {
            ClickThePage(drive, path, clicked);
            if (::testing::Test::HasFatalFailure())
                break;
        }
        return clicked;
    }

    void ClickThePage(TzObject& drive, const Path& path, std::map<std::string, std::vector<std::string>>& clicked)
    {
        SCOPED_TRACE(Joined(path));
        QTreeWidgetItem* item = ItemAt(drive, path);
        TzNodeMgr* node = item ? TzWorkspaceView::NodeMgrOf(item) : nullptr;
        // A folder opens nothing; an item that a page before built away is not there.
        if (!node || !OpenProperties(*m_app->GetWorkspaceView(), item))
            return;
        if (node->GetPropsView() != nullptr) {
            // The page may build its panes anew as its first reads come: the grid is found
            // once the reads of its opening are done and it is drawn.
            IdleRounds rounds;
            ASSERT_TRUE(rounds.RunFor(2, [&] {
                TzServicesGrid* shown = GridOf(*node);
                return shown && shown->isVisible() && shown->window()->windowHandle() &&
                       shown->window()->windowHandle()->isExposed();
            })) << "boxes " << ::testing::PrintToString(m_boxes.Texts());
            for (const Command& row : RowsOf(std::get<0>(GetParam()))) {
                int number = 0;
                const TzCommandRow* shown = RowOf(*GridOf(*node), row.text, number);
                if (!shown)
                    continue;
                if (shown->GetCommand() == motion::MotionNodeMgr::kTeachPositions)
                    ExpectTeachRunsOnce(drive, *node, row.text);
                else
                    ExpectClickRunsOnce(*node, row);
                clicked[row.text].push_back(Joined(path));
                if (::testing::Test::HasFatalFailure())
                    return;
            }
        }
        // The page closed, and whatever else the item opened: the next page is opened alone.
        QMdiArea& area = *m_app->GetMainFrame()->MdiArea();
        area.closeAllSubWindows();
        ASSERT_TRUE(RunEventsAndDeletesUntil([&] { return area.subWindowList().isEmpty(); })) << "a window stayed";
    }

    // The grid of the node's page; null while the page is not there, or the drive was lost
    // with its nodes.
    TzServicesGrid* GridOf(TzNodeMgr& node) const
    {
        if (m_app->GetOnLine().GetChildren().size() != 1)
            return nullptr;
        TzPropertiesView* view = node.GetPropsView();
        return view ? view->GetServicesGrid() : nullptr;
    }

    // The row of the open page clicked through the server: its command ran once.
    void ExpectClickRunsOnce(TzNodeMgr& node, const Command& row)
    {
        SCOPED_TRACE(row.text);
        IdleRounds rounds;
        int number = 0;
        ASSERT_NE(GridOf(node), nullptr);
        ASSERT_NE(RowOf(*GridOf(node), row.text, number), nullptr) << "no row of the text";
        TzServicesGrid& grid = *GridOf(node);
        grid.scrollTo(grid.model()->index(number - 1, 1));
        GridPerson::Activate(grid.window());
        // Drawn where the program placed it.
        ServerHasTheProgramsRequests();
        ASSERT_TRUE(rounds.RunFor(2));
        ASSERT_EQ(GridOf(node), &grid);
        m_sim.ClearLog();
        m_boxes.Clear();
        const QPoint at = grid.viewport()->mapToGlobal(RowPoint(grid, number));
        const Releases releases(grid.viewport());
        int roundsAtRelease = -1;
        ASSERT_TRUE(m_pointer.Click(at.x(), at.y()));
        // Its command runs as the grid handles the release (a window opened, a box told,
        // a frame acknowledged); two idle rounds after that release nothing more comes.
        EXPECT_TRUE(RunEventsUntil(
            [&] {
                if (roundsAtRelease < 0 && releases.count > 0)
                    roundsAtRelease = rounds.Count();
                return Ran(row) > 0 || (roundsAtRelease >= 0 && rounds.Count() >= roundsAtRelease + 2);
            },
            30000) && Ran(row) > 0)
            << "the click ran nothing (" << (releases.count > 0 ? "the grid had the release" : "no release reached the grid")
            << "); sent " << ::testing::PrintToString(CommandsOf(m_sim)) << ", boxes "
            << ::testing::PrintToString(m_boxes.Texts());
        // Every event the click brought has been handled.
        ServerHasTheProgramsRequests();
        ASSERT_TRUE(rounds.RunFor(2));
        EXPECT_EQ(Ran(row), 1) << ::testing::PrintToString(CommandsOf(m_sim));
        for (QWidget* window : Windows(row.what))
            window->close();
        ASSERT_TRUE(RunEventsUntil([] { return QApplication::activeModalWidget() == nullptr; }));
    }

    // The teaching page's row of the text teaches the follower's position to the entries
    // unlocked for it: with the first entry unlocked, the click writes the position the page
    // shows into it, once.
    void ExpectTeachRunsOnce(TzObject& drive, TzNodeMgr& node, const char* text)
    {
        motion::IndexTable* table = motion::MotionNodeMgr::IndexOf(&drive);
        ASSERT_TRUE(table && table->FollowerPosition() && table->EntryCount() > 0);
        m_drive.SetValue("MDM04", "1234");
        ASSERT_TRUE(RunEventsUntil([&] { return table->FollowerPosition()->GetInternalAsString() == "1234"; }, 30000))
            << "the page never read the position";
        TzAttribute& entry = *table->At(0).positionDisplay;
        entry.SetEnabled(true);
        ExpectClickRunsOnce(node, {text, kSends, "XHP040001234"});
        entry.SetEnabled(false);
    }

    OpenboxOnTheScreen m_manager;
    PointerClick m_pointer;
};

TEST_P(TavrinCommandRowClicks, AClickOnEveryCommandRowOfEveryPageRunsItsCommandOnce)
{
    ASSERT_TRUE(m_pointer.IsOpen()) << "the display has no XTEST extension";
    TzObject* drive = StartWithOneDrive({"Tavrin", "-eng"});
    ASSERT_NE(drive, nullptr);
    ASSERT_NE(OpenDrivePage(*drive), nullptr);
    const std::map<std::string, std::vector<std::string>> clicked = ClickEveryPage(*drive);
    // The walk reached the rows the family's pages show.
    for (const std::string& text : std::get<0>(GetParam()).shown)
        EXPECT_TRUE(clicked.count(text)) << "no page showed " << text << "; clicked " << ::testing::PrintToString(clicked);
}

INSTANTIATE_TEST_SUITE_P(Lines, TavrinCommandRowClicks,
                         ::testing::Combine(::testing::ValuesIn(kLines),
                                            ::testing::Values(Manager::kNone, Manager::kOpenbox)),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + NameOf(std::get<1>(info.param));
                         });

} // namespace
} // namespace tavrin_command_row_clicks_end_to_end_test
