#pragma once
// The fault limits of a new Fenn drive taken from an older drive's parameter file: what
// the fault page's conversion computes (with its range warnings) before it sets them.

#include <cstdint>

class TzIvoConverter;

struct TzFaultsIvoLimits {
    std::uint32_t followingErrorLimit = 0;
    std::uint32_t followingErrorTime = 0;
    std::uint32_t userVelocityFault = 0; // in drive counts
    bool velocityError = false;          // the format carries the velocity error limit (version 5 and up)
    std::uint32_t velocityErrorLimit = 0; // percent, 1 to 100
    std::uint32_t velocityErrorTime = 0;
    std::uint32_t userCurrentFault = 0;
};

// `lines`: the motor's "Lines/Revolution", `maximumSpeed` its "Maximum Speed" (RPM), both
// as read. Adds the warnings of clamped values to the converter's results.
TzFaultsIvoLimits ComputeFaultLimits(TzIvoConverter& converter, double lines, double maximumSpeed);
