#include "drives/params/VexaAMotorCodes.h"

#include "drives/models/BrennMotorModels.h"

#include <optional>

namespace group_mode {

MotorCatalogue& MotorCodes()
{
    static MotorCatalogue s_codes(kMotorCodesFile, std::nullopt);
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
