/*
 * Compares in stored units and converts only the violated limit for the message. Test passes the
 * unscaled entry for both arguments, as Admits ignores the first.
 */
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
    return Admits(value, value, message);
}

bool TzValRangeValidation::Admits(double, double stored, std::string& message)
{
    auto* attribute = dynamic_cast<TzValAttribute*>(GetAttribute());
    const Breach breach = Check(stored);
    if (breach == Breach::None)
        return true;
    if (!attribute) {
        message = "Invalid Entry";
        return false;
    }
    // A local copy, because ScaleValue converts in place; the range's own limit must stay in
    // stored units.
    double limit = breach == Breach::BelowMin || breach == Breach::AtMin ? GetMin() : GetMax();
    message = attribute->ScaleValue(limit) ? Message(breach, "%.11g", limit) : "Scaling Error";
    return false;
}
