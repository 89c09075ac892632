#pragma once
// What a simulated drive heard of its line while the line goes down and up as a test says
// (a drive's responder asks Down() and reports each frame it takes with Heard): while the
// line is down the drive hears nothing and answers nothing. The lost line's question brings
// the line up while it is open and is answered Retry; what the drive heard since is what the
// program sent once the line answered again.

#include "platform/MessageBox.h"
#include "tests/app/online/JogStopsSupport.h"
#include "tests/support/EventWait.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SimDrive.h"
#include "tests/support/SimDriveLink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace tztest {

// Each frame heard is kept as a text.
class DriveRecord {
public:
    bool Down() const { return m_down; }
    void LineDown() { m_down = true; }
    void LineUp()
    {
        if (!m_down)
            return;
        std::lock_guard lock(m_mutex);
        m_cameBack = m_heard.size();
        m_down = false;
    }
    // On the line's thread: the frame reached the drive.
    void Heard(std::string text)
    {
        std::lock_guard lock(m_mutex);
        m_heard.push_back(std::move(text));
    }
    std::vector<std::string> All() const
    {
        std::lock_guard lock(m_mutex);
        return m_heard;
    }
    bool Received(const std::string& text) const
    {
        const std::vector<std::string> all = All();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    // What the drive heard since the line answered again.
    std::vector<std::string> SinceLineCameBack() const
    {
        std::lock_guard lock(m_mutex);
        return std::vector<std::string>(m_heard.begin() + static_cast<std::ptrdiff_t>(std::min(m_cameBack, m_heard.size())),
                     m_heard.end());
    }
    // Whether the last motion command the drive heard, start or stop, is a stop.
    bool EndsAtRest(const std::string& start, const std::vector<std::string>& stops) const
    {
        const std::vector<std::string> all = All();
        for (auto it = all.rbegin(); it != all.rend(); ++it) {
            if (*it == start)
                return false;
            if (std::find(stops.begin(), stops.end(), *it) != stops.end())
                return true;
        }
        return false;
    }
    // The responder of a drive on this line: silent while the line is down, otherwise the
    // drive's answer to each frame it heard.
    SimDrive::Responder Answering(SimAsciiDrive& drive)
    {
        return [this, &drive](const std::string& frame) -> std::string {
            if (Down())
                return {};
            Heard(FrameCommand(frame));
            return drive.Respond(frame);
        };
    }
    // Has the lost line's question bring the line up while it is open, answered Retry.
    void AnswerTheLostLine(MessageRecorder& messages)
    {
        messages.WhileShown(kLostLineQuestion, [this] { LineUp(); });
        messages.AnswerAlways(kLostLineQuestion, platform::MsgAnswer::kRetry);
    }
    // Waits for the lost line's question and for what the drive hears after it: the stop
    // is its first frame and the drive ends at rest.
    void ExpectTheStopFirstOnceTheLineAnswers(const std::string& stop, const std::string& start, const std::vector<std::string>& stops)
    {
        RunEventsUntil([&] { return !m_down && !SinceLineCameBack().empty(); }, 10000);
        EXPECT_FALSE(m_down) << "the lost line was never asked about";
        const std::vector<std::string> after = SinceLineCameBack();
        ASSERT_FALSE(after.empty());
        EXPECT_EQ(after.front(), stop) << ::testing::PrintToString(after);
        EXPECT_TRUE(EndsAtRest(start, stops)) << ::testing::PrintToString(All());
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_heard;
    std::size_t m_cameBack = 0;
    std::atomic<bool> m_down{false};
};

} // namespace tztest
