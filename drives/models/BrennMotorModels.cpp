/*
 * Builds the single motor catalogue on first use and tells maker series by a case-sensitive name
 * prefix.
 */
#include "drives/models/BrennMotorModels.h"

namespace brenn {

MotorCatalogue& Catalogue()
{
    static MotorCatalogue s_catalogue(kCatalogueFile, MotorModel{kStandardMotorCode, kStandardMotorName});
    return s_catalogue;
}

bool IsMakerSeries(const std::string& name)
{
    return name.starts_with("Orm") || name.starts_with("Pel");
}

} // namespace brenn
