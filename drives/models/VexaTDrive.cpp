/*
 * Sets up the VexaT variant of the VexaA drive purely through data and types. The constructor
 * hands the base class one shared description record with the tables, version numbers and
 * behaviour switches, then has MakeParts create the VexaT classes named in Parts. No behaviour is
 * overridden here, so a difference from other variants is made by changing a value in the record
 * or a type in the list.
 */
#include "drives/models/VexaTDrive.h"

#include "drives/io/VexaTAnalogOut.h"
#include "drives/io/VexaTDigIn.h"
#include "drives/io/VexaTDigOut.h"
#include "drives/models/VexaADriveParts.h"
#include "drives/models/VexaAParameters.h"
#include "drives/models/VexaAVariantParameters.h"
#include "drives/models/VexaTDefault.h"
#include "drives/motion/VexaTControlPanel.h"
#include "drives/motor/VexaAFullyClosed.h"
#include "drives/motor/VexaTEncoder.h"
#include "drives/motor/VexaTLinear.h"
#include "drives/motor/VexaTMotor.h"
#include "drives/motor/VexaTRotary.h"
#include "drives/params/VexaTGroupMode.h"
#include "drives/params/VexaTOperMode.h"
#include "drives/scope/VexaTScope.h"
#include "drives/service/VexaTFaults.h"
#include "drives/service/VexaTServiceInfo.h"
#include "drives/tuning/VexaTBodePlot.h"
#include "drives/tuning/VexaTResonant.h"
#include "drives/tuning/VexaTTuning.h"
#include "drives/tuning/VexaTTuningless.h"
#include "drives/tuning/VexaTVibration.h"
#include "drives/units/VexaTUnitObjects.h"

namespace {

// One flag for all VexaT drives, reached by the base class through the pointer in the description.
bool s_updating = false;

constexpr int kKeptPages[] = {VexaAFullyClosed::kClassId};

// The record is built on the first call and then shared by each VexaT drive, so nothing that
// belongs to a single drive may go into it.
const VexaAnalogFamily& Description()
{
    static const VexaAnalogFamily family{
        .classId = VexaTDrive::kClassId,
        .newVersion = VexaTDrive::kNewVersion,
        .firmwareName = "VexaT Current Firmware Version",
        // The advanced product as the VexaT product list names it.
        .advancedProduct = "TARSK : VexaA_T Advanced",
        .settings = vexat::SettingsTable(),
        .status = vexat::StatusTable(),
        .properties = vexat::PropertyOrder(),
        .statusOrder = vexat::StatusOrder(),
        .modbus = vexat::ModbusMap(),
        .statusTables = &vexat::StatusTables(),
        .firmwareGates = false,
        .builtVersion = 516,
        .extraPageAfterLinear = true,
        .keptPages = kKeptPages,
        .pagesThroughDrive = false,
        .versionFromDatabase = false,
        .copyZeroClamp = false,
        .copies = {vexa_analog_copy::kOwnFamilyVexaT},
        .angleSearchWarning = false,
        .resetWaitMs = 5000,
        .updating = &s_updating,
    };
    return family;
}

// Serves only as a compile-time list of types for MakeParts; no object of it is made here.
struct Parts {
    TZ_VEXA_ANALOG_PARTS(VexaT);
    using ExtraPage = VexaTRotary;
    using VelocityScale100 = void;
    using ViscousFrictionCoefficientUnits = void;
    using TuningInPositionSizeUnits = void;
};

} // namespace

// The description goes to the base constructor, so it is in place before MakeParts runs in the
// body.
VexaTDrive::VexaTDrive() : VexaADrive(Description())
{
    MakeParts<Parts>();
}
