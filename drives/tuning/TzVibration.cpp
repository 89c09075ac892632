/*
 * Works out a vibration's frequency and damping ratio from two times and two amplitudes. Init
 * builds the page and then observes those four inputs; OnUpdate sends a changed time to
 * CalculateFrequency and a changed amplitude to CalculateRatio. The results go to attributes that
 * are not observed, so a calculation doesn't set itself off again. The ratio is a member outside
 * the page body, since it can also be undefined, and Find makes it reachable by name like the
 * others.
 */
#include "drives/tuning/TzVibration.h"

#include "framework/model/TzUpdate.h"
#include "framework/model/TzValAttribute.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace tuning;

namespace {

// Below this a time, a time difference or the second amplitude counts as zero.
constexpr double kTiny = 0.000001;
// 4 pi squared, pi to eleven decimals.
constexpr double kFourPiSquared = 4 * 3.14159265359 * 3.14159265359;

// The decimals that keep the truncated digits of a value, at most `most` of them:
// scale 10^decimals, or 0 decimals (scale kept).
void FitDecimals(TzValAttribute& attribute, double value, int most)
{
    // For 12.5 with `most` at 2, digits is 50, which divides by 10, so one decimal is kept and the
    // scale is 10. 33.333 gives 33 and keeps two; 25 gives 0 and keeps none.
    const double unit = std::pow(10.0, most);
    const auto digits = static_cast<long long>(value * unit - std::trunc(value) * unit);
    int decimals = 0;
    if (digits != 0) {
        decimals = most;
        // The loop needs no break: a power of ten that divides digits implies the smaller ones do
        // too, so the last hit drops the most zeros.
        for (int drop = 1; drop < most; ++drop) {
            const auto step = static_cast<long long>(std::pow(10.0, drop));
            if (digits % step == 0)
                decimals = most - drop;
        }
    }
    attribute.SetPrecision(decimals);
    if (decimals > 0)
        attribute.SetScale(std::pow(10.0, decimals));
}

} // namespace

// The notice below goes out on the step from defined to undefined; a repeated call skips it.
void OptionalResult::SetUndefined()
{
    const bool changed = m_defined;
    m_defined = false;
    SetPrecision(0);
    SetValue(0, TzValueOrigin::Own);
    if (changed)
        UpdateAllObservers(TzUpdate::ValueChanged);
}

void OptionalResult::SetDefined(double value)
{
    m_defined = true;
    SetValue(value, TzValueOrigin::Own);
    UpdateAllObservers(TzUpdate::ValueChanged);
}

TzVibration::TzVibration(const VibrationRecord& record) : m_record(record), m_body(this, GetDevice())
{
    SetClass(record.page.classId);
    SetVersion(record.page.version);
}

TzVibration::~TzVibration()
{
    for (TzAttribute* attribute : m_observed)
        attribute->RemoveObserver(this);
}

// The ratio is not in m_body, so its name is matched first. The const_cast lets this const lookup
// hand it out for writing.
TzAttribute* TzVibration::Find(const std::string& name) const
{
    if (m_record.dampingRatio && name == m_record.dampingRatio)
        return const_cast<OptionalResult*>(&m_ratio);
    return m_body.Find(name);
}

// For names that must exist: throws where Find returns null.
TzAttribute& TzVibration::Attr(const std::string& name) const
{
    if (TzAttribute* attribute = Find(name))
        return *attribute;
    throw std::out_of_range("no vibration attribute named " + name);
}

void TzVibration::Init()
{
    TzObject::Init();
    SetIdentity(*this, m_record.page);
    m_body.Build(m_record.page);
    m_ratio.SetObject(this);
    m_ratio.Define(-1);
    m_ratio.SetName(m_record.dampingRatio);
    m_ratio.SetPrecision(0);
    m_ratio.SetValue(0, TzValueOrigin::Own);
    // Observed after the build, so setting up the page starts no calculation. The names become
    // std::string and must not be null; one the page lacks is skipped.
    for (const char* name : {m_record.time1, m_record.time2, m_record.amplitude1, m_record.amplitude2})
        if (TzAttribute* attribute = Find(name)) {
            attribute->AddObserver(this);
            m_observed.push_back(attribute);
        }
}

void TzVibration::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    if (reason == TzUpdate::Destroying) {
        std::erase(m_observed, static_cast<TzAttribute*>(subject));
        return;
    }
    if (reason != TzUpdate::ValueChanged)
        return;
    if (subject == Find(m_record.time1) || subject == Find(m_record.time2))
        CalculateFrequency();
    else if (subject == Find(m_record.amplitude1) || subject == Find(m_record.amplitude2))
        CalculateRatio();
}

// Times of 10 and 50 give a difference of 40 and a frequency of 1000 / 40 = 25, in either order.
// Two zero times clear both results, and two equal ones stop before the division.
void TzVibration::CalculateFrequency()
{
    auto* difference = dynamic_cast<TzValAttribute*>(Find(m_record.timeDifference));
    auto* frequency = dynamic_cast<TzValAttribute*>(Find(m_record.dampingFrequency));
    if (!difference || !frequency)
        return;
    const double t1 = Shown(Find(m_record.time1));
    const double t2 = Shown(Find(m_record.time2));
    if (t1 < kTiny && t2 < kTiny) {
        difference->SetValue(0, TzValueOrigin::Own);
        frequency->SetPrecision(0);
        frequency->SetValue(0, TzValueOrigin::Own);
        return;
    }
    const double d = std::fabs(t2 - t1);
    FitDecimals(*difference, d, 2);
    difference->SetValue(d, TzValueOrigin::Own);
    if (d < kTiny) {
        frequency->SetPrecision(0);
        frequency->SetValue(0, TzValueOrigin::Own);
        return;
    }
    const double f = 1000 / d;
    FitDecimals(*frequency, f, 2);
    frequency->SetValue(f, TzValueOrigin::Own);
}

void TzVibration::CalculateRatio()
{
    const double a1 = Shown(Find(m_record.amplitude1));
    const double a2 = Shown(Find(m_record.amplitude2));
    // Tested before amplitude 1, so two zero amplitudes give a defined 0, and the division below
    // has a non-zero divisor.
    if (a2 < kTiny) {
        m_ratio.SetPrecision(0);
        m_ratio.SetDefined(0);
        return;
    }
    // The logarithm of a ratio of 0 or below has no value: no number, and nothing to copy.
    if (a1 <= 0) {
        m_ratio.SetUndefined();
        return;
    }
    // The logarithmic decrement: amplitudes 10 and 5 give a delta of 0.693 and a ratio of about
    // 0.110. When the second is larger, both come out negative.
    const double delta = std::log(a1 / a2);
    const double ratio = delta / std::sqrt(delta * delta + kFourPiSquared);
    // The decimals are set first because SetDefined notifies observers at once.
    FitDecimals(m_ratio, ratio, 3);
    m_ratio.SetDefined(ratio);
}

void TzVibration::ClearMeasurements()
{
    // The amplitude 2 goes last, so the ratio ends at 0 (never without a number).
    for (const char* name : {m_record.time1, m_record.time2, m_record.amplitude1, m_record.amplitude2})
        SetShown(Find(name), 0, TzValueOrigin::Own);
    // Settles the ratio without relying on a change notice from the loop above.
    CalculateRatio();
}

void TzVibration::Copy(TzObject* source, bool)
{
    CopyByRule(*this, m_body, source, m_record.copy);
}
