/*
 * Compares the drive's firmware with the family's threshold; a zero threshold, missing parent or
 * missing version callback answers true.
 */
#include "drives/pdo/TzPdoFamily.h"

#include "framework/model/TzObject.h"

bool TzPdoFamily::HasMonitors(const TzObject& member) const
{
    TzObject* folder = member.GetParent();
    TzObject* driveObject = folder ? folder->GetParent() : nullptr;
    return !monitorsFrom || !driveObject || !drive || !drive->firmwareVersion ||
           drive->firmwareVersion(driveObject) >= monitorsFrom;
}
