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
#include "platform/Observer.h"
#include "tests/app/shell/TavrinProgramFixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <functional>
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

// The paint and timer events the main window and what it owns handled, with their times.
class EventClock : public QObject {
public:
    explicit EventClock(QWidget* window) : m_window(window) { qApp->installEventFilter(this); }
    ~EventClock() override { qApp->removeEventFilter(this); }

    void Start()
    {
        m_times.clear();
        m_clock.start();
        m_counting = true;
    }
    // Ends the count: the times without one, from Start to now.
    void Stop()
    {
        m_counting = false;
        m_gaps.clear();
        qint64 previous = 0;
        for (qint64 at : m_times) {
            m_gaps.push_back(at - previous);
            previous = at;
        }
        m_gaps.push_back(m_clock.elapsed() - previous);
    }
    qint64 LongestGap() const { return m_gaps.empty() ? 0 : *std::max_element(m_gaps.begin(), m_gaps.end()); }
    std::size_t GapsOver(qint64 ms) const
    {
        return static_cast<std::size_t>(std::count_if(m_gaps.begin(), m_gaps.end(), [ms](qint64 gap) { return gap > ms; }));
    }
    std::size_t Count() const { return m_times.size(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_counting && (event->type() == QEvent::Paint || event->type() == QEvent::Timer) &&
            IsInside(watched, m_window))
            m_times.push_back(m_clock.elapsed());
        return false;
    }

private:
    QWidget* m_window;
    QElapsedTimer m_clock;
    std::vector<qint64> m_times;
    std::vector<qint64> m_gaps;
    bool m_counting = false;
};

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

    // Three silent nodes, each probed for its whole response time-out.
    EventClock clock(window);
    clock.Start();
    ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }, 20000));
    EXPECT_GE(m_sim.Frames().size(), 3u);
    // At least one every 100 ms; a loaded machine may deschedule the program once or twice,
    // and once even for as long as a probe, but a probe that kept the window waiting would
    // leave a gap of its response time-out at every one of the three nodes.
    clock.Stop();
    EXPECT_LE(clock.GapsOver(100), 2u) << clock.Count() << " paint and timer events";
    EXPECT_LE(clock.GapsOver(kResponseMs - 10), 1u) << clock.Count() << " paint and timer events";
    EXPECT_LT(clock.LongestGap(), 3 * kResponseMs) << clock.Count() << " paint and timer events";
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

    m_sim.ClearLog();
    std::size_t framesAtClick = 0;
    bool clickedInsideWait = false;
    bool windowClosed = false;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (framesAtClick != 0 || m_sim.Frames().size() < 2 || !tzcomm::InsideWaitHook())
            return;
        clickedInsideWait = true;
        QTest::mouseClick(otherButton, Qt::LeftButton);
        windowClosed = window->close();
        framesAtClick = m_sim.Frames().size();
        QTest::mouseClick(stop, Qt::LeftButton);
    });
    user.start(5);
    ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }, 20000));
    user.stop();

    ASSERT_TRUE(clickedInsideWait);
    EXPECT_TRUE(online.GetScanningDialog() == nullptr || online.GetScanningDialog()->IsCancelled());
    EXPECT_EQ(m_sim.Frames().size(), framesAtClick) << "no node was probed after the click";
    EXPECT_EQ(framesAtClick, 2u) << "the probe under way when Stop came ran to its end";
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

    static void Wait(int ms)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            tzcomm::Waiting();
            QThread::msleep(1);
        }
    }
    // Runs `user` from a timer inside a wait, once.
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
        Wait(100);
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

}  // namespace
}  // namespace tz_exchange_wait_test
