#include "app/shell/TzBatchAnswers.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

class TzBatchAnswers::Presenter : public platform::MessagePresenter {
public:
    int Present(const std::string& text, unsigned type, unsigned) override
    {
        const int answer = Refusal(type);
        const std::string said = std::string("Answered ") + AnswerText(answer) + ".";
        std::fputs((text + "\n" + said + "\n").c_str(), stdout);
        std::fflush(stdout);
        ++answered;
        const bool onlyReports = platform::ButtonsOf(type).size() == 1;
        if (!finding || (!onlyReports && scanQuestionsFail)) {
            if (failures++ == 0) {
                std::string line = text;
                std::replace(line.begin(), line.end(), '\n', ' ');
                first = line + " " + said;
            }
        }
        return answer;
    }

    bool finding = false;
    bool scanQuestionsFail = false;
    int answered = 0;
    int failures = 0;
    std::string first;
};

TzBatchAnswers::TzBatchAnswers(bool scanQuestionsFail) : m_presenter(std::make_shared<Presenter>())
{
    m_presenter->scanQuestionsFail = scanQuestionsFail;
    m_previous = platform::SetMessagePresenter(m_presenter);
}

TzBatchAnswers::~TzBatchAnswers()
{
    platform::SetMessagePresenter(m_previous);
}

int TzBatchAnswers::Answered() const
{
    return m_presenter->answered;
}

void TzBatchAnswers::SetFinding(bool finding)
{
    m_presenter->finding = finding;
}

int TzBatchAnswers::Failures() const
{
    return m_presenter->failures;
}

std::string TzBatchAnswers::FirstFailure() const
{
    return m_presenter->first;
}

int TzBatchAnswers::Refusal(unsigned type)
{
    using namespace platform::MsgAnswer;
    const std::vector<int> buttons = platform::ButtonsOf(type);
    for (int refusal : {kCancel, kAbort, kNo})
        if (std::find(buttons.begin(), buttons.end(), refusal) != buttons.end())
            return refusal;
    return buttons.front();
}

const char* TzBatchAnswers::AnswerText(int answer)
{
    using namespace platform::MsgAnswer;
    switch (answer) {
    case kOk: return "OK";
    case kCancel: return "Cancel";
    case kAbort: return "Abort";
    case kRetry: return "Retry";
    case kIgnore: return "Ignore";
    case kYes: return "Yes";
    case kNo: return "No";
    default: return "?";
    }
}
