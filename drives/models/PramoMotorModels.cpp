#include "drives/models/PramoMotorModels.h"

namespace pramo {

MotorCatalogue& Catalogue()
{
    static MotorCatalogue s_catalogue(kCatalogueFile, std::nullopt);
    return s_catalogue;
}

} // namespace pramo
