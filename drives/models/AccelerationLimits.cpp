#include "drives/models/AccelerationLimits.h"

#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzDerivedWrite.h"
#include "framework/model/TzUlongAttribute.h"

bool AccelerationLimits::WriteParameter(TzUlongAttribute& parameter, std::uint32_t value)
{
    // A parameter that holds the drive's value is not written again with it; one that does
    // not (its read failed) is written when the write may go (TzDerivedWrite: a rate that is
    // the drive's, or the user's command). The program's own rate equal to the program's own
    // parameter (the attach, before the parameters were read) has nothing to give.
    if (parameter.GetInternalValue() == value && (parameter.IsDriveValue() || !TzDerivedWrite::Allows()))
        return true;
    return parameter.SetInternalValue(value);
}

void AccelerationLimits::FollowRate(const Attributes& a, int which, const RampTime& ramp)
{
    // A rate the drive did not take shows what its parameter holds, and the time follows
    // what is shown.
    if (!WriteParameter(*a.parameter[which], a.rate[which]->GetInternalValue()))
        a.rate[which]->SetInternalValue(a.parameter[which]->GetInternalValue());
    a.time[which]->SetInternalValue(TimeValue(ramp(a.rate[which]->GetInternalValue())));
}

std::uint32_t AccelerationLimits::TimeValue(double milliseconds)
{
    if (!(milliseconds > 0))
        return 0;
    return milliseconds >= kNoLimit ? kNoLimit : static_cast<std::uint32_t>(milliseconds);
}

void AccelerationLimits::Show(const Attributes& a, bool shown)
{
    for (TzAttribute* attribute : {static_cast<TzAttribute*>(a.time[0]), static_cast<TzAttribute*>(a.time[1]),
                                   static_cast<TzAttribute*>(a.rate[0]), static_cast<TzAttribute*>(a.rate[1]),
                                   a.sCurve})
        attribute->SetHidden(!shown);
}

void AccelerationLimits::AgreeWithParameters(const Attributes& a)
{
    // A rate showing what its parameter holds is the drive's when the parameter is (a read
    // that found the parameter unchanged derived no rate).
    for (int i = 0; i < 2; ++i)
        if (a.rate[i]->GetInternalValue() == a.parameter[i]->GetInternalValue())
            a.rate[i]->AgreesWith(*a.parameter[i]);
}

void AccelerationLimits::OnLimitsChanged(const Attributes& a, const RampTime& ramp)
{
    AgreeWithParameters(a);
    if (!a.limits->GetValue()) {
        for (int i = 0; i < 2; ++i)
            WriteParameter(*a.parameter[i], kNoLimit);
        for (int i = 0; i < 2; ++i)
            a.time[i]->SetInternalValue(0);
        Show(a, false);
        return;
    }
    Show(a, true);
    for (int i = 0; i < 2; ++i) {
        // Each parameter and time from its own rate: a rate that is no value of the drive
        // writes nothing into it, unless the user switched the limits on (the rates shown
        // are then the user's).
        const TzDerivedWrite fromRate{TzDerivedWrite::UsersSetting{}, {a.rate[i]}};
        FollowRate(a, i, ramp);
    }
}

void AccelerationLimits::OnRateChanged(const Attributes& a, int which, const RampTime& ramp)
{
    if (!a.limits->GetValue())
        return;
    AgreeWithParameters(a);
    const TzDerivedWrite fromRate{a.rate[which]};
    FollowRate(a, which, ramp);
}

void AccelerationLimits::OnParametersChanged(const Attributes& a, const RampTime& ramp)
{
    a.parameter[0]->Refresh(false);
    a.parameter[1]->Refresh(false);
    // The switch from both parameters as they were read, each rate and time from its own.
    {
        const TzDerivedWrite fromBoth{a.parameter[0], a.parameter[1]};
        const bool limited =
            !(a.parameter[0]->GetInternalValue() == kNoLimit && a.parameter[1]->GetInternalValue() == kNoLimit);
        a.limits->SetValue(limited, TzValueOrigin::Own);
        Show(a, limited);
        if (!limited)
            return;
    }
    for (int i = 0; i < 2; ++i) {
        const TzDerivedWrite fromParameter{a.parameter[i]};
        a.rate[i]->SetInternalValue(a.parameter[i]->GetInternalValue());
        a.time[i]->SetInternalValue(TimeValue(ramp(a.rate[i]->GetInternalValue())));
    }
}
