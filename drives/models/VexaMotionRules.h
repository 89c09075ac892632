#pragma once
// The drive-level values that the Vexa analog drives and the linear drives keep in step
// with each other: the acceleration limits (the stored ramp times, the rates the user
// edits and the times to maximum speed shown beside them), the operating mode in force
// (the half of "Control Mode" that the override input selects) and the two ramp-time
// formulas. The drive holds its update guard around each call.

#include <cstdint>
#include <functional>

class TzAttribute;
class VexaAMotor;

namespace vexa_motion {

// "Acceleration Time" and "Deceleration Time" of a drive without limits.
constexpr std::uint32_t kNoLimit = 2147483647u;

// The drive's attribute of a name; every name used here must exist.
using Lookup = std::function<TzAttribute*(const char* name)>;
// The drive's time to maximum speed of an acceleration (CalcTimeToMaxSpeed).
using TimeToMaxSpeed = std::function<double(double acceleration)>;

// "Acceleration Limits" changed: without limits the times become kNoLimit and the rate
// rows hide; with limits the rows show and the times take the rates.
void OnLimitsChosen(const Lookup& find, const TimeToMaxSpeed& timeTo);
// "Acceleration" (accel true) or "Deceleration" edited while the limits are active.
void OnRateEdited(const Lookup& find, bool accel, const TimeToMaxSpeed& timeTo);
// The stored times read again: both kNoLimit makes the limits inactive, else the rates
// take the times.
void OnTimesRead(const Lookup& find, const TimeToMaxSpeed& timeTo);

// Whether the override input is on: the input named by the first character of the
// allocation text (a digit; 0: none) is set in the decimal "IO Status".
bool OverrideActive(TzAttribute* allocation, TzAttribute& ioStatus);
// "Current Operating Mode" from the half of "Control Mode" in force.
void UpdateCurrentOperatingMode(const Lookup& find, bool overrideActive);

// The milliseconds to maximum speed at acceleration a, and an index move's ramp time at
// acceleration a and velocity v, by the motor type and "Displayed Units"; 0 for a = 0.
double TimeToMax(VexaAMotor& motor, const Lookup& find, double a);
double IndexRampTime(VexaAMotor& motor, const Lookup& find, double a, unsigned v);

} // namespace vexa_motion
