// Tavrin on an X11 display, with no window manager and again with openbox managing the
// screen, one simulated Brenn drive on its line: a question asked while a progress window is on screen (the scan's "Scanning serial port for
// attached controllers", the meter of a copy, the meter of an open that shows itself while
// the box is up) is a real box, above the progress windows, and a person's click at its
// button (the pointer moved there and pressed through the X server) or Return on the
// keyboard answers it; the operation then ends.

#include "app/online/TzOnLine.h"
#include "app/online/TzScanning.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "drives/models/VexaANodeMgr.h"
#include "framework/model/TzProgress.h"
#include "framework/views/TzLiveWindow.h"
#include "framework/views/TzQtMessagePresenter.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/MessageBox.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/shell/ProgramTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/app/windows/BrennBoxesProgram.h"
#include "tests/app/windows/OpenboxOnTheScreen.h"
#include "tests/app/windows/PointerClick.h"
#include "tests/support/EventWait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QTreeWidgetItem>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <utility>
#include <string>
#include <vector>

namespace tavrin_boxes_over_progress_end_to_end_test {
namespace {

using namespace tztest;

constexpr int kYes = platform::MsgAnswer::kYes;

using TavrinBoxesOverProgress = BrennBoxesProgram;

// The question of a rescan comes over "Scanning serial port for attached controllers"; a
// click at Yes answers it, and so does Return, and the scan ends with the drive listed.
TEST_P(TavrinBoxesOverProgress, TheNameQuestionOfARescanIsAboveTheScanWindowAndAClickOrReturnAnswersIt)
{
    ASSERT_TRUE(m_pointer.IsOpen()) << "the display has no XTEST extension";
    ASSERT_NE(StartWithOneDrive(), nullptr);
    TzOnLine& online = m_app->GetOnLine();
    for (const bool key : {false, true}) {
        m_garbleName = true;
        const std::shared_ptr<ClickedBoxes> boxes = ClickedBoxes::Install("Name: ", kYes, {}, key);
        online.Refresh();
        ASSERT_NE(online.GetScanningDialog(), nullptr);
        EXPECT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }, 60000));
        boxes->Remove();
        m_garbleName = false;
        ExpectAnsweredOverProgress(*boxes, key ? "rescan, answered by Return" : "rescan, answered by a click");
        EXPECT_EQ(online.GetChildren().size(), 1u);
    }
}

// An open's meter shows itself once the open has taken a moment; a box open by then (the
// scan's question here) stays above it and keeps the keyboard: a click at its button and
// Return answer it.
TEST_P(TavrinBoxesOverProgress, AMeterThatShowsWhileABoxIsOpenLeavesTheBoxAboveIt)
{
    ASSERT_TRUE(m_pointer.IsOpen()) << "the display has no XTEST extension";
    ASSERT_NE(StartWithOneDrive(), nullptr);
    TzOnLine& online = m_app->GetOnLine();
    TzProgress* progress = TzProgress::Instance();
    for (const bool key : {true, false}) {
        m_garbleName = true;
        const std::shared_ptr<ClickedBoxes> boxes = ClickedBoxes::Install(
            "Name: ", kYes, [&] { progress->Show("Opening late.tdb...", 10, true, false); }, key);
        online.Refresh();
        EXPECT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }, 60000));
        boxes->Remove();
        m_garbleName = false;
        EXPECT_TRUE(progress->IsMeterShown());
        ExpectAnsweredOverProgress(*boxes, key ? "answered by Return" : "answered by a click");
        progress->Cleanup();
        EXPECT_EQ(online.GetChildren().size(), 1u);
    }
}

// "Copy to Offline and Save" of the drive, its name's read garbled during the copy: the
// question comes over the copy's meter, and the copy ends with the file saved.
TEST_P(TavrinBoxesOverProgress, TheNameQuestionOfACopyIsAboveTheMeterAndAClickAnswersIt)
{
    ASSERT_TRUE(m_pointer.IsOpen()) << "the display has no XTEST extension";
    TzObject* drive = StartWithOneDrive();
    ASSERT_NE(drive, nullptr);
    m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileNew);
    QTreeWidgetItem* item = OnLineItemOf(*m_app, drive);
    ASSERT_NE(item, nullptr);
    m_garbleName = true;
    const std::shared_ptr<ClickedBoxes> boxes = ClickedBoxes::Install("Name: ", kYes);
    TzObject* stored = CopySaveAndReopen(*TzWorkspaceView::NodeMgrOf(item), VexaANodeMgr::kCopyToOffLineAndSave,
                                         m_saveAs, "copied.tdb", false);
    boxes->Remove();
    m_garbleName = false;
    EXPECT_NE(stored, nullptr);
    ExpectAnsweredOverProgress(*boxes, "copy");
}

INSTANTIATE_TEST_SUITE_P(Managers, TavrinBoxesOverProgress, ::testing::Values(Manager::kNone, Manager::kOpenbox),
                         [](const ::testing::TestParamInfo<Manager>& info) { return std::string(NameOf(info.param)); });

} // namespace
} // namespace tavrin_boxes_over_progress_end_to_end_test
