#include "drives/units/UnitRules.h"

#include "framework/model/TzAttribute.h"
#include "framework/model/TzFloatAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzIntegerOptions.h"
#include "framework/model/TzValAttribute.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace vexaa_units {

const FamilyUnits kVexaAUnits{};

const FamilyUnits kVexaABUnits{
    .hundredthsMetricLinear = 0.001,
    .hundredthsEnglishLinear = 0.03937007874015748,
    .hundredths = {2, 3, 2},
};

constexpr FamilyUnits kSoltUnits{
    .velocityFactor = "Velocity Scale",
    .velocityLabel = "Velocity Label",
    .positionFactor = "Position Scale",
    .positionLabel = "Position Label",
    .accelFactor = "Acceleration Scale",
    .accelLabel = "Acceleration Label",
    .velocityEnglishLinear = 0.03937,
    .userVelocityPerMetre = true,
    .analogVelocity = {2, 3, 0},
    .accel = AccelRule::MaxSpeed,
    .current = CurrentRule::TenthsPercent,
};

// The Solt rules, with currents in milliamps.
constexpr FamilyUnits kPramoUnits = [] {
    FamilyUnits row = kSoltUnits;
    row.current = CurrentRule::Milliamps;
    return row;
}();

const FamilyUnits kBrennUnits{
    .velocityFactor = "Velocity Scale",
    .velocityLabel = "Velocity Label",
    .positionFactor = "Position Scale",
    .positionLabel = "Position Label",
    .accelFactor = "Acceleration Scale",
    .accelLabel = "Acceleration Label",
};

namespace {

constexpr long kMetric = 0;
constexpr long kEnglish = 1;
constexpr long kUser = 2;
constexpr long kNone = -1;

// Source positions of each list (SourcesOf below keeps them in this order).
enum VelocitySource { VMotorType, VUnits, VFactor };
enum AccelSource { AMotorType, AMaxLinear, AMaxRotary, AUnits, AFactor };
enum PositionSource { PFactor, PUnits };
enum MeterSource { MLines, MFactor };
enum UnitsSource { UUnits, UMotorType, ULabel };
enum PositionUnitsSource { PULabel, PUUnits };

bool Usable(double factor)
{
    return std::isfinite(factor) && factor != 0.0;
}

std::string TextOf(TzAttribute* attribute)
{
    return attribute ? attribute->GetAsString() : std::string();
}

} // namespace

long SelectedData(TzAttribute& attribute)
{
    auto* choice = dynamic_cast<TzIndexSelection*>(&attribute);
    if (!choice || !choice->GetOptions())
        throw std::out_of_range("not a choice");
    const int index = choice->GetValue();
    if (auto* longs = dynamic_cast<TzIntegerOptions<std::int32_t>*>(choice->GetOptions()))
        return longs->GetData(index);
    if (auto* ulongs = dynamic_cast<TzIntegerOptions<std::uint32_t>*>(choice->GetOptions()))
        return static_cast<long>(ulongs->GetData(index));
    throw std::out_of_range("no option data");
}

double ShownNumber(TzAttribute& attribute)
{
    if (auto* value = dynamic_cast<TzValAttribute*>(&attribute))
        return value->GetValue();
    if (auto* single = dynamic_cast<TzFloatAttribute*>(&attribute))
        return single->GetValue();
    const std::string text = attribute.GetAsString();
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    if (end == text.c_str())
        throw std::invalid_argument("not a number: " + text);
    return number;
}

std::vector<const char*> SourcesOf(const FamilyUnits& family, Quantity quantity)
{
    switch (quantity) {
    case Quantity::Velocity:
    case Quantity::VelocityHundredths:
    case Quantity::AnalogVelocity:
        return {kMotorType, family.displayedUnits, family.velocityFactor};
    case Quantity::Accel:
        return {kMotorType, kMaxLinearSpeed, kMaxRotarySpeed, family.displayedUnits, family.accelFactor};
    case Quantity::Position:
        return {family.positionFactor, family.displayedUnits};
    case Quantity::PositionMeter:
        return {kEncoderLines, family.positionFactor};
    case Quantity::Current:
        return {kContinuousCurrent};
    }
    return {};
}

std::vector<const char*> SourcesOf(const FamilyUnits& family, Text text)
{
    switch (text) {
    case Text::Velocity:
    case Text::AnalogVelocity:
        return {family.displayedUnits, kMotorType, family.velocityLabel};
    case Text::Accel:
        return {family.displayedUnits, kMotorType, family.accelLabel};
    case Text::Position:
        return {family.positionLabel, family.displayedUnits};
    case Text::VelocityUser:
    case Text::AccelUser:
    case Text::ViscousFriction:
    case Text::InPositionSize:
        return {kMotorType};
    }
    return {};
}

// Scales

RuleScale::RuleScale(VexaADrive* drive, const FamilyUnits& family, Quantity quantity)
    : SourceScale(drive, SourcesOf(family, quantity), TzUpdate::ValueChanged), m_family(family), m_quantity(quantity)
{
}

RuleScale::RuleScale(TzObject* owner, Lookup lookup, const FamilyUnits& family, Quantity quantity)
    : SourceScale(owner, std::move(lookup), SourcesOf(family, quantity), TzUpdate::ValueChanged), m_family(family),
      m_quantity(quantity)
{
}

double RuleScale::Base() const
{
    return m_quantity == Quantity::VelocityHundredths ? 0.01 : 1.0;
}

long RuleScale::Units() const
{
    // The units' place among the sources of the quantity's own kind.
    std::size_t at = VUnits;
    if (m_quantity == Quantity::Accel)
        at = AUnits;
    else if (m_quantity == Quantity::Position)
        at = PUnits;
    TzAttribute* units = Source(at);
    if (!units)
        throw std::out_of_range("no displayed units");
    return SelectedData(*units);
}

bool RuleScale::Linear() const
{
    return TextOf(Source(VMotorType)) == "Linear";
}

bool RuleScale::Rotary() const
{
    return TextOf(Source(VMotorType)) == "Rotary";
}

bool RuleScale::GetScaleFactor(double& factor)
{
    if (!IsReady()) {
        factor = Base();
        return true;
    }
    double computed = Base();
    bool ok = false;
    try {
        ok = Factor(computed);
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok || !Usable(computed)) {
        factor = Base();
        return false;
    }
    factor = computed;
    return true;
}

bool RuleScale::Factor(double& factor)
{
    switch (m_quantity) {
    case Quantity::Velocity:
        return VelocityFactor(factor, false);
    case Quantity::VelocityHundredths:
        return VelocityFactor(factor, true);
    case Quantity::AnalogVelocity: {
        // Tenths of the velocity unit per volt, whatever the velocity rule answered.
        double velocity = 1.0;
        if (!VelocityFactor(velocity, false) || !Usable(velocity))
            velocity = 1.0;
        factor = velocity * 10.0;
        return true;
    }
    case Quantity::Accel:
        return AccelFactor(factor);
    case Quantity::Position:
        return PositionFactor(factor);
    case Quantity::PositionMeter:
        return MeterFactor(factor);
    case Quantity::Current:
        return CurrentFactor(factor);
    }
    return false;
}

bool RuleScale::VelocityFactor(double& factor, bool hundredths)
{
    const long units = Units();
    const bool linear = Linear();
    const double metric = hundredths ? m_family.hundredthsMetricLinear : 0.001;
    const double english = hundredths ? m_family.hundredthsEnglishLinear : m_family.velocityEnglishLinear;
    const double rotary = hundredths ? 0.01 : 1.0;
    switch (units) {
    case kMetric:
        factor = 1.0 / (linear ? metric : rotary);
        return true;
    case kEnglish:
        factor = 1.0 / (linear ? english : rotary);
        return true;
    case kUser: {
        TzAttribute* user = Source(VFactor);
        if (!user)
            return false;
        const double v = ShownNumber(*user);
        factor = (m_family.userVelocityPerMetre && linear) ? 1.0 / ((1.0 / v) / 1000.0) : 1.0 / (1.0 / v);
        return true;
    }
    default:
        factor = 1.0 / Base();
        return true;
    }
}

bool RuleScale::AccelFactor(double& factor)
{
    const bool linear = Linear();
    const bool rotary = Rotary();
    if (m_family.accel == AccelRule::MaxSpeed) {
        // The drive keeps accelerations relative to the motor's maximum speed.
        double m = 1.0;
        if (linear || rotary) {
            TzAttribute* speed = Source(linear ? AMaxLinear : AMaxRotary);
            if (!speed)
                return false;
            m = 1.0 / ShownNumber(*speed);
        }
        if (!Usable(m))
            return false;
        const long units = Units();
        switch (units) {
        case kMetric:
            factor = rotary ? 60.0 * m : m;
            return true;
        case kEnglish:
            factor = linear ? 0.0254 * m : rotary ? 60.0 * m : m;
            return true;
        case kUser: {
            TzAttribute* user = Source(AFactor);
            if (!user)
                return false;
            const double v = ShownNumber(*user);
            factor = rotary ? v * 60.0 * m : v * m;
            return true;
        }
        default:
            factor = m;
            return true;
        }
    }
    const long units = Units();
    switch (units) {
    case kMetric:
        factor = linear ? 1.0 / 0.001 : rotary ? 1.0 / 0.01 : 1.0;
        return true;
    case kEnglish:
        factor = linear ? 1.0 / 0.03937007874015748 : rotary ? 1.0 / 0.01 : 1.0;
        return true;
    case kUser: {
        TzAttribute* user = Source(AFactor);
        if (!user)
            return false;
        const double v = ShownNumber(*user);
        factor = linear ? 1.0 / (v / 1000.0) : rotary ? 1.0 / (v / 100.0) : 1.0 / v;
        return true;
    }
    default:
        factor = 1.0;
        return true;
    }
}

bool RuleScale::PositionFactor(double& factor)
{
    factor = 1.0;
    TzAttribute* data = Source(PFactor);
    TzAttribute* units = Source(PUnits);
    if (data && units && SelectedData(*units) == kUser)
        factor = ShownNumber(*data);
    return true;
}

bool RuleScale::MeterFactor(double& factor)
{
    TzAttribute* lines = Source(MLines);
    TzAttribute* data = Source(MFactor);
    if (!lines || !data)
        return false;
    factor = ShownNumber(*lines) * 4.0 / (ShownNumber(*data) * 1000.0);
    return true;
}

bool RuleScale::CurrentFactor(double& factor)
{
    if (m_family.current == CurrentRule::Milliamps) {
        factor = 1000.0;
        return true;
    }
    TzAttribute* current = Source(0);
    if (!current)
        return false;
    const double amps = ShownNumber(*current);
    factor = m_family.current == CurrentRule::TenthsPercent ? 1.0 / (amps / 1000.0) : amps * 10.0;
    return true;
}

int RuleScale::GetPrecision()
{
    long units = kNone;
    bool linear = false;
    try {
        if (IsReady() && m_quantity != Quantity::PositionMeter && m_quantity != Quantity::Current) {
            linear = Linear();
            units = Units();
        }
    } catch (const std::exception&) {
        units = kNone;
    }
    switch (m_quantity) {
    case Quantity::Velocity:
        return units == kUser ? 2 : linear ? 3 : 0;
    case Quantity::VelocityHundredths: {
        const Precisions& p = m_family.hundredths;
        return units == kUser ? p.user : linear ? p.linear : p.other;
    }
    case Quantity::AnalogVelocity: {
        const Precisions& p = m_family.analogVelocity;
        return units == kUser ? p.user : linear ? p.linear : p.other;
    }
    case Quantity::Accel:
        return linear ? 3 : 2;
    case Quantity::Position:
        return units == kUser ? 2 : 0;
    case Quantity::PositionMeter:
        return 3;
    case Quantity::Current:
        return m_family.current == CurrentRule::TenthsPercent ? 2 : 3;
    }
    return 0;
}

// Units

RuleUnits::RuleUnits(VexaADrive* drive, const FamilyUnits& family, Text text)
    : SourceUnits(drive, SourcesOf(family, text), TzUpdate::UnitsChanged), m_text(text)
{
}

RuleUnits::RuleUnits(TzObject* owner, Lookup lookup, const FamilyUnits& family, Text text)
    : SourceUnits(owner, std::move(lookup), SourcesOf(family, text), TzUpdate::UnitsChanged), m_text(text)
{
}

std::string RuleUnits::GetUnits()
{
    if (!IsReady())
        return {};
    try {
        return Compute();
    } catch (const std::exception&) {
        return {};
    }
}

std::string RuleUnits::Compute()
{
    switch (m_text) {
    case Text::Velocity:
    case Text::AnalogVelocity:
    case Text::Accel: {
        TzAttribute* units = Source(UUnits);
        TzAttribute* type = Source(UMotorType);
        TzAttribute* label = Source(ULabel);
        const std::string suffix = m_text == Text::AnalogVelocity ? "/Volt" : "";
        if (!units || !type || !label)
            return m_text == Text::AnalogVelocity ? suffix : std::string();
        const std::string motor = type->GetAsString();
        const bool accel = m_text == Text::Accel;
        std::string text;
        switch (SelectedData(*units)) {
        case kMetric:
            text = motor == "Linear" ? (accel ? "m/s^2" : "m/s") : motor == "Rotary" ? (accel ? "Revs/s^2" : "RPM") : "";
            break;
        case kEnglish:
            text = motor == "Linear" ? (accel ? "in/s^2" : "in/s") : motor == "Rotary" ? (accel ? "Revs/s^2" : "RPM") : "";
            break;
        case kUser:
            text = label->GetAsString();
            break;
        default:
            break;
        }
        return text + suffix;
    }
    case Text::Position: {
        TzAttribute* label = Source(PULabel);
        TzAttribute* units = Source(PUUnits);
        if (!label || !units)
            return {};
        return SelectedData(*units) == kUser ? label->GetAsString() : "Counts";
    }
    case Text::VelocityUser:
    case Text::AccelUser:
    case Text::ViscousFriction:
    case Text::InPositionSize: {
        TzAttribute* type = Source(0);
        if (!type)
            return {};
        const std::string motor = type->GetAsString();
        struct Pair {
            const char* linear;
            const char* rotary;
        };
        const Pair texts[] = {{"m/s per User Units", "RPM per User Units"},
                              {"m/s^2 per User Units", "Revs/s^2 per User Units"},
                              {"Ns/m", "mNms/rad"},
                              {"um", "uRev"}};
        const int row = m_text == Text::VelocityUser ? 0 : m_text == Text::AccelUser ? 1
                      : m_text == Text::ViscousFriction ? 2 : 3;
        return motor == "Linear" ? texts[row].linear : motor == "Rotary" ? texts[row].rotary : "";
    }
    }
    return {};
}

} // namespace vexaa_units
