#include "framework/views/TzTestAnswers.h"

#include "framework/model/TzTestEx.h"

std::optional<TzTestAnswers::Answer> TzTestAnswers::ForDialog(const std::string& dialog)
{
    if (!TzTestEx::s_bRunningTests)
        return std::nullopt;
    TzTestEx* harness = TzTestEx::Instance();
    Answer answer;
    if (harness->IsRespQueEmpty()) {
        harness->WriteToLog("Unexpected dialog: " + dialog);
        return answer;
    }
    TzTestEx::Response response = harness->GetResponseFromQue();
    if (response.type == TzTestEx::eRespText) {
        answer.code = 1;
        answer.text = response.text;
    } else {
        answer.code = static_cast<int>(response.number);
    }
    return answer;
}
