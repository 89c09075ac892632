/*
 * Describes the homing page through constant tables and fills part of it from a legacy parameter
 * set. Init hands the tables to Define, which must happen before ConvertLegacyParameters looks the
 * parameters up by name. The conversion reads legacy numbers 253 to 259, scales velocity and
 * acceleration by the motor's lines, and replaces results that are too large with the limit and a
 * warning. Parameters it does not name, such as the creep velocity and the stop deceleration, keep
 * their values.
 */
#include "drives/motion/TzHoming.h"

#include "drives/models/TzDrive.h"
#include "drives/motor/TzMotorFenn.h"
#include "drives/programs/TzIvoConverter.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzValAttribute.h"

#include <cmath>

namespace {

using namespace drive_param;

// Puts the parameter number in the upper 16 bits and fills the lower 16 with ones: 0xC5 becomes
// 0xC5FFFF.
constexpr int FennId(int parameter)
{
    return parameter << 16 | 0xFFFF;
}

// Used with a minus sign as the lower limit too, so signed ranges are symmetric and -2147483648
// lies outside them.
constexpr double kMaxLong = 2147483647.0;
constexpr int kStatusWord = 0xCF;
constexpr int kInputWord = 0xBA;

// Ordered by text and not by value, so position and drive value differ: position 5 holds value 0,
// position 0 holds value 2. Moving an entry changes what the start position in kHoming selects.
constexpr Option kTypes[] = {{2, "Home Sensor"},
                             {4, "Home to Current Value"},
                             {5, "Home to Current Value/Back to Marker"},
                             {1, "Home to Marker"},
                             {3, "To Sensor/Back to Marker"},
                             {0, "To Sensor/Fwd to Marker"}};
constexpr OptionList kTypeList{Options::Long, 1, kTypes};
constexpr Option kAutoStart[] = {{2, "Active"}, {1, "Active After Reset Only"}, {0, "Inactive"}};
constexpr OptionList kAutoStartList{Options::Long, 1, kAutoStart};

// The upper limit is the signed 32-bit maximum for unsigned kinds as well. A parameter with a
// smaller limit has to lower it afterwards, as the home current does.
constexpr Def Number(int parameter, const char* name, Kind kind, double min, const char* value, const char* units,
                     const char* scale, int precision = -1, int size = 4)
{
    return {.id = FennId(parameter), .name = name, .kind = kind, .size = size, .unitsObject = units,
            .scaleObject = scale, .precision = precision, .range = Range::Drive, .min = min, .max = kMaxLong,
            .valueKind = Value::Internal, .value = value};
}
// Several flags share one id and differ only in the bit: "In Motion" is bit 2 of 0xCF and "At
// Home" is bit 0 of the same word.
constexpr Def Bit(int word, int bit, const char* name)
{
    return {.id = FennId(word), .name = name, .kind = Kind::Bool, .size = 4, .bit = bit, .flags = ReadOnly};
}

// The selections hold positions in their lists: Home Type starts at "To Sensor/Fwd to
// Marker", Auto Start at "Inactive" (both the drive value 0).
constexpr Def kHoming[] = {
    {.id = FennId(0xC5), .name = "Home Type", .kind = Kind::Choice, .valueKind = Value::Index, .value = "5",
     .options = &kTypeList},
    {.id = FennId(0xC4), .name = "Auto Start Homing on Enable", .kind = Kind::Choice, .valueKind = Value::Index,
     .value = "2", .options = &kAutoStartList},
    {.id = FennId(0xCA), .name = "Home Sensor Back-off", .kind = Kind::Bool, .size = 1, .valueKind = Value::Text,
     .value = "false", .falseText = "Inactive", .trueText = "Active"},
    Number(0xC6, "Homing Velocity", Kind::Long, -kMaxLong, "100000", "TzFBVelocityUnits", "TzFBVelocityScale", 1),
    Number(0xC7, "Homing Acceleration/Deceleration", Kind::Ulong, 0, "100000", "TzFBAccelUnits", "TzFBAccelScale"),
    Number(0xC8, "Offset Move Distance", Kind::Long, -kMaxLong, "0", "TzFBPositionUnits", "TzFBPositionScale"),
    Number(0xD7, "Stop Home Deceleration", Kind::Ulong, 0, "100000", "TzFBAccelUnits", "TzFBAccelScale"),
    {.id = FennId(0xCB), .name = "Home Sensor Polarity", .kind = Kind::Bool, .size = 1, .valueKind = Value::Text,
     .value = "false", .falseText = "Active Going Transition", .trueText = "Inactive Going Transition"},
    Number(0xC9, "Home Position", Kind::Long, -kMaxLong, "0", "TzFBPositionUnits", "TzFBPositionScale"),
    Number(0xCC, "Creep Velocity", Kind::Long, 0, "10000", "TzFBVelocityUnits", "TzFBVelocityScale", 1),
    [] {
        // A two-byte value, so the default limit is cut to 32767, and its units are also named
        // directly.
        Def current = Number(0x15F, "Home Current Value", Kind::Ulong, 0, "1", "TzCurrentUnits", "TzCurrentScale", 2, 2);
        current.max = 32767;
        current.units = "Amps";
        return current;
    }(),
    Bit(kStatusWord, 2, "In Motion"),
    Bit(kStatusWord, 0, "At Home"),
    Bit(kStatusWord, 17, "Within Position Window"),
    Bit(kStatusWord, 16, "In Position"),
    Bit(kStatusWord, 5, "Axis Homed"),
    Bit(kInputWord, 31, "Enable Input"),
    Bit(kInputWord, 26, "Define Home"),
    Bit(kInputWord, 23, "Home Sensor"),
    Bit(kInputWord, 3, "Pause Homing"),
    Bit(kInputWord, 29, "Start Homing"),
    Bit(kInputWord, 4, "Stop Homing"),
};
constexpr const char* kProperties[] = {"Home Type",
                                       "Auto Start Homing on Enable",
                                       "Home Sensor Back-off",
                                       "Homing Velocity",
                                       "Homing Acceleration/Deceleration",
                                       "Offset Move Distance",
                                       "Stop Home Deceleration",
                                       "Home Sensor Polarity",
                                       "Home Position",
                                       "Creep Velocity",
                                       "Home Current Value"};
constexpr const char* kStatus[] = {"In Motion", "At Home", "Within Position Window", "In Position", "Axis Homed"};
constexpr int kCommands[] = {TzHoming::kHomingCommand};

// The legacy drive models from this one on carry the homing values.
constexpr int kFirstHomingModel = 7;

} // namespace

void TzHoming::Init()
{
    TzDrivePage::Init();
    SetVersion(legacy::kFennVersion);
    GetName()->SetValue("Homing", TzValueOrigin::Own);
    Define(kHoming, kProperties, kStatus);
    DefineCommands(kCommands);
}

void TzHoming::ConvertLegacyParameters(TzIvoConverter* converter)
{
    // Without a converter, or with a model code below 7, the page keeps the values it has.
    if (!converter || converter->GetValues().modelCode < kFirstHomingModel)
        return;
    const double lines = TzMotorFenn::LinesAbove(*this);
    const auto legacyValue = [&](int number) { return static_cast<double>(converter->GetParameter(number)); };

    // A legacy selection value chooses the option that holds it; an unknown one changes nothing.
    legacy::SelectValue(&Attr("Auto Start Homing on Enable"), static_cast<int>(converter->GetParameter(258)));
    legacy::SelectValue(&Attr("Home Type"), static_cast<int>(converter->GetParameter(257)));

    // With 1024 lines the factor is 4096 / 3932160, or 1/960: a legacy 960000 gives 1000.5, which
    // is cut to 1000. The added 0.5 makes the cut round a positive result to the nearest whole
    // number.
    const double velocity = lines * 4 / 3932160 * legacyValue(253) + 0.5;
    std::int32_t v = 0;
    // The limits are tested on the double, before the cast, because converting a value that does
    // not fit the integer type is undefined.
    if (velocity > kMaxLong) {
        converter->AddResultLine("Warning: Homing velocity value out of range. Setting to max allowed.");
        v = 2147483647;
    } else if (velocity < -kMaxLong) {
        converter->AddResultLine("Warning: Homing velocity value out of range. Setting to min allowed.");
        v = -2147483647;
    } else {
        v = static_cast<std::int32_t>(std::trunc(velocity));
    }
    static_cast<TzLongAttribute&>(Attr("Homing Velocity")).SetInternalValue(v);

    // With 1500 lines the factor is 6000 / 60, or 100: a legacy 25 gives 2500.5 and stores 2500.
    const double acceleration = legacyValue(254) * (lines * 4) / 60 + 0.5;
    std::uint32_t a = 0;
    // The limit is the parameter's own maximum of 2147483647, although the unsigned type could
    // hold about twice as much.
    if (acceleration > kMaxLong) {
        converter->AddResultLine("Warning: Homing acceleration value out of range. Setting to max allowed.");
        a = 2147483647u;
    } else {
        // Nothing below 0 is checked; a negative result stores 0 rather than a wrapped value.
        a = acceleration > 0 ? static_cast<std::uint32_t>(acceleration) : 0u;
    }
    static_cast<TzUlongAttribute&>(Attr("Homing Acceleration/Deceleration")).SetInternalValue(a);

    // Distance and position are taken over as they are, without the line factor used for velocity
    // and acceleration.
    static_cast<TzLongAttribute&>(Attr("Offset Move Distance"))
        .SetInternalValue(static_cast<std::int32_t>(converter->GetParameter(255)));
    static_cast<TzLongAttribute&>(Attr("Home Position"))
        .SetInternalValue(static_cast<std::int32_t>(converter->GetParameter(256)));
    // Any legacy value other than 0 counts as true, which the parameter shows as "Active".
    static_cast<TzBoolAttribute&>(Attr("Home Sensor Back-off")).SetValue(converter->GetParameter(259) != 0, TzValueOrigin::Held);
}
