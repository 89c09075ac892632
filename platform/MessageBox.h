#pragma once
// The program's one road to a message box. The model code never opens a window: it hands
// the text to the installed presenter. The program installs a Qt box; without one the
// headless presenter answers at once, so nothing ever blocks on a dialog.
// Type flags and answer codes keep the numbers of the platform the program came from.

#include <memory>
#include <string>
#include <vector>

namespace platform {

namespace MsgType {
// Buttons (low four bits).
constexpr unsigned kOk = 0x0;
constexpr unsigned kOkCancel = 0x1;
constexpr unsigned kAbortRetryIgnore = 0x2;
constexpr unsigned kYesNoCancel = 0x3;
constexpr unsigned kYesNo = 0x4;
constexpr unsigned kRetryCancel = 0x5;
constexpr unsigned kButtonMask = 0xF;
// Icons.
constexpr unsigned kIconError = 0x10;
constexpr unsigned kIconQuestion = 0x20;
constexpr unsigned kIconWarning = 0x30;
constexpr unsigned kIconInformation = 0x40;
constexpr unsigned kIconMask = 0xF0;
// Default button.
constexpr unsigned kDefButton2 = 0x100;
constexpr unsigned kDefButton3 = 0x200;
constexpr unsigned kDefButtonMask = 0xF00;
} // namespace MsgType

namespace MsgAnswer {
constexpr int kOk = 1;
constexpr int kCancel = 2;
constexpr int kAbort = 3;
constexpr int kRetry = 4;
constexpr int kIgnore = 5;
constexpr int kYes = 6;
constexpr int kNo = 7;
} // namespace MsgAnswer

class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    // Shows the text with the buttons and icon of the type; returns the answer code.
    virtual int Present(const std::string& text, unsigned type, unsigned helpId) = 0;
    // The same with details the box shows on request (a long list); by default the text, a
    // blank line and the details in one.
    virtual int PresentWithDetails(const std::string& text, const std::string& details, unsigned type,
                                   unsigned helpId)
    {
        return Present(details.empty() ? text : text + "\n\n" + details, type, helpId);
    }
};

// The buttons a type offers, in order, as answer codes.
std::vector<int> ButtonsOf(unsigned type);
// The answer of the type's default button.
int DefaultAnswer(unsigned type);

// Headless presenter: answers with the default button at once.
class DefaultAnswerPresenter : public MessagePresenter {
public:
    int Present(const std::string& text, unsigned type, unsigned helpId) override;
};

// Installs the presenter (null restores the headless one); returns the previous one.
std::shared_ptr<MessagePresenter> SetMessagePresenter(std::shared_ptr<MessagePresenter> presenter);

// The platform's plain message box: the installed presenter's answer.
int ShowMessageBox(const std::string& text, unsigned type = MsgType::kOk, unsigned helpId = 0);
// The same with details (`MessagePresenter::PresentWithDetails`).
int ShowMessageBoxWithDetails(const std::string& text, const std::string& details, unsigned type = MsgType::kOk,
                              unsigned helpId = 0);

// Whether a message box waits for its answer. The step that asked goes on with the answer, so
// whatever would take its windows or objects away (a rescan, a close of the database) waits.
bool IsAsking();

} // namespace platform
