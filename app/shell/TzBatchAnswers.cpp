#include "app/shell/TzBatchAnswers.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

class TzBatchAnswers::Presenter : public platform::MessagePresenter {
public:
    explicit Presenter(std::function<void(const std::string&)> log) : m_log(std::move(log)) {}
    int Present(const std::string& text, unsigned type, unsigned) override
    {
        const int answer = Refusal(type);
        const std::string said = std::string("Answered ") + AnswerText(answer) + ".";
        std::fputs((text + "\n" + said + "\n").c_str(), stdout);
        std::fflush(stdout);
        std::string line = text;
        std::replace(line.begin(), line.end(), '\n', ' ');
        if (m_log)
            m_log(line + " " + said);
        ++m_answered;
        return answer;
    }
    int Answered() const { return m_answered; }

private:
    std::function<void(const std::string&)> m_log;
    int m_answered = 0;
};

TzBatchAnswers::TzBatchAnswers(std::function<void(const std::string&)> log)
    : m_presenter(std::make_shared<Presenter>(std::move(log)))
{
    m_previous = platform::SetMessagePresenter(m_presenter);
}

TzBatchAnswers::~TzBatchAnswers()
{
    platform::SetMessagePresenter(m_previous);
}

int TzBatchAnswers::Answered() const
{
    return m_presenter->Answered();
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
