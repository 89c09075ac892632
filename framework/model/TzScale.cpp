/*
 * Converts values in place, asking for the factor on each call: with factor 4, 10 scales to 2.5.
 */
#include "framework/model/TzScale.h"

bool TzScale::ScaleValue(double& value)
{
    double factor = 0;
    if (!GetScaleFactor(factor))
        return false;
    value /= factor;
    return true;
}

bool TzScale::UnscaleValue(double& value)
{
    double factor = 0;
    if (!GetScaleFactor(factor))
        return false;
    value *= factor;
    return true;
}
