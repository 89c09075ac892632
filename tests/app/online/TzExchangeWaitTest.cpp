// The program's window while it waits on the serial line: a scan of a silent line keeps
// the main window painting and its timers running, "Stop Scanning" pressed during a probe
// ends the scan at its next step, and every other window keeps the user's input meanwhile
// for after the exchange.

#include "app/online/TzExchangeWait.h"
#include "app/online/TzOnLine.h"
#include "app/online/TzScanInfo.h"
#include "app/online/TzScanning.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "comm/WaitHook.h"
#include "framework/model/TzIdleController.h"
#include "framework/views/TzLiveWindow.h"
#include "platform/Observer.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/support/ThreadWait.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tz_exchange_wait_test {
namespace {

using namespace tztest;

constexpr int kResponseMs = 200;  // the shortest the serial settings allow

bool IsInside(const QObject* object, const QObject* ancestor)
{
    for (; object; object = object->parent())
        if (object == ancestor)
            return true;
    return false;
}

// The paint and timer events the main window and what it owns handled inside the waits of
// the scan's exchanges, by the node being probed, and the blocking waits the thread entered
// between two of them: a probe that kept the window waiting has none, and one that let the
// events run once and then waited on without them has a long run of waits after them. The
// stretch from a probe's last event to the next probe's first or the program's first event
// outside the waits holds the rest of that probe.
class EventsInsideWaits : public QObject {
public:
    EventsInsideWaits(QWidget* window, const TzOnLine& online)
        : m_window(window), m_online(online), m_watch(tztest::ThisThreadId())
    {
        qApp->installEventFilter(this);
    }
    ~EventsInsideWaits() override { qApp->removeEventFilter(this); }

    // The number of events handled inside the waits of each node's probe.
    const std::map<int, int>& ByNode() const { return m_byNode; }
    // The most blocking waits between two of those events of a node's probe, or from its last
    // one to the next probe's first event or the first event outside the waits after it.
    const std::map<int, long>& LongestRunOfWaits() const { return m_longest; }
    // The most milliseconds the waits of such a stretch ask for together, as the thread's
    // blocked calls give them (a wait too short to be seen adds nothing), and the most a
    // single one of them asks for.
    const std::map<int, double>& MostAskedInARun() const { return m_mostAsked; }
    const std::map<int, double>& LongestWaitAsked() const { return m_longestAsked; }
    // The most milliseconds the waits between two events of the program's, any two, ask for
    // together while the scan runs: inside the probes' waits or out of them, in the scan's
    // steps and the event loop's own waits.
    double MostAskedBetweenEvents() const { return m_mostBetweenEvents; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const long waits = tztest::BlockingWaitsOfThisThread();
        if (m_online.IsScanning()) {
            if (m_lastEvent >= 0) {
                const tztest::WaitWatch::Asked asked = m_watch.AskedBetween(m_lastEvent, waits);
                m_mostBetweenEvents = std::max(m_mostBetweenEvents, asked.totalMs);
            }
            m_lastEvent = waits;
        }
        if (!tzcomm::InsideWaitHook()) {
            if (m_node >= 0)
                Note(waits);
            m_node = -1;
            return false;
        }
        if ((event->type() == QEvent::Paint || event->type() == QEvent::Timer) && m_online.IsScanning() &&
            IsInside(watched, m_window)) {
            // A stretch that ends at the next probe's first event holds the rest of the probe
            // before it and the scan's step to the next: noted for the one before.
            if (m_node >= 0)
                Note(waits);
            m_node = m_online.GetCurrentNode();
            m_since = waits;
            ++m_byNode[m_node];
        }
        return false;
    }

private:
    void Note(long waits)
    {
        m_longest[m_node] = std::max(m_longest[m_node], waits - m_since);
        const tztest::WaitWatch::Asked asked = m_watch.AskedBetween(m_since, waits);
        m_mostAsked[m_node] = std::max(m_mostAsked[m_node], asked.totalMs);
        m_longestAsked[m_node] = std::max(m_longestAsked[m_node], asked.longestMs);
    }

    QWidget* m_window;
    const TzOnLine& m_online;
    tztest::WaitWatch m_watch;  // of this thread, the one the exchanges wait on
    std::map<int, double> m_mostAsked;
    std::map<int, double> m_longestAsked;
    std::map<int, int> m_byNode;
    std::map<int, long> m_longest;
    int m_node = -1;  // the node of the last event inside a wait, until an event outside them
    long m_since = 0;  // the thread's waits at that event
    long m_lastEvent = -1;  // the thread's waits at the last event while the scan ran
    double m_mostBetweenEvents = 0;
};

// The node each frame of the line is addressed to ("\x02" and two hexadecimal digits).
std::vector<int> NodesOf(const std::vector<std::string>& frames)
{
    std::vector<int> nodes;
    for (const std::string& frame : frames)
        nodes.push_back(frame.size() >= 3 ? std::stoi(frame.substr(1, 2), nullptr, 16) : -1);
    return nodes;
}

class TzExchangeWaitTest : public TavrinProgram {
protected:
    TzExchangeWaitTest() : TavrinProgram(kResponseMs) {}
    void SetUp() override
    {
        TavrinProgram::SetUp();
        m_sim.SetResponder({});  // nobody answers on the line
        TzScanInfo info;  // only VexaA drives, at nodes 1 to 3
        for (std::size_t i = 0; i < TzScanInfo::kFamilyCount; ++i)
            info.At(i).scan = 0;
        info[TzScanInfo::VexaA] = {1, 1, 3};
        info.Write();
    }

    DialogDriver m_dialogs{[](QDialog& dialog) {
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    }};
};

TEST_F(TzExchangeWaitTest, ASilentLineKeepsTheWindowLiveAndStopEndsTheScanAtTheNextStep)
{
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    TzMainFrame* window = m_app->GetMainFrame();
    ASSERT_NE(window, nullptr);
    TzOnLine& online = m_app->GetOnLine();
    ASSERT_TRUE(online.IsScanning());

    // Something on the window wants painting all the time (as a running progress bar does).
    QTimer animation(window);
    QObject::connect(&animation, &QTimer::timeout, window, [window] { window->update(); });
    animation.start(20);

    // Three silent nodes, each probed for its whole response time-out: the window painted
    // and its timers ran inside the wait of every probe.
    {
        const EventsInsideWaits events(window, online);
        ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }, 20000));
        EXPECT_GE(m_sim.Frames().size(), 3u);
        std::set<int> nodes;
        for (const auto& [node, count] : events.ByNode())
            if (count > 0)
                nodes.insert(node);
        EXPECT_EQ(nodes, (std::set<int>{1, 2, 3})) << ::testing::PrintToString(events.ByNode());
        // The line's empty reads wait at least a millisecond each and the animation asks for a
        // paint every 20 ms, which the wait hook lets through within 10 ms: about 30 waits
        // between two events at the most, fewer on a loaded machine; a probe that let the
        // events run once waits out its 200 ms time-out without them.
        for (const auto& [node, longest] : events.LongestRunOfWaits())
            EXPECT_LE(longest, 40) << "the waits in a row without the window's events, node " << node;
        EXPECT_EQ(events.LongestRunOfWaits().size(), 3u);
        // What those waits ask for, however few they are: no empty read asks for more than
        // its millisecond at this rate (a full port's write step, 5 ms), and the waits
        // between two events, for about the animation's 20 ms and the hook's 10 ms.
        for (const auto& [node, longest] : events.LongestWaitAsked())
            EXPECT_LE(longest, 5) << "the longest wait asked for in milliseconds, node " << node;
        for (const auto& [node, most] : events.MostAskedInARun())
            EXPECT_LE(most, 40) << "the milliseconds asked for without the window's events, node " << node;
        // Nor do the waits between any two of the program's events while it scans, inside the
        // probes or out of them: a wait at a probe's start, before its exchange calls the
        // hook, keeps the window from painting too.
        EXPECT_LE(events.MostAskedBetweenEvents(), 40) << "the milliseconds asked for between two events";
    }
    EXPECT_TRUE(online.GetChildren().empty());

    // A scan over ten nodes; "Stop Scanning" is clicked while node 2 is probed, and a
    // button of another window and the main window's close box meanwhile.
    for (std::size_t i = 0; i < TzScanInfo::kFamilyCount; ++i)
        online.GetScanInfo().At(i).scan = 0;
    online.GetScanInfo()[TzScanInfo::VexaA] = {1, 1, 10};
    online.Refresh();
    ASSERT_NE(online.GetScanningDialog(), nullptr);
    QDialog* dialog = online.GetScanningDialog()->GetWindow();
    ASSERT_NE(dialog, nullptr);
    auto* stop = dialog->findChild<QPushButton*>();
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->text(), "Stop Scanning");

    QWidget other;
    auto* otherButton = new QPushButton(QStringLiteral("Other"), &other);
    bool otherClicked = false;
    bool otherClickedInsideWait = false;
    QObject::connect(otherButton, &QPushButton::clicked, [&] {
        otherClicked = true;
        otherClickedInsideWait = otherClickedInsideWait || tzcomm::InsideWaitHook();
    });
    other.show();

    // The clicks come inside the wait of node 2's probe, as the program itself says which
    // node it probes (the line's record may not hold the probe's frame yet).
    m_sim.ClearLog();
    bool clicked = false;
    bool windowClosed = false;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (clicked || online.GetCurrentNode() != 2 || !tzcomm::InsideWaitHook())
            return;
        clicked = true;
        QTest::mouseClick(otherButton, Qt::LeftButton);
        windowClosed = window->close();
        QTest::mouseClick(stop, Qt::LeftButton);
    });
    user.start(5);
    ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }, 20000));
    user.stop();

    ASSERT_TRUE(clicked);
    EXPECT_TRUE(online.GetScanningDialog() == nullptr || online.GetScanningDialog()->IsCancelled());
    const std::vector<int> nodes = NodesOf(m_sim.Frames());
    EXPECT_EQ(std::count(nodes.begin(), nodes.end(), 1), std::count(nodes.begin(), nodes.end(), 2))
        << "the probe under way when Stop came ran to its end: " << ::testing::PrintToString(nodes);
    EXPECT_TRUE(std::all_of(nodes.begin(), nodes.end(), [](int node) { return node == 1 || node == 2; }))
        << "no node was probed after the click: " << ::testing::PrintToString(nodes);
    EXPECT_FALSE(otherClickedInsideWait) << "another window took a click during the exchange";
    EXPECT_TRUE(otherClicked) << "the click on another window was kept for after the exchange";
    EXPECT_FALSE(windowClosed);
    EXPECT_TRUE(window->isVisible());

    // Outside an exchange the other window takes its clicks at once.
    otherClicked = false;
    QTest::mouseClick(otherButton, Qt::LeftButton);
    EXPECT_TRUE(otherClicked);
}

// A request to quit during an exchange (the termination signal makes one) closes the
// windows and ends the event loop once the exchange is over: not inside it, and not only
// at the end of the scan.
TEST_F(TzExchangeWaitTest, AQuitAskedDuringAnExchangeIsCarriedOutAfterIt)
{
    TzScanInfo info;
    info.Read();
    info[TzScanInfo::VexaA] = {1, 1, 20};
    info.Write();
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    TzMainFrame* window = m_app->GetMainFrame();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(m_app->GetOnLine().IsScanning());

    struct CloseWatch : QObject {
        TzOnLine* online = nullptr;
        bool closed = false;
        bool closedInsideWait = false;
        bool closedWhileScanning = false;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Close && !closed) {
                closed = true;
                closedInsideWait = tzcomm::InsideWaitHook();
                closedWhileScanning = online->IsScanning();
            }
            return false;
        }
    } watch;
    watch.online = &m_app->GetOnLine();
    window->installEventFilter(&watch);

    bool asked = false;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (!asked && tzcomm::InsideWaitHook()) {
            asked = true;
            QCoreApplication::quit();
        }
    });
    user.start(5);
    QTimer::singleShot(20000, [] { QCoreApplication::exit(1); });  // in case the quit is lost
    EXPECT_EQ(QApplication::exec(), 0);
    user.stop();
    window->removeEventFilter(&watch);

    EXPECT_TRUE(asked);
    EXPECT_TRUE(watch.closed) << "quitting closes the main window";
    EXPECT_FALSE(watch.closedInsideWait);
    EXPECT_TRUE(watch.closedWhileScanning) << "the quit waited for the probe, not for the scan";
}

// A window with a line edit and a button, and an exchange's wait of `ms` milliseconds, as
// the library waits on a reply: the wait hook runs every few milliseconds meanwhile.
class KeptInput : public ::testing::Test {
protected:
    KeptInput()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(button);
        layout->addWidget(combo);
        combo->addItems({QStringLiteral("Off"), QStringLiteral("On"), QStringLiteral("Auto")});
        QObject::connect(button, &QPushButton::clicked, [this] {
            clicks.push_back(edit->text().toStdString());
            clickedInsideWait = clickedInsideWait || tzcomm::InsideWaitHook();
        });
        window.show();
        window.activateWindow();
        edit->setFocus();
        QApplication::processEvents();
        TzExchangeWait::Install();
    }
    ~KeptInput() override { TzExchangeWait::Remove(); }

    // A wait of at least `ms`, and with `until` until it holds (at most ten seconds more).
    static void Wait(int ms, const std::function<bool()>& until = {})
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms || (until && !until() && clock.elapsed() < ms + 10000)) {
            tzcomm::Waiting();
            QThread::msleep(1);
        }
    }
    // Runs `user` from a timer inside a wait, once: the wait lasts until it ran (a loaded
    // machine may run the timer late).
    void DuringAWait(const std::function<void()>& user)
    {
        bool given = false;
        QTimer hand;
        QObject::connect(&hand, &QTimer::timeout, [&] {
            if (!given && tzcomm::InsideWaitHook()) {
                given = true;
                user();
                textInsideWait = edit->text().toStdString();
            }
        });
        hand.start(1);
        Wait(100, [&] { return given; });
        EXPECT_TRUE(given);
    }
    QPoint Centre(QWidget* widget) const { return widget->mapTo(&window, widget->rect().center()); }

    QWidget window;
    QLineEdit* edit = new QLineEdit;
    QPushButton* button = new QPushButton(QStringLiteral("Apply"));
    QComboBox* combo = new QComboBox;
    std::vector<std::string> clicks;
    bool clickedInsideWait = false;
    std::string textInsideWait;
};

// Keys and a click given to the window during a wait reach nobody during it and, once
// the program is back in its event loop, go in their order to the widget with the focus and
// the one under the mouse: the click sees every key typed before it.
TEST_F(KeptInput, KeysAndAClickGivenDuringAWaitAreHandledAfterItInTheirOrder)
{
    QWindow* handle = window.windowHandle();
    ASSERT_NE(handle, nullptr);
    DuringAWait([&] {
        for (char key : std::string("-100"))
            QTest::keyClick(handle, key);
        QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, Centre(button));
        QTest::keyClick(handle, '7');
    });
    EXPECT_EQ(textInsideWait, "") << "a key reached the line edit inside the wait";
    EXPECT_EQ(edit->text().toStdString(), "");
    ASSERT_TRUE(clicks.empty());
    QTest::qWait(50);
    EXPECT_EQ(clicks, std::vector<std::string>{"-100"});
    EXPECT_FALSE(clickedInsideWait);
    EXPECT_EQ(edit->text().toStdString(), "-100") << "the key after the click goes to the button, which the click gave the focus";
    EXPECT_TRUE(button->hasFocus());
}

// A kept key that starts an exchange of its own: the keys typed during that exchange's
// wait go behind the ones kept before, none is lost and none comes twice.
TEST_F(KeptInput, AKeptEventThatStartsAnExchangeKeepsTheInputOfItsWaitBehindTheRest)
{
    QWindow* handle = window.windowHandle();
    ASSERT_NE(handle, nullptr);
    bool nested = false;
    QObject::connect(edit, &QLineEdit::textChanged, [&](const QString& text) {
        if (text == "1" && !nested) {
            nested = true;
            DuringAWait([&] { QTest::keyClick(handle, '3'); });
        }
    });
    DuringAWait([&] {
        QTest::keyClick(handle, '1');
        QTest::keyClick(handle, '2');
    });
    QTest::qWait(50);
    EXPECT_TRUE(nested);
    EXPECT_EQ(edit->text().toStdString(), "123");
}

// An idle round of polls, each an exchange (three pages' polls on a slow line): a click given
// during the first poll's wait is handled once that poll is over, not after the whole round;
// the next idle goes on with the polls the round had not reached, and a round with no input
// serves every poll.
TEST_F(KeptInput, InputKeptDuringAnIdleRoundIsHandledAfterThePollThatKeptIt)
{
    TzIdleController* idle = TzIdleController::Instance();
    ASSERT_NE(idle, nullptr);
    std::vector<std::string> polls;
    struct Poll : platform::Observer {
        std::string name;
        std::vector<std::string>* log = nullptr;
        std::function<void()> during;
        void OnUpdate(platform::Subject*, platform::Message*) override
        {
            log->push_back(name);
            if (during)
                during();
            else
                Wait(20);
        }
    };
    Poll first, second, third;
    for (auto [poll, name] : {std::pair{&first, "first"}, std::pair{&second, "second"}, std::pair{&third, "third"}}) {
        poll->name = name;
        poll->log = &polls;
        idle->AddObserver(poll);
    }
    // The newest listener is served first.
    third.during = [&] {
        DuringAWait([&] { QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, Centre(button)); });
    };
    idle->DoIdle();
    EXPECT_EQ(polls, std::vector<std::string>{"third"});
    ASSERT_TRUE(clicks.empty());
    QTest::qWait(20);
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_FALSE(clickedInsideWait);

    third.during = {};
    idle->DoIdle();
    EXPECT_EQ(polls, (std::vector<std::string>{"third", "second", "first"}));
    idle->DoIdle();
    EXPECT_EQ(polls, (std::vector<std::string>{"third", "second", "first", "third", "second", "first"}));
    for (Poll* poll : {&first, &second, &third})
        idle->RemoveObserver(poll);
}

// Down and Return in an open drop-down list during a wait pick nothing during it (the list
// takes Return when it is asked whether it takes the key itself) and, after it, pick the
// entry below, once.
TEST_F(KeptInput, APickFromTheKeysInAnOpenListDuringAWaitIsMadeAfterIt)
{
    std::vector<int> picks;
    bool pickedInsideWait = false;
    QObject::connect(combo, &QComboBox::activated, [&](int index) {
        picks.push_back(index);
        pickedInsideWait = pickedInsideWait || tzcomm::InsideWaitHook();
    });
    combo->showPopup();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    QWindow* handle = window.windowHandle();
    ASSERT_NE(handle, nullptr);
    bool openAfterKeys = false;
    DuringAWait([&] {
        QTest::keyClick(handle, Qt::Key_Down);
        QTest::keyClick(handle, Qt::Key_Return);
        openAfterKeys = QApplication::activePopupWidget() != nullptr;
    });
    EXPECT_TRUE(openAfterKeys) << "the list took a key inside the wait";
    QTest::qWait(50);
    EXPECT_EQ(picks, std::vector<int>{1});
    EXPECT_FALSE(pickedInsideWait);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// A shortcut typed during a wait runs after it, once; a key the focus widget takes itself
// goes to it after the wait, not to the shortcut of that key.
TEST_F(KeptInput, AShortcutTypedDuringAWaitRunsAfterItAndAKeyTheFocusWidgetTakesGoesToIt)
{
    QAction apply(QStringLiteral("Apply"), &window);
    apply.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    QAction selectAll(QStringLiteral("Select"), &window);
    selectAll.setShortcut(QKeySequence::SelectAll);
    window.addAction(&apply);
    window.addAction(&selectAll);
    int applied = 0;
    int selected = 0;
    bool appliedInsideWait = false;
    QObject::connect(&apply, &QAction::triggered, [&] {
        ++applied;
        appliedInsideWait = appliedInsideWait || tzcomm::InsideWaitHook();
    });
    QObject::connect(&selectAll, &QAction::triggered, [&] { ++selected; });
    QWindow* handle = window.windowHandle();
    ASSERT_NE(handle, nullptr);
    DuringAWait([&] {
        for (char key : std::string("12"))
            QTest::keyClick(handle, key);
        QTest::keyClick(handle, Qt::Key_K, Qt::ControlModifier);
        QTest::keyClick(handle, Qt::Key_A, Qt::ControlModifier);
    });
    EXPECT_EQ(applied, 0);
    QTest::qWait(50);
    EXPECT_EQ(applied, 1);
    EXPECT_FALSE(appliedInsideWait);
    EXPECT_EQ(selected, 0) << "the line edit takes Ctrl+A itself";
    EXPECT_EQ(edit->text().toStdString(), "12");
    EXPECT_EQ(edit->selectedText().toStdString(), "12");
}

// A key given straight to a widget during a wait (as a test or a program sends it) is kept
// as well; a close of a window is refused, not kept.
TEST_F(KeptInput, AKeySentToAWidgetIsKeptAndACloseIsRefused)
{
    bool closed = true;
    DuringAWait([&] {
        QTest::keyClick(edit, 'x');
        closed = window.close();
    });
    EXPECT_FALSE(closed);
    QTest::qWait(50);
    EXPECT_EQ(edit->text().toStdString(), "x");
    EXPECT_TRUE(window.isVisible());
}

// A stop button and a control whose Escape gives a stop, their input given to the window as
// the window system gives it: each acts inside the wait, judged by the widget the window hands
// the input on to; a key typed before them waits for the end of the wait.
TEST_F(KeptInput, TheStopsGivenToTheWindowActDuringAWait)
{
    auto* stop = new QPushButton(QStringLiteral("Stop"));
    window.layout()->addWidget(stop);
    TzLiveWindow::MarkStop(stop);
    stop->setFocusPolicy(Qt::NoFocus);  // the keyboard stays in the line edit
    std::vector<std::string> stops;
    QObject::connect(stop, &QPushButton::clicked, [&] { stops.push_back(tzcomm::InsideWaitHook() ? "inside" : "after"); });
    struct EscapeStops : QObject {
        std::vector<std::string>* stops = nullptr;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
                stops->push_back(tzcomm::InsideWaitHook() ? "Escape inside" : "Escape after");
            return false;
        }
    } escape;
    escape.stops = &stops;
    edit->installEventFilter(&escape);
    TzLiveWindow::MarkStopInput(edit, [](const QWidget&, const QEvent& event) {
        return (event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease) &&
               static_cast<const QKeyEvent&>(event).key() == Qt::Key_Escape;
    });
    window.adjustSize();
    QApplication::processEvents();
    QWindow* handle = window.windowHandle();
    ASSERT_NE(handle, nullptr);
    DuringAWait([&] {
        QTest::keyClick(handle, '1');
        QTest::keyClick(handle, Qt::Key_Escape);
        QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, Centre(stop));
    });
    EXPECT_EQ(stops, (std::vector<std::string>{"Escape inside", "inside"}));
    EXPECT_EQ(textInsideWait, "");
    QTest::qWait(50);
    EXPECT_EQ(edit->text().toStdString(), "1");
}

// A key kept during a wait whose exchange then asks a question (a modal box): the key does
// not go while the box is up, where Qt would drop it; the box takes its own click, and once
// it is answered the key reaches the line edit, once.
TEST_F(KeptInput, AKeyKeptForAWindowABoxThenBlocksWaitsForTheAnswer)
{
    QWindow* handle = window.windowHandle();
    ASSERT_NE(handle, nullptr);
    DuringAWait([&] { QTest::keyClick(handle, '5'); });
    QMessageBox box(QMessageBox::Question, QStringLiteral("Tavrin"), QStringLiteral("Retry?"),
                    QMessageBox::Retry | QMessageBox::Cancel);
    std::string textWhileUp = "?";
    QTimer person;
    QObject::connect(&person, &QTimer::timeout, [&] {
        if (!box.isVisible() || !box.windowHandle())
            return;
        person.stop();
        QApplication::processEvents();
        textWhileUp = edit->text().toStdString();
        QAbstractButton* retry = box.button(QMessageBox::Retry);
        QTest::mouseClick(box.windowHandle(), Qt::LeftButton, Qt::NoModifier, retry->mapTo(&box, retry->rect().center()));
    });
    person.start(5);
    EXPECT_EQ(box.exec(), QMessageBox::Retry);
    EXPECT_EQ(textWhileUp, "");
    QTest::qWait(50);
    EXPECT_EQ(edit->text().toStdString(), "5");
}

}  // namespace
}  // namespace tz_exchange_wait_test
