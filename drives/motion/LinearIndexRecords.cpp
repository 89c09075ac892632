/*
 * Two index page records share one table of hooks, through which an index table reaches its drive
 * for units, scales, defaults, attributes and saving. Each hook gets the drive as a plain TzObject
 * and casts it to VexaNetworkDrive itself; a drive of another type gives null, or is not saved.
 * Records and hooks are constants of the program's lifetime, so the references handed out stay
 * valid.
 */
#include "drives/models/VexaADefault.h"
#include "drives/models/VexaNetworkDrive.h"
#include "drives/motion/IndexTable.h"
#include "drives/units/UnitObjectSet.h"

namespace motion {

namespace {

// What a Travex or Quen index table asks of its drive (its parent).
const mode_config::DriveHooks kLinearDrive = {
    .units = [](TzObject& drive, const char* kind) -> TzUnits* {
        auto* linear = dynamic_cast<VexaNetworkDrive*>(&drive);
        return linear ? linear->GetUnitObjects().UnitsOf(kind) : nullptr;
    },
    .scale = [](TzObject& drive, const char* kind) -> TzScale* {
        auto* linear = dynamic_cast<VexaNetworkDrive*>(&drive);
        return linear ? linear->GetUnitObjects().ScaleOf(kind) : nullptr;
    },
    .motorDefault = [](TzObject& drive, const char* rotary, const char* linear) -> TzDefault* {
        // The release gives up the smart pointer's ownership, so the caller of this hook has to
        // take over the returned default.
        auto* network = dynamic_cast<VexaNetworkDrive*>(&drive);
        return network ? network->MakeMotorDefault(rotary, linear).release() : nullptr;
    },
    .attribute = [](TzObject& drive, const char* name) -> TzAttribute* {
        auto* linear = dynamic_cast<VexaNetworkDrive*>(&drive);
        return linear ? linear->Find(name) : nullptr;
    },
    .save =
        [](TzObject& drive) {
            if (auto* linear = dynamic_cast<VexaNetworkDrive*>(&drive))
                linear->SaveParameters();
        },
};

// The two records differ in class id and version alone.
const mode_config::PageRecord kTravex{.classId = -792, .version = 276, .nameId = 40409, .name = "Indexing",
                                      .drive = &kLinearDrive};
const mode_config::PageRecord kQuen{.classId = -995, .version = 260, .nameId = 40409, .name = "Indexing",
                                    .drive = &kLinearDrive};

} // namespace

const mode_config::PageRecord& TravexIndexRecord()
{
    return kTravex;
}

const mode_config::PageRecord& QuenIndexRecord()
{
    return kQuen;
}

} // namespace motion
