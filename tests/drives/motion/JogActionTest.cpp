// The press and release rules of the jog windows and rows: which jog action each button
// phase gives on an enabled and on a disabled drive, that the enable state is asked only by
// a rule that needs it, and never for the stop of a jog that runs.

#include "drives/motion/JogAction.h"

#include <gtest/gtest.h>

#include <span>

namespace jog_action_test {
namespace {

using namespace jog;

struct Case {
    const char* table;
    unsigned command;
    unsigned phase;
    bool enabled;
    int action;
};

std::span<const Rule> Table(const std::string& name)
{
    if (name == "panel")
        return VelocityPanelRules();
    if (name == "teach")
        return TeachingPanelRules();
    return IndexNodeRules();
}

TEST(JogRules, EachButtonPhaseGivesItsActionByTheDrivesEnableState)
{
    const Case cases[] = {
        // The velocity control window.
        {"panel", kJogEnable, Pressed, false, JogStop},   // Jog On on a disabled drive
        {"panel", kJogEnable, Pressed, true, ServoOff},   // ... and on an enabled one
        {"panel", kJogDisable, Pressed, false, ServoOff}, // Jog Off and Escape
        {"panel", kTestRun, Pressed, false, TestRun},
        {"panel", kJogForward, Pressed, false, None},     // no jog while disabled
        {"panel", kJogForward, Pressed, true, JogForward},
        {"panel", kJogForward, Released, true, JogStop},
        {"panel", kJogForward, Released, false, None},
        {"panel", kJogReverse, Pressed, true, JogReverse},
        {"panel", kContinuousJogForward, Pressed, true, JogForward},
        {"panel", kContinuousJogForward, Released, true, None}, // runs until stopped
        {"panel", kContinuousJogReverse, Pressed, true, JogReverse},
        {"panel", 42736, Pressed, true, None},                 // Set Position is no jog
        // The index node's rows.
        {"index", kJogForward, Pressed, false, None},
        {"index", kJogReverse, Pressed, true, JogReverse},
        {"index", kJogReverse, Released, true, JogStop},
        {"index", kJogEnable, Released, false, JogStop},  // whether enabled or not
        {"index", kJogDisable, Released, false, ServoOff},
        {"index", kJogEnable, Pressed, true, None},
        {"index", kTestRun, Released, false, TestRun},
        // The teaching panel has no Test Run.
        {"teach", kTestRun, Released, false, None},
        {"teach", kJogDisable, Released, true, ServoOff},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ActionFor(Table(c.table), c.command, c.phase, [&] { return c.enabled; }), c.action)
            << c.table << " " << c.command << " phase " << c.phase << (c.enabled ? " enabled" : " disabled");
}

TEST(JogRules, TheEnableStateIsReadOnlyWhenARuleNeedsIt)
{
    int reads = 0;
    const auto enabled = [&] {
        ++reads;
        return true;
    };
    EXPECT_EQ(ActionFor(VelocityPanelRules(), kJogDisable, Pressed, enabled), ServoOff);
    EXPECT_EQ(ActionFor(VelocityPanelRules(), 12345, Pressed, enabled), None);
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(ActionFor(VelocityPanelRules(), kJogForward, Pressed, enabled), JogForward);
    EXPECT_EQ(reads, 1);
}

// The release of a held jog stops the jog that runs without a read of the drive, which may
// meet a silent line; with no jog running it gives nothing, as on a disabled drive.
TEST(JogRules, AReleaseStopsARunningJogWithoutReadingTheDrive)
{
    int reads = 0;
    const auto enabled = [&] {
        ++reads;
        return true;
    };
    for (const bool running : {true, false}) {
        EXPECT_EQ(ActionFor(VelocityPanelRules(), kJogForward, Released, enabled, [&] { return running; }),
                  running ? JogStop : None);
        EXPECT_EQ(ActionFor(IndexNodeRules(), kJogReverse, Released, enabled, [&] { return running; }),
                  running ? JogStop : None);
    }
    EXPECT_EQ(reads, 0);
    // A press still asks the drive whether it may jog.
    EXPECT_EQ(ActionFor(VelocityPanelRules(), kJogForward, Pressed, enabled, [] { return false; }), JogForward);
    EXPECT_EQ(reads, 1);
}

TEST(JogRules, NothingIsSentToADriveThatIsOffLineOrMissing)
{
    EXPECT_FALSE(SendJogCommand(nullptr, JogForward));
}

}  // namespace
}  // namespace jog_action_test
