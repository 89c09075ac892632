#pragma once
// The one jog engine of the drives that jog from a window or a command row: the pending
// jog action, the drive command each action sends, and the press/release rules of a
// window as a table. The root node's velocity panel, the index node, the teaching panel
// and the velocity control panel each keep a table of rules and one pending action.

#include <functional>
#include <span>
#include <string>

class DriveCommand;
class TzObject;

namespace jog {

enum JogAction : int {
    ServoOff = 0,   // the drive's disable command "SVROF"
    JogStop = 1,    // "JOG" with "0"
    JogForward = 2, // "JOG" with "+"
    JogReverse = 3, // "JOG" with "-"
    TestRun = 4,    // "ETC" with "13", repeated until the drive answers "TOK"
    None = -1,
};

// The drive's command of that mnemonic (and argument, when given); null when it has none.
DriveCommand* CommandOf(TzObject* drive, const std::string& mnemonic, const std::string& argument = {});

// Sends the command of the action to the drive; nothing while the drive is off line or
// for any other value. Errors go where the drive command reports them. True when sent and
// answered. The stops (JogStop, ServoOff) are given as stops (TzDriveStop): never dropped,
// kept while the line cannot take them; the jogs and the test run say the motion started.
bool SendJogCommand(TzObject* drive, int action, bool showErrors = true);
// Whether the action stops the drive (JogStop, ServoOff).
bool IsStop(int action);

// Phases of a button: pressed (or clicked), released.
enum Phase : unsigned { Pressed = 0, Released = 1 };

// When a rule's action is taken: always, only on an enabled drive, or the first action on
// an enabled drive and `otherwise` on a disabled one.
enum class When : unsigned char { Always, Enabled, EnabledElse };

struct Rule {
    unsigned command;
    unsigned phase;
    When when;
    int action;
    int otherwise = None;
};

// The action of the first rule for the command and phase; None when none applies. The
// drive's enable state is asked only by a rule that needs it. A stop never waits on a read:
// given `running` (whether a motion started from the program runs on the drive), a stop that
// a rule gives an enabled drive only (the release of a held jog) asks it in place of the
// enable state.
int ActionFor(std::span<const Rule> rules, unsigned command, unsigned phase, const std::function<bool()>& enabled,
              const std::function<bool()>& running = {});

// Whether a motion started from the program runs on the drive (TzDriveStop::Running).
bool MotionRunning(TzObject* drive);

// Command ids of the jog buttons and rows.
enum : unsigned {
    kJogForward = 32812,
    kJogReverse = 32813,
    kTestRun = 42516,
    kJogEnable = 42517,
    kJogDisable = 42522,
    kContinuousJogForward = 33122,
    kContinuousJogReverse = 33123,
};

// The jog rows of the index node and its teaching window (with Test Run), of the teaching
// panel (without), and the buttons of the velocity control window (Travex and Quen: the
// clicks alone, no Test Run).
std::span<const Rule> IndexNodeRules();
std::span<const Rule> TeachingPanelRules();
std::span<const Rule> VelocityPanelRules();
std::span<const Rule> LinearVelocityPanelRules();

} // namespace jog
