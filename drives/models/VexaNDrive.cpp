#include "drives/models/VexaNDrive.h"

#include "drives/io/VexaNDigIn.h"
#include "drives/io/VexaNDigOut.h"
#include "drives/models/VexaNDefault.h"
#include "drives/models/VexaNGearUpdateMgr.h"
#include "drives/models/VexaNetworkParts.h"
#include "drives/motion/VexaNControlPanel.h"
#include "drives/motion/VexaNHoming.h"
#include "drives/motion/VexaNIndex.h"
#include "drives/motor/VexaNEncoder.h"
#include "drives/motor/VexaNFullyClosed.h"
#include "drives/motor/VexaNLinear.h"
#include "drives/motor/VexaNMotor.h"
#include "drives/params/VexaNGroupMode.h"
#include "drives/pdo/VexaNOperationMode.h"
#include "drives/pdo/VexaNPDOMapMode.h"
#include "drives/scope/VexaNScope.h"
#include "drives/service/VexaNFaults.h"
#include "drives/service/VexaNServiceInfo.h"
#include "drives/tuning/VexaNBodePlot.h"
#include "drives/tuning/VexaNResonant.h"
#include "drives/tuning/VexaNTuning.h"
#include "drives/tuning/VexaNTuningless.h"
#include "drives/tuning/VexaNVibration.h"

namespace {

const vexan::Tables& Tables()
{
    static const vexan::Tables tables = vexan::MakeTables(
        {.firmwareName = "VexaN Current Firmware Version", .touchProbe = vexan::TouchProbe::Both, .singleTurn = false});
    return tables;
}

const VexaNetworkFamily& Description()
{
    static const VexaNetworkFamily family{
        .word = "VexaN",
        .classId = VexaNDrive::kClassId,
        .newVersion = VexaNDrive::kNewVersion,
        .firmwareName = "VexaN Current Firmware Version",
        .tables = &Tables(),
        .firmwareGates = true,
        .ecatSaveFrom = 517,
        .vibrationFrom = 276,
        .fromVexaA = vexa_network_copy::kFromVexaA,
        .fromBrenn = vexa_network_copy::kFromBrenn,
    };
    return family;
}

struct Parts {
    TZ_VEXA_NETWORK_PARTS(VexaN);
    using Travex = void;
    using Linear = VexaNLinear;
    using Rotary = void;
    using FullyClosed = VexaNFullyClosed;
    using AnalogOut = void;
    using Blackbox = void;
};

} // namespace

VexaNDrive::VexaNDrive() : VexaNetworkDrive(Description())
{
    MakeParts<Parts>();
}
