#include "drives/models/TravexDrive.h"

#include "drives/io/TravexDigIn.h"
#include "drives/io/TravexDigOut.h"
#include "drives/models/LinearParameters.h"
#include "drives/models/LinearStatusText.h"
#include "drives/models/TravexDefault.h"
#include "drives/models/TravexGearUpdateMgr.h"
#include "drives/models/VexaNetworkParts.h"
#include "drives/motion/TravexControlPanel.h"
#include "drives/motion/TravexHoming.h"
#include "drives/motion/TravexIndex.h"
#include "drives/motor/TravexEncoder.h"
#include "drives/motor/TravexMotor.h"
#include "drives/motor/TravexTravex.h"
#include "drives/params/TravexGroupMode.h"
#include "drives/scope/TravexScope.h"
#include "drives/service/TravexFaults.h"
#include "drives/service/TravexServiceInfo.h"
#include "drives/tuning/TravexBodePlot.h"
#include "drives/tuning/TravexResonant.h"
#include "drives/tuning/TravexTuning.h"
#include "drives/tuning/TravexVibration.h"

namespace {

using Page = VexaNetworkDrive::Page;

// The pages a copy takes after the motor page and the drive's parameters, in order; the
// EtherCAT objects folder follows them. The index table, groups, control panel and
// operation modes are not copied.
constexpr Page kCopyOrder[] = {
    Page::DigIn,
    Page::DigOut,
    Page::Motor,
    Page::Encoder,
    Page::Tuning,
    Page::Resonant,
    Page::Vibration,
    Page::Scope,
    Page::Faults,
    Page::ServiceInfo,
    Page::Travex,
};

const VexaNetworkFamily& Description()
{
    static const VexaNetworkFamily family{
        .word = "Travex",
        .classId = TravexDrive::kClassId,
        .newVersion = TravexDrive::kNewVersion,
        .firmwareName = "Travex Current Firmware Version",
        .tables = &linear_param::TravexTables(),
        .commands = linear_param::TravexCommands(),
        .listedCommands = linear_param::kListedCommands,
        .attributeVersions = true,
        .statusTables = &linear_status::TravexTables(),
        .storedVersionBase = 256,
        .copyOrder = kCopyOrder,
        .stoOnLine = true,
        .stoProduct = "ZYN : Travex Advanced",
        .offersTuningPages = false,
        .indexTable = true,
        .statusesAfterReset = false,
        .lineLossLimitFrom = 7,
    };
    return family;
}

struct Parts {
    using Travex = TravexTravex;
    using Index = TravexIndex;
    using Homing = TravexHoming;
    using DigIn = TravexDigIn;
    using DigOut = TravexDigOut;
    using Scope = TravexScope;
    using Motor = TravexMotor;
    using Linear = void;
    using Rotary = void;
    using Encoder = TravexEncoder;
    using Tuning = TravexTuning;
    using Tuningless = void;
    using Resonant = TravexResonant;
    using Vibration = TravexVibration;
    using BodePlot = TravexBodePlot;
    using AnalogOut = void;
    using Faults = TravexFaults;
    using Blackbox = void;
    using ServiceInfo = TravexServiceInfo;
    using FullyClosed = void;
    using GroupMode = TravexGroupMode;
    using ControlPanel = TravexControlPanel;
    using EcatObjects = void;
    using OperationMode = void;
    using Default = TravexDefault;
    using GearUpdateMgr = TravexGearUpdateMgr;
    using ValGearRatio = TravexValGearRatio;
};

} // namespace

TravexDrive::TravexDrive() : VexaNetworkDrive(Description())
{
    MakeParts<Parts>();
}
