/*
 * Supplies the follower engine with the record of the Fenn page, whose hooks fetch units and
 * scales from the drive, and passes the gearing of a legacy file on to the import.
 */
#include "drives/params/TzFollower.h"

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrive.h"
#include "drives/units/FennUnitObjects.h"

namespace {

// The drive's auxiliary acceleration scale and units, when the page has a Fenn drive above.
const mode_config::DriveHooks kFennHooks = {
    .units = [](TzObject& drive, const char* kind) -> TzUnits* {
        // The type is tested on each lookup, so a page under another kind of drive gets null.
        auto* fenn = dynamic_cast<TzDrive*>(&drive);
        return fenn ? fenn->GetUnitObjects().UnitsOf(kind) : nullptr;
    },
    .scale = [](TzObject& drive, const char* kind) -> TzScale* {
        auto* fenn = dynamic_cast<TzDrive*>(&drive);
        return fenn ? fenn->GetUnitObjects().ScaleOf(kind) : nullptr;
    },
};

const mode_config::PageRecord kRecord = {.classId = TzFollower::kClassId, .version = legacy::kFennVersion,
                                         .nameId = 0, .name = "Follower", .parameters = {}, .drive = &kFennHooks};

} // namespace

TzFollower::TzFollower() : FollowerPage(kRecord) {}

void TzFollower::ConvertLegacyParameters(TzIvoConverter* converter)
{
    // A null converter leaves the page unchanged.
    if (converter)
        ImportPar(*converter);
}
