#include "drives/models/VexaADDrive.h"

#include "drives/io/VexaADAnalogOut.h"
#include "drives/io/VexaADDigIn.h"
#include "drives/io/VexaADDigOut.h"
#include "drives/models/VexaADDefault.h"
#include "drives/models/VexaADriveParts.h"
#include "drives/models/VexaAParameters.h"
#include "drives/models/VexaAVariantParameters.h"
#include "drives/motion/VexaADControlPanel.h"
#include "drives/motor/VexaADEncoder.h"
#include "drives/motor/VexaADFullyClosed.h"
#include "drives/motor/VexaADLinear.h"
#include "drives/motor/VexaADMotor.h"
#include "drives/params/VexaADGroupMode.h"
#include "drives/params/VexaADOperMode.h"
#include "drives/scope/VexaADScope.h"
#include "drives/service/VexaADFaults.h"
#include "drives/service/VexaADServiceInfo.h"
#include "drives/tuning/VexaADBodePlot.h"
#include "drives/tuning/VexaADResonant.h"
#include "drives/tuning/VexaADTuning.h"
#include "drives/tuning/VexaADTuningless.h"
#include "drives/tuning/VexaADVibration.h"
#include "drives/units/VexaADUnitObjects.h"

namespace {

bool s_updating = false;

const VexaAnalogFamily& Description()
{
    static const VexaAnalogFamily family{
        .classId = VexaADDrive::kClassId,
        .newVersion = VexaADDrive::kNewVersion,
        .firmwareName = "VexaAD Current Firmware Version",
        .advancedProduct = "DULAN : VexaA Advanced",
        .settings = vexaad::SettingsTable(),
        .status = vexaa::StatusTable(),
        .properties = vexaad::PropertyOrder(),
        .statusOrder = vexaa::StatusOrder(),
        .statusTables = &vexaad::StatusTables(),
        .firmwareGates = false,
        .builtVersion = 517,
        .lineLossByDriveModel = true,
        .copies = {vexa_analog_copy::kOwnFamily, vexa_analog_copy::kFromVexaN, vexa_analog_copy::kFromBrenn},
        .updating = &s_updating,
    };
    return family;
}

struct Parts {
    TZ_VEXA_ANALOG_PARTS(VexaAD);
    using ExtraPage = VexaADFullyClosed;
    using VelocityScale100 = VexaADVelocityScale100;
    using ViscousFrictionCoefficientUnits = VexaADViscousFrictionCoefficientUnits;
    using TuningInPositionSizeUnits = VexaADTuningInPositionSizeUnits;
};

} // namespace

VexaADDrive::VexaADDrive() : VexaADrive(Description())
{
    MakeParts<Parts>();
}

TzIndexSelection* VexaADDrive::GetDriveModel()
{
    return &static_cast<VexaADServiceInfo*>(GetServiceInfo())->GetDriveModel();
}
