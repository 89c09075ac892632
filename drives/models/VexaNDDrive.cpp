#include "drives/models/VexaNDDrive.h"

#include "drives/io/VexaNDAnalogOut.h"
#include "drives/io/VexaNDDigIn.h"
#include "drives/io/VexaNDDigOut.h"
#include "drives/models/VexaNDDefault.h"
#include "drives/models/VexaNDGearUpdateMgr.h"
#include "drives/models/VexaNetworkParts.h"
#include "drives/motion/VexaNDControlPanel.h"
#include "drives/motion/VexaNDHoming.h"
#include "drives/motion/VexaNDIndex.h"
#include "drives/motor/VexaNDEncoder.h"
#include "drives/motor/VexaNDFullyClosed.h"
#include "drives/motor/VexaNDLinear.h"
#include "drives/motor/VexaNDMotor.h"
#include "drives/motor/VexaNDTravex.h"
#include "drives/params/VexaNDGroupMode.h"
#include "drives/pdo/VexaNDOperationMode.h"
#include "drives/pdo/VexaNDPDOMapMode.h"
#include "drives/scope/VexaNDScope.h"
#include "drives/service/VexaNDFaults.h"
#include "drives/service/VexaNDServiceInfo.h"
#include "drives/tuning/VexaNDBodePlot.h"
#include "drives/tuning/VexaNDResonant.h"
#include "drives/tuning/VexaNDTuning.h"
#include "drives/tuning/VexaNDTuningless.h"
#include "drives/tuning/VexaNDVibration.h"

namespace {

const vexan::Tables& Tables()
{
    static const vexan::Tables tables = vexan::MakeTables(
        {.firmwareName = "VexaND Current Firmware Version", .touchProbe = vexan::TouchProbe::Digits, .singleTurn = false});
    return tables;
}

const VexaNetworkFamily& Description()
{
    static const VexaNetworkFamily family{
        .word = "VexaND",
        .classId = VexaNDDrive::kClassId,
        .newVersion = VexaNDDrive::kNewVersion,
        .firmwareName = "VexaND Current Firmware Version",
        .tables = &Tables(),
        .fromVexaA = vexa_network_copy::kFromVexaA,
        .fromBrenn = vexa_network_copy::kFromBrenn,
    };
    return family;
}

struct Parts {
    TZ_VEXA_NETWORK_PARTS(VexaND);
    using Travex = VexaNDTravex;
    using Linear = VexaNDLinear;
    using Rotary = void;
    using FullyClosed = VexaNDFullyClosed;
    using AnalogOut = VexaNDAnalogOut;
    using Blackbox = void;
};

} // namespace

VexaNDDrive::VexaNDDrive() : VexaNetworkDrive(Description())
{
    MakeParts<Parts>();
}
