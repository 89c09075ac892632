/*
 * Describes a tuning page as a constant table of drive parameters and fills that page from an
 * older drive's parameter file. Init turns the table into attributes and sorts some of them into
 * the property and status lists, looking them up by name, or by name and parameter where a name
 * occurs twice. ImportIvoParameters then writes to the same attributes, so it needs Init to have
 * run. It also reads the parent drive's motor and peak current, which must hold their final values
 * by then.
 */
#include "drives/tuning/TzTuning.h"

#include "drives/models/TzDrive.h"
#include "drives/motor/TzMotorFenn.h"
#include "drives/programs/TzIvoConverter.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzIntegerAttribute.h"
#include "framework/model/TzValAttribute.h"

#include <cmath>
#include <limits>

namespace {

using namespace drive_param;

constexpr int Parameter(int number)
{
    // Puts the number in the upper 16 bits and fills the lower ones: 0x0A7 becomes 0x00A7FFFF.
    return (number << 16) | 0xFFFF;
}
constexpr double kMaxLong = 2147483647;

// A loop monitor value in the units of its kind ("Velocity", "Position", "FBPosition",
// "Current"); null: none.
constexpr Def Signal(int number, const char* name, int size, const char* units = nullptr, const char* scale = nullptr,
                     int precision = -1)
{
    return {.id = Parameter(number), .name = name, .kind = Kind::Long, .size = size, .unitsObject = units,
            .scaleObject = scale, .precision = precision, .valueKind = Value::Internal, .value = "0",
            .flags = ReadOnly};
}
// This and the next three helpers fix the size, units and precision of a kind of signal, so that a
// table row gives just number and name. Currents take 2 bytes, the others 4.
constexpr Def Velocity(int number, const char* name)
{
    return Signal(number, name, 4, "TzVelocityUnits", "TzVelocityScale", 1);
}
constexpr Def Position(int number, const char* name)
{
    return Signal(number, name, 4, "TzPositionUnits", "TzPositionScale");
}
constexpr Def FeedbackPosition(int number, const char* name)
{
    return Signal(number, name, 4, "TzFBPositionUnits", "TzFBPositionScale");
}
constexpr Def Current(int number, const char* name)
{
    return Signal(number, name, 2, "TzCurrentUnits", "TzCurrentScale", 2);
}
// A settable unsigned value with its range in drive units and its default.
constexpr Def Setting(int number, const char* name, int size, double min, double max, const char* value)
{
    return {.id = Parameter(number), .name = name, .kind = Kind::Ulong, .size = size, .range = Range::Drive,
            .min = min, .max = max, .valueKind = Value::Internal, .value = value};
}
constexpr Def Scaled(int number, const char* name, double max, double scale, const char* value)
{
    // max and value stay in drive units, as in Setting; scale and precision are added for display.
    Def def = Setting(number, name, 2, 0, max, value);
    def.scale = scale;
    def.precision = 2;
    return def;
}
// This and the next two helpers change a copy of the row and return it, so they can be nested
// inside the constant table. Here the units are fixed text; InUnits names units and scale objects
// instead.
constexpr Def WithUnits(Def def, const char* units)
{
    def.units = units;
    return def;
}
constexpr Def InUnits(Def def, const char* unitsObject, const char* scaleObject, int precision = -1)
{
    def.unitsObject = unitsObject;
    def.scaleObject = scaleObject;
    def.precision = precision;
    return def;
}
constexpr Def From(Def def, std::uint32_t version)
{
    def.firstVersion = version;
    return def;
}

// The numbers do not follow the order of the rows, so a row's position cannot stand in for its
// mode number.
constexpr Option kModes[] = {{32, "Disabled"},
                             {1, "Analog Current Input"},
                             {8, "Analog Position Input"},
                             {0, "Analog Velocity Input"},
                             {4, "Follower: Auxiliary Encoder"},
                             {6, "Follower: Step Up/Step Down"},
                             {5, "Follower: Step/Direction"},
                             {3, "Preset Current"},
                             {9, "Preset Position"},
                             {2, "Preset Velocity"},
                             {7, "Indexing"},
                             {34, "Homing"},
                             {18, "Indexing Control Panel"},
                             {17, "Current Control Panel"},
                             {16, "Velocity Control Panel"},
                             {19, "Autotuning"},
                             {21, "Manual Position Tuning"},
                             {20, "Manual Velocity Tuning"},
                             {35, "SERCOS"},
                             {37, "Starting/Stopping"},
                             {22, "Encoder Alignment"},
                             {33, "Fault Deceleration"},
                             {36, "Commutation Startup"},
                             {23, "Commutation Diagnostics"},
                             {24, "Motor Feedback Diagnostics"},
                             {25, "Motor Marker Diagnostics"},
                             {26, "Auxiliary Feedback Diagnostics"},
                             {27, "Auxiliary Marker Diagnostics"}};
constexpr OptionList kModeList{Options::Ulong, 1, kModes};
constexpr Option kDirections[] = {{0, "Bi-Directional"}, {1, "Forward Only"}, {2, "Reverse Only"}};
constexpr OptionList kDirectionList{Options::Ulong, 1, kDirections};

// Neither name nor parameter is unique here. "Time" stands for both 0x065 and 0x067, 0x08D is
// shown under two names, and 0x062 gives two flags from bits 0 and 6. Names are lookup keys for
// the lists below and for the import, so renaming a row means changing them there too. The rows
// from "Operating Mode" on are in neither list.
constexpr Def kTuning[] = {
    {.id = Parameter(0x0A7), .name = "Motor Direction", .kind = Kind::Choice, .size = 1, .valueKind = Value::Index,
     .value = "0", .options = &kDirectionList},
    Setting(0x01F, "P", 2, 0, 4000, "200"),
    Setting(0x020, "I", 2, 0, 4000, "66"),
    {.id = Parameter(0x021), .name = "D", .kind = Kind::Long, .size = 2, .range = Range::Drive, .min = -1000,
     .max = 1000, .valueKind = Value::Internal, .value = "0"},
    Scaled(0x011, "Kp", 4095, 128, "512"),
    Scaled(0x013, "Kd", 4095, 128, "0"),
    Setting(0x014, "Kvff", 2, 0, 200, "100"),
    Scaled(0x012, "Ki", 4095, 128, "0"),
    InUnits(Setting(0x016, "Ki Zone", 4, 0, kMaxLong, "1000"), "TzFBPositionUnits", "TzFBPositionScale"),
    From(WithUnits(Setting(0x1C3, "Kaff", 2, 0, 200, "0"), "%"), 0x11D00),
    Scaled(0x033, "Kpd", 32767, 256, "256"),
    Scaled(0x034, "Kpq", 32767, 256, "256"),
    Scaled(0x035, "Kiq", 32767, 256, "256"),
    Scaled(0x036, "Kid", 32767, 256, "256"),
    Scaled(0x037, "Ke", 32767, 256, "256"),
    InUnits(Setting(0x064, "Maximum Distance", 4, 1, kMaxLong, "1000000"), "TzPositionUnits", "TzPositionScale"),
    WithUnits(Setting(0x063, "Step Current", 1, 1, 100, "10"), "%"),
    InUnits(Setting(0x066, "Distance", 2, 1, 32767, "500"), "TzFBPositionUnits", "TzFBPositionScale"),
    WithUnits(Setting(0x065, "Time", 2, 1, 32767, "500"), "milliseconds"),
    InUnits(Setting(0x068, "Velocity", 4, 1, kMaxLong, "10000"), "TzVelocityUnits", "TzVelocityScale", 1),
    WithUnits(Setting(0x067, "Time", 2, 1, 32767, "500"), "milliseconds"),
    {.id = Parameter(0x02E), .name = "Enable", .kind = Kind::Bool, .size = 1, .valueKind = Value::Text,
     .value = "true", .falseText = "Disabled", .trueText = "Enabled"},
    WithUnits(Setting(0x02D, "Bandwidth", 2, 1, 992, "150"), "Hz"),

    Velocity(0x085, "Velocity - Motor Feedback"),
    Velocity(0x086, "Velocity - Error"),
    Velocity(0x084, "Velocity - Command"),
    Position(0x07E, "Position - Motor Feedback"),
    FeedbackPosition(0x082, "Position - Error Peak +"),
    FeedbackPosition(0x083, "Position - Error Peak -"),
    FeedbackPosition(0x081, "Position - Error"),
    FeedbackPosition(0x080, "Position - Command"),
    Current(0x08E, "Current - U-Phase"),
    Current(0x08D, "Current - Feedback"),
    Current(0x08C, "D-Axis Feedback"),
    Current(0x08F, "Current - W-Phase"),
    Current(0x089, "Current - Peak +"),
    Current(0x08A, "Current - Peak -"),
    Current(0x07C, "Current - Analog Limit Input"),
    Current(0x087, "Current - Command"),
    Current(0x088, "Current - Average"),

    {.id = Parameter(0x024), .name = "Operating Mode", .kind = Kind::Choice, .valueKind = Value::Index, .value = "9",
     .options = &kModeList, .flags = ReadOnly},
    Current(0x08D, "Q-Axis Feedback"),
    Current(0x0BD, "Q-Axis Error"),
    Current(0x0BE, "D-Axis Error"),
    {.id = Parameter(0x107), .name = "Loop Gain", .kind = Kind::Ulong, .size = 2, .valueKind = Value::Internal,
     .value = "0", .flags = ReadOnly},
    {.id = Parameter(0x0BA), .name = "Integrator Inhibit", .kind = Kind::Bool, .size = 4, .bit = 17, .flags = ReadOnly},
    {.id = Parameter(0x062), .name = "Autotune Complete", .kind = Kind::Bool, .size = 1, .bit = 0, .flags = ReadOnly},
    {.id = Parameter(0x062), .name = "Autotune Failed", .kind = Kind::Bool, .size = 1, .bit = 6, .flags = ReadOnly},
};
// Stops at "Distance" because the next row is the first "Time", which a name alone cannot pick
// out. Init adds the remaining properties itself, in table order.
constexpr const char* kProperties[] = {"Motor Direction", "P", "I", "D", "Kp", "Kd", "Kvff", "Ki", "Ki Zone",
                                       "Kaff", "Kpd", "Kpq", "Kiq", "Kid", "Ke", "Maximum Distance",
                                       "Step Current", "Distance"};
constexpr const char* kStatus[] = {"Velocity - Motor Feedback", "Velocity - Error", "Velocity - Command",
                                   "Position - Motor Feedback", "Position - Error Peak +", "Position - Error Peak -",
                                   "Position - Error", "Position - Command", "Current - U-Phase",
                                   "Current - Feedback", "D-Axis Feedback", "Current - W-Phase", "Current - Peak +",
                                   "Current - Peak -", "Current - Analog Limit Input", "Current - Command",
                                   "Current - Average"};

// "Autotune Current" in this text is the row "Step Current"; "Manual Velocity Tuning Step Size" in
// the next two is the row "Velocity".
constexpr const char* kStepCurrentMinimum = "Warning: Autotune Current value is out of range. Setting to min allowed.";
constexpr const char* kStepVelocityMaximum =
    "Warning: Manual Velocity Tuning Step Size value is out of range. Setting to max allowed.";
constexpr const char* kStepVelocityMinimum =
    "Warning: Manual Velocity Tuning Step Size value is out of range. Setting to min allowed.";

// A drive value taken as it is; a value that does not fit the attribute is refused by it.
void SetRaw(TzAttribute& attribute, std::int64_t value)
{
    // The cast comes before the attribute sees the value, so -1 arrives at an unsigned row as
    // 4294967295. An attribute of neither integer type is left unchanged, without a report.
    if (auto* ulong = dynamic_cast<TzIntegerAttribute<std::uint32_t>*>(&attribute))
        ulong->SetInternalValue(static_cast<std::uint32_t>(value));
    else if (auto* slong = dynamic_cast<TzIntegerAttribute<std::int32_t>*>(&attribute))
        slong->SetInternalValue(static_cast<std::int32_t>(value));
}

// A shown value a conversion gives, converted to drive units by the attribute's scale; the
// conversion's own rules decide it, not the row's range.
void SetConverted(TzAttribute& attribute, double value)
{
    if (auto* val = dynamic_cast<TzValAttribute*>(&attribute))
        val->SetValue(value, TzValueOrigin::Own);
}

double ValueOf(TzAttribute* attribute)
{
    // A null pointer or an attribute of another type reads as 0. The import relies on this: a
    // missing motor rating then leads to the minimum step value.
    auto* val = dynamic_cast<TzValAttribute*>(attribute);
    return val ? val->GetValue() : 0;
}

} // namespace

void TzTuning::Init()
{
    // The base class is initialised first, and Define must come before the lookups below, since it
    // supplies the rows they find. The lists hold pointers to those attributes, not copies.
    TzDrivePage::Init();
    Define(kTuning, {}, {});
    // The two "Time" rows are told apart by their parameters.
    for (const char* name : kProperties)
        AddProperty(&Attr(name));
    AddProperty(&*m_params.Find("Time", Parameter(0x065)));
    AddProperty(&Attr("Velocity"));
    AddProperty(&*m_params.Find("Time", Parameter(0x067)));
    AddProperty(&Attr("Enable"));
    AddProperty(&Attr("Bandwidth"));
    for (const char* name : kStatus)
        AddStatus(&Attr(name));
    m_autotune.SetObject(this);
    m_autotune.Define(Parameter(kAutotuneParameter));
}

void TzTuning::ImportIvoParameters(TzIvoConverter& converter)
{
    // The conversion has its own rules for what the file gives (its warnings, "Setting to max
    // allowed"); a typed entry's range is not one of them.
    const auto v = [&converter](int number) { return converter.GetParameter(number); };
    // raw stores the file's number as the drive value, while shown sends it through the
    // attribute's scale. Swapping them for a scaled row such as "Kp" would change the stored gain.
    const auto raw = [&](const char* name, int number) { SetRaw(Attr(name), v(number)); };
    const auto shown = [&](TzAttribute& attribute, int number) { SetConverted(attribute, static_cast<double>(v(number))); };

    raw("Kp", 10);
    raw("Ki", 11);
    raw("Kd", 12);
    shown(Attr("Kvff"), 13);
    shown(Attr("Ki Zone"), 14);
    shown(Attr("P"), 22);
    shown(Attr("I"), 23);
    shown(Attr("D"), 24);
    shown(Attr("Bandwidth"), 30);
    // Any nonzero number enables the filter. The static cast is unchecked, so "Enable" must remain
    // a Kind::Bool row.
    static_cast<TzBoolAttribute&>(Attr("Enable")).SetValue(v(33) != 0, TzValueOrigin::Held);
    // The order of names carries the mapping: "Kpd" takes 38, "Kpq" 39, "Kiq" 40, "Kid" 41 and
    // "Ke" 42.
    int number = 38;
    for (const char* name : {"Kpd", "Kpq", "Kiq", "Kid", "Ke"})
        raw(name, number++);

    // The step current in percent of the lower of the motor's and the drive's current; a
    // base without a rating gives the minimum, never a division by zero.
    auto* drive = dynamic_cast<TzDrive*>(GetParent());
    // Both currents are multiplied by 128 to match the unit of file value 115. With 10 for the
    // motor and 15 for the drive, base is 1280, and a file value of 128 gives 10 percent. Without
    // a parent drive both are 0.
    const double motor = drive ? 128 * ValueOf(drive->GetMotor()->Find("Intermittent Current")) : 0;
    const double peak = drive ? 128 * drive->GetPeakCurrent() : 0;
    const double base = peak > motor ? motor : peak;
    double percent = base > 0 ? static_cast<double>(v(115)) / base * 100 : 0;
    // Written as a negation so that NaN also ends up at the minimum. Values from 0.5 up to 1 are
    // passed on as they are, without a warning.
    if (!(percent >= 0.5)) {
        converter.AddResultLine(kStepCurrentMinimum);
        percent = 1;
    }
    SetConverted(Attr("Step Current"), percent);

    shown(Attr("Maximum Distance"), 116);
    shown(*m_params.Find("Time", Parameter(0x065)), 117);
    shown(Attr("Distance"), 118);
    shown(*m_params.Find("Time", Parameter(0x067)), 119);

    // The step velocity in counts per second of the motor encoder.
    const double lines = drive ? ValueOf(drive->GetMotor()->Find("Lines/Revolution")) : 0;
    // The added 0.5 makes the later truncation round to nearest: a file value of 3932160 with 1000
    // lines gives 4000.5 and is stored as 4000. With no drive or no line count, x is 0.5 and the
    // minimum applies.
    const double x = static_cast<double>(v(120)) * lines * 4 / 3932160 + 0.5;
    std::int64_t velocity = 0;
    // Tested on the double before any cast, because converting a value too large for the integer
    // type is undefined.
    if (x > std::numeric_limits<std::int32_t>::max()) {
        converter.AddResultLine(kStepVelocityMaximum);
        velocity = std::numeric_limits<std::int32_t>::max();
    } else if (!(x >= 1)) {
        // Catches negative values and NaN as well as results that round to 0.
        converter.AddResultLine(kStepVelocityMinimum);
        velocity = 1;
    } else {
        velocity = static_cast<std::int64_t>(x);
    }
    // The result is already in drive units, so it is stored raw; SetConverted would apply the
    // velocity scale to it as well.
    SetRaw(Attr("Velocity"), velocity);
    // The file's number is used directly as the option value, which relies on both sides numbering
    // the directions alike: 0 both ways, 1 forward, 2 reverse.
    legacy::SelectValue(&Attr("Motor Direction"), static_cast<int>(v(121)));
}
