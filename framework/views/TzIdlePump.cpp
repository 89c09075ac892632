#include "framework/views/TzIdlePump.h"

#include "framework/model/TzIdleController.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>
#include <QTimerEvent>

#include <algorithm>

TzIdlePump::TzIdlePump(int intervalMs, QObject* parent) : QObject(parent), m_interval(intervalMs) {}

TzIdlePump::~TzIdlePump()
{
    Stop();
}

void TzIdlePump::Start()
{
    if (m_timer)
        return;
    // The program's own loop is the application's (level 1), or the one the pump starts in.
    m_outerLevel = std::max(1, QThread::currentThread()->loopLevel());
    m_timer = startTimer(m_interval, Qt::CoarseTimer);
}

void TzIdlePump::Stop()
{
    if (m_timer)
        killTimer(m_timer);
    m_timer = 0;
}

bool TzIdlePump::InOuterLoop() const
{
    // A loop entered below the program's own (a modal dialog's, a menu's, a drag's) is not
    // the program being idle.
    if (QThread::currentThread()->loopLevel() > m_outerLevel)
        return false;
    // Nothing runs behind an open message box either: its question may be about the very
    // work an idle step would do (a lost drive, a scan result).
    return !qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

void TzIdlePump::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer)
        return QObject::timerEvent(event);
    // The events that a long operation lets run (a copy's cancel check, a wait on a drive's
    // reply) hold the idle controller, which then sends nothing.
    if (!InOuterLoop())
        return;
    if (TzIdleController* idle = TzIdleController::Instance())
        idle->DoIdle();
}
