#include "drives/models/VexaNBDrive.h"

#include "drives/io/VexaNBDigIn.h"
#include "drives/io/VexaNBDigOut.h"
#include "drives/models/VexaNBDefault.h"
#include "drives/models/VexaNBGearUpdateMgr.h"
#include "drives/models/VexaNetworkParts.h"
#include "drives/motion/VexaNBControlPanel.h"
#include "drives/motion/VexaNBHoming.h"
#include "drives/motion/VexaNBIndex.h"
#include "drives/motor/VexaNBEncoder.h"
#include "drives/motor/VexaNBLinear.h"
#include "drives/motor/VexaNBMotor.h"
#include "drives/motor/VexaNBRotary.h"
#include "drives/params/VexaNBGroupMode.h"
#include "drives/pdo/VexaNBOperationMode.h"
#include "drives/pdo/VexaNBPDOMapMode.h"
#include "drives/scope/VexaNBScope.h"
#include "drives/service/VexaNBFaults.h"
#include "drives/service/VexaNBServiceInfo.h"
#include "drives/tuning/VexaNBBodePlot.h"
#include "drives/tuning/VexaNBResonant.h"
#include "drives/tuning/VexaNBTuning.h"
#include "drives/tuning/VexaNBTuningless.h"
#include "drives/tuning/VexaNBVibration.h"

namespace {

const vexan::Tables& Tables()
{
    static const vexan::Tables tables = vexan::MakeTables(
        {.firmwareName = "VexaNB Current Firmware Version",
         .touchProbe = vexan::TouchProbe::Bits,
         .singleTurn = true,
         .velocityLimitAlone = true});
    return tables;
}

const VexaNetworkFamily& Description()
{
    static const VexaNetworkFamily family{
        .word = "VexaNB",
        .classId = VexaNBDrive::kClassId,
        .newVersion = VexaNBDrive::kNewVersion,
        .firmwareName = "VexaNB Current Firmware Version",
        .tables = &Tables(),
        .fromVexaA = vexa_network_copy::kFromVexaA,
        .fromBrenn = vexa_network_copy::kFromBrenn,
    };
    return family;
}

struct Parts {
    TZ_VEXA_NETWORK_PARTS(VexaNB);
    using Travex = void;
    using Linear = VexaNBLinear;
    using Rotary = VexaNBRotary;
    using FullyClosed = void;
    using AnalogOut = void;
    using Blackbox = void;
};

} // namespace

VexaNBDrive::VexaNBDrive() : VexaNetworkDrive(Description())
{
    MakeParts<Parts>();
}
