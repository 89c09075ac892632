#include "drives/models/PramoStorage.h"

const TzDriveStorage::Family& PramoStorage::Pramo()
{
    // The Brenn storage's, but for the attempts and the version's form.
    static const Family family = [] {
        Family pramo = BrennStorage::Brenn();
        pramo.attempts = 1;
        pramo.patchVersion = false;
        return pramo;
    }();
    return family;
}
