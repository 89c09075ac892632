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

// The progress windows on screen (the windows that stay live while the program waits on the
// drive).
std::vector<QWidget*> ProgressWindows()
{
    std::vector<QWidget*> windows;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && TzLiveWindow::IsLive(top))
            windows.push_back(top);
    return windows;
}

// Every request the program made of the X server so far has been carried out: a reply to
// one more on its own connection comes after them.
void ServerHasTheProgramsRequests()
{
    if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>())
        std::free(xcb_get_input_focus_reply(x11->connection(), xcb_get_input_focus(x11->connection()), nullptr));
}

// What became of a box shown for real.
struct Shown {
    std::string text;
    bool overProgress = false;  // progress windows were on screen, each stacked under the box
    bool clicked = false;       // the click or key went to the server
    bool answeredByClick = false;  // by the person's click or key
    int answer = 0;
};

// Each box whose text holds `part` is shown for real (every other goes to the presenter
// before), and a person clicks its button of the answer once it is on screen, or with `key`
// presses Return (the answer is then the default button's); with `whileAsked`, that runs
// first, once the box is on screen. A box still
// up half a minute after the click (a safeguard: it goes at once when the click reaches it)
// is answered by the program so that its loop ends, and reported as not answered by the
// click.
class ClickedBoxes : public platform::MessagePresenter {
public:
    static std::shared_ptr<ClickedBoxes> Install(std::string part, int answer, std::function<void()> whileAsked = {},
                                                 bool key = false)
    {
        auto boxes = std::make_shared<ClickedBoxes>();
        boxes->m_key = key;
        boxes->m_part = std::move(part);
        boxes->m_answer = answer;
        boxes->m_whileAsked = std::move(whileAsked);
        boxes->m_next = platform::SetMessagePresenter(boxes);
        QObject::connect(&boxes->m_person, &QTimer::timeout, [raw = boxes.get()] { raw->Tick(); });
        return boxes;
    }
    void Remove() { platform::SetMessagePresenter(m_next); }

    int Present(const std::string& text, unsigned type, unsigned help) override
    {
        if (text.find(m_part) == std::string::npos)
            return m_next->Present(text, type, help);
        shown.push_back(Shown{text});
        m_box = nullptr;
        m_seen = false;
        m_person.start(30);
        const int answer = TzQtMessagePresenter().Present(text, type, help);
        m_person.stop();
        shown.back().answer = answer;
        shown.back().answeredByClick = shown.back().clicked && !m_forced;
        m_forced = false;
        return answer;
    }

    std::vector<Shown> shown;

private:
    void Tick()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !box->windowHandle())
            return;
        QAbstractButton* button = box->button(TzQtMessagePresenter::ButtonOf(m_answer));
        if (!m_seen) {
            m_seen = true;
            m_since.start();
        }
        if (box != m_box && box->windowHandle()->isExposed()) {
            // What runs while the box is up shows its windows before the person looks.
            if (m_whileAsked) {
                std::exchange(m_whileAsked, {})();
                return;
            }
            m_box = box;
            ServerHasTheProgramsRequests();
            if (const char* shots = std::getenv("TAVRIN_TEST_SHOTS"))
                QGuiApplication::primaryScreen()->grabWindow(0).save(
                    QString::fromUtf8(shots) + "/" +
                    QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name()).replace('/', '-') + "-" +
                    QString::number(++m_shots) + ".png");
            const std::vector<QWidget*> progress = ProgressWindows();
            Shown& now = shown.back();
            now.overProgress = !progress.empty() && std::all_of(progress.begin(), progress.end(), [&](QWidget* window) {
                return m_pointer.Above(static_cast<xcb_window_t>(box->winId()), static_cast<xcb_window_t>(window->winId()));
            });
            constexpr std::uint32_t kReturn = 0xff0d;
            if (m_key)
                now.clicked = m_pointer.Key(kReturn);
            else if (button)
                now.clicked = m_pointer.Click(button->mapToGlobal(button->rect().center()).x(),
                                              button->mapToGlobal(button->rect().center()).y());
            m_since.start();
            return;
        }
        if (m_since.elapsed() < 30000)
            return;
        m_forced = true;
        if (button)
            button->click();
        else
            box->reject();
    }

    std::string m_part;
    int m_answer = 0;
    std::function<void()> m_whileAsked;
    bool m_key = false;
    int m_shots = 0;
    std::shared_ptr<platform::MessagePresenter> m_next;
    PointerClick m_pointer;
    QTimer m_person;
    QPointer<QMessageBox> m_box;
    QElapsedTimer m_since;
    bool m_forced = false;
    bool m_seen = false;
};

// Who manages the screen while the program runs.
enum class Manager { kNone, kOpenbox };
const char* NameOf(Manager manager) { return manager == Manager::kNone ? "NoWindowManager" : "Openbox"; }
void PrintTo(Manager manager, std::ostream* out) { *out << NameOf(manager); }

class TavrinBoxesOverProgress : public TavrinProgram, public ::testing::WithParamInterface<Manager> {
protected:
    // A reply late by the machine's load is no read error.
    TavrinBoxesOverProgress() : TavrinProgram(1000) {}

    void SetUp() override
    {
        TavrinProgram::SetUp();
        PutBrennOnTheLine();
        // Every answer to the read of the drive's name is garbled while `m_garbleName` is set.
        m_sim.SetResponder([this](const std::string& frame) {
            if (m_garbleName && frame.find("SET951") != std::string::npos)
                m_drive.InjectReplyFault(SimReplyFault::BadChecksum, 1);
            return m_drive.Respond(frame);
        });
        // The manager has the screen before the program shows its first window.
        if (GetParam() == Manager::kOpenbox) {
            std::string error;
            ASSERT_TRUE(m_manager.Start(error)) << error;
        }
    }
    void TearDown() override
    {
        m_sim.SetResponder({});
        TavrinProgram::TearDown();
        m_manager.Stop();
    }

    // The one box of the step as a person met it: a real box over the progress window,
    // answered Yes by a click at its button.
    static void ExpectAnsweredOverProgress(const ClickedBoxes& boxes, const std::string& step)
    {
        SCOPED_TRACE(step);
        ASSERT_EQ(boxes.shown.size(), 1u);
        const Shown& box = boxes.shown.front();
        EXPECT_TRUE(box.overProgress) << box.text;
        EXPECT_TRUE(box.clicked);
        EXPECT_TRUE(box.answeredByClick) << box.text;
        EXPECT_EQ(box.answer, kYes);
    }

    OpenboxOnTheScreen m_manager;
    PointerClick m_pointer;
    bool m_garbleName = false;
    // The start-up choice and the setup wizard's offer answered No, a file dialog given
    // `m_saveAs`.
    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_saveAs); }};
};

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
