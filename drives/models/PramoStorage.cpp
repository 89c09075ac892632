#include "drives/models/PramoStorage.h"

const TzDriveStorage::Family& PramoStorage::Pramo()
{
    static const Family family{.classes = serial_line::DataClasses(),
                               .attempts = 1,
                               .rawDataLastKind = true,
                               .unservedIsError = true,
                               .doubleAsFloat = true,
                               .patchVersion = false};
    return family;
}
