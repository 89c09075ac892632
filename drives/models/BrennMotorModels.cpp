#include "drives/models/BrennMotorModels.h"

#include <cctype>

namespace brenn {

namespace {

bool StartsWithNoCase(const std::string& text, const char* prefix)
{
    for (std::size_t i = 0; prefix[i]; ++i)
        if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) !=
                                    std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

} // namespace

MotorCatalogue& Catalogue()
{
    static MotorCatalogue s_catalogue(kCatalogueFile, MotorModel{kStandardMotorCode, kStandardMotorName});
    return s_catalogue;
}

bool IsMakerSeries(const std::string& name)
{
    return StartsWithNoCase(name, "Orm") || StartsWithNoCase(name, "Pel");
}

} // namespace brenn
