#include "drives/motion/JogAction.h"

#include "app/factory/DriveCommand.h"
#include "app/online/TzDriveStop.h"
#include "app/online/TzOnLineStorage.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzObject.h"

#include <algorithm>

namespace jog {

namespace {

using enum When;

// Held jog rows: a press on an enabled drive jogs, the release stops it; the continuous
// jogs have no release. "Jog Enable" stops a jog, "Jog Disable" disables the drive.
constexpr Rule kIndexNodeRules[] = {
    {kJogForward, Pressed, Enabled, JogForward},
    {kContinuousJogForward, Pressed, Enabled, JogForward},
    {kJogReverse, Pressed, Enabled, JogReverse},
    {kContinuousJogReverse, Pressed, Enabled, JogReverse},
    {kJogForward, Released, Enabled, JogStop},
    {kJogReverse, Released, Enabled, JogStop},
    {kJogEnable, Released, Always, JogStop},
    {kJogDisable, Released, Always, ServoOff},
    {kTestRun, Released, Always, TestRun},
};

// The jog window: Jog On stops a jog on a disabled drive and disables an enabled one;
// Jog Off (and Escape) disables; Test Run runs; Forward and Reverse act on an enabled
// drive only; their continuous forms have no release.
constexpr Rule kVelocityPanelRules[] = {
    {kJogEnable, Pressed, EnabledElse, ServoOff, JogStop},
    {kJogEnable, Released, Always, JogStop},
    {kJogDisable, Pressed, Always, ServoOff},
    {kJogDisable, Released, Always, ServoOff},
    {kTestRun, Pressed, Always, TestRun},
    {kTestRun, Released, Always, TestRun},
    {kJogForward, Pressed, Enabled, JogForward},
    {kContinuousJogForward, Pressed, Enabled, JogForward},
    {kJogReverse, Pressed, Enabled, JogReverse},
    {kContinuousJogReverse, Pressed, Enabled, JogReverse},
    {kJogForward, Released, Enabled, JogStop},
    {kJogReverse, Released, Enabled, JogStop},
};

// The Travex and Quen jog window: a click of Jog On stops a jog on a disabled drive and
// disables an enabled one, Jog Off (and Escape) disables; Forward and Reverse jog an
// enabled drive while held.
constexpr Rule kLinearVelocityPanelRules[] = {
    {kJogEnable, Pressed, EnabledElse, ServoOff, JogStop},
    {kJogDisable, Pressed, Always, ServoOff},
    {kJogForward, Pressed, Enabled, JogForward},
    {kJogReverse, Pressed, Enabled, JogReverse},
    {kJogForward, Released, Enabled, JogStop},
    {kJogReverse, Released, Enabled, JogStop},
};

bool IsOnLine(TzObject* drive)
{
    TzDevice* device = drive ? drive->GetDevice() : nullptr;
    return device && !device->IsOffLine();
}

} // namespace

DriveCommand* CommandOf(TzObject* drive, const std::string& mnemonic, const std::string& argument)
{
    if (!drive)
        return nullptr;
    for (TzCommand* command : drive->GetCommands())
        if (auto* driveCommand = dynamic_cast<DriveCommand*>(command))
            if (driveCommand->GetMnemonic() == mnemonic && (argument.empty() || driveCommand->GetArgument() == argument))
                return driveCommand;
    return nullptr;
}

bool SendJogCommand(TzObject* drive, int action, bool showErrors)
{
    if (!IsOnLine(drive))
        return false;
    const auto jog = [&](const char* motion, const char* data) {
        DriveCommand* command = CommandOf(drive, "JOG");
        return command && command->ExecuteMotion(motion, data, showErrors);
    };
    switch (action) {
    case ServoOff: {
        DriveCommand* command = CommandOf(drive, "SVROF");
        return command && command->GiveStop();
    }
    case JogStop: {
        DriveCommand* command = CommandOf(drive, "JOG");
        return command && command->GiveStop("0");
    }
    case JogForward: return jog("Jog Forward", "+");
    case JogReverse: return jog("Jog Reverse", "-");
    case TestRun: {
        DriveCommand* command = CommandOf(drive, "ETC", "13");
        return command && command->ExecuteMotion("Test Run", "", showErrors);
    }
    default: return false;
    }
}

bool MotionRunning(TzObject* drive)
{
    TzDevice* device = drive ? drive->GetDevice() : nullptr;
    auto* storage = device && !device->IsOffLine() ? dynamic_cast<TzOnLineStorage*>(device->GetStorage()) : nullptr;
    return storage && TzDriveStop::Running(*storage);
}

bool IsStop(int action)
{
    return action == ServoOff || action == JogStop;
}

int ActionFor(std::span<const Rule> rules, unsigned command, unsigned phase, const std::function<bool()>& enabled,
              const std::function<bool()>& running)
{
    const auto rule = std::find_if(rules.begin(), rules.end(),
                                   [&](const Rule& r) { return r.command == command && r.phase == phase; });
    if (rule == rules.end())
        return None;
    switch (rule->when) {
    case Always: return rule->action;
    case Enabled: {
        const bool applies = IsStop(rule->action) && running ? running() : enabled();
        return applies ? rule->action : None;
    }
    case EnabledElse: return enabled() ? rule->action : rule->otherwise;
    }
    return None;
}

std::span<const Rule> IndexNodeRules()
{
    return kIndexNodeRules;
}

std::span<const Rule> TeachingPanelRules()
{
    return std::span<const Rule>(kIndexNodeRules).first(std::size(kIndexNodeRules) - 1);
}

std::span<const Rule> VelocityPanelRules()
{
    return kVelocityPanelRules;
}

std::span<const Rule> LinearVelocityPanelRules()
{
    return kLinearVelocityPanelRules;
}

} // namespace jog
