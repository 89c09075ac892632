#pragma once
// The acceleration limits of the drives whose limit switch stands for their two rate
// parameters (acceleration, deceleration) at the largest value the drive takes: the VexaA,
// network and linear lines and Brenn. Inactive: both parameters hold 2147483647, both
// times to maximum speed 0, and the rates, times and the S-curve time are hidden. Active:
// those five are shown, each shown rate equals its parameter and each time is the ramp
// time of its rate. The drive calls these from its update handler with its update guard
// set. A parameter is written only from a rate that is the drive's value (TzDerivedWrite:
// received through its parameter, or set by the user, a copy or a paste) or under the
// user's own command (the switch picked Active writes the rates shown); a rate whose write
// the drive did not get shows its parameter's value again. It is written only with a
// value other than the one it holds: a shown rate also announces a change of its scale (the
// motor's speed, the units) with its value unchanged, and at the attach that comes before
// the parameters were read, when they still hold the program's defaults.

#include <cstdint>
#include <functional>

class TzAttribute;
class TzBoolAttribute;
class TzUlongAttribute;

class AccelerationLimits {
public:
    static constexpr std::uint32_t kNoLimit = 2147483647u;
    // The rows of a drive page's "Acceleration Limits" group, in order; the two rate
    // parameters stand behind the rates and are not shown.
    static constexpr const char* kGroupRows[] = {"Acceleration Limits", "Acceleration",
                                                 "Acceleration Time to Max Speed", "Deceleration",
                                                 "Deceleration Time to Max Speed", "S-Curve Time"};
    static constexpr const char* kParameters[] = {"Acceleration Time", "Deceleration Time"};

    struct Attributes {
        TzBoolAttribute* limits;
        TzUlongAttribute* rate[2];      // acceleration, deceleration as shown
        TzUlongAttribute* parameter[2]; // the drive parameters
        TzUlongAttribute* time[2];      // times to maximum speed, read only
        TzAttribute* sCurve;
    };
    // Milliseconds to maximum speed at a rate (drive units).
    using RampTime = std::function<double(double rate)>;

    // The switch changed: write and show as it says.
    static void OnLimitsChanged(const Attributes& a, const RampTime& ramp);
    // A shown rate changed (0 acceleration, 1 deceleration): while active, its parameter
    // and time follow.
    static void OnRateChanged(const Attributes& a, int which, const RampTime& ramp);
    // A parameter changed: both are read again; both at the no-limit value switch the
    // limits off, anything else on, with the rates and times from the parameters.
    static void OnParametersChanged(const Attributes& a, const RampTime& ramp);

    // A ramp time as the time attributes hold it: truncated and kept inside their range.
    static std::uint32_t TimeValue(double milliseconds);

private:
    static void AgreeWithParameters(const Attributes& a);
    // False when the drive did not take the value.
    static bool WriteParameter(TzUlongAttribute& parameter, std::uint32_t value);
    static void FollowRate(const Attributes& a, int which, const RampTime& ramp);
    static void Show(const Attributes& a, bool shown);
};
