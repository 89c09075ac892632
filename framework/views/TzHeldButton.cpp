#include "framework/views/TzHeldButton.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>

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

bool TzHeldButton::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        // A release to the owner itself is the owner's to handle (a row's click follows it).
        auto* owner = qobject_cast<QWidget*>(parent());
        auto* target = qobject_cast<QWidget*>(watched);
        if (owner && target && (target == owner || owner->isAncestorOf(target)))
            break;
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            Released();
        break;
    }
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
