// Tavrin as a user starts it, in each edition: the edition's splash stands from the main
// window's creation, the start-up choice opens in front of it (its child), and it goes when
// the choice is answered (OK or Cancel) or when its 2500 ms are up, whichever comes first,
// leaving the choice on the screen: its time is the one timer it runs, of 2500 ms, whose
// firing takes it away. A file named on the command line closes it before it is opened.
// Nothing waits for the splash: a start answered at once ends with it still up.

#include "app/shell/TzInitFileDlg.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "platform/MessageBox.h"
#include "tests/app/shell/TavrinProgramFixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QRadioButton>
#include <QScreen>
#include <QSplashScreen>
#include <QTimer>
#include <QWindow>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace tavrin_splash_end_to_end_test {
namespace {

using namespace tztest;

// The splash of the running program as it stands now: on the screen or not.
bool SplashUp()
{
    TzMorvaneApp* app = TzMorvaneApp::GetApp();
    return app && app->GetSplash() && app->GetSplash()->isVisible();
}

// Every splash window on the screen, the program's or a stray one.
int SplashesShown()
{
    int shown = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QSplashScreen*>(window) && window->isVisible())
            ++shown;
    return shown;
}

struct Edition {
    const char* name;
    std::vector<std::string> arguments;
    int bitmap;
};

void PrintTo(const Edition& edition, std::ostream* out)
{
    *out << edition.name;
}

const Edition kEditions[] = {
    {"Standard", {"Tavrin"}, TzMorvaneApp::kSplashStandard},
    {"Tarsk", {"Tavrin", "-Tarsk"}, TzMorvaneApp::kSplashTarsk},
    {"HBR", {"Tavrin", "-HBR"}, TzMorvaneApp::kSplashHbr},
};

class TavrinSplash : public TavrinProgram, public ::testing::WithParamInterface<Edition> {
protected:
    // What the start-up choice found when it opened.
    struct AtTheChoice {
        int shown = 0;
        bool splashUp = false;
        bool childOfTheSplash = false;
        bool inFrontOfTheSplash = false;  // its window stands on the splash's
        int bitmap = 0;
        // The timers the splash runs: their intervals, and whether each is a running single shot.
        std::vector<int> splashTimers;
        std::vector<bool> runningOnce;
    };

    // Starts the program of the edition; the start-up choice is looked at, then `answer`ed.
    void Start(const std::function<int(TzInitFileDlg&)>& answer)
    {
        m_answer = answer;
        m_app = std::make_unique<TzMorvaneApp>();
        ASSERT_TRUE(m_app->InitInstance(GetParam().arguments));
    }
    void Look(TzInitFileDlg& dialog)
    {
        // Under a display, the screen as the choice opens.
        if (const char* path = std::getenv("TAVRIN_SCREENSHOT"); path && m_choice.shown == 0 && SplashUp()) {
            RunEventsFor(300);
            dialog.screen()->grabWindow(0).save(QString::fromLocal8Bit(path) + QString::fromUtf8(GetParam().name) +
                                                QStringLiteral(".png"));
        }
        ++m_choice.shown;
        QSplashScreen* splash = m_app->GetSplash();
        if (splash && m_choice.shown == 1) {
            splash->installEventFilter(&m_hides);
            for (QTimer* timer : splash->findChildren<QTimer*>()) {
                m_choice.splashTimers.push_back(timer->interval());
                m_choice.runningOnce.push_back(timer->isActive() && timer->isSingleShot());
                timer->installEventFilter(&m_hides);
            }
        }
        m_choice.splashUp = SplashUp();
        m_choice.childOfTheSplash = splash && dialog.parentWidget() == splash;
        m_choice.inFrontOfTheSplash = splash && dialog.windowHandle() && splash->windowHandle()
                                      && dialog.windowHandle()->transientParent() == splash->windowHandle();
        m_choice.bitmap = m_app->GetSplashBitmap();
    }

    // The splash taken off the screen while the program still holds it (by its time or by
    // an answer), not as it is destroyed at the end of the start; and how often the splash's
    // timers had fired at each of those.
    struct Hides : QObject {
        int count = 0;
        int fired = 0;
        std::vector<int> firedAtHide;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Timer && qobject_cast<QTimer*>(watched))
                ++fired;
            if (event->type() == QEvent::Hide && !qobject_cast<QTimer*>(watched) && TzMorvaneApp::GetApp() &&
                TzMorvaneApp::GetApp()->GetSplash()) {
                ++count;
                firedAtHide.push_back(fired);
            }
            return false;
        }
    } m_hides;
    AtTheChoice m_choice;
    std::function<int(TzInitFileDlg&)> m_answer;
    bool m_splashUpAtTheFileDialog = true;
    int m_fileDialogs = 0;
    DialogDriver m_dialogs{[this](QDialog& dialog) {
        if (auto* choice = dynamic_cast<TzInitFileDlg*>(&dialog)) {
            Look(*choice);
            return m_answer(*choice);
        }
        if (qobject_cast<QFileDialog*>(&dialog)) {
            ++m_fileDialogs;
            m_splashUpAtTheFileDialog = SplashUp();
        }
        return AnswerNoOrSaveAs(dialog, "");
    }};
};

int Cancel(TzInitFileDlg& dialog)
{
    dialog.reject();
    return static_cast<int>(QDialog::Rejected);
}

TEST_P(TavrinSplash, TheChoiceOpensInFrontOfTheEditionsSplashAndCancelTakesItAwayAtOnce)
{
    Start(&Cancel);
    EXPECT_EQ(m_choice.shown, 1);
    EXPECT_TRUE(m_choice.splashUp) << "the splash stands when the choice opens";
    EXPECT_TRUE(m_choice.childOfTheSplash);
    EXPECT_TRUE(m_choice.inFrontOfTheSplash);
    EXPECT_EQ(m_choice.bitmap, GetParam().bitmap);
    EXPECT_EQ(m_choice.splashTimers, std::vector<int>{2500}) << "the splash's time";
    EXPECT_EQ(m_choice.runningOnce, std::vector<bool>{true});
    EXPECT_EQ(m_app->GetSplash(), nullptr) << "gone after Cancel";
    EXPECT_EQ(SplashesShown(), 0);
    // Nothing waited for the splash's time: it stood until the start let it go.
    EXPECT_EQ(m_hides.count, 0) << "the splash's time ran out during the start";
    EXPECT_TRUE(m_app->GetMainFrame()->isVisible());
}

TEST_P(TavrinSplash, OkTakesTheSplashAwayBeforeTheChoiceIsCarriedOut)
{
    Start([](TzInitFileDlg& dialog) {
        dialog.ChoiceButton(TzInitFileDlg::kOpenExisting)->setChecked(true);
        dialog.accept();
        return static_cast<int>(QDialog::Accepted);
    });
    EXPECT_TRUE(m_choice.splashUp);
    EXPECT_EQ(m_fileDialogs, 1) << "File Open";
    EXPECT_FALSE(m_splashUpAtTheFileDialog) << "the splash went with the OK";
    EXPECT_EQ(m_app->GetSplash(), nullptr);
    EXPECT_EQ(SplashesShown(), 0);
}

// The choice left open: the splash goes when its timer of 2500 ms fires, the choice stays
// on the screen, still the splash's child.
TEST_P(TavrinSplash, TheSplashGoesAfterItsTimeAndLeavesTheChoiceUp)
{
    bool gone = false;
    bool choiceUp = false;
    Start([&](TzInitFileDlg& dialog) {
        gone = RunEventsUntil([] { return !SplashUp(); }, 60000);
        RunEventsFor(50);
        choiceUp = dialog.isVisible();
        return Cancel(dialog);
    });
    EXPECT_TRUE(m_choice.splashUp);
    EXPECT_EQ(m_choice.splashTimers, std::vector<int>{2500});
    EXPECT_TRUE(gone) << "the splash's time never ran out";
    EXPECT_EQ(m_hides.firedAtHide, std::vector<int>{1}) << "the splash went as its timer fired, once";
    EXPECT_TRUE(choiceUp) << "the splash's time does not hide the choice";
    EXPECT_EQ(m_app->GetSplash(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Editions, TavrinSplash, ::testing::ValuesIn(kEditions),
                         [](const ::testing::TestParamInfo<Edition>& info) { return std::string(info.param.name); });

// The pictures of the three editions differ from one another.
class TavrinSplashPicture : public TavrinProgram {};

TEST_F(TavrinSplashPicture, TheEditionsShowDifferentPictures)
{
    std::vector<QImage> pictures;
    DialogDriver driver([&](QDialog& dialog) {
        if (auto* choice = dynamic_cast<TzInitFileDlg*>(&dialog); choice && TzMorvaneApp::GetApp()->GetSplash())
            pictures.push_back(TzMorvaneApp::GetApp()->GetSplash()->pixmap().toImage());
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    });
    for (const Edition& edition : kEditions) {
        m_app = std::make_unique<TzMorvaneApp>();
        ASSERT_TRUE(m_app->InitInstance(edition.arguments));
        m_app->ExitInstance();
        m_app.reset();
    }
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_NE(pictures[0], pictures[2]);
    EXPECT_NE(pictures[1], pictures[2]);
}

// A file on the command line: the splash is gone when the file is opened (the open's message
// about a missing file finds it gone), and the start-up choice that follows the failed open
// stands in front of the main window.
class TavrinSplashCommandLine : public TavrinProgram {};

TEST_F(TavrinSplashCommandLine, TheSplashGoesBeforeTheNamedFileIsOpened)
{
    struct Presenter : platform::MessagePresenter {
        int Present(const std::string& text, unsigned type, unsigned) override
        {
            said.push_back({text, SplashUp()});
            return platform::DefaultAnswer(type);
        }
        std::vector<std::pair<std::string, bool>> said;
    };
    auto presenter = std::make_shared<Presenter>();
    const std::shared_ptr<platform::MessagePresenter> previous = platform::SetMessagePresenter(presenter);
    QWidget* choiceParent = nullptr;
    DialogDriver driver([&](QDialog& dialog) {
        if (dynamic_cast<TzInitFileDlg*>(&dialog))
            choiceParent = dialog.parentWidget();
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    });
    const std::string missing = m_install.File("absent.tdb");
    m_app = std::make_unique<TzMorvaneApp>();
    const bool started = m_app->InitInstance({"Tavrin", missing});
    platform::SetMessagePresenter(previous);
    ASSERT_TRUE(started);
    ASSERT_EQ(presenter->said.size(), 1u);
    EXPECT_EQ(presenter->said[0].first, "The database file " + missing + " does not exist.");
    EXPECT_FALSE(presenter->said[0].second) << "the splash was closed before the open";
    EXPECT_EQ(choiceParent, m_app->GetMainFrame());
    EXPECT_EQ(m_app->GetSplash(), nullptr);
}

}  // namespace
}  // namespace tavrin_splash_end_to_end_test
