// Tavrin on an X11 display, with no window manager and again with openbox managing the
// screen, a simulated drive of a line (analog, network, linear, serial) on the pseudo-
// terminal: a person opens a page from the drive's item in the workspace tree by its context
// menu's "Properties..." and clicks a command row of the page's services grid, the pointer
// pressed and released over the row's button through the server's XTEST extension, so that
// the press and the release travel from the top-level window to the grid as a user's do. The
// row's command runs once: its frame reaches the drive once, or its window opens once, or
// its box is told once.

#include "app/online/TzOnLine.h"
#include "app/shell/TzMainFrame.h"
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
#include "tests/support/IdleRounds.h"

#include <QApplication>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace tavrin_command_row_clicks_end_to_end_test {
namespace {

using namespace tztest;

// A drive of a line as it is put on the line, the commands it acknowledges, and the rows
// clicked.
struct Line {
    const char* name;
    std::function<void(SimAsciiDrive&)> values;  // over the VexaA values of the program fixture
    const char* scanKey;                         // the scan's settings that look for it, if needed
    std::vector<Press> rows;
};

void PrintTo(const Line& line, std::ostream* out)
{
    *out << line.name;
}

constexpr const char* kBodeFlagOff =
    "Please, check the Bode Plot Parameters!!\n\r\n\rYou Should turn on Bode Plot Function Enable Flag.";

const Line kLines[] = {
    {"VexaA",
     [](SimAsciiDrive&) {},
     nullptr,
     {{"Control Panel/Indexing Control", "Start Index", kSends, "XCE0&2"},
      {"Control Panel/Indexing Control", "Stop Index", kSends, "XCE0&3"},
      {"Control Panel/Indexing Control", "Start Homing", kSends, "XCE0&0"},
      {"Control Panel/Indexing Control", "Stop Homing", kSends, "XCE0&1"},
      {"Control Panel/Indexing Control", "Enable Drive", kSends, "SVRON"},
      {"Control Panel/Indexing Control", "Disable Drive", kSends, "SVROF"},
      {"Control Panel/Indexing Control", "Clear Faults", kSends, "RST"},
      {"Faults", "Clear Faults", kSends, "RST"},
      {"Mode Configuration/Homing", "Save Parameters", kSends, "STR00712"},
      {"Tuning", "Tuning with Programmed Run", kOpens, "Tuning with Programmed Run"},
      {"Tuningless", "Smart Tuning Autosetup", kOpens, "Smart Tuning Autosetup"},
      {"Bode Plot", "Start Excitation & Measure ", kTells, kBodeFlagOff}}},
    {"VexaN",
     [](SimAsciiDrive& d) { SetModelValues(d, "305", "2.05", "0"); },
     nullptr,
     {{"Faults", "Clear Faults", kSends, "RST"},
      {"Digital Inputs", "Save Parameters", kSends, "STR00712"},
      {"Bode Plot", "Start Excitation & Measure ", kTells, kBodeFlagOff}}},
    {"Ostrel",
     [](SimAsciiDrive& d) { SetLinearDriveValues(d, "600", "1.18"); },
     nullptr,
     {{"Faults", "Clear Faults", kSends, "RST"},
      {"Group/Group 0 : Basic", "Save Parameters", kSends, "STR0071"},
      {"Tuning", "Tuning with Programmed Run", kOpens, "Tuning with Programmed Run"},
      {"Tuningless", "Smart Tuning Autosetup", kOpens, "Smart Tuning Autosetup"}}},
    {"Brenn",
     [](SimAsciiDrive& d) { d.SetValue("SET702", "200"), SetSerialDriveValues(d, "1.30.0", "200"); },
     "Brenn",
     {{"Faults", "Clear Faults", kSends, "RST"},
      {"Mode Configuration/Homing", "Save Parameters", kSends, "STR00712"}}},
};

using Case = std::tuple<Line, Manager>;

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
    int Ran(const Press& row) const
    {
        const std::string what = row.what;
        if (row.ran == kSends) {
            const std::vector<std::string> sent = CommandsOf(m_sim);
            return static_cast<int>(std::count(sent.begin(), sent.end(), what));
        }
        if (row.ran == kTells)
            return static_cast<int>(std::count(m_boxes.Texts().begin(), m_boxes.Texts().end(), what));
        int shown = 0;
        for (QWidget* window : Windows(what))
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

    // The page of the row opened by "Properties..." of its item's menu, the row clicked
    // through the server: its command ran once.
    void ExpectClickRunsOnce(TzObject& drive, const Press& row)
    {
        SCOPED_TRACE(std::string(row.page) + ": " + row.text);
        QTreeWidgetItem* item = ItemOf(drive, row.page);
        TzNodeMgr* node = item ? TzWorkspaceView::NodeMgrOf(item) : nullptr;
        ASSERT_NE(node, nullptr);
        ASSERT_TRUE(OpenProperties(*m_app->GetWorkspaceView(), item));
        // The page may build its panes anew as its first reads come: the grid is found once
        // the reads of its opening are done and it is drawn.
        IdleRounds rounds;
        const auto grid = [&]() -> TzServicesGrid* {
            if (m_app->GetOnLine().GetChildren().size() != 1)
                return nullptr;  // the drive was lost, its nodes with it
            TzPropertiesView* view = node->GetPropsView();
            return view ? view->GetServicesGrid() : nullptr;
        };
        ASSERT_TRUE(rounds.RunFor(2, [&] {
            TzServicesGrid* shown = grid();
            return shown && shown->isVisible() && shown->window()->windowHandle() &&
                   shown->window()->windowHandle()->isExposed();
        })) << "boxes " << ::testing::PrintToString(m_boxes.Texts());
        int number = 0;
        ASSERT_NE(RowOf(*grid(), row.text, number), nullptr) << "no row of the text";
        grid()->scrollTo(grid()->model()->index(number - 1, 1));
        GridPerson::Activate(grid()->window());
        // Drawn where the program placed it.
        ServerHasTheProgramsRequests();
        ASSERT_TRUE(rounds.RunFor(2));
        ASSERT_NE(grid(), nullptr);
        m_sim.ClearLog();
        m_boxes.Clear();
        const QPoint at = grid()->viewport()->mapToGlobal(RowPoint(*grid(), number));
        ASSERT_TRUE(m_pointer.Click(at.x(), at.y()));
        EXPECT_TRUE(RunEventsUntil([&] { return Ran(row) > 0; }, 30000))
            << "the click ran nothing; sent " << ::testing::PrintToString(CommandsOf(m_sim)) << ", boxes "
            << ::testing::PrintToString(m_boxes.Texts());
        // Every event the click brought has been handled.
        ServerHasTheProgramsRequests();
        ASSERT_TRUE(rounds.RunFor(2));
        EXPECT_EQ(Ran(row), 1) << ::testing::PrintToString(CommandsOf(m_sim));
        for (QWidget* window : Windows(row.what))
            window->close();
        ASSERT_TRUE(RunEventsUntil([] { return QApplication::activeModalWidget() == nullptr; }));
    }

    OpenboxOnTheScreen m_manager;
    PointerClick m_pointer;
};

TEST_P(TavrinCommandRowClicks, AClickOnACommandRowRunsItsCommandOnce)
{
    ASSERT_TRUE(m_pointer.IsOpen()) << "the display has no XTEST extension";
    TzObject* drive = StartWithOneDrive({"Tavrin", "-eng"});
    ASSERT_NE(drive, nullptr);
    ASSERT_NE(OpenDrivePage(*drive), nullptr);
    for (const Press& row : std::get<0>(GetParam()).rows)
        ExpectClickRunsOnce(*drive, row);
}

INSTANTIATE_TEST_SUITE_P(Lines, TavrinCommandRowClicks,
                         ::testing::Combine(::testing::ValuesIn(kLines),
                                            ::testing::Values(Manager::kNone, Manager::kOpenbox)),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + NameOf(std::get<1>(info.param));
                         });

} // namespace
} // namespace tavrin_command_row_clicks_end_to_end_test
