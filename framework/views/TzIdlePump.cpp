#include "framework/views/TzIdlePump.h"

#include "framework/model/TzIdleController.h"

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
    if (TzIdleController* idle = TzIdleController::Instance())
        idle->DoIdle();
}
