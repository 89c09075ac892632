#include "drives/models/VexaABDrive.h"

#include "drives/io/VexaABAnalogOut.h"
#include "drives/io/VexaABDigIn.h"
#include "drives/io/VexaABDigOut.h"
#include "drives/models/VexaABDefault.h"
#include "drives/models/VexaADriveParts.h"
#include "drives/models/VexaAParameters.h"
#include "drives/models/VexaAVariantParameters.h"
#include "drives/motion/VexaABControlPanel.h"
#include "drives/motor/VexaABEncoder.h"
#include "drives/motor/VexaABLinear.h"
#include "drives/motor/VexaABMotor.h"
#include "drives/motor/VexaABRotary.h"
#include "drives/params/VexaABGroupMode.h"
#include "drives/params/VexaABOperMode.h"
#include "drives/scope/VexaABScope.h"
#include "drives/service/VexaABFaults.h"
#include "drives/service/VexaABServiceInfo.h"
#include "drives/tuning/VexaABBodePlot.h"
#include "drives/tuning/VexaABResonant.h"
#include "drives/tuning/VexaABTuning.h"
#include "drives/tuning/VexaABTuningless.h"
#include "drives/tuning/VexaABVibration.h"
#include "drives/units/VexaABUnitObjects.h"

namespace {

bool s_updating = false;

const VexaAnalogFamily& Description()
{
    static const VexaAnalogFamily family{
        .classId = VexaABDrive::kClassId,
        .newVersion = VexaABDrive::kNewVersion,
        .firmwareName = "VexaAB Current Firmware Version",
        .advancedProduct = "ZYN : VexaA_L Advanced",
        .settings = vexaab::SettingsTable(),
        .status = vexaa::StatusTable(),
        .properties = vexaab::PropertyOrder(),
        .statusOrder = vexaa::StatusOrder(),
        .statusTables = &vexaab::StatusTables(),
        .firmwareGates = false,
        .builtVersion = 517,
        .extraPageAfterLinear = true,
        .lineLossByDriveModel = true,
        .updating = &s_updating,
    };
    return family;
}

struct Parts {
    TZ_VEXA_ANALOG_PARTS(VexaAB);
    using ExtraPage = VexaABRotary;
    using VelocityScale100 = VexaABVelocityScale100;
    using ViscousFrictionCoefficientUnits = VexaABViscousFrictionCoefficientUnits;
    using TuningInPositionSizeUnits = void;
};

} // namespace

VexaABDrive::VexaABDrive() : VexaADrive(Description())
{
    MakeParts<Parts>();
}

TzIndexSelection* VexaABDrive::GetDriveModel()
{
    return &static_cast<VexaABServiceInfo*>(GetServiceInfo())->GetDriveModel();
}
