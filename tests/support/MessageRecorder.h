#pragma once
// Stands in for the user at the message boxes for the life of the object: records every
// box shown and answers from a list of answers (then with the box's default button).
// Told that no box may show (FailOnBox), each box fails the running test; a program that
// goes on raising boxes ends the test's process rather than keep it waiting for ever.

#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tztest {

class MessageRecorder {
public:
    struct Box {
        std::string text;  // with the details behind, as the presenter's default shows them
        unsigned type;
        std::string details = {};  // what the box shows on request (empty for none)
    };

    MessageRecorder() : m_presenter(std::make_shared<Presenter>()) { m_previous = platform::SetMessagePresenter(m_presenter); }
    ~MessageRecorder() { platform::SetMessagePresenter(m_previous); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    // The next boxes are answered with these codes, in order.
    void Answer(int code) { m_presenter->answers.push_back(code); }
    // Every box of exactly this text is answered so (before the answers in order).
    void AnswerAlways(const std::string& text, int code) { m_presenter->always[text] = code; }
    // Runs `meanwhile` each time a box of exactly this text shows, before it is answered: what
    // changes while the user reads it (a line that answers again).
    void WhileShown(const std::string& text, std::function<void()> meanwhile)
    {
        m_presenter->meanwhile[text] = std::move(meanwhile);
    }
    const std::vector<Box>& Boxes() const { return m_presenter->boxes; }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const Box& box : m_presenter->boxes)
            texts.push_back(box.text);
        return texts;
    }
    void Clear() { m_presenter->boxes.clear(); }
    // From now on every box fails the test; after `endless` boxes the process ends.
    void FailOnBox(std::size_t endless = 20)
    {
        // The failure is GoogleTest's, made here: a program that records boxes without a test
        // (a fuzz target) links no GoogleTest.
        m_presenter->fail = [](const std::string& text) { ADD_FAILURE() << "a message box showed: " << text; };
        m_presenter->endless = endless;
        m_presenter->failed = 0;
    }

private:
    struct Presenter : platform::MessagePresenter {
        int PresentWithDetails(const std::string& text, const std::string& details, unsigned type,
                               unsigned helpId) override
        {
            pendingDetails = details;
            return MessagePresenter::PresentWithDetails(text, details, type, helpId);
        }
        int Present(const std::string& text, unsigned type, unsigned) override
        {
            boxes.push_back({text, type, std::exchange(pendingDetails, {})});
            if (const auto act = meanwhile.find(text); act != meanwhile.end() && act->second)
                act->second();
            if (fail) {
                fail(text);
                if (++failed >= endless) {
                    std::fprintf(stderr, "%zu message boxes, the last \"%s\": the program would not go on\n",
                                 failed, text.c_str());
                    std::abort();
                }
            }
            if (const auto fixed = always.find(text); fixed != always.end())
                return fixed->second;
            if (answers.empty())
                return platform::DefaultAnswer(type);
            const int answer = answers.front();
            answers.pop_front();
            return answer;
        }
        std::vector<Box> boxes;
        std::string pendingDetails;
        std::deque<int> answers;
        std::map<std::string, int> always;
        std::map<std::string, std::function<void()>> meanwhile;
        std::function<void(const std::string&)> fail;
        std::size_t endless = 0;
        std::size_t failed = 0;
    };
    std::shared_ptr<Presenter> m_presenter;
    std::shared_ptr<platform::MessagePresenter> m_previous;
};

} // namespace tztest
