#include "drives/models/VexaNVDrive.h"

#include "drives/io/VexaNVDigIn.h"
#include "drives/io/VexaNVDigOut.h"
#include "drives/models/VexaNVDefault.h"
#include "drives/models/VexaNVGearUpdateMgr.h"
#include "drives/models/VexaNetworkParts.h"
#include "drives/motion/VexaNVControlPanel.h"
#include "drives/motion/VexaNVHoming.h"
#include "drives/motion/VexaNVIndex.h"
#include "drives/motor/VexaNVEncoder.h"
#include "drives/motor/VexaNVFullyClosed.h"
#include "drives/motor/VexaNVLinear.h"
#include "drives/motor/VexaNVMotor.h"
#include "drives/params/VexaNVGroupMode.h"
#include "drives/pdo/VexaNVOperationMode.h"
#include "drives/pdo/VexaNVPDOMapMode.h"
#include "drives/scope/VexaNVScope.h"
#include "drives/service/VexaNVFaults.h"
#include "drives/service/VexaNVServiceInfo.h"
#include "drives/tuning/VexaNVBodePlot.h"
#include "drives/tuning/VexaNVResonant.h"
#include "drives/tuning/VexaNVTuning.h"
#include "drives/tuning/VexaNVTuningless.h"
#include "drives/tuning/VexaNVVibration.h"

namespace {

const vexan::Tables& Tables()
{
    static const vexan::Tables tables = vexan::MakeTables(
        {.firmwareName = "VexaNV Current Firmware Version",
         .touchProbe = vexan::TouchProbe::Bits,
         .singleTurn = false,
         .velocityLimitAlone = true});
    return tables;
}

const VexaNetworkFamily& Description()
{
    static const VexaNetworkFamily family{
        .word = "VexaNV",
        .classId = VexaNVDrive::kClassId,
        .newVersion = VexaNVDrive::kNewVersion,
        .firmwareName = "VexaNV Current Firmware Version",
        .tables = &Tables(),
        .fromVexaA = vexa_network_copy::kFromVexaA,
        .fromBrenn = vexa_network_copy::kFromBrenn,
    };
    return family;
}

struct Parts {
    TZ_VEXA_NETWORK_PARTS(VexaNV);
    using Travex = void;
    using Linear = VexaNVLinear;
    using Rotary = void;
    using FullyClosed = VexaNVFullyClosed;
    using AnalogOut = void;
    using Blackbox = void;
};

} // namespace

VexaNVDrive::VexaNVDrive() : VexaNetworkDrive(Description())
{
    MakeParts<Parts>();
}
