/*
 * Turns the readings of a Fenn drive and its pages into scale factors, decimals and units texts. A
 * rule names a source by key, FindSource maps the key to an attribute, and small readers fetch it
 * and throw when it is missing. RuleScale::Factor and RuleUnits::Compute pick the formula for
 * their kind, and the public getters above them catch what the readers throw and put a fallback in
 * its place. SourcesOf lists the keys each kind observes, so a rule that starts to read another
 * key needs that key in its list too.
 */
#include "drives/units/FennUnitRules.h"

#include "drives/io/FennAnalogOut.h"
#include "drives/models/TzDrive.h"
#include "drives/motor/TzEncodersFenn.h"
#include "drives/motor/TzMotorFenn.h"
#include "drives/service/TzServiceInfo.h"
#include "drives/units/UnitRules.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzUpdate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace fenn {

namespace {

using vexaa_units::SelectedData;
using vexaa_units::ShownNumber;

constexpr long kMetric = 0;
constexpr long kEnglish = 1;
constexpr long kUser = 2;
constexpr double kInchesPerMetre = 39.37;
constexpr double kMetresPerInch = 0.025400050800101603; // 1 / 39.37
// Full scale of the analog output's velocity and current signals.
constexpr double kVelocityFullScale = 16383;
constexpr double kCurrentFullScale = 8191;
// A current of 2 A is 256 in the drive. AnalogOutVolt uses the same step to compare the drive's
// rating with the motor's internal current value.
constexpr double kCountsPerAmp = 128;

// Tells FindSource which object to search. All but Drive are pages that may be null.
enum class Owner { Drive, Motor, Encoders, ServiceInfo, AnalogOut };

// A source key and the attribute it stands for (id 0: the first of that name).
struct SourceRow {
    // The name the rules use. It must be unique, because FindSource answers from the first row
    // that matches.
    const char* key;
    Owner owner;
    const char* name;
    int id = 0;
};

// The ids keep apart attributes that share a name on one owner: the motor and auxiliary "Position
// Scale" are both on the drive, as 0x7FFFF and 0x17AFFFF. Where the attribute's own name would be
// ambiguous among the keys, the key differs from it, as "Aux Type" does for "Type" on the encoders
// page.
constexpr SourceRow kSources[] = {
    {.key = "Displayed Units", .owner = Owner::Drive, .name = "Displayed Units"},
    {.key = "Position Scale", .owner = Owner::Drive, .name = "Position Scale", .id = 0x7FFFF},
    {.key = "Position Label", .owner = Owner::Drive, .name = "Position Label", .id = 0x8FFFF},
    {.key = "Velocity Scale", .owner = Owner::Drive, .name = "Velocity Scale", .id = 0x9FFFF},
    {.key = "Velocity Label", .owner = Owner::Drive, .name = "Velocity Label", .id = 0xAFFFF},
    {.key = "Acceleration Scale", .owner = Owner::Drive, .name = "Acceleration Scale", .id = 0xBFFFF},
    {.key = "Acceleration Label", .owner = Owner::Drive, .name = "Acceleration Label", .id = 0xCFFFF},
    {.key = "Aux Position Scale", .owner = Owner::Drive, .name = "Position Scale", .id = 0x17AFFFF},
    {.key = "Aux Position Label", .owner = Owner::Drive, .name = "Position Label", .id = 0x17BFFFF},
    {.key = "Aux Velocity Scale", .owner = Owner::Drive, .name = "Velocity Scale", .id = 0x17CFFFF},
    {.key = "Aux Velocity Label", .owner = Owner::Drive, .name = "Velocity Label", .id = 0x17DFFFF},
    {.key = "Aux Acceleration Scale", .owner = Owner::Drive, .name = "Acceleration Scale", .id = 0x17EFFFF},
    {.key = "Aux Acceleration Label", .owner = Owner::Drive, .name = "Acceleration Label", .id = 0x17FFFFF},
    {.key = "Position Precision", .owner = Owner::Drive, .name = "Position Precision"},
    {.key = "Velocity Precision", .owner = Owner::Drive, .name = "Velocity Precision"},
    {.key = "Acceleration Precision", .owner = Owner::Drive, .name = "Acceleration Precision"},
    {.key = "Current Precision", .owner = Owner::Drive, .name = "Current Precision"},
    {.key = "Current Label", .owner = Owner::Drive, .name = "Current Label"},
    {.key = "Motor Type", .owner = Owner::Motor, .name = "Motor Type"},
    {.key = "Encoder", .owner = Owner::Motor, .name = "Encoder"},
    {.key = "Lines/Revolution", .owner = Owner::Motor, .name = "Lines/Revolution", .id = 0x37FFFF},
    {.key = "Lines/Meter", .owner = Owner::Motor, .name = "Lines/Meter", .id = 0xE1FFFF},
    {.key = "Rotary Maximum Speed", .owner = Owner::Motor, .name = "Maximum Speed", .id = 0x38FFFF},
    {.key = "Linear Maximum Speed", .owner = Owner::Motor, .name = "Maximum Speed", .id = 0xE6FFFF},
    {.key = "Intermittent Current", .owner = Owner::Motor, .name = "Intermittent Current"},
    {.key = "Gear Box", .owner = Owner::Motor, .name = "Gear Box"},
    {.key = "Gear Ratio Numerator", .owner = Owner::Motor, .name = "Gear Ratio Numerator"},
    {.key = "Gear Ratio Denominator", .owner = Owner::Motor, .name = "Gear Ratio Denominator"},
    {.key = "Position Feedback Source", .owner = Owner::Encoders, .name = "Position Feedback Source"},
    {.key = "Motor Encoder Interpolation", .owner = Owner::Encoders, .name = "Motor Encoder Interpolation"},
    {.key = "Aux Type", .owner = Owner::Encoders, .name = "Type"},
    {.key = "Aux Lines/Revolution", .owner = Owner::Encoders, .name = "Lines/Revolution", .id = 0x100FFFF},
    {.key = "Aux Lines/Meter", .owner = Owner::Encoders, .name = "Lines/Meter", .id = 0xFFFFFF},
    {.key = "Drive Size", .owner = Owner::ServiceInfo, .name = "Drive Size"},
    {.key = "Signal", .owner = Owner::AnalogOut, .name = "Signal"},
};

// A template because the pages are of different classes that share only the form of their Find
// calls.
template <class Page>
TzAttribute* FindOn(Page* page, const SourceRow& row)
{
    // A page that does not exist counts as a missing source, so the caller sees null in both
    // cases.
    if (!page)
        return nullptr;
    return row.id ? page->Find(row.name, row.id) : page->Find(row.name);
}

// Zero is refused because values are divided by the factor. The finite test catches a division by
// zero inside a rule, both x / 0 (infinite) and 0 / 0 (not a number).
bool Usable(double factor)
{
    return std::isfinite(factor) && factor != 0.0;
}

// The readings the rules make; each throws when its source is missing or unreadable.
TzAttribute& Source(TzDrive& drive, const char* key)
{
    if (TzAttribute* attribute = FindSource(drive, key))
        return *attribute;
    // The exception is the normal way out of a rule: GetScaleFactor, GetPrecision and GetUnits
    // catch it, so code that calls these readers from elsewhere has to catch it as well.
    throw std::out_of_range(std::string("no source ") + key);
}

// For readings that go into arithmetic; codes that are compared or switched on go through Data
// instead.
double Number(TzDrive& drive, const char* key)
{
    return ShownNumber(Source(drive, key));
}

long Data(TzDrive& drive, const char* key)
{
    return SelectedData(Source(drive, key));
}

std::string Words(TzDrive& drive, const char* key)
{
    return Source(drive, key).GetAsString();
}

// The cast drops a fraction instead of rounding it.
int Decimals(TzDrive& drive, const char* key)
{
    return static_cast<int>(Number(drive, key));
}

// The encoder data a velocity or acceleration converts with.
struct Feedback {
    std::string type; // "Rotary", "Linear" or other
    double linesPerRevolution = 0;
    double linesPerMetre = 0;
    double interpolation = 1;
    bool Rotary() const { return type == "Rotary"; }
    bool Linear() const { return type == "Linear"; }
};

// Both line counts are read whatever the motor type is, so either one missing makes the whole
// feedback fail, even the one the formula would not use.
Feedback MotorFeedback(TzDrive& drive)
{
    Feedback feedback{.type = Words(drive, "Motor Type")};
    feedback.linesPerRevolution = Number(drive, "Lines/Revolution");
    feedback.linesPerMetre = Number(drive, "Lines/Meter");
    // An "Incremental" encoder keeps the factor 1 and its interpolation attribute is not read. For
    // every other encoder the selected code is turned into a factor.
    if (Words(drive, "Encoder") != "Incremental")
        feedback.interpolation =
            TzEncodersFenn::GetInterpolationFactor(static_cast<int>(Data(drive, "Motor Encoder Interpolation")));
    return feedback;
}

// The interpolation stays at its default of 1, as the motor's interpolation does not apply to the
// auxiliary encoder.
Feedback AuxFeedback(TzDrive& drive)
{
    Feedback feedback{.type = Words(drive, "Aux Type")};
    feedback.linesPerRevolution = Number(drive, "Aux Lines/Revolution");
    feedback.linesPerMetre = Number(drive, "Aux Lines/Meter");
    return feedback;
}

bool AuxSelected(TzDrive& drive)
{
    // Any code other than 0 selects the auxiliary encoder.
    return Data(drive, "Position Feedback Source") != 0;
}

Feedback SelectedFeedback(TzDrive& drive)
{
    return AuxSelected(drive) ? AuxFeedback(drive) : MotorFeedback(drive);
}

// The key of the selected set's user factor or label ("Velocity Scale" or "Aux Velocity Scale").
const char* SelectedSet(TzDrive& drive, const char* motorKey, const char* auxKey)
{
    return AuxSelected(drive) ? auxKey : motorKey;
}

// Counts per second for one displayed unit of speed. The User test comes first because the user
// factor replaces the encoder arithmetic completely; a units code that is none of the three gives
// 1.
double VelocityFactor(TzDrive& drive, const Feedback& feedback, long units, const char* userKey)
{
    if (units == kUser)
        return Number(drive, userKey);
    if (units != kMetric && units != kEnglish)
        return 1.0;
    // Only a linear speed differs between metric and English units; a rotary one is in RPM in
    // both.
    const double english = units == kEnglish && feedback.Linear() ? kInchesPerMetre : 1.0;
    // One line gives 4 counts and a minute has 60 seconds, hence 4 / 60 = 1 / 15. With 3000 lines
    // and interpolation 1, 1 RPM is 3000 / 15 = 200 counts per second.
    if (feedback.Rotary())
        return feedback.linesPerRevolution * feedback.interpolation / 15;
    if (feedback.Linear())
        return feedback.linesPerMetre * 4 * feedback.interpolation / english;
    // A type that is neither rotary nor linear has no line count to use, so only the interpolation
    // is left.
    return feedback.interpolation;
}

// Counts per second squared for one displayed unit. Rotary acceleration is in revolutions per
// second squared, not RPM per second, so there is no division by 60: 3000 lines give 3000 * 4 =
// 12000.
double AccelFactor(TzDrive& drive, const Feedback& feedback, long units, const char* userKey)
{
    if (units == kUser)
        return Number(drive, userKey);
    if (units != kMetric && units != kEnglish)
        return 1.0;
    // Multiplies by metres per inch where VelocityFactor divides by inches per metre. Both take
    // the factor from one metre down to one inch.
    double k = units == kEnglish && feedback.Linear() ? kMetresPerInch : 1.0;
    k *= feedback.interpolation;
    if (feedback.Rotary())
        return feedback.linesPerRevolution * k * 4;
    if (feedback.Linear())
        return feedback.linesPerMetre * k * 4;
    return k;
}

double PositionFactor(TzDrive& drive, long units, const char* userKey)
{
    // Outside User units positions are shown in counts, so the drive value passes unchanged and no
    // source is read here.
    return units == kUser ? Number(drive, userKey) : 1.0;
}

// The rating of the drive size, in amperes.
double DriveRating(TzDrive& drive)
{
    return TzDrive::PeakCurrentOfSize(static_cast<int>(Data(drive, "Drive Size")));
}

double CurrentLimitFactor(TzDrive& drive)
{
    // Limits are held in percent of the lower of the drive's and the motor's peak current.
    const double usable = std::min(DriveRating(drive), Number(drive, "Intermittent Current"));
    // With a drive peak of 30 A and a motor peak of 20 A the factor is 100 / 20 = 5, so a limit
    // held as 50 percent shows as 10 A. A peak of 0 makes the factor infinite, which Usable
    // refuses.
    return 100 / usable;
}

// The motor's maximum speed of its type (1 for another type).
double MaximumSpeed(TzDrive& drive, const Feedback& motor)
{
    if (motor.Rotary())
        return Number(drive, "Rotary Maximum Speed");
    if (motor.Linear())
        return Number(drive, "Linear Maximum Speed");
    return 1.0;
}

// The speed a full analog command stands for, in the displayed units.
double FullScaleSpeed(TzDrive& drive, long units)
{
    // The motor encoder is used here even when the auxiliary encoder is selected as position
    // feedback.
    const Feedback motor = MotorFeedback(drive);
    const double c = MaximumSpeed(drive, motor);
    if (units == kEnglish)
        return motor.Linear() ? c * kInchesPerMetre : c;
    // The user factor is in counts per second, so the maximum speed is first brought to that unit.
    // At 3000 RPM with 2000 lines and interpolation 1 that is 2000 * 3000 / 15 = 400000, and a
    // "Velocity Scale" of 1000 makes it 400 user units.
    if (units == kUser) {
        double k = c * motor.interpolation;
        if (motor.Rotary())
            k = motor.linesPerRevolution * k / 15;
        else if (motor.Linear())
            k = motor.linesPerMetre * k * 4;
        return k / Number(drive, "Velocity Scale");
    }
    // The maximum speed is used as it is held, in RPM or metres per second. A units code outside
    // the three also ends here.
    return c;
}

// One volt of the analog output in the selected signal's displayed units.
double AnalogOutVolt(TzDrive& drive, long units)
{
    switch (KindOfSignal(static_cast<int>(Data(drive, "Signal")))) {
    case SignalKind::Position:
        // AnalogOut's factor is the inverse of this result, so in User units it comes out as
        // "Position Scale" itself.
        return units == kUser ? 1.0 / Number(drive, "Position Scale") : 1.0;
    case SignalKind::Current: {
        // The limits below are worked out in whole steps of 1/128 A, so the internal value is
        // needed and not the shown number. An attribute of another class is treated like a missing
        // source.
        auto* current = dynamic_cast<TzUlongAttribute*>(&Source(drive, "Intermittent Current"));
        if (!current)
            throw std::out_of_range("no motor current");
        const std::uint64_t motor = current->GetInternalValue();
        const auto rated = static_cast<std::uint64_t>(DriveRating(drive) * kCountsPerAmp);
        // The motor current is capped at the drive's rating and raised to at least 44118 / 65536
        // (about 67 percent) of it. A 30 A rating is 3840 steps, with a floor of 3840 * 44118 /
        // 65536 = 2585, so a 10 A motor (1280 steps) counts as 2585. Multiplying before dividing
        // matters, since 44118 / 65536 alone is 0 in integers.
        const std::uint64_t usable = motor >= rated ? rated : std::max(motor, rated * 44118 / 65536);
        return static_cast<double>(usable) / kCurrentFullScale / kCountsPerAmp;
    }
    case SignalKind::Velocity:
        // A maximum of 3000 RPM gives 3000 / 16383, about 0.183 RPM.
        return FullScaleSpeed(drive, units) / kVelocityFullScale;
    case SignalKind::None:
        break;
    }
    // Reached for a signal without a known kind, whose values then pass unscaled.
    return 1.0;
}

bool GearBoxOn(TzDrive& drive)
{
    auto* gearBox = dynamic_cast<TzBoolAttribute*>(&Source(drive, "Gear Box"));
    if (!gearBox)
        throw std::out_of_range("no gear box flag");
    return gearBox->GetValue();
}

// Must name the unit that VelocityFactor converts to, case by case. The text is empty where that
// factor is no real speed unit: an unlisted units code or motor type.
std::string VelocityText(const Feedback& feedback, long units, const std::string& label)
{
    if (units == kUser)
        return label;
    if (units != kMetric && units != kEnglish)
        return {};
    if (feedback.Rotary())
        return "RPM";
    if (feedback.Linear())
        return units == kMetric ? "m/s" : "in/s";
    return {};
}

// Follows AccelFactor in the same way, including the revolutions in place of RPM for a rotary
// type.
std::string AccelText(const Feedback& feedback, long units, const std::string& label)
{
    if (units == kUser)
        return label;
    if (units != kMetric && units != kEnglish)
        return {};
    if (feedback.Rotary())
        return "Revs/s^2";
    if (feedback.Linear())
        return units == kMetric ? "m/s^2" : "in/s^2";
    return {};
}

std::string PositionText(long units, const std::string& label)
{
    // Every code but User shows counts, an unlisted one included, which matches the factor 1 of
    // PositionFactor.
    return units == kUser ? label : "Counts";
}

// The velocity text per volt: a User label always, a metric or English text when there is one.
std::string VelocityPerVolt(const Feedback& motor, long units, const std::string& label)
{
    const std::string text = VelocityText(motor, units, label);
    // An empty User label therefore gives "/Volt", while a motor of another type in metric units
    // gives no text at all.
    return units == kUser || !text.empty() ? text + "/Volt" : text;
}

// A feedback of the type text only, for the units texts (no line counts are read).
Feedback TypeOnly(TzDrive& drive, const char* typeKey)
{
    return Feedback{.type = Words(drive, typeKey)};
}

const char* SelectedType(TzDrive& drive)
{
    return AuxSelected(drive) ? "Aux Type" : "Motor Type";
}

// Keeps the order of the parts, and with it the order of observing. Duplicates are not removed, so
// the parts must not overlap.
std::vector<const char*> Join(std::initializer_list<std::vector<const char*>> parts)
{
    std::vector<const char*> joined;
    for (const auto& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

} // namespace

// Codes outside these groups are None, for which the analog output has factor 1, one decimal and
// no units text.
SignalKind KindOfSignal(int code)
{
    switch (code) {
    case 1:
    case 2:
    case 7:
        return SignalKind::Position;
    case 16:
    case 17:
    case 36:
        return SignalKind::Current;
    case 22:
    case 23:
    case 24:
        return SignalKind::Velocity;
    default:
        return SignalKind::None;
    }
}

// Serves both the rules and the observers, so the two always agree on the attribute behind a key.
// Null stands for an unlisted key, a page that does not exist or an attribute that was not found.
TzAttribute* FindSource(TzDrive& drive, const char* key)
{
    for (const SourceRow& row : kSources) {
        if (std::strcmp(row.key, key) != 0)
            continue;
        switch (row.owner) {
        case Owner::Drive:
            return row.id ? drive.Find(row.name, row.id) : drive.Find(row.name);
        case Owner::Motor:
            return FindOn(drive.GetMotor(), row);
        case Owner::Encoders:
            return FindOn(drive.GetEncoders(), row);
        case Owner::ServiceInfo:
            return FindOn(drive.GetServiceInfo(), row);
        case Owner::AnalogOut:
            return FindOn(drive.GetAnalogOut(), row);
        }
    }
    return nullptr;
}

// ---- sources ------------------------------------------------------------------------------------

namespace {

// The keys MotorFeedback reads; kAuxLines holds those of AuxFeedback. Keep each list in step with
// its function. The lists are filled at program start, so SourcesOf must not be called from the
// static initializers of another file.
const std::vector<const char*> kMotorLines{"Motor Type", "Encoder", "Lines/Revolution", "Lines/Meter",
                                           "Motor Encoder Interpolation"};
const std::vector<const char*> kAuxLines{"Aux Type", "Aux Lines/Meter", "Aux Lines/Revolution"};
const std::vector<const char*> kMaxSpeeds{"Rotary Maximum Speed", "Linear Maximum Speed"};
const std::vector<const char*> kCurrentLimit{"Intermittent Current", "Drive Size", "Current Precision"};
const std::vector<const char*> kFBPosition{"Position Scale", "Position Precision", "Displayed Units",
                                           "Aux Position Scale", "Position Feedback Source"};
const std::vector<const char*> kFBPositionUnits{"Position Label", "Displayed Units", "Aux Position Label",
                                                "Position Feedback Source"};

} // namespace

// Covers what Factor and GetPrecision read for the quantity, which is why the precision keys are
// here although they do not affect the factor.
std::vector<const char*> SourcesOf(Quantity quantity)
{
    switch (quantity) {
    case Quantity::Position:
        return {"Position Scale", "Position Precision", "Displayed Units"};
    case Quantity::FBPosition:
    case Quantity::AnalogPosition:
        return kFBPosition;
    case Quantity::AuxPosition:
        return {"Position Precision", "Displayed Units", "Aux Position Scale"};
    case Quantity::Velocity:
        return Join({kMotorLines, {"Displayed Units", "Velocity Scale", "Velocity Precision"}});
    // The FB kinds list the sources of both encoders as well as the selector, because the
    // selection can change while the list stays fixed from construction.
    case Quantity::FBVelocity:
        return Join({kMotorLines, {"Position Feedback Source"}, kAuxLines,
                     {"Displayed Units", "Velocity Scale", "Velocity Precision", "Aux Velocity Scale"}});
    case Quantity::Accel:
        return Join({kMotorLines, {"Displayed Units", "Acceleration Scale", "Acceleration Precision"}});
    case Quantity::FBAccel:
        return Join({kMotorLines, {"Position Feedback Source"}, kAuxLines,
                     {"Displayed Units", "Acceleration Scale", "Acceleration Precision", "Aux Acceleration Scale"}});
    case Quantity::AuxAccel:
        return Join({kAuxLines, {"Displayed Units", "Acceleration Precision", "Aux Acceleration Scale"}});
    case Quantity::Current:
        // The factor of this kind is constant, so only its decimals can change.
        return {"Current Precision"};
    case Quantity::CurrentLimit:
    case Quantity::AnalogCurrent:
        return kCurrentLimit;
    case Quantity::AnalogVelocity:
        return Join({kMotorLines, {"Displayed Units", "Velocity Scale", "Velocity Precision"}, kMaxSpeeds});
    case Quantity::AnalogOut:
        return Join({{"Signal"}, kMotorLines,
                     {"Displayed Units", "Velocity Scale", "Velocity Precision", "Position Scale",
                      "Position Precision", "Current Precision"},
                     kMaxSpeeds, {"Intermittent Current", "Drive Size"}});
    case Quantity::Gear:
    case Quantity::InverseGear:
        return {"Gear Box", "Gear Ratio Numerator", "Gear Ratio Denominator"};
    }
    return {};
}

// Texts need the encoder type but no line counts, interpolation or precision, so these lists are
// shorter than those of the matching quantities.
std::vector<const char*> SourcesOf(Text text)
{
    switch (text) {
    case Text::Position:
        return {"Position Label", "Displayed Units"};
    case Text::FBPosition:
    case Text::AnalogPosition:
        return kFBPositionUnits;
    case Text::AuxPosition:
        return {"Displayed Units", "Aux Position Label"};
    case Text::Velocity:
    case Text::AnalogVelocity:
        return {"Displayed Units", "Motor Type", "Velocity Label"};
    case Text::FBVelocity:
        return {"Displayed Units", "Motor Type", "Velocity Label", "Aux Velocity Label", "Position Feedback Source",
                "Aux Type"};
    case Text::Accel:
        return {"Displayed Units", "Motor Type", "Acceleration Label"};
    case Text::FBAccel:
        return {"Displayed Units",    "Motor Type", "Acceleration Label", "Aux Acceleration Label",
                "Position Feedback Source", "Aux Type"};
    case Text::AuxAccel:
        return {"Displayed Units", "Aux Acceleration Label", "Aux Type"};
    case Text::Current:
        return {"Current Label", "Displayed Units"};
    case Text::AnalogOut:
        return {"Signal", "Motor Type", "Displayed Units", "Velocity Label", "Position Label"};
    }
    return {};
}

// ---- scales -------------------------------------------------------------------------------------

RuleScale::RuleScale(TzDrive* drive, Quantity quantity)
    : SourceObserver(
          drive, [drive](const char* key) { return FindSource(*drive, key); }, SourcesOf(quantity),
          TzUpdate::ValueChanged),
      m_drive(drive), m_quantity(quantity)
{
}

// The analog values are what Factor gives when the limit factor or the full scale speed is taken
// as 1: 10 * 1 and 1000 / 1.
double RuleScale::NotReadyFactor() const
{
    switch (m_quantity) {
    case Quantity::Current:
        return kCountsPerAmp;
    case Quantity::AnalogCurrent:
        return 10.0;
    case Quantity::AnalogVelocity:
        return 1000.0;
    default:
        return 1.0;
    }
}

bool RuleScale::GetScaleFactor(double& factor)
{
    if (m_quantity == Quantity::Current) {
        factor = kCountsPerAmp; // in every state and units
        return true;
    }
    if (!IsReady()) {
        factor = NotReadyFactor();
        return true;
    }
    // The rule writes to a local, so a half-made or unusable result does not reach the caller.
    double made = 1.0;
    bool ok = false;
    try {
        ok = Factor(made);
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok || !Usable(made)) {
        factor = 1.0;
        return false;
    }
    factor = made;
    return true;
}

bool RuleScale::Factor(double& factor)
{
    TzDrive& drive = *m_drive;
    // These four kinds do not depend on the displayed units, so that source is neither read here
    // nor in their source lists. kMetric only fills the variable for them.
    const long units = m_quantity == Quantity::Gear || m_quantity == Quantity::InverseGear ||
                               m_quantity == Quantity::CurrentLimit || m_quantity == Quantity::AnalogCurrent
                           ? kMetric
                           : Data(drive, "Displayed Units");
    switch (m_quantity) {
    case Quantity::Position:
        factor = PositionFactor(drive, units, "Position Scale");
        return true;
    case Quantity::FBPosition:
    case Quantity::AnalogPosition:
        factor = PositionFactor(drive, units, SelectedSet(drive, "Position Scale", "Aux Position Scale"));
        return true;
    case Quantity::AuxPosition:
        factor = PositionFactor(drive, units, "Aux Position Scale");
        return true;
    case Quantity::Velocity:
        // The feedback is read before the units are looked at, so even in User units an unreadable
        // encoder source makes this scale fail.
        factor = VelocityFactor(drive, MotorFeedback(drive), units, "Velocity Scale");
        return true;
    case Quantity::FBVelocity:
        factor = VelocityFactor(drive, SelectedFeedback(drive), units,
                                SelectedSet(drive, "Velocity Scale", "Aux Velocity Scale"));
        return true;
    case Quantity::Accel:
        factor = AccelFactor(drive, MotorFeedback(drive), units, "Acceleration Scale");
        return true;
    case Quantity::FBAccel:
        factor = AccelFactor(drive, SelectedFeedback(drive), units,
                             SelectedSet(drive, "Acceleration Scale", "Aux Acceleration Scale"));
        return true;
    case Quantity::AuxAccel:
        factor = AccelFactor(drive, AuxFeedback(drive), units, "Aux Acceleration Scale");
        return true;
    case Quantity::Current:
        factor = kCountsPerAmp;
        return true;
    case Quantity::CurrentLimit:
        factor = CurrentLimitFactor(drive);
        return true;
    case Quantity::AnalogCurrent:
        // With a lower peak of 20 A this is 10 * 100 / 20 = 50.
        factor = 10 * CurrentLimitFactor(drive);
        return true;
    case Quantity::AnalogVelocity:
        // A full scale speed of 3000 gives 1000 / 3000, about 0.333; a speed of 0 gives an
        // infinite factor and is refused.
        factor = 1000 / FullScaleSpeed(drive, units);
        return true;
    case Quantity::AnalogOut:
        factor = 1 / AnalogOutVolt(drive, units);
        return true;
    case Quantity::Gear:
    case Quantity::InverseGear: {
        factor = 1.0;
        // Without a gear box the ratio terms are not read, so they may be missing or 0.
        if (!GearBoxOn(drive))
            return true;
        const double numerator = Number(drive, "Gear Ratio Numerator");
        const double denominator = Number(drive, "Gear Ratio Denominator");
        // The two kinds are reciprocals. With numerator 1 and denominator 5, Gear is 5 and shows a
        // speed of 3000 as 600, while InverseGear is 0.2 and shows 2000 lines as 10000. A term of
        // 0 gives 0 or infinity, and both are refused.
        factor = m_quantity == Quantity::Gear ? denominator / numerator : numerator / denominator;
        return true;
    }
    }
    return false;
}

// Unlike GetScaleFactor this cannot report a failure, so each state has to end in a usable number
// of decimals.
int RuleScale::GetPrecision()
{
    const bool ready = IsReady();
    try {
        switch (m_quantity) {
        case Quantity::Position:
        case Quantity::FBPosition:
        case Quantity::AuxPosition:
            return ready ? Decimals(*m_drive, "Position Precision") : 0;
        case Quantity::Velocity:
        case Quantity::FBVelocity:
            return ready ? Decimals(*m_drive, "Velocity Precision") : 0;
        case Quantity::Accel:
        case Quantity::FBAccel:
        case Quantity::AuxAccel:
            return ready ? Decimals(*m_drive, "Acceleration Precision") : 0;
        case Quantity::Current:
        case Quantity::CurrentLimit:
            return ready ? Decimals(*m_drive, "Current Precision") : 1;
        case Quantity::AnalogCurrent:
            // Values per volt get one decimal more than the plain quantity: a "Current Precision"
            // of 2 gives 3, and 2 is the answer before the sources are ready.
            return (ready ? Decimals(*m_drive, "Current Precision") : 1) + 1;
        case Quantity::AnalogPosition:
            return ready ? Decimals(*m_drive, "Position Precision") + 1 : 1;
        case Quantity::AnalogVelocity:
            return ready ? Decimals(*m_drive, "Velocity Precision") + 1 : 1;
        case Quantity::AnalogOut:
            if (!ready)
                return 1;
            // The analog output takes the precision of its signal's quantity as it is, without the
            // extra decimal of the analog inputs.
            switch (KindOfSignal(static_cast<int>(Data(*m_drive, "Signal")))) {
            case SignalKind::Position:
                return Decimals(*m_drive, "Position Precision");
            case SignalKind::Current:
                return Decimals(*m_drive, "Current Precision");
            case SignalKind::Velocity:
                return Decimals(*m_drive, "Velocity Precision");
            case SignalKind::None:
                return 1;
            }
            return 1;
        case Quantity::Gear:
        case Quantity::InverseGear:
            return 0;
        }
    } catch (const std::exception&) {
    }
    // A failed read ends here with 0 decimals, also for the kinds that answer 1 or 2 while not
    // ready.
    return 0;
}

// ---- units --------------------------------------------------------------------------------------

RuleUnits::RuleUnits(TzDrive* drive, Text text)
    : SourceObserver(
          drive, [drive](const char* key) { return FindSource(*drive, key); }, SourcesOf(text),
          TzUpdate::UnitsChanged),
      m_drive(drive), m_text(text)
{
}

std::string RuleUnits::GetUnits()
{
    // Only the analog position has a text before its sources are ready, and it is the bare suffix.
    if (!IsReady())
        return m_text == Text::AnalogPosition ? "/Volt" : std::string();
    try {
        return Compute();
    } catch (const std::exception&) {
        return {};
    }
}

std::string RuleUnits::Compute()
{
    TzDrive& drive = *m_drive;
    // Read first for every kind, so if it fails even the fixed "Amps" gives way to an empty text.
    const long units = Data(drive, "Displayed Units");
    switch (m_text) {
    case Text::Position:
        // The label is read as an argument, before PositionText checks the units. A label that
        // cannot be read thus empties the text in metric and English units too. The velocity and
        // acceleration cases work the same way.
        return PositionText(units, Words(drive, "Position Label"));
    case Text::FBPosition:
        return PositionText(units, Words(drive, SelectedSet(drive, "Position Label", "Aux Position Label")));
    case Text::AnalogPosition:
        return PositionText(units, Words(drive, SelectedSet(drive, "Position Label", "Aux Position Label"))) + "/Volt";
    case Text::AuxPosition:
        return PositionText(units, Words(drive, "Aux Position Label"));
    case Text::Velocity:
        return VelocityText(TypeOnly(drive, "Motor Type"), units, Words(drive, "Velocity Label"));
    case Text::AnalogVelocity:
        return VelocityPerVolt(TypeOnly(drive, "Motor Type"), units, Words(drive, "Velocity Label"));
    case Text::FBVelocity:
        return VelocityText(TypeOnly(drive, SelectedType(drive)), units,
                            Words(drive, SelectedSet(drive, "Velocity Label", "Aux Velocity Label")));
    case Text::Accel:
        return AccelText(TypeOnly(drive, "Motor Type"), units, Words(drive, "Acceleration Label"));
    case Text::FBAccel:
        return AccelText(TypeOnly(drive, SelectedType(drive)), units,
                         Words(drive, SelectedSet(drive, "Acceleration Label", "Aux Acceleration Label")));
    case Text::AuxAccel:
        return AccelText(TypeOnly(drive, "Aux Type"), units, Words(drive, "Aux Acceleration Label"));
    case Text::Current:
        // Here the label is read in User units only, so "Amps" does not depend on it.
        return units == kUser ? Words(drive, "Current Label") : "Amps";
    case Text::AnalogOut:
        switch (KindOfSignal(static_cast<int>(Data(drive, "Signal")))) {
        case SignalKind::Position:
            // The motor's label is used whatever the feedback selection is, in line with
            // AnalogOutVolt, which reads the motor's "Position Scale".
            return units == kUser ? Words(drive, "Position Label") + "/Volt" : "Counts/Volt";
        case SignalKind::Current:
            return "Amps/Volt";
        case SignalKind::Velocity:
            return VelocityPerVolt(TypeOnly(drive, "Motor Type"), units, Words(drive, "Velocity Label"));
        case SignalKind::None:
            return {};
        }
        return {};
    }
    return {};
}

} // namespace fenn
