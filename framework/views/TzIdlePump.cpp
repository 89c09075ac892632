#include "framework/views/TzIdlePump.h"

#include "framework/model/TzIdleController.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimerEvent>

TzIdlePump::TzIdlePump(int intervalMs, QObject* parent) : QObject(parent), m_interval(intervalMs) {}

TzIdlePump::~TzIdlePump()
{
    Stop();
}

void TzIdlePump::Start()
{
    if (!m_timer)
        m_timer = startTimer(m_interval, Qt::CoarseTimer);
}

void TzIdlePump::Stop()
{
    if (m_timer)
        killTimer(m_timer);
    m_timer = 0;
}

void TzIdlePump::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer)
        return QObject::timerEvent(event);
    // Nothing runs behind an open message box: its question may be about the very work
    // an idle step would do (a lost drive, a scan result).
    if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        return;
    if (TzIdleController* idle = TzIdleController::Instance())
        idle->DoIdle();
}
