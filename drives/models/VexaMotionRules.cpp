#include "drives/models/VexaMotionRules.h"

#include "drives/motor/VexaAMotor.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzDoubleAttribute.h"
#include "framework/model/TzFloatAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"

#include <cmath>
#include <string>

namespace vexa_motion {

namespace {

TzUlongAttribute& Ulong(const Lookup& find, const char* name)
{
    return static_cast<TzUlongAttribute&>(*find(name));
}

bool LimitsActive(const Lookup& find)
{
    return static_cast<TzBoolAttribute&>(*find("Acceleration Limits")).GetValue();
}

// A quotient that is a finite number, or 0: divisors come from files and drives.
double SafeMilliseconds(double numerator, double a, double f)
{
    const double value = numerator / a / f;
    if (!std::isfinite(value))
        return 0;
    return std::floor(value + 0.5);
}

// A ramp time as the attribute holds it: truncated and kept inside its range.
std::uint32_t RampTime(double milliseconds)
{
    if (!(milliseconds > 0))
        return 0;
    return milliseconds >= kNoLimit ? kNoLimit : static_cast<std::uint32_t>(milliseconds);
}

void ShowRateRows(const Lookup& find, bool shown)
{
    for (const char* name : {"Acceleration Time to Max Speed", "Deceleration Time to Max Speed", "Acceleration",
                             "Deceleration", "S-Curve Time"})
        find(name)->SetHidden(!shown);
}

// The stored time and the time to maximum speed from the rate of one direction.
void TimesFromRate(const Lookup& find, bool accel, const TimeToMaxSpeed& timeTo)
{
    const std::uint32_t value = Ulong(find, accel ? "Acceleration" : "Deceleration").GetInternalValue();
    Ulong(find, accel ? "Acceleration Time" : "Deceleration Time").SetInternalValue(value);
    Ulong(find, accel ? "Acceleration Time to Max Speed" : "Deceleration Time to Max Speed")
        .SetInternalValue(RampTime(timeTo(value)));
}

} // namespace

void OnLimitsChosen(const Lookup& find, const TimeToMaxSpeed& timeTo)
{
    if (!LimitsActive(find)) {
        Ulong(find, "Acceleration Time").SetInternalValue(kNoLimit);
        Ulong(find, "Deceleration Time").SetInternalValue(kNoLimit);
        Ulong(find, "Acceleration Time to Max Speed").SetInternalValue(0);
        Ulong(find, "Deceleration Time to Max Speed").SetInternalValue(0);
        ShowRateRows(find, false);
        return;
    }
    ShowRateRows(find, true);
    for (bool accel : {true, false})
        TimesFromRate(find, accel, timeTo);
}

void OnRateEdited(const Lookup& find, bool accel, const TimeToMaxSpeed& timeTo)
{
    if (LimitsActive(find))
        TimesFromRate(find, accel, timeTo);
}

void OnTimesRead(const Lookup& find, const TimeToMaxSpeed& timeTo)
{
    auto& accelTime = Ulong(find, "Acceleration Time");
    auto& decelTime = Ulong(find, "Deceleration Time");
    accelTime.Refresh(false);
    decelTime.Refresh(false);
    auto& limits = static_cast<TzBoolAttribute&>(*find("Acceleration Limits"));
    if (accelTime.GetInternalValue() == kNoLimit && decelTime.GetInternalValue() == kNoLimit) {
        limits.SetValue(false);
        ShowRateRows(find, false);
        return;
    }
    limits.SetValue(true);
    ShowRateRows(find, true);
    for (bool accel : {true, false}) {
        auto& time = accel ? accelTime : decelTime;
        auto& rate = Ulong(find, accel ? "Acceleration" : "Deceleration");
        rate.SetInternalValue(time.GetInternalValue());
        Ulong(find, accel ? "Acceleration Time to Max Speed" : "Deceleration Time to Max Speed")
            .SetInternalValue(RampTime(timeTo(rate.GetInternalValue())));
    }
}

bool OverrideActive(TzAttribute* allocation, TzAttribute& ioStatus)
{
    if (!allocation)
        return false;
    const std::string alloc = allocation->GetAsString();
    const int pin = alloc.empty() ? 0 : TzStringAttribute::ToHexVal(alloc[0]);
    const std::string io = ioStatus.GetAsString();
    unsigned long long value = 0;
    if (io.empty())
        return false;
    for (char c : io) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return pin > 0 && pin <= 64 && ((value >> (pin - 1)) & 1u);
}

void UpdateCurrentOperatingMode(const Lookup& find, bool overrideActive)
{
    std::string text = find("Control Mode")->GetAsString();
    if (text != "Unexpected Value") {
        const auto slash = text.find('/');
        if (slash != std::string::npos)
            text = overrideActive ? text.substr(slash + 1) : text.substr(0, slash);
    }
    find("Current Operating Mode")->SetAsString(text);
}

double TimeToMax(VexaAMotor& motor, const Lookup& find, double a)
{
    if (a == 0)
        return 0;
    const std::string type = motor.GetMotorType().GetAsString();
    const bool linear = type == "Linear";
    const bool rotary = type == "Rotary";
    double k = 1;
    if (linear)
        k = 1 / motor.GetMaxLinearSpeed().GetValue();
    else if (rotary)
        k = 1 / motor.GetMaxRotarySpeed().GetValue();
    const double perMotor = linear ? 0.1 : rotary ? 60 : 1;
    double f = k;
    switch (static_cast<TzIndexSelection&>(*find("Displayed Units")).GetValue()) {
    case 0:
    case 1:
        f = k * perMotor;
        break;
    case 2:
        f = static_cast<TzFloatAttribute&>(*find("Acceleration Scaling Data")).GetValue() * k * perMotor;
        break;
    default:
        break;
    }
    return SafeMilliseconds(100000, a, f);
}

double IndexRampTime(VexaAMotor& motor, const Lookup& find, double a, unsigned v)
{
    if (a == 0)
        return 0;
    const std::string type = motor.GetMotorType().GetAsString();
    const bool linear = type == "Linear";
    const bool rotary = type == "Rotary";
    const double k = (linear || rotary) ? 1.0 / v : 1.0;
    double f = k;
    switch (static_cast<TzIndexSelection&>(*find("Displayed Units")).GetValue()) {
    case 0:
    case 1:
        f = rotary ? k * 0.6 : k;
        break;
    case 2:
        f = static_cast<TzFloatAttribute&>(*find("Acceleration Scaling Data")).GetValue() * (rotary ? k * 0.6 : k);
        break;
    default:
        break;
    }
    return SafeMilliseconds(1000, a, f);
}

} // namespace vexa_motion
