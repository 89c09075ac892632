/*
 * Routes message boxes to one installed presenter and counts those still waiting for an answer.
 * Until another presenter is set, DefaultAnswerPresenter answers at once with the button that the
 * type marks as default.
 */
#include "platform/MessageBox.h"

#include <utility>

namespace platform {

namespace {

std::shared_ptr<MessagePresenter>& Installed()
{
    static std::shared_ptr<MessagePresenter> s_presenter = std::make_shared<DefaultAnswerPresenter>();
    return s_presenter;
}

// A count and not a flag: a box shown from within another raises it to 2, and the inner answer
// leaves 1, so IsAsking stays true.
int s_asking = 0;

// Counts a box from its showing to its answer, however the presenter leaves.
class Asking {
public:
    Asking() { ++s_asking; }
    ~Asking() { --s_asking; }
    Asking(const Asking&) = delete;
    Asking& operator=(const Asking&) = delete;
};

} // namespace

std::vector<int> ButtonsOf(unsigned type)
{
    using namespace MsgAnswer;
    // The order of the buttons matters, as DefaultAnswer picks by position.
    switch (type & MsgType::kButtonMask) {
    case MsgType::kOkCancel: return {kOk, kCancel};
    case MsgType::kAbortRetryIgnore: return {kAbort, kRetry, kIgnore};
    case MsgType::kYesNoCancel: return {kYes, kNo, kCancel};
    case MsgType::kYesNo: return {kYes, kNo};
    case MsgType::kRetryCancel: return {kRetry, kCancel};
    default: return {kOk};
    }
}

int DefaultAnswer(unsigned type)
{
    const std::vector<int> buttons = ButtonsOf(type);
    std::size_t index = 0;
    if ((type & MsgType::kDefButtonMask) == MsgType::kDefButton2)
        index = 1;
    else if ((type & MsgType::kDefButtonMask) == MsgType::kDefButton3)
        index = 2;
    // A default beyond the last button falls back to the first: kYesNo with kDefButton3 gives
    // index 2 of 2 buttons, so kYes.
    return index < buttons.size() ? buttons[index] : buttons.front();
}

int DefaultAnswerPresenter::Present(const std::string&, unsigned type, unsigned)
{
    return DefaultAnswer(type);
}

std::shared_ptr<MessagePresenter> SetMessagePresenter(std::shared_ptr<MessagePresenter> presenter)
{
    // Null puts the default presenter back, so Installed never holds null and the show functions
    // need no check. The former presenter is returned, which lets the caller restore it later.
    if (!presenter)
        presenter = std::make_shared<DefaultAnswerPresenter>();
    return std::exchange(Installed(), std::move(presenter));
}

int ShowMessageBox(const std::string& text, unsigned type, unsigned helpId)
{
    // Hold a reference, so a presenter that replaces itself while shown stays alive.
    const std::shared_ptr<MessagePresenter> presenter = Installed();
    const Asking asking;
    return presenter->Present(text, type, helpId);
}

int ShowMessageBoxWithDetails(const std::string& text, const std::string& details, unsigned type, unsigned helpId)
{
    const std::shared_ptr<MessagePresenter> presenter = Installed();
    const Asking asking;
    return presenter->PresentWithDetails(text, details, type, helpId);
}

bool IsAsking()
{
    return s_asking > 0;
}

} // namespace platform
