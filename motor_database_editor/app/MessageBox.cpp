#include "motor_database_editor/app/MessageBox.h"

#include "motor_database_editor/database/MotorDbError.h"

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

MessageBox::EndHandler& CurrentEndHandler()
{
    static MessageBox::EndHandler handler;
    return handler;
}

} // namespace

MessageBox::Answer MessageBox::Show(const QString& text, Buttons buttons, QWidget* parent)
{
    if (CurrentHandler())
        return CurrentHandler()(text, buttons);
    QMessageBox box(QMessageBox::NoIcon, AppTitle(), text, QMessageBox::NoButton, parent);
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
    }
    switch (box.exec()) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Retry:
        return Answer::Retry;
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

void MessageBox::SetHandler(Handler handler)
{
    CurrentHandler() = std::move(handler);
}

void MessageBox::SetEndHandler(EndHandler handler)
{
    CurrentEndHandler() = std::move(handler);
}

} // namespace kandor
