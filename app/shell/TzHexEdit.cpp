#include "app/shell/TzHexEdit.h"

#include <QKeyEvent>

TzHexEdit::TzHexEdit(QWidget* parent) : QLineEdit(parent) {}

bool TzHexEdit::IsAccepted(QChar character)
{
    const QChar upper = character.toUpper();
    return (upper >= QLatin1Char('0') && upper <= QLatin1Char('9')) || (upper >= QLatin1Char('A') && upper <= QLatin1Char('F'))
        || character == QChar(8);
}

void TzHexEdit::keyPressEvent(QKeyEvent* event)
{
    // Keys without a character (cursor keys, Delete, shortcuts such as paste) keep their
    // normal meaning; typed characters must be hexadecimal digits.
    const QString text = event->text();
    const bool typed = !text.isEmpty() && text.at(0).isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (typed && !IsAccepted(text.at(0))) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
