#pragma once
// Stands in for the user while a command-line loader runs: no one is at the screen, so a
// message box that comes up is answered at once with its refusal (Cancel, else Abort, else
// No; OK for a box that offers nothing else). The text and the answer go to standard
// output. A box while the file goes in fails the load. While the drive is looked for, a
// box that only reports (a read the drive refuses during the scan) does not, nor does a
// question then unless `scanQuestionsFail` (a parameter load copies what the scan read:
// a parameter it was told to leave alone is not copied). The loader logs the first
// failing box as its one line.
// Installed for the life of the object, the previous presenter back afterwards.

#include "platform/MessageBox.h"

#include <memory>
#include <string>

class TzBatchAnswers {
public:
    explicit TzBatchAnswers(bool scanQuestionsFail = false);
    ~TzBatchAnswers();
    TzBatchAnswers(const TzBatchAnswers&) = delete;
    TzBatchAnswers& operator=(const TzBatchAnswers&) = delete;

    // How many boxes were answered.
    int Answered() const;
    // While set, the drive is being looked for: a box that offers only OK does not fail.
    void SetFinding(bool finding);
    // How many boxes fail the load, and the first of them as one line: its text and the
    // answer ("... Answered No.").
    int Failures() const;
    std::string FirstFailure() const;
    // The answer code that refuses what a box of the type asks.
    static int Refusal(unsigned type);
    // The caption of an answer code ("No", "Cancel", ...).
    static const char* AnswerText(int answer);

private:
    class Presenter;
    std::shared_ptr<Presenter> m_presenter;
    std::shared_ptr<platform::MessagePresenter> m_previous;
};
