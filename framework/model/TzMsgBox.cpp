#include "framework/model/TzMsgBox.h"

#include "framework/model/TzStringTable.h"
#include "framework/model/TzTestEx.h"
#include "platform/MessageBox.h"

namespace {
constexpr unsigned kButtonsMask = 0xF;  // the buttons of a box's type
} // namespace

int TzMsgBox::s_untold = 0;

int TzMsgBox::Show(const std::string& text, unsigned type, unsigned helpId)
{
    return ShowWithDetails(text, {}, type, helpId);
}

int TzMsgBox::ShowWithDetails(const std::string& text, const std::string& details, unsigned type, unsigned helpId)
{
    if (s_untold > 0 && (type & kButtonsMask) == platform::MsgType::kOk)
        return platform::MsgAnswer::kOk;
    if (TzTestEx::s_bRunningTests) {
        TzTestEx* harness = TzTestEx::Instance();
        if (harness->IsRespQueEmpty()) {
            harness->WriteToLog("Unexpected MsgBox: " + text);
        } else if (harness->PeekRespTypeFromQue() == TzTestEx::eRespNumber) {
            return static_cast<int>(harness->GetResponseFromQue().number);
        } else {
            // The wrong kind of answer stays queued for whoever expects it.
            platform::ShowMessageBox("Test Error: MsgBox response has wrong type", platform::MsgType::kOk);
        }
    }
    if (details.empty())
        return platform::ShowMessageBox(text, type, helpId);
    return platform::ShowMessageBoxWithDetails(text, details, type, helpId);
}

int TzMsgBox::Show(int textId, unsigned type, unsigned helpId)
{
    return Show(TzStringTable::Load(textId), type, helpId);
}
