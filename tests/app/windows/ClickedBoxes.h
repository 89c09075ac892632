#pragma once
// A person at a real message box on the test program's X11 display: each box of a text is
// shown for real, over the progress windows it came above, and clicked (or answered by
// Return) through the server once it is on screen; and who manages the screen meanwhile.

#include "framework/views/TzLiveWindow.h"
#include "framework/views/TzQtMessagePresenter.h"
#include "platform/MessageBox.h"
#include "tests/app/windows/PointerClick.h"
#include "tests/app/windows/WindowManager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace tztest {

// The progress windows on screen (the windows that stay live while the program waits on the
// drive).
inline std::vector<QWidget*> ProgressWindows()
{
    std::vector<QWidget*> windows;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && TzLiveWindow::IsLive(top))
            windows.push_back(top);
    return windows;
}

// Every request the program made of the X server so far has been carried out: a reply to
// one more on its own connection comes after them.
inline void ServerHasTheProgramsRequests()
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

} // namespace tztest
