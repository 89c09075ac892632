#include "motor_database_editor/app/MessageBox.h"

#include "motor_database_editor/database/MotorDbError.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

namespace kandor {

namespace {

MessageBox::Handler& CurrentHandler()
{
    static MessageBox::Handler handler;
    return handler;
}

MessageBox::TextHandler& CurrentTextHandler()
{
    static MessageBox::TextHandler handler;
    return handler;
}

MessageBox::EndHandler& CurrentEndHandler()
{
    static MessageBox::EndHandler handler;
    return handler;
}

// The longest word a box shows whole; a longer one (a model name of hundreds of
// characters) would make the box wider than the screen, as no line can break inside it.
constexpr qsizetype kLongestWord = 48;

// The text with each word longer than that shortened in its middle.
QString ShortenLongWords(const QString& text)
{
    QString shown;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && !text[end].isSpace())
            ++end;
        const qsizetype length = end - start;
        if (length > kLongestWord) {
            const qsizetype head = kLongestWord / 2;
            const qsizetype tail = kLongestWord - head - 1;
            shown += text.mid(start, head) + QChar(0x2026) + text.mid(end - tail, tail);
        } else {
            shown += text.mid(start, length);
        }
        // The blanks and line breaks up to the next word.
        start = end;
        while (start < text.size() && text[start].isSpace())
            shown += text[start++];
    }
    return shown;
}

} // namespace

MessageBox::Answer MessageBox::Show(const QString& text, Buttons buttons, QWidget* parent, const QString& title)
{
    if (CurrentHandler())
        return CurrentHandler()(text, buttons);
    // A word too long for the box is shortened there; the box's details hold the whole text.
    const QString shown = ShortenLongWords(text);
    QMessageBox box(QMessageBox::NoIcon, title, shown, QMessageBox::NoButton, parent);
    if (shown != text)
        box.setDetailedText(text);
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Buttons::RetryCancel:
        box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Retry:
        return Answer::Retry;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

bool MessageBox::AskRetryLocked(const MotorDbError& error, QWidget* parent)
{
    const QString text = QString::fromStdString(error.Description())
                         + QStringLiteral(" Close it there, or wait until it is done, and try again.");
    return Show(text, Buttons::RetryCancel, parent) == Answer::Retry;
}

void MessageBox::EndProgram()
{
    if (CurrentEndHandler()) {
        CurrentEndHandler()();
        return;
    }
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

QString MessageBox::AskText(const QString& prompt, const QString& title, QWidget* parent)
{
    if (CurrentTextHandler())
        return CurrentTextHandler()(prompt, title);
    bool ok = false;
    const QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, QString(), &ok);
    return ok ? text : QString();
}

void MessageBox::SetTextHandler(TextHandler handler)
{
    CurrentTextHandler() = std::move(handler);
}

void MessageBox::SetHandler(Handler handler)
{
    CurrentHandler() = std::move(handler);
}

void MessageBox::SetEndHandler(EndHandler handler)
{
    CurrentEndHandler() = std::move(handler);
}

} // namespace kandor
