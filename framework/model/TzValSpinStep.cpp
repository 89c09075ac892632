/*
 * Turns the cell's text into a number, moves it by one step and formats the result.
 */
#include "framework/model/TzValSpinStep.h"

#include "platform/CText.h"

double TzValSpinStep::Step(const std::string& text, bool up) const
{
    double value = 0;
    if (emptyValue && text.empty())
        value = *emptyValue;
    else if (platform::ScanC(text, "%lf", &value) != 1)
        value = 0; // as atof: a text without a number reads as 0

    if (up) {
        // With maximum 10 and increment 3, a click up from 9 gives 12, clamped to 10 below.
        // Wrapping to the minimum happens only on the next click, from 10.
        if (!maximum || value < *maximum)
            value += increment;
        else if (wrap && minimum)
            value = *minimum;
    } else {
        if (!minimum || value > *minimum)
            value -= increment;
        else if (wrap && maximum)
            value = *maximum;
    }
    if (minimum && value < *minimum)
        value = *minimum;
    if (maximum && value > *maximum)
        value = *maximum;
    return value;
}

std::string TzValSpinStep::Format(double value) const
{
    return precision >= 0 ? platform::FormatC("%.*f", precision, value) : platform::FormatC("%g", value);
}
