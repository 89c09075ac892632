#pragma once
// Stands in for the user while a command-line loader runs: no one is at the screen, so a
// message box that comes up is answered at once with its refusal (Cancel, else Abort, else
// No; OK for a box that offers nothing else). The text and the answer go to standard
// output and, as one line, to the loader's log; the load then counts as failed. Installed
// for the life of the object, the previous presenter back afterwards.

#include "platform/MessageBox.h"

#include <functional>
#include <memory>
#include <string>

class TzBatchAnswers {
public:
    // `log` writes one line of the loader's log.
    explicit TzBatchAnswers(std::function<void(const std::string&)> log);
    ~TzBatchAnswers();
    TzBatchAnswers(const TzBatchAnswers&) = delete;
    TzBatchAnswers& operator=(const TzBatchAnswers&) = delete;

    // How many boxes were answered.
    int Answered() const;
    // The answer code that refuses what a box of the type asks.
    static int Refusal(unsigned type);
    // The caption of an answer code ("No", "Cancel", ...).
    static const char* AnswerText(int answer);

private:
    class Presenter;
    std::shared_ptr<Presenter> m_presenter;
    std::shared_ptr<platform::MessagePresenter> m_previous;
};
