#include "drives/params/VexaAMotorCodes.h"

#include "drives/models/BrennMotorModels.h"

#include <optional>

namespace group_mode {

MotorCatalogue& MotorCodes()
{
    // The codes go into the signed list of "ZYN Motor Model" too (TzMotorPage).
    static MotorCatalogue s_codes(kMotorCodesFile, std::nullopt, drive_param::Options::Long);
    return s_codes;
}

std::uint32_t MotorCodeOf(const std::string& model)
{
    if (!brenn::IsMakerSeries(model))
        return kOtherMotorCode;
    for (const MotorModel& row : MotorCodes().Models())
        if (row.name == model)
            return row.code;
    return 0;
}

} // namespace group_mode
