#include "drives/models/DriveRampTime.h"

#include <cmath>

namespace drive_rules {

namespace {

// A quotient that is a finite number, rounded, or 0: divisors come from files and drives.
double SafeMilliseconds(double numerator, double rate, double factor)
{
    const double value = numerator / rate / factor;
    if (!std::isfinite(value))
        return 0;
    return std::floor(value + 0.5);
}

} // namespace

double TimeToMaxSpeed(double rate, const RampBasis& basis)
{
    if (rate == 0)
        return 0;
    const bool linear = basis.motorType == "Linear";
    const bool rotary = basis.motorType == "Rotary";
    double k = 1;
    if (linear)
        k = 1 / basis.maxLinearSpeed;
    else if (rotary)
        k = 1 / basis.maxRotarySpeed;
    const double perMotor = linear ? 0.1 : rotary ? 60 : 1;
    double factor = k;
    switch (basis.displayedUnits) {
    case 0:
    case 1: factor = k * perMotor; break;
    case 2: factor = basis.accelerationScale * k * perMotor; break;
    default: break;
    }
    return SafeMilliseconds(100000, rate, factor);
}

double IndexRampTime(double rate, double speed, const RampBasis& basis)
{
    if (rate == 0)
        return 0;
    const bool rotary = basis.motorType == "Rotary";
    const double k = (basis.motorType == "Linear" || rotary) ? 1.0 / speed : 1.0;
    double factor = k;
    switch (basis.displayedUnits) {
    case 0:
    case 1: factor = rotary ? k * 0.6 : k; break;
    case 2: factor = basis.accelerationScale * (rotary ? k * 0.6 : k); break;
    default: break;
    }
    return SafeMilliseconds(1000, rate, factor);
}

std::string OperatingModeText(const std::string& modePair, bool overrideActive)
{
    if (modePair == "Unexpected Value")
        return modePair;
    const auto slash = modePair.find('/');
    if (slash == std::string::npos)
        return modePair;
    return overrideActive ? modePair.substr(slash + 1) : modePair.substr(0, slash);
}

} // namespace drive_rules
