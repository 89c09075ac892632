#include "framework/views/TzHeldButton.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <utility>

TzHeldButton::TzHeldButton(std::function<void()> released, QWidget* owner)
    : QObject(owner), m_released(std::move(released))
{
}

TzHeldButton::~TzHeldButton()
{
    Let();
}

void TzHeldButton::Hold()
{
    // Only a button the mouse holds down is watched: a press given by the keyboard or an
    // accessible action is released by its giver.
    if (m_held || !(QGuiApplication::mouseButtons() & Qt::LeftButton))
        return;
    m_held = true;
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

void TzHeldButton::Let()
{
    if (!m_held)
        return;
    m_held = false;
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void TzHeldButton::Released()
{
    if (!m_held)
        return;
    Let();
    if (m_released)
        m_released();
}

bool TzHeldButton::IsOwnersRelease(QObject* watched) const
{
    auto* owner = qobject_cast<QWidget*>(parent());
    if (!owner)
        return false;
    // A release to the owner itself or a child of it is the owner's to handle (a row's
    // click follows it).
    if (auto* target = qobject_cast<QWidget*>(watched))
        return target == owner || owner->isAncestorOf(target);
    // The window system gives a release to a top-level window first; the owner's window
    // hands it on to the widget the press went to, the owner, where it is judged. (A window
    // a box blocks gets none.)
    auto* window = qobject_cast<QWindow*>(watched);
    while (window && window->parent())
        window = window->parent();
    return window && window == owner->window()->windowHandle();
}

bool TzHeldButton::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !IsOwnersRelease(watched))
            Released();
        break;
    case QEvent::Hide:
        if (!watched->isWidgetType() || !static_cast<QWidget*>(watched)->isWindow())
            break;
        [[fallthrough]];
    case QEvent::WindowUnblocked:
    case QEvent::WindowActivate:
    case QEvent::ApplicationStateChange:
        // The button state the program was last told of: a release that reached no window
        // (the one it went to was blocked by a box) still let the button go.
        if (!(QGuiApplication::mouseButtons() & Qt::LeftButton))
            Released();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
