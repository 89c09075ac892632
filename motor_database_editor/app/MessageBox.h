#pragma once
// Kandor's message boxes: the application title as caption, OK or OK and Cancel, and a
// handler that the tests replace to answer them. The end of the program after an
// unexpected error goes through a handler too.

#include <QString>

#include <functional>

class QWidget;

namespace kandor {

class MotorDbError;

class MessageBox {
public:
    enum class Buttons { Ok, OkCancel, RetryCancel, YesNo };
    enum class Answer { Ok, Cancel, Retry, Yes, No };
    using Handler = std::function<Answer(const QString& text, Buttons buttons)>;
    // Answers an input box: the prompt and the title; an empty text for Cancel.
    using TextHandler = std::function<QString(const QString& prompt, const QString& title)>;
    using EndHandler = std::function<void()>;

    static QString AppTitle() { return QStringLiteral("Kandor"); }

    static Answer Show(const QString& text, Buttons buttons = Buttons::Ok, QWidget* parent = nullptr,
                       const QString& title = AppTitle());
    // A modal input box; an empty text when the user cancels.
    static QString AskText(const QString& prompt, const QString& title, QWidget* parent = nullptr);
    // A motor database that another program holds locked: true when the user asks to try again.
    static bool AskRetryLocked(const MotorDbError& error, QWidget* parent = nullptr);
    // Ends the program at once, after an error it cannot go on from.
    static void EndProgram();

    // Replace the boxes and the end of the program; an empty handler restores the default.
    static void SetHandler(Handler handler);
    static void SetEndHandler(EndHandler handler);
    static void SetTextHandler(TextHandler handler);
};

} // namespace kandor
