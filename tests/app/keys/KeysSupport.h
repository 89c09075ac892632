#pragma once
// A person at a page of the running program on an X11 display: clicks and keys go in as the
// window system gives them (to the page's top-level window, which hands them to the widget
// under the mouse or with the focus, or to an open list's own window); the program's
// message boxes are real boxes, answered by a key pressed in them once they show; any
// other modal dialog a click opens is closed as a person closes it.

#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzQtMessagePresenter.h"
#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tztest {

// The boxes of the program shown for real and answered with Return (their default button)
// or, when told, with Escape; every other modal dialog is rejected. For the life of the
// object.
class AnsweredBoxes {
public:
    AnsweredBoxes() : m_presenter(std::make_shared<Presenter>())
    {
        m_previous = platform::SetMessagePresenter(m_presenter);
        // A person at the screen: each time a modal window is up, a key for it.
        QObject::connect(&m_person, &QTimer::timeout, [this] { AnswerModal(); });
        m_person.start(30);
    }
    ~AnsweredBoxes() { platform::SetMessagePresenter(m_previous); }
    AnsweredBoxes(const AnsweredBoxes&) = delete;
    AnsweredBoxes& operator=(const AnsweredBoxes&) = delete;

    // The texts of the boxes shown so far.
    const std::vector<std::string>& Texts() const { return m_presenter->texts; }
    void Clear() { m_presenter->texts.clear(); }
    // The next boxes are answered with Escape (true) or Return.
    void AnswerWithEscape(bool escape) { m_escape = escape; }
    // The next box is answered with a click on its button of that answer
    // (platform::MsgAnswer), when it has one.
    void AnswerNext(int answer) { m_next.push_back(answer); }
    // The modal windows closed so far (boxes included).
    int Answered() const { return m_answered; }
    // A modal dialog (not a box) that `take` takes (returns true for) is left to it to answer,
    // once it shows; any other is rejected. For the life of the object.
    void TakeDialogs(std::function<bool(QDialog&)> take) { m_take = std::move(take); }
    // A box that `leave` leaves (returns true for) is left to whoever else answers it.
    void LeaveBoxes(std::function<bool(const QMessageBox&)> leave) { m_leave = std::move(leave); }

private:
    struct Presenter : TzQtMessagePresenter {
        int Present(const std::string& text, unsigned type, unsigned helpId) override
        {
            texts.push_back(text);
            return TzQtMessagePresenter::Present(text, type, helpId);
        }
        std::vector<std::string> texts;
    };

    void AnswerModal()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || !modal->windowHandle() || !modal->windowHandle()->isExposed())
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal); box && m_leave && m_leave(*box))
            return;
        // Once per window: the key takes a moment to close it. One still up a second after
        // the answer reached it did not take it (it came as the window was being shown): it
        // gets another. An answer still waiting among the events (a loaded machine) is no
        // answer refused.
        if (modal == m_last && (!m_delivered || m_since.elapsed() < 1000))
            return;
        m_last = modal;
        m_delivered = false;
        ++m_answered;
        // Posted after the answer, so run once the answer has reached the window.
        const auto delivered = [this, answer = m_answered] {
            QMetaObject::invokeMethod(
                qApp,
                [this, answer] {
                    if (answer == m_answered && !m_delivered) {
                        m_delivered = true;
                        m_since.start();
                    }
                },
                Qt::QueuedConnection);
        };
        // The answer is posted: a box of the events it runs meanwhile gets one too (a timer
        // does not fire again inside its own slot).
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (!m_next.empty()) {
                QAbstractButton* button = box->button(TzQtMessagePresenter::ButtonOf(m_next.front()));
                m_next.erase(m_next.begin());
                if (button) {
                    QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
                    delivered();
                    return;
                }
            }
            QWidget* target = box->focusWidget() ? box->focusWidget() : box;
            const Qt::Key key = m_escape ? Qt::Key_Escape : Qt::Key_Return;
            QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
            QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
            delivered();
            return;
        }
        delivered();
        if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && !(m_take && m_take(*dialog)))
            dialog->reject();
    }

    std::shared_ptr<Presenter> m_presenter;
    std::shared_ptr<platform::MessagePresenter> m_previous;
    QTimer m_person;
    QPointer<QWidget> m_last;
    QElapsedTimer m_since;  // since the answer reached the window
    bool m_delivered = false;
    bool m_escape = false;
    std::vector<int> m_next;
    std::function<bool(QDialog&)> m_take;
    std::function<bool(const QMessageBox&)> m_leave;
    int m_answered = 0;
};

// Clicks and keys of a person at a grid, through its top-level window.
class GridPerson {
public:
    explicit GridPerson(TzPropertiesGrid& grid) : m_grid(&grid) {}

    bool Alive() const { return !m_grid.isNull(); }
    TzPropertiesGrid& Grid() const { return *m_grid; }

    // Scrolls the cell into sight (as a person scrolls to it) and clicks it once, or twice.
    // Left of the middle: not on the button of a cell that has one.
    void Click(int row, int col) { Mouse(row, col, -1, false); }
    void DoubleClick(int row, int col) { Mouse(row, col, -1, true); }
    // At that fraction of the cell's width (a cell's button at its right end).
    void ClickAt(int row, int col, double along, bool twice) { Mouse(row, col, along, twice); }
    // A key, given to the window that has the keyboard: an open list's, else the page's.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWindow* window = KeyWindow();
        if (!window)
            return;
        QTest::keyClick(window, static_cast<Qt::Key>(key), modifiers);
        Settle();
    }
    // A printable key: its text goes with it.
    void Type(char letter)
    {
        QWindow* window = KeyWindow();
        if (!window)
            return;
        QTest::keyClick(window, letter);
        Settle();
    }
    // The mouse wheel turned by the notches (more than 0: towards the person, which scrolls
    // down) with the pointer over the cell, as the window system delivers it: to the page's
    // window, which gives it to the widget under the pointer and, where that one does not
    // take it, to its parents.
    void Wheel(int row, int col, int notches)
    {
        if (!m_grid)
            return;
        QWidget* top = m_grid->window();
        const QRect cell = m_grid->CalcRectFromRowCol(row, col);
        if (!top->windowHandle() || cell.isEmpty())
            return;
        const QPoint inside(std::min(cell.left() + cell.width() / 3, m_grid->viewport()->width() - 1),
                            cell.center().y());
        const QPointF at = m_grid->viewport()->mapTo(top, inside);
        const QPointF global = m_grid->viewport()->mapToGlobal(inside);
        for (int i = 0; i < std::abs(notches); ++i) {
            QWheelEvent event(at, global, QPoint(), QPoint(0, notches > 0 ? -120 : 120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QSpontaneKeyEvent::setSpontaneous(&event);
            // Straight to the application: sending it would make it a program's own event.
            QCoreApplication::instance()->notify(top->windowHandle(), &event);
            Settle();
        }
    }
    // The events of the moment run, as they do between two keys of a person.
    static void Settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // Whether the keyboard is in the cell's open control.
    bool ControlHasFocus() const { return m_grid && m_grid->ControlHasFocus(); }

    // The window the keyboard goes to: an open list's own, else the page's, made active
    // as a window manager makes it once a box over it has gone.
    QWindow* KeyWindow() const
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup->windowHandle();
        if (!m_grid)
            return nullptr;
        Activate(m_grid->window());
        return m_grid->window()->windowHandle();
    }
    // A top-level window gets the keyboard, as a click on it gives it.
    static void Activate(QWidget* top)
    {
        if (top->isActiveWindow() || QApplication::activeModalWidget())
            return;
        // A loaded machine's window system may take its time: each try waits up to a second.
        for (int tries = 0; tries < 5 && !top->isActiveWindow(); ++tries) {
            top->activateWindow();
            (void)QTest::qWaitForWindowActive(top, 1000);
        }
    }

private:
    void Mouse(int row, int col, double along, bool twice)
    {
        if (!m_grid)
            return;
        // An open list takes the first click away to close itself.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        m_grid->scrollTo(m_grid->model()->index(row - 1, col));
        Settle();
        if (!m_grid)
            return;
        QWidget* top = m_grid->window();
        Activate(top);
        QWindow* window = top->windowHandle();
        const QRect cell = m_grid->CalcRectFromRowCol(row, col);
        if (!window || cell.isEmpty())
            return;
        const int x = along < 0 ? std::min(cell.width() / 3, 30) : static_cast<int>(along * (cell.width() - 1));
        // Within the part of the cell in sight.
        const int inside = std::clamp(cell.left() + x, 0, std::max(m_grid->viewport()->width() - 1, 0));
        const QPoint at = m_grid->viewport()->mapTo(top, QPoint(inside, cell.center().y()));
        if (twice)
            QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, at);
        else
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
        Settle();
    }

    QPointer<TzPropertiesGrid> m_grid;
};

} // namespace tztest
