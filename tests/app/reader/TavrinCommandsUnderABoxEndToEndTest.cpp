// Tavrin on an X11 display, with no window manager and again with openbox managing the
// screen, a simulated Brenn drive on its line and an unsaved database open: the scan asks
// about the drive's garbled name in a real box over "Scan For On-Line Drives", and while the
// box is up a screen reader presses Tools > Rescan (over the accessibility bus when the run
// has a screen reader, else through the accessibility interface the bridge serves; modality
// stops neither). The rescan waits for the answer: the box and the scan's window stay, a
// person's click answers the box, the scan ends, then the rescan runs and finds the drive
// again; the unsaved database is still open with its change. A window's Close button pressed
// under a box leaves the window open until the box is answered.

#include "app/online/TzOnLine.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "framework/model/TzMsgBox.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/reader/ReaderProgram.h"
#include "tests/app/windows/BrennBoxesProgram.h"
#include "tests/support/EventWait.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidgetItem>

#include <memory>
#include <string>

namespace tavrin_commands_under_a_box_end_to_end_test {
namespace {

using namespace tztest;

constexpr int kYes = platform::MsgAnswer::kYes;
constexpr unsigned kInsertVexaA = 42541;
constexpr unsigned kRescan = 32793;

// Counts the showings of the scan's window: one a scan.
class ScanWindows : public QObject {
public:
    ScanWindows() { qApp->installEventFilter(this); }
    ~ScanWindows() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            watched->objectName() == QLatin1String("TzScanning"))
            ++shown;
        return false;
    }
    int shown = 0;
};

using TavrinCommandsUnderABox = BrennBoxesProgram;

TEST_P(TavrinCommandsUnderABox, RescanPressedUnderTheScansQuestionWaitsForTheAnswerAndLosesNothing)
{
    ASSERT_TRUE(m_pointer.IsOpen()) << "the display has no XTEST extension";
    ASSERT_NE(StartWithOneDrive(), nullptr);
    TzMainFrame* frame = m_app->GetMainFrame();
    frame->OnCommand(TzMorvaneApp::kCmdFileNew);
    frame->OnCommand(kInsertVexaA);
    ASSERT_TRUE(m_app->IsDatabaseModified()) << "no unsaved change to lose";
    TzOnLine& online = m_app->GetOnLine();

    ScanWindows scans;
    bool pressed = false;
    int scansUnderTheBox = -1;
    bool boxStayed = false;
    bool scanStayed = false;
    m_garbleName = true;
    const std::shared_ptr<ClickedBoxes> boxes = ClickedBoxes::Install("Name: ", kYes, [&] {
        // The rescan, once it runs, reads the name as the drive gives it.
        m_garbleName = false;
        pressed = ReaderProgram::PressOnTheBus(frame, "Rescan", QAccessible::MenuItem);
        scansUnderTheBox = scans.shown;
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        boxStayed = box && box->isVisible();
        scanStayed = online.IsScanning() && online.GetScanningDialog() != nullptr;
    });
    frame->OnCommand(kRescan);
    EXPECT_TRUE(RunEventsUntil([&] { return scans.shown == 2 && !online.IsScanning(); }, 60000))
        << "scans shown: " << scans.shown;
    boxes->Remove();

    EXPECT_TRUE(pressed) << "no Rescan item on the bus";
    EXPECT_EQ(scansUnderTheBox, 1) << "the rescan ran under the box";
    EXPECT_TRUE(boxStayed);
    EXPECT_TRUE(scanStayed);
    ExpectAnsweredOverProgress(*boxes, "the scan's question");
    EXPECT_EQ(online.GetChildren().size(), 1u);
    EXPECT_TRUE(m_app->IsDatabaseOpen());
    EXPECT_TRUE(m_app->IsDatabaseModified());
}

// The drive's window open and a box asked over it: the window's Close button, pressed by a
// screen reader while the box is up, leaves the window open (the step that asked may be
// the window's); once the box is answered the window closes.
TEST_P(TavrinCommandsUnderABox, AWindowsCloseButtonPressedUnderABoxLeavesItOpen)
{
    ASSERT_TRUE(m_pointer.IsOpen()) << "the display has no XTEST extension";
    TzObject* drive = StartWithOneDrive();
    ASSERT_NE(drive, nullptr);
    QTreeWidgetItem* item = OnLineItemOf(*m_app, drive);
    TzNodeMgr* node = item ? TzWorkspaceView::NodeMgrOf(item) : nullptr;
    ASSERT_NE(node, nullptr);
    node->DoDefaultAction();
    const QPointer<QMdiSubWindow> window = ReaderProgram::PageWindow(*node);
    ASSERT_FALSE(window.isNull());
    ASSERT_TRUE(RunEventsUntil([&] { return window->isVisible() && QApplication::activeWindow(); }));

    // The press clicks the button after a moment (an animated click); a close hides the
    // window at once, and deletes it later.
    const auto pressClose = [&] {
        QObject clicks;
        bool clicked = false;
        for (QPushButton* button : window->findChildren<QPushButton*>())
            if (button->text() == QLatin1String("Close"))
                QObject::connect(button, &QPushButton::clicked, &clicks, [&clicked] { clicked = true; });
        return ReaderProgram::PressOnTheBus(window, "Close") && RunEventsUntil([&] { return clicked; });
    };
    bool pressed = false;
    bool stayed = false;
    constexpr const char* kQuestion = "Drive - Analog: the value could not be written.";
    const std::shared_ptr<ClickedBoxes> boxes = ClickedBoxes::Install(kQuestion, platform::MsgAnswer::kOk, [&] {
        pressed = pressClose();
        stayed = !window.isNull() && window->isVisible();
    });
    TzMsgBox().Show(kQuestion, platform::MsgType::kOk);
    boxes->Remove();
    EXPECT_TRUE(pressed) << "no Close button under the drive's window";
    EXPECT_TRUE(stayed) << "the window closed under the box";
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_TRUE(boxes->shown.front().answeredByClick);
    ASSERT_FALSE(window.isNull());
    // With no box up it closes. (The press itself may land inside a page's poll, which
    // refuses a close as it refuses every close during an exchange.)
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(RunEventsAndDeletesUntil([&] { return window.isNull(); }));
}

INSTANTIATE_TEST_SUITE_P(Managers, TavrinCommandsUnderABox, ::testing::Values(Manager::kNone, Manager::kOpenbox),
                         [](const ::testing::TestParamInfo<Manager>& info) { return std::string(NameOf(info.param)); });

} // namespace
} // namespace tavrin_commands_under_a_box_end_to_end_test
