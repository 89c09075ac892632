/*
 * Reads the entered text as a number and checks it against two limits, each of which may itself be
 * allowed or not. Test scans the text, Admits decides and builds the message, and a subclass that
 * overrides Admits also changes what Test accepts.
 */
#include "framework/model/TzRangeValidation.h"

#include "framework/model/TzAttribute.h"
#include "platform/CText.h"

#include <cmath>

TzRangeValidation::Breach TzRangeValidation::Check(double value) const
{
    // With an exclusive minimum of 0, the value 0 gives AtMin and "Value must be greater than 0".
    if (m_inclusiveMin ? value < m_min : value <= m_min)
        return m_inclusiveMin ? Breach::BelowMin : Breach::AtMin;
    if (m_inclusiveMax ? value > m_max : value >= m_max)
        return m_inclusiveMax ? Breach::AboveMax : Breach::AtMax;
    return Breach::None;
}

std::string TzRangeValidation::Message(Breach breach, const char* number, double limit)
{
    const char* text = "";
    switch (breach) {
    case Breach::BelowMin: text = "Value cannot be less than "; break;
    case Breach::AtMin: text = "Value must be greater than "; break;
    case Breach::AboveMax: text = "Value cannot be more than "; break;
    case Breach::AtMax: text = "Value must be less than "; break;
    case Breach::None: return {};
    }
    return text + LimitText(number, limit);
}

std::string TzRangeValidation::LimitText(const char* number, double limit)
{
    // %g would show 8388607 as 8.38861e+06. Huge limits, such as the default ones, stay with the
    // given conversion instead of printing hundreds of digits, and adding 0.0 turns -0 into 0.
    if (std::isfinite(limit) && limit == std::floor(limit) && std::fabs(limit) < 1e15)
        return platform::FormatC("%.0f", limit + 0.0);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    return platform::FormatC(number, limit);
#pragma GCC diagnostic pop
}

bool TzRangeValidation::Admits(double shown, double, std::string& message)
{
    const Breach breach = Check(shown);
    if (breach == Breach::None)
        return true;
    message = Message(breach, "%g", breach == Breach::BelowMin || breach == Breach::AtMin ? GetMin() : GetMax());
    return false;
}

bool TzRangeValidation::Test(std::string& message)
{
    double value = 0;
    if (platform::ScanC(GetAttribute()->GetTestString(), "%lf", &value) != 1) {
        message = "Invalid Entry";
        return false;
    }
    return Admits(value, value, message);
}
