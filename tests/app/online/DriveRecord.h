#pragma once
// What the simulated drives of one line heard, each at its own node, while the line goes down
// and up as a test says (the line's responder asks Down() and reports each frame a drive took
// as its own with Heard, under that drive's node): while the line is down no drive hears
// anything and none answers. The lost line's question brings the line up while it is open and
// is answered Retry; what a drive heard since is what the program sent it once the line
// answered again. A stop is judged at the drive it was meant for: its first frame once the
// line answers, the drive left at rest, and no other drive of the line told to move or stop.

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
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tztest {

// Each frame heard is kept as a text, with the node of the drive that heard it.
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
    // On the line's thread: the frame reached the drive at the node.
    void Heard(int node, std::string text)
    {
        std::lock_guard lock(m_mutex);
        m_heard.emplace_back(node, std::move(text));
    }
    // What the drive at the node heard.
    std::vector<std::string> All(int node) const { return Of(node, 0); }
    bool Received(int node, const std::string& text) const
    {
        const std::vector<std::string> all = All(node);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    // What the drive at the node heard since the line answered again.
    std::vector<std::string> SinceLineCameBack(int node) const
    {
        std::size_t from = 0;
        {
            std::lock_guard lock(m_mutex);
            from = m_cameBack;
        }
        return Of(node, from);
    }
    // The nodes whose drives heard anything.
    std::set<int> Nodes() const
    {
        std::lock_guard lock(m_mutex);
        std::set<int> nodes;
        for (const auto& [node, text] : m_heard)
            nodes.insert(node);
        return nodes;
    }
    // Whether the last motion command the drive at the node heard, start or stop, is a stop.
    bool EndsAtRest(int node, const std::string& start, const std::vector<std::string>& stops) const
    {
        const std::vector<std::string> all = All(node);
        for (auto it = all.rbegin(); it != all.rend(); ++it) {
            if (*it == start)
                return false;
            if (std::find(stops.begin(), stops.end(), *it) != stops.end())
                return true;
        }
        return false;
    }
    // Has the lost line's question bring the line up while it is open, answered Retry.
    void AnswerTheLostLine(MessageRecorder& messages)
    {
        messages.WhileShown(kLostLineQuestion, [this] { LineUp(); });
        messages.AnswerAlways(kLostLineQuestion, platform::MsgAnswer::kRetry);
    }
    // Waits for the lost line's question and for what the drive at the node hears after it:
    // the stop is its first frame and that drive ends at rest; no other drive of the line
    // heard the start or any of the stops.
    void ExpectTheStopFirstOnceTheLineAnswers(int node, const std::string& stop, const std::string& start,
                                              const std::vector<std::string>& stops)
    {
        RunEventsUntil([&] { return !m_down && !SinceLineCameBack(node).empty(); }, 10000);
        EXPECT_FALSE(m_down) << "the lost line was never asked about";
        const std::vector<std::string> after = SinceLineCameBack(node);
        ASSERT_FALSE(after.empty()) << "nothing reached the drive at node " << node << "; the line heard "
                                    << ::testing::PrintToString(Everything());
        EXPECT_EQ(after.front(), stop) << ::testing::PrintToString(after);
        EXPECT_EQ(std::count(after.begin(), after.end(), start), 0) << "started again: " << ::testing::PrintToString(after);
        EXPECT_TRUE(EndsAtRest(node, start, stops)) << ::testing::PrintToString(All(node));
        ExpectNoMotionBesides(node, start, stops);
    }
    // No drive but the one at the node heard the start or any of the stops.
    void ExpectNoMotionBesides(int node, const std::string& start, const std::vector<std::string>& stops) const
    {
        for (int other : Nodes()) {
            if (other == node)
                continue;
            for (const std::string& text : All(other))
                EXPECT_TRUE(text != start && std::find(stops.begin(), stops.end(), text) == stops.end())
                    << "the drive at node " << other << " heard " << text << ", meant for node " << node;
        }
    }

private:
    std::vector<std::string> Of(int node, std::size_t from) const
    {
        std::lock_guard lock(m_mutex);
        std::vector<std::string> texts;
        for (std::size_t i = from; i < m_heard.size(); ++i)
            if (m_heard[i].first == node)
                texts.push_back(m_heard[i].second);
        return texts;
    }
    std::vector<std::string> Everything() const
    {
        std::lock_guard lock(m_mutex);
        std::vector<std::string> texts;
        for (const auto& [node, text] : m_heard)
            texts.push_back(std::to_string(node) + ":" + text);
        return texts;
    }

    mutable std::mutex m_mutex;
    std::vector<std::pair<int, std::string>> m_heard;
    std::size_t m_cameBack = 0;
    std::atomic<bool> m_down{false};
};

// The ASCII drives of one line, each at its node, as SimDrive's responder: a frame is taken
// by the drive that answers it (each answers only its own node's) and heard at that node;
// nothing while the line is down.
inline SimDrive::Responder RecordedLine(DriveRecord& line, std::vector<std::pair<int, SimAsciiDrive*>> drives)
{
    return [&line, drives = std::move(drives)](const std::string& frame) -> std::string {
        if (line.Down())
            return {};
        for (const auto& [node, drive] : drives) {
            std::string answer = drive->Respond(frame);
            if (!answer.empty()) {
                line.Heard(node, FrameCommand(frame));
                return answer;
            }
        }
        return {};
    };
}

} // namespace tztest
