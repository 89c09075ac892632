#pragma once
// The drive-level parameter, status and monitor definitions of the network drives as data:
// the records the network drives share with VexaA taken from its tables, their own
// records (firmware version, gear ratio, touch probe digits), the list orders and the drive
// commands. Each family's tables are these with its own firmware-version name and its
// touch probe form.

#include "drives/models/DriveParameterBuilder.h"
#include "drives/models/VexaAParameters.h"

#include <span>
#include <vector>

namespace vexan {

struct Tables {
    std::vector<drive_param::Def> settings;
    std::vector<drive_param::Def> status;
    std::vector<const char*> properties;
    std::vector<const char*> statusOrder;
};

// How a family holds the touch probe settings of "Touch Probe Function".
enum class TouchProbe {
    Bits,    // ten bit choices
    Digits,  // four digit fields
    Both,    // digits up to firmware 513, bits from 514 on (VexaN)
};

struct TableOptions {
    const char* firmwareName;  // the name of attribute -997
    TouchProbe touchProbe;
    bool singleTurn;  // the monitor "Absolute Single Turn"
    // The field "Velocity Limit Mode" is listed as parameter 2.17 itself (the composite that
    // holds it is hidden, and its other field is not listed).
    bool velocityLimitAlone = false;
};

// The tables of a family; the texts named in the options must outlive them.
Tables MakeTables(const TableOptions& options);

// The drive commands, in command-list order.
enum CommandIndex : int {
    kReset,
    kServoOff,
    kServoOn,
    kJog,
    kTestRun,
    kAnfTestRun,
    kSaveEcatObjects,
};
std::span<const vexaa::CommandDef> Commands();

} // namespace vexan
