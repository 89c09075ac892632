#pragma once
// What the simulated drives of one line heard, each at its own node, while the line goes down
// and up as a test says (the line's responder asks Down() and reports each frame a drive took
// as its own with Heard, under that drive's node): while the line is down no drive hears
// anything and none answers. The lost line's question brings the line up while it is open and
// is answered Retry; what a drive heard since is what the program sent it once the line
// answered again. A stop is judged on the whole line: once the line answers it is the line's
// first frame, whichever drive a frame before it would be for (a read, a poll, a status
// read); the drive it was meant for is left at rest, and no other drive of the line is told
// to move or stop.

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
#include <cstdlib>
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
    // What the line carried since it answered again, each frame with its node, in order.
    std::vector<std::pair<int, std::string>> LineSinceCameBack() const
    {
        std::lock_guard lock(m_mutex);
        return {m_heard.begin() + static_cast<std::ptrdiff_t>(m_cameBack), m_heard.end()};
    }
    // The line's first frame once it answered again is the stop to the drive at the node:
    // nothing before it, to that drive or to any other.
    void ExpectFirstOnTheLine(int node, const std::string& stop) const
    {
        const std::vector<std::pair<int, std::string>> line = LineSinceCameBack();
        ASSERT_FALSE(line.empty()) << "nothing went on the line once it answered";
        EXPECT_EQ(Named(line.front()), Named({node, stop}))
            << "the first frame on the line once it answered; the line heard " << ::testing::PrintToString(Listed(line));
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
    // the stop is the line's first frame (ExpectFirstOnTheLine), the start does not come
    // again and that drive ends at rest; no other drive of the line heard the start or any
    // of the stops.
    void ExpectTheStopFirstOnceTheLineAnswers(int node, const std::string& stop, const std::string& start,
                                              const std::vector<std::string>& stops)
    {
        RunEventsUntil([&] { return !m_down && !SinceLineCameBack(node).empty(); }, 10000);
        EXPECT_FALSE(m_down) << "the lost line was never asked about";
        const std::vector<std::string> after = SinceLineCameBack(node);
        ASSERT_FALSE(after.empty()) << "nothing reached the drive at node " << node << "; the line heard "
                                    << ::testing::PrintToString(Everything());
        ExpectFirstOnTheLine(node, stop);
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
    // A frame as "node:text".
    static std::string Named(const std::pair<int, std::string>& frame)
    {
        return std::to_string(frame.first) + ":" + frame.second;
    }
    static std::vector<std::string> Listed(const std::vector<std::pair<int, std::string>>& frames)
    {
        std::vector<std::string> texts;
        for (const auto& frame : frames)
            texts.push_back(Named(frame));
        return texts;
    }
    std::vector<std::string> Everything() const
    {
        std::lock_guard lock(m_mutex);
        return Listed(m_heard);
    }

    mutable std::mutex m_mutex;
    std::vector<std::pair<int, std::string>> m_heard;
    std::size_t m_cameBack = 0;
    std::atomic<bool> m_down{false};
};

// The ASCII drives of one line, each at its node, as SimDrive's responder: a frame is taken
// by the drive that answers it (each answers only its own node's) and heard at that node; a
// frame to a node where no drive is (a scan's look, a poll) goes on the record at the node it
// names, unanswered; nothing while the line is down.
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
        // STX, two node digits, "#", the command, ":", the checksum digit, ETX.
        if (frame.size() >= 7 && frame[3] == '#') {
            const int node = static_cast<int>(std::strtol(frame.substr(1, 2).c_str(), nullptr, 16));
            if (std::none_of(drives.begin(), drives.end(), [node](const auto& drive) { return drive.first == node; }))
                line.Heard(node, FrameCommand(frame));
        }
        return {};
    };
}

} // namespace tztest
