#include "framework/views/TzTabButton.h"

#include <QFocusEvent>

void TzTabButton::focusInEvent(QFocusEvent* event)
{
    QPushButton::focusInEvent(event);
    if (m_target) {
        m_target->setFocus(event->reason());
        if (QWidget* frame = m_target->window())
            frame->activateWindow();
    }
}
