/*
 * Checks which answer a message box gives without a user, and that an installed presenter takes
 * over the call with its text, type and help number.
 */
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

namespace message_box_test {
namespace {

using namespace platform;

class Recorder : public MessagePresenter {
public:
    // Answers No to everything. The headless presenter would answer a plain Yes/No box with Yes,
    // so a No shows that this one was asked.
    int Present(const std::string& text, unsigned type, unsigned helpId) override
    {
        last = text;
        lastType = type;
        lastHelp = helpId;
        return MsgAnswer::kNo;
    }
    std::string last;
    unsigned lastType = 0;
    unsigned lastHelp = 0;
};

TEST(MessageBox, HeadlessPresenterAnswersWithTheDefaultButton)
{
    // The first button is the default unless the type names another that the box really has.
    struct Case { unsigned type; int answer; } cases[] = {
        {MsgType::kOk, MsgAnswer::kOk},
        {MsgType::kYesNo | MsgType::kIconQuestion, MsgAnswer::kYes},
        {MsgType::kYesNo | MsgType::kDefButton2, MsgAnswer::kNo},
        {MsgType::kYesNoCancel | MsgType::kDefButton3, MsgAnswer::kCancel},
        {MsgType::kOkCancel | MsgType::kDefButton3, MsgAnswer::kOk}, // no third button
        {MsgType::kRetryCancel, MsgAnswer::kRetry},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShowMessageBox("text", c.type), c.answer) << c.type;
}

TEST(MessageBox, InstalledPresenterGetsTextTypeAndHelp)
{
    auto recorder = std::make_shared<Recorder>();
    auto previous = SetMessagePresenter(recorder);
    EXPECT_EQ(ShowMessageBox("Question?", MsgType::kYesNo, 45), MsgAnswer::kNo);
    EXPECT_EQ(recorder->last, "Question?");
    EXPECT_EQ(recorder->lastType, MsgType::kYesNo);
    EXPECT_EQ(recorder->lastHelp, 45u);
    // Null brings the headless answers back: the next call returns OK and the recorder keeps its
    // old text.
    SetMessagePresenter(nullptr);
    EXPECT_EQ(ShowMessageBox("again"), MsgAnswer::kOk);
    EXPECT_EQ(recorder->last, "Question?");
    // The presenter is shared by the whole process, so the one found at the start is put back for
    // later tests.
    SetMessagePresenter(previous);
}

}  // namespace
}  // namespace message_box_test
