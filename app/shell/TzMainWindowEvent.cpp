#include "app/shell/TzMainWindowEvent.h"

#include <QCoreApplication>

TzMainWindowEvent::TzMainWindowEvent(int message, const std::string* text)
    : QEvent(static_cast<QEvent::Type>(message)), m_pText(text)
{
}

long TzMainWindowEvent::Send(QObject* window, int message, const std::string* text)
{
    if (!window || !IsMainWindowMessage(message))
        return 0;
    TzMainWindowEvent event(message, text);
    if (!QCoreApplication::sendEvent(window, &event))
        return 0;
    return event.Result();
}
