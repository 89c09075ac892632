#include "framework/model/TzValRangeValidation.h"

#include "framework/model/TzValAttribute.h"

bool TzValRangeValidation::Test(std::string& message)
{
    auto* attribute = dynamic_cast<TzValAttribute*>(GetAttribute());
    double value = 0;
    if (!attribute || !attribute->GetUnscaledTestValue(value)) {
        message = "Invalid Entry";
        return false;
    }
    const Breach breach = Check(value);
    if (breach == Breach::None)
        return true;
    double limit = breach == Breach::BelowMin || breach == Breach::AtMin ? GetMin() : GetMax();
    message = attribute->ScaleValue(limit) ? Message(breach, "%.11g", limit) : "Scaling Error";
    return false;
}
