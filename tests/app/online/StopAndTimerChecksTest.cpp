// The checks the stop suites and the on-line steps lean on, each shown failing with the fault
// it is there to catch:
// - a line's record (DriveRecord, RecordedLine): once the line answers again the stop is the
//   line's first frame, so a frame to another node put before it (a read of the other
//   drive, a poll of its state, a look at a node where no drive is) fails both the whole stop
//   check and the check of the first frame alone; the stop first, then the rest, passes.

#include "tests/app/online/DriveRecord.h"
#include "tests/support/SimDrive.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace stop_and_timer_checks_test {
namespace {

using namespace tztest;

using Frames = std::vector<std::pair<int, std::string>>;

constexpr int kNode = 2;
constexpr int kOtherNode = 3;
const std::vector<std::string> kStops = {"JOG0", "SVROF"};

// The frame of the ASCII protocol to the node with the command, as the program's port sends it.
std::string FrameTo(int node, const std::string& command)
{
    char head[4];
    std::snprintf(head, sizeof head, "%02X#", node);
    return AsciiFrame(head + command);
}

// Two drives of one line, recorded: the one at kNode jogs, the line goes silent and its stop
// meets the silent line; the line answers again and takes `before`, then the stop, then
// `after`.
struct JoggedLine {
    explicit JoggedLine(const Frames& before, const Frames& after = {})
    {
        for (SimAsciiDrive* each : {&drive, &other})
            each->AnswerEveryRead("0");
        drive.AddAcknowledged("JOG+");
        Give({{kNode, "JOG+"}});
        line.LineDown();
        Give({{kNode, "JOG0"}});
        line.LineUp();
        Give(before);
        Give({{kNode, "JOG0"}});
        Give(after);
    }
    void Give(const Frames& frames)
    {
        for (const auto& [node, command] : frames)
            responder(FrameTo(node, command));
    }

    SimAsciiDrive drive{kNode};
    SimAsciiDrive other{kOtherNode};
    DriveRecord line;
    SimDrive::Responder responder = RecordedLine(line, {{kNode, &drive}, {kOtherNode, &other}});
};

// What goes on the line before the stop once it answers again.
struct Before {
    const char* what;
    Frames frames;
};

const Before kBefore[] = {
    {"a read of the other drive", {{kOtherNode, "SET007"}}},
    {"a poll of the other drive's state", {{kOtherNode, "STE"}}},
    {"a look at a node where no drive is", {{1, "SET702"}}},
    {"a read of the stopped drive", {{kNode, "SET007"}}},
};

TEST(StopChecks, AFrameOnTheLineBeforeTheStopFailsBothChecks)
{
    for (const Before& before : kBefore) {
        SCOPED_TRACE(before.what);
        JoggedLine jogged(before.frames);
        EXPECT_NONFATAL_FAILURE(jogged.line.ExpectTheStopFirstOnceTheLineAnswers(kNode, "JOG0", "JOG+", kStops),
                                "the first frame on the line once it answered");
        EXPECT_NONFATAL_FAILURE(jogged.line.ExpectFirstOnTheLine(kNode, "JOG0"),
                                "the first frame on the line once it answered");
    }
}

TEST(StopChecks, TheStopFirstThenAnyFramePassesAndWhatTheSilentLineMetIsNotHeard)
{
    Frames after;
    for (const Before& before : kBefore)
        after.insert(after.end(), before.frames.begin(), before.frames.end());
    JoggedLine jogged({}, after);
    jogged.line.ExpectTheStopFirstOnceTheLineAnswers(kNode, "JOG0", "JOG+", kStops);
    jogged.line.ExpectFirstOnTheLine(kNode, "JOG0");
    // The stop that met the silent line is on no record; the node where no drive is heard
    // the look at it.
    EXPECT_EQ(jogged.line.All(kNode), (std::vector<std::string>{"JOG+", "JOG0", "SET007"}));
    EXPECT_EQ(jogged.line.All(1), std::vector<std::string>{"SET702"});
}

} // namespace
} // namespace stop_and_timer_checks_test
