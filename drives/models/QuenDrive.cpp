#include "drives/models/QuenDrive.h"

#include "drives/io/QuenAnalogOut.h"
#include "drives/io/QuenDigIn.h"
#include "drives/io/QuenDigOut.h"
#include "drives/models/LinearParameters.h"
#include "drives/models/LinearStatusText.h"
#include "drives/models/QuenDefault.h"
#include "drives/models/QuenGearUpdateMgr.h"
#include "drives/models/VexaNetworkParts.h"
#include "drives/motion/QuenControlPanel.h"
#include "drives/motion/QuenHoming.h"
#include "drives/motion/QuenIndex.h"
#include "drives/motor/QuenEncoder.h"
#include "drives/motor/QuenLinear.h"
#include "drives/motor/QuenMotor.h"
#include "drives/motor/QuenRotary.h"
#include "drives/motor/QuenTravex.h"
#include "drives/params/QuenGroupMode.h"
#include "drives/pdo/QuenOperationMode.h"
#include "drives/pdo/QuenPDOMapMode.h"
#include "drives/scope/QuenBlackbox.h"
#include "drives/scope/QuenScope.h"
#include "drives/service/QuenFaults.h"
#include "drives/service/QuenServiceInfo.h"
#include "drives/tuning/QuenBodePlot.h"
#include "drives/tuning/QuenResonant.h"
#include "drives/tuning/QuenTuning.h"
#include "drives/tuning/QuenTuningless.h"
#include "drives/tuning/QuenVibration.h"

namespace {

using Page = VexaNetworkDrive::Page;

// The pages a copy takes after the motor page and the drive's parameters, in order; the
// EtherCAT objects folder follows them. The index table, groups, control panel and
// operation modes are not copied.
constexpr Page kCopyOrder[] = {
    Page::DigIn,
    Page::DigOut,
    Page::Motor,
    Page::Linear,
    Page::Rotary,
    Page::Encoder,
    Page::Tuning,
    Page::Tuningless,
    Page::Resonant,
    Page::Vibration,
    Page::AnalogOut,
    Page::Scope,
    Page::BodePlot,
    Page::Faults,
    Page::Blackbox,
    Page::ServiceInfo,
    Page::Homing,
};

const VexaNetworkFamily& Description()
{
    static const VexaNetworkFamily family{
        .word = "Quen",
        .classId = QuenDrive::kClassId,
        .newVersion = QuenDrive::kNewVersion,
        .firmwareName = "Quen Current Firmware Version",
        .tables = &linear_param::QuenTables(),
        .commands = linear_param::OstrelCommands(),
        .listedCommands = linear_param::kListedCommands,
        .attributeVersions = true,
        .axisNames = true,
        .statusTables = &linear_status::QuenTables(),
        .storedVersionBase = 90,
        .copyResetsWithCommand = true,
        .copyOrder = kCopyOrder,
        .savesAfterCopy = true,
        .stoOnLine = true,
        .specialFirmware = true,
        .specialFirmwareParameters = linear_param::QuenCollisionParameters(),
        .indexTable = true,
        .statusesAfterReset = false,
    };
    return family;
}

struct Parts {
    TZ_VEXA_NETWORK_PARTS(Quen);
    using Travex = QuenTravex;
    using Linear = QuenLinear;
    using Rotary = QuenRotary;
    using FullyClosed = void;
    using AnalogOut = QuenAnalogOut;
    using Blackbox = QuenBlackbox;
};

} // namespace

QuenDrive::QuenDrive() : VexaNetworkDrive(Description())
{
    MakeParts<Parts>();
}
