// Tavrin on an X11 display, with no window manager and again with openbox managing the
// screen, in engineering mode, two simulated VexaA drives at two nodes of one line that goes
// silent between a start and its stop: the auto-setup and the programmed-run windows, started by their Start
// button, are closed by their close box as a window manager asks (the WM_DELETE_WINDOW
// message of another client of the display). The lost line's question brings the line back
// while it is open, Retry: the window's stop is the first frame the drive hears and the
// drive's record ends at rest; the other drive hears no start or stop.

#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzServicesGrid.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/TwoRecordedDrives.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/app/windows/OpenboxOnTheScreen.h"
#include "tests/app/windows/WindowManager.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidgetItem>

#include <string>
#include <tuple>
#include <vector>

namespace tavrin_tuning_stops_window_manager_end_to_end_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

// A tuning window whose Start has the drive run a procedure of its own, the row that opens
// it on a node of the drive, what Start sends and what its close box sends first.
struct TuningWindow {
    const char* title;
    const char* node;
    const char* sent;
    const char* byClose;
    Texts stops;
};

void PrintTo(const TuningWindow& window, std::ostream* out)
{
    *out << window.title;
}

const TuningWindow kWindows[] = {
    {"Smart Tuning Autosetup", "Tuningless", "TAS00", "TAS01", {"TAS01"}},
    {"Tuning with Programmed Run", "Tuning", "TAS02", "TAS01", {"TAS03", "TAS01", "SVROF"}},
};

// Who manages the screen while the program runs.
enum class Manager { kNone, kOpenbox };

using Case = std::tuple<TuningWindow, Manager>;

class TavrinTuningStopsWindowManager : public TavrinProgram, public ::testing::WithParamInterface<Case> {
protected:
    // A reply late by the machine's load is no read error.
    TavrinTuningStopsWindowManager() : TavrinProgram(1000) {}

    void SetUp() override
    {
        TavrinProgram::SetUp();
        m_drives.Install(m_sim, m_messages);
        m_drives.Acknowledge({"TAS00", "TAS01", "TAS02", "TAS03", "TAS04", "SVROF", "SVRON"});
        TwoRecordedDrives::ScanForBoth("VexaA");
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

    // The window, opened by its row in the properties window of its node under the drive.
    QWidget* Open(QTreeWidgetItem* driveItem, const TuningWindow& window)
    {
        QTreeWidgetItem* item = tztest::DescendantNamed(driveItem, window.node);
        EXPECT_NE(item, nullptr) << window.node;
        return tztest::OpenWindowOfRow(*m_app->GetWorkspaceView(), item, window.title);
    }

    TwoRecordedDrives m_drives;
    DriveRecord& m_line = m_drives.line;
    WindowManager m_closeBox;
    OpenboxOnTheScreen m_openbox;
    DialogDriver m_dialogs{[](QDialog& dialog) {
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    }};
};

TEST_P(TavrinTuningStopsWindowManager, TheCloseBoxStopsWhatTheWindowStartedOnASilentLine)
{
    const TuningWindow& tuning = std::get<0>(GetParam());
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin", "-eng"}));
    QTreeWidgetItem* driveItem = TwoRecordedDrives::Found(*m_app, m_messages);
    ASSERT_NE(driveItem, nullptr);
    m_app->GetMainFrame()->resize(1280, 800);
    m_app->GetMainFrame()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_app->GetMainFrame()));
    m_drives.ForEach([](SimAsciiDrive& drive) { drive.SetEnabled(true); });
    QPointer<QWidget> window(Open(driveItem, tuning));
    ASSERT_FALSE(window.isNull());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    auto* start = window->findChild<QPushButton*>(QStringLiteral("1254"));
    ASSERT_NE(start, nullptr);
    QTest::mouseClick(start, Qt::LeftButton);
    const int node = TwoRecordedDrives::kNode;
    ASSERT_TRUE(m_line.Received(node, tuning.sent)) << ::testing::PrintToString(m_line.All(node));
    m_messages.Clear();
    m_line.LineDown();
    ASSERT_TRUE(m_closeBox.AskToClose(*window));
    m_line.ExpectTheStopFirstOnceTheLineAnswers(node, tuning.byClose, tuning.sent, tuning.stops);
    EXPECT_TRUE(RunEventsUntil([&] { return window.isNull() || !window->isVisible(); })) << "the window stayed";
}

std::string NameOf(const ::testing::TestParamInfo<Case>& info)
{
    const auto& [tuning, manager] = info.param;
    std::string name = tuning.title;
    std::erase(name, ' ');
    return name + (manager == Manager::kNone ? "_NoWindowManager" : "_Openbox");
}

INSTANTIATE_TEST_SUITE_P(Windows, TavrinTuningStopsWindowManager,
                         ::testing::Combine(::testing::ValuesIn(kWindows),
                                            ::testing::Values(Manager::kNone, Manager::kOpenbox)),
                         NameOf);

} // namespace
} // namespace tavrin_tuning_stops_window_manager_end_to_end_test
