#include "drives/models/OstrelDrive.h"

#include "drives/io/OstrelAnalogOut.h"
#include "drives/io/OstrelDigIn.h"
#include "drives/io/OstrelDigOut.h"
#include "drives/models/LinearParameters.h"
#include "drives/models/LinearStatusText.h"
#include "drives/models/OstrelDefault.h"
#include "drives/models/OstrelGearUpdateMgr.h"
#include "drives/models/VexaNetworkParts.h"
#include "drives/motion/OstrelControlPanel.h"
#include "drives/motion/OstrelHoming.h"
#include "drives/motion/OstrelIndex.h"
#include "drives/motor/OstrelEncoder.h"
#include "drives/motor/OstrelLinear.h"
#include "drives/motor/OstrelMotor.h"
#include "drives/motor/OstrelRotary.h"
#include "drives/motor/OstrelTravex.h"
#include "drives/params/OstrelGroupMode.h"
#include "drives/pdo/OstrelOperationMode.h"
#include "drives/pdo/OstrelPDOMapMode.h"
#include "drives/scope/OstrelBlackbox.h"
#include "drives/scope/OstrelScope.h"
#include "drives/service/OstrelFaults.h"
#include "drives/service/OstrelServiceInfo.h"
#include "drives/tuning/OstrelBodePlot.h"
#include "drives/tuning/OstrelResonant.h"
#include "drives/tuning/OstrelTuning.h"
#include "drives/tuning/OstrelTuningless.h"
#include "drives/tuning/OstrelVibration.h"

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
    Page::Travex,
};

const VexaNetworkFamily& Description()
{
    static const VexaNetworkFamily family{
        .word = "Ostrel",
        .classId = OstrelDrive::kClassId,
        .newVersion = OstrelDrive::kNewVersion,
        .firmwareName = "Ostrel Current Firmware Version",
        .tables = &linear_param::OstrelTables(),
        .commands = linear_param::OstrelCommands(),
        .listedCommands = linear_param::kListedCommands,
        .axisNames = true,
        .statusTables = &linear_status::OstrelTables(),
        .storedVersionBase = 90,
        .copyResetsWithCommand = true,
        .copyOrder = kCopyOrder,
        .savesAfterCopy = true,
        .stoOnLine = true,
        .statusesAfterReset = false,
    };
    return family;
}

struct Parts {
    TZ_VEXA_NETWORK_PARTS(Ostrel);
    using Travex = OstrelTravex;
    using Linear = OstrelLinear;
    using Rotary = OstrelRotary;
    using FullyClosed = void;
    using AnalogOut = OstrelAnalogOut;
    using Blackbox = OstrelBlackbox;
};

} // namespace

OstrelDrive::OstrelDrive() : VexaNetworkDrive(Description())
{
    MakeParts<Parts>();
}
