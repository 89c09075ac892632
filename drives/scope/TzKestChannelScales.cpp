/*
 * Turns the drive's settings into the factor between raw scope samples and displayed values,
 * keeping no computed result between calls. GetScaleFactor calls Factor, which picks the formula
 * by kind; a setting the drive lacks comes up from the lookup helpers as an exception, and Factor
 * turns it into false. Separately, the constructor registers with the drive's scale objects, and
 * OnUpdate passes their value changes on to this scale's own observers, whose next request then
 * gives the new factor.
 */
#include "drives/scope/TzKestChannelScales.h"

#include "drives/models/TzDrive.h"
#include "drives/motor/TzEncodersFenn.h"
#include "drives/units/FennUnitObjects.h"
#include "drives/units/UnitRules.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzError.h"
#include "framework/model/TzUpdate.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

using Kind = KestChannelScale::Kind;

constexpr long kEnglish = 1;
constexpr long kUser = 2;
constexpr double kVelocityFullScale = 16383;
constexpr double kCurrentFullScale = 8191;
constexpr double kInchesPerMetre = 39.37;
// The part of the drive's peak current that is its continuous rating (44118 / 65536).
constexpr double kContinuousPart = 44118.0 / 65536.0;

// The attribute of a source key; throws when the drive has none.
TzAttribute& Source(TzDrive& drive, const char* key)
{
    // Throwing on a missing attribute lets the formulas below use each setting without a check;
    // the catch blocks in Factor end the chain.
    if (TzAttribute* attribute = fenn::FindSource(drive, key))
        return *attribute;
    throw std::out_of_range(key);
}

double Number(TzDrive& drive, const char* key)
{
    return vexaa_units::ShownNumber(Source(drive, key));
}

long Data(TzDrive& drive, const char* key)
{
    return vexaa_units::SelectedData(Source(drive, key));
}

std::string Words(TzDrive& drive, const char* key)
{
    return Source(drive, key).GetAsString();
}

// The drive's scale objects a kind follows and takes its precision from (the first).
std::vector<const char*> FollowedScales(Kind kind)
{
    // An empty list means nothing is observed: a change of the current or temperature settings is
    // not announced, though the next request still reads it.
    switch (kind) {
    case Kind::Position: return {"TzPositionScale"};
    case Kind::FBPosition: return {"TzPositionScale", "FennAuxPositionScale"};
    case Kind::AuxPosition: return {"FennAuxPositionScale"};
    case Kind::Velocity: return {"TzVelocityScale"};
    case Kind::Current:
    case Kind::Temperature: return {};
    }
    return {};
}

// The scale object whose precision a kind shows (it is not observed for the current).
const char* PrecisionScale(Kind kind)
{
    switch (kind) {
    case Kind::Position:
    case Kind::FBPosition: return "TzPositionScale";
    case Kind::AuxPosition: return "FennAuxPositionScale";
    case Kind::Velocity: return "TzVelocityScale";
    case Kind::Current: return "TzCurrentScale";
    case Kind::Temperature: return nullptr;
    }
    return nullptr;
}

double UserPositionScale(TzDrive& drive, const char* key)
{
    // The key is read in User units alone, so a drive without that scale still gets a valid 1.0 in
    // other units.
    return Data(drive, "Displayed Units") == kUser ? Number(drive, key) : 1.0;
}

// Starts from counts per maximum speed and converts step by step to the displayed unit. A rotary
// maximum of 5000 gives 16383 / 5000 = 3.2766; in User units, with an incremental encoder of 2000
// lines and a Velocity Scale of 10, this becomes 3.2766 x 15 / 2000 x 10 = 0.2457.
double VelocityFactor(TzDrive& drive)
{
    double factor = kVelocityFullScale;
    const std::string type = Words(drive, "Motor Type");
    const bool rotary = type == "Rotary";
    const bool linear = type == "Linear";
    if (rotary)
        factor /= Number(drive, "Rotary Maximum Speed");
    else if (linear)
        factor /= Number(drive, "Linear Maximum Speed");
    const long units = Data(drive, "Displayed Units");
    if (units == kEnglish && linear) {
        factor /= kInchesPerMetre;
    } else if (units == kUser) {
        if (Words(drive, "Encoder") != "Incremental")
            factor /= TzEncodersFenn::GetInterpolationFactor(static_cast<int>(Data(drive, "Motor Encoder Interpolation")));
        if (rotary)
            factor = factor * 15 / Number(drive, "Lines/Revolution");
        else if (linear)
            factor = factor * 0.25 / Number(drive, "Lines/Meter");
        factor *= Number(drive, "Velocity Scale");
    }
    return factor;
}

// The range is the intermittent current held between the continuous part and the peak. With a peak
// of 30, an intermittent 10 is raised to 20.2 (factor about 405.6), 25 is used as it is and 40 is
// cut to 30.
double CurrentFactor(TzDrive& drive)
{
    const double peak = drive.GetPeakCurrent();
    const double intermittent = Number(drive, "Intermittent Current");
    const double range = intermittent >= peak ? peak : std::max(intermittent, peak * kContinuousPart);
    return kCurrentFullScale / range;
}

} // namespace

// The drive is kept as a plain pointer and read on later calls, so it has to outlive this scale.
KestChannelScale::KestChannelScale(TzDrive* drive, Kind kind, int temperatureId)
    : m_drive(drive), m_kind(kind), m_temperatureId(temperatureId)
{
    if (!m_drive)
        return;
    for (const char* name : FollowedScales(kind))
        if (TzScale* scale = m_drive->GetUnitObjects().ScaleOf(name)) {
            scale->AddObserver(this);
            m_observed.push_back(scale);
        }
}

KestChannelScale::~KestChannelScale()
{
    StopObserving();
}

void KestChannelScale::StopObserving()
{
    for (TzScale* scale : m_observed)
        if (scale)
            scale->RemoveObserver(this);
    m_observed.clear();
}

void KestChannelScale::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    for (TzScale*& scale : m_observed) {
        if (!scale || subject != static_cast<platform::Subject*>(scale))
            continue;
        // The entry is set to null, not erased, because erasing would invalidate the iterators of
        // the running loop; std::erase drops it afterwards. A pointer left here would be used
        // again by StopObserving.
        if (reason == TzUpdate::Destroying) {
            scale->RemoveObserver(this);
            scale = nullptr;
        } else if (reason == TzUpdate::ValueChanged) {
            UpdateAllObservers(TzUpdate::ValueChanged);
        }
    }
    std::erase(m_observed, nullptr);
}

int KestChannelScale::GetPrecision()
{
    // Looked up by name at each call, since the current scale is not among the observed ones.
    // Feedback position takes this precision from TzPositionScale even when the auxiliary encoder
    // gives the feedback.
    const char* name = PrecisionScale(m_kind);
    TzScale* scale = m_drive && name ? m_drive->GetUnitObjects().ScaleOf(name) : nullptr;
    return scale ? scale->GetPrecision() : 0;
}

bool KestChannelScale::GetScaleFactor(double& factor)
{
    // The work is done in a local, so a failure leaves the caller exactly 1.0. The finite test
    // catches a division such as 16383 / 0 for a maximum speed of 0.
    factor = 1.0;
    double computed = 1.0;
    if (!m_drive || !Factor(computed) || !std::isfinite(computed) || computed == 0.0)
        return false;
    factor = computed;
    return true;
}

bool KestChannelScale::Factor(double& factor)
{
    TzDrive& drive = *m_drive;
    try {
        switch (m_kind) {
        case Kind::Position:
            factor = UserPositionScale(drive, "Position Scale");
            return true;
        case Kind::FBPosition:
            // The feedback source is read whatever the units, so a drive without it gets no factor
            // even outside User units.
            factor = UserPositionScale(drive, Data(drive, "Position Feedback Source") == 0 ? "Position Scale"
                                                                                         : "Aux Position Scale");
            return true;
        case Kind::AuxPosition:
            factor = UserPositionScale(drive, "Aux Position Scale");
            return true;
        case Kind::Current:
            factor = CurrentFactor(drive);
            return true;
        case Kind::Velocity:
            factor = VelocityFactor(drive);
            return true;
        case Kind::Temperature: {
            // Found by number, not by name. A parameter shown as 250 gives 2.5; one shown as 0
            // gives 0, which GetScaleFactor refuses.
            TzAttribute* parameter = drive.Find("", m_temperatureId);
            if (!parameter)
                return false;
            factor = vexaa_units::ShownNumber(*parameter) / 100.0;
            return true;
        }
        }
    } catch (const std::exception&) {
        return false;
    } catch (const TzError&) {
        return false;
    }
    return false;
}
