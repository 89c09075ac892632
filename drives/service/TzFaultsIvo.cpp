// The Fenn fault page's part of the import of an older drive's parameter file.

#include "drives/service/TzFaultsIvo.h"

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrive.h"
#include "drives/motor/TzMotorFenn.h"
#include "drives/programs/TzIvoConverter.h"
#include "drives/service/TzFaults.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzValAttribute.h"

#include <cmath>

namespace {

// The largest 32-bit signed value, which a double holds exactly. It is also the upper limit of
// "User Velocity Fault" in the page's table.
constexpr double kMaxLong = 2147483647.0;

// Drops the fraction towards zero, 2.9 to 2 and -2.9 to -2. Infinity and NaN become 0, so they
// cannot spread through the calculations below.
double Whole(double x)
{
    return std::isfinite(x) ? std::trunc(x) : 0.0;
}

// An attribute that is missing or not numeric counts as 0.
double NumberOf(TzObject* object, const char* name)
{
    auto* value = dynamic_cast<TzValAttribute*>(legacy::AttributeNamed(object, name));
    return value ? value->GetValue() : 0.0;
}

// Writes by attribute type: a Ulong takes the number as its internal value, a Bool is true for
// anything but 0, and other types get the decimal text. A missing attribute is passed over.
void SetRaw(TzObject* page, const char* name, std::uint32_t value)
{
    TzAttribute* attribute = legacy::AttributeNamed(page, name);
    if (auto* number = dynamic_cast<TzUlongAttribute*>(attribute))
        number->SetInternalValue(value);
    else if (auto* flag = dynamic_cast<TzBoolAttribute*>(attribute))
        flag->SetValue(value != 0, TzValueOrigin::Held);
    else if (attribute)
        attribute->SetAsString(std::to_string(value), TzValueOrigin::Held);
}

} // namespace

// Calculates the limits without touching the page; its only side effect is the warning lines added
// to the converter's result.
TzFaultsIvoLimits ComputeFaultLimits(TzIvoConverter& converter, double lines, double maximumSpeed)
{
    TzFaultsIvoLimits limits;
    limits.followingErrorLimit = static_cast<std::uint32_t>(converter.GetParameter(17));
    limits.followingErrorTime = static_cast<std::uint32_t>(converter.GetParameter(18));

    // Calculated in double, so large parameters do not overflow. With 2000 lines and a parameter
    // of 7864320 this is 8000 / 3932160 * 7864320 = 16000.
    const double overspeed = Whole(lines) * 4 / 3932160 * static_cast<double>(converter.GetParameter(27));
    // Written as a negated test so that a NaN would also take this branch.
    if (!(overspeed <= kMaxLong)) {
        converter.AddResultLine("Warning: Overspeed velocity value is out of range. Setting to max allowed.");
        limits.userVelocityFault = static_cast<std::uint32_t>(kMaxLong);
    } else {
        // Rounds to the nearest whole number. Negative values are set to 0 first, because
        // converting them to an unsigned type is undefined.
        limits.userVelocityFault = overspeed < 0 ? 0u : static_cast<std::uint32_t>(overspeed + 0.5);
    }

    if (converter.GetFormatVersion() >= 5) {
        limits.velocityError = true;
        const double divisor = Whole(maximumSpeed) * 65536;
        // With a maximum speed of 3000 the divisor is 196608000, and a parameter of 49152000 gives
        // 25 percent. A speed of 0 skips the division and yields 0, which ends as the minimum of 1
        // with a warning.
        const double y = divisor != 0 ? Whole(static_cast<double>(converter.GetParameter(193)) * 100 / divisor) : 0.0;
        if (y > 100) {
            converter.AddResultLine("Warning: Velocity Error limit value is out of range. Setting to max allowed.");
            limits.velocityErrorLimit = 100;
        } else if (y < 1) {
            converter.AddResultLine("Warning: Velocity Error limit value is out of range. Setting to min allowed.");
            limits.velocityErrorLimit = 1;
        } else {
            limits.velocityErrorLimit = static_cast<std::uint32_t>(y);
        }
        limits.velocityErrorTime = static_cast<std::uint32_t>(converter.GetParameter(194));
    }
    limits.userCurrentFault = static_cast<std::uint32_t>(converter.GetParameter(37));
    return limits;
}

void TzFaults::ConvertFromIvo(TzIvoConverter& converter)
{
    auto* drive = dynamic_cast<TzDrive*>(GetParent());
    TzObject* motor = drive ? static_cast<TzObject*>(drive->GetMotor()) : nullptr;
    const TzFaultsIvoLimits limits =
        ComputeFaultLimits(converter, NumberOf(motor, "Lines/Revolution"), NumberOf(motor, "Maximum Speed"));
    SetRaw(this, "Following Error Limit", limits.followingErrorLimit);
    SetRaw(this, "Following Error Time", limits.followingErrorTime);
    SetRaw(this, "User Velocity Fault", limits.userVelocityFault);
    // The import switches the velocity fault on in each case, even if the calculated limit is 0.
    SetRaw(this, "User Velocity Fault Enable", 1);
    if (limits.velocityError) {
        SetRaw(this, "Velocity Error Fault Limit", limits.velocityErrorLimit);
        SetRaw(this, "Velocity Error Fault Time", limits.velocityErrorTime);
    }
    SetRaw(this, "User Current Fault", limits.userCurrentFault);
}
