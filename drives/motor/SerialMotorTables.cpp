// The motor page tables of the serial drives (Solt, Brenn, Pramo): the Brenn table, the
// Solt and Pramo differences from it, the motor filters and the three records.

#include "drives/motor/SoltMotor.h"

#include <array>
#include <vector>

namespace legacy_motor {

namespace {

using namespace drive_param;

constexpr int kRotarySpeedId = 913;
constexpr int kLinearSpeedId = 918;

constexpr Option kMotorTypes[] = {{0, "Rotary"}, {1, "Linear"}, {2, "Induction"}};
constexpr OptionList kMotorTypeList{Options::Long, 2, kMotorTypes};
// Two values share a text: the text chooses the first of them.
constexpr Option kEncoders[] = {{1, "Incremental"}, {2, "Sine/Cosine"}, {3, "SRS/SRM"}, {4, "SA35"}, {5, "SA35"}};
constexpr OptionList kEncoderList{Options::Long, 2, kEncoders};
constexpr Option kStartups[] = {{0, "Self-Sensing"}, {1, "Hall Inputs"}, {2, "Serial"}};
constexpr OptionList kStartupList{Options::Long, 2, kStartups};

#define TZ_THERMAL(ID, NAME, UNITS, SCALE, INTERNAL)                                                            \
    Def{.id = ID, .name = NAME, .kind = Kind::Ulong, .units = UNITS, .scale = SCALE, .precision = 2,          \
        .valueKind = Value::Internal, .value = INTERNAL}
#define TZ_YES_NO(ID, NAME)                                                                                    \
    Def{.id = ID, .name = NAME, .kind = Kind::Bool, .valueKind = Value::Text, .value = "false", .falseText = "No", \
        .trueText = "Yes"}

// The Brenn page, in the order of its properties; the built-in model selection's options
// are the catalogue's, given by the page.
constexpr Def kBrenn[] = {
    {.id = 1, .name = "QXK Motor Model", .kind = Kind::Choice, .flags = Hidden},
    // A character of the drive's composite: its digit is the value.
    {.id = -1, .name = "Auto Motor Iden", .kind = Kind::Bool, .composite = "Auxiliary Function Selection 2",
     .start = 3, .length = 1, .falseText = "Disabled", .trueText = "Enabled", .flags = Hidden},
    {.id = 950, .name = "Motor Model", .kind = Kind::String, .size = 32, .valueKind = Value::Text,
     .value = "Default Motor", .flags = PadRight},
    {.id = 901, .name = "Motor Type", .kind = Kind::Choice, .valueKind = Value::Text, .value = "Rotary",
     .options = &kMotorTypeList},
    {.id = 900, .name = "Motor Flag", .kind = Kind::Bool, .valueKind = Value::Text, .value = "false",
     .falseText = "Custom", .trueText = "Standard"},
    {.id = 909, .name = "Torque Constant", .kind = Kind::Ulong, .units = "N-m/A", .scale = 4096, .precision = 4,
     .valueKind = Value::Internal, .value = "1130"},
    {.id = 914, .name = "Force Constant", .kind = Kind::Ulong, .units = "N/Apeak", .scale = 16, .precision = 2,
     .valueKind = Value::Internal, .value = "628", .flags = Hidden},
    {.id = 910, .name = "Inertia", .kind = Kind::Ulong, .units = "Kg-cm^2", .scale = 65536, .precision = 3,
     .valueKind = Value::Internal, .value = "11796"},
    {.id = 915, .name = "Mass", .kind = Kind::Ulong, .units = "Kg", .scale = 65536, .precision = 3,
     .valueKind = Value::Internal, .value = "85197", .flags = Hidden},
    {.id = 911, .name = "Poles/Revolution", .kind = Kind::Ulong, .scale = 1, .precision = 0,
     .valueKind = Value::Internal, .value = "8"},
    {.id = 916, .name = "Electrical Cycle", .kind = Kind::Ulong, .units = "mm", .scale = 10, .precision = 1,
     .valueKind = Value::Internal, .value = "600", .flags = Hidden},
    TZ_YES_NO(927, "Integral Limits"),
    {.id = 906, .name = "Rated Voltage", .kind = Kind::Ulong, .units = "Volts", .scale = 1, .precision = 0,
     .valueKind = Value::Internal, .value = "325"},
    {.id = 902, .name = "Resistance", .kind = Kind::Ulong, .units = "Ohms", .scale = 256, .precision = 3,
     .valueKind = Value::Internal, .value = "640"},
    {.id = 903, .name = "Inductance", .kind = Kind::Ulong, .units = "mH", .scale = 256, .precision = 3,
     .valueKind = Value::Internal, .value = "2048"},
    {.id = kLinearSpeedId, .name = "Maximum Speed", .kind = Kind::Ulong, .units = "Meters/Sec", .scale = 256,
     .precision = 2, .valueKind = Value::Internal, .value = "512", .flags = Hidden},
    {.id = 904, .name = "Intermittent Current", .kind = Kind::Ulong, .units = "Amps", .scale = 128, .precision = 2,
     .valueKind = Value::Internal, .value = "887"},
    {.id = 905, .name = "Continuous Current", .kind = Kind::Ulong, .units = "Amps", .scale = 128, .precision = 2,
     .valueKind = Value::Internal, .value = "308"},
    {.id = 907, .name = "Encoder", .kind = Kind::Choice, .size = 2, .valueKind = Value::Text, .value = "SA35",
     .options = &kEncoderList},
    // Its options are the motor database's commutation types.
    {.id = 925, .name = "Commutation", .kind = Kind::Choice, .size = 2},
    {.id = 926, .name = "Sinusoidal Startup", .kind = Kind::Choice, .size = 2, .valueKind = Value::Text,
     .value = "Serial", .options = &kStartupList},
    {.id = 908, .name = "Hall Input Offset", .kind = Kind::Long, .units = "degrees", .scale = 1, .precision = 0,
     .valueKind = Value::Internal, .value = "120"},
    {.id = 917, .name = "Lines/Meter", .kind = Kind::Ulong, .scale = 1, .precision = 0,
     .valueKind = Value::Internal, .value = "50000", .flags = Hidden},
    TZ_YES_NO(920, "Integral Thermostat"),
    TZ_YES_NO(919, "Software Protection"),
    TZ_THERMAL(921, "Rth(w-e)", "C/W", 65536, "2147483"),
    TZ_THERMAL(922, "Cth(w-e)", "W-s/C", 256, "256"),
    TZ_THERMAL(923, "Rth(w-a)", "C/W", 65536, "2147483"),
    TZ_THERMAL(924, "Cth(w-a)", "W-s/C", 256, "256"),
    {.id = 912, .name = "Lines/Revolution", .kind = Kind::Ulong, .scale = 1, .precision = 0,
     .valueKind = Value::Internal, .value = "32768"},
    {.id = kRotarySpeedId, .name = "Maximum Speed", .kind = Kind::Ulong, .units = "RPM", .scale = 1,
     .precision = 0, .valueKind = Value::Internal, .value = "5000"},
    {.id = 4, .name = "Inertia Ratio", .kind = Kind::Ulong, .units = "Load / Motor", .scale = 100, .precision = 2,
     .range = Range::Shown, .min = 0, .max = 6000, .valueKind = Value::Internal, .value = "100"},
    {.id = Id(4, 19), .name = "Motor Utilization", .kind = Kind::Ulong, .units = "%", .flags = ReadOnly},
};

#undef TZ_THERMAL
#undef TZ_YES_NO

constexpr Def kTemperature{.id = Id(4, 19), .name = "Motor Temperature", .kind = Kind::Ulong, .units = "%",
                           .flags = ReadOnly};

constexpr Edit<Def> kSoltEdits[] = {
    {EditOp::Remove, "QXK Motor Model"},
    {EditOp::Replace, "Auto Motor Iden",
     {.id = -1, .name = "Auto Motor Iden", .kind = Kind::Bool, .composite = "Prm-001", .start = 3, .length = 1,
      .falseText = "Disabled", .trueText = "Enabled"}},
    {EditOp::Replace, "Force Constant",
     {.id = 914, .name = "Force Constant", .kind = Kind::Ulong, .units = "N/A", .scale = 16, .precision = 2,
      .valueKind = Value::Internal, .value = "628", .flags = Hidden}},
    {EditOp::Replace, "Inertia Ratio",
     {.id = 4, .name = "Inertia Ratio", .kind = Kind::Ulong, .units = "Load / Motor", .scale = 100, .precision = 2,
      .range = Range::Shown, .min = 0, .max = 6000, .valueKind = Value::Internal, .value = "0"}},
    {EditOp::Replace, "Motor Utilization", kTemperature},
};

constexpr Edit<Def> kPramoEdits[] = {
    {EditOp::Replace, "Auto Motor Iden",
     {.id = -1, .name = "Auto Motor Iden", .kind = Kind::Bool, .composite = "Auxiliary Function Selection 2",
      .start = 3, .length = 1, .falseText = "Disabled", .trueText = "Enabled"}},
    // The built-in model selection is shown under the name of the model and the text is
    // hidden (the text is replaced first: the selection takes its name after it).
    {EditOp::Replace, "Motor Model",
     {.id = 950, .name = "Motor Model", .kind = Kind::String, .size = 32, .valueKind = Value::Text,
      .value = "Default Motor", .flags = PadRight | Hidden}},
    {EditOp::Replace, "QXK Motor Model", {.id = 1, .name = "Motor Model", .kind = Kind::Choice}},
    {EditOp::Replace, "Motor Utilization", kTemperature},
};

// Kept whole for the life of the program: the builder keeps pointers into them.
const std::vector<Def>& SoltTable()
{
    static const std::vector<Def> table = Edited(kBrenn, kSoltEdits);
    return table;
}

const std::vector<Def>& PramoTable()
{
    static const std::vector<Def> table = Edited(kBrenn, kPramoEdits);
    return table;
}

constexpr const char* kIntelligent[] = {"Sine/Cosine", "SRS/SRM", "SA35"};
constexpr Named kRotarySet[] = {{"Torque Constant"},  {"Inertia"},
                                {"Poles/Revolution"}, {"Lines/Revolution"},
                                {"Maximum Speed", kRotarySpeedId}};
constexpr Named kLinearSet[] = {{"Force Constant"}, {"Mass"}, {"Electrical Cycle"}, {"Lines/Meter"},
                                {"Maximum Speed", kLinearSpeedId}};

Record SerialRecord(std::span<const Def> table)
{
    return Record{.table = table,
                  .filter = "",
                  .intelligentEncoders = kIntelligent,
                  .rotarySet = kRotarySet,
                  .linearSet = kLinearSet,
                  .choiceSize = 2,
                  .rotarySpeedId = kRotarySpeedId,
                  .linearSpeedId = kLinearSpeedId,
                  .flagIsStandardIndex = false,
                  .gearBox = false,
                  .modelId = 950,
                  .cycleFactor = 1000,
                  .rotaryDriveValues = true,
                  .stopsWhenIdentified = true,
                  .linearUnlessRotary = true,
                  .disablesBeforeSaying = true};
}

} // namespace

const Record& Solt()
{
    static const Record record = SerialRecord(SoltTable());
    return record;
}

const Record& Brenn()
{
    static const Record record = [] {
        Record brenn = SerialRecord(kBrenn);
        // The Brenn drive goes on filling while it identifies its motor.
        brenn.stopsWhenIdentified = false;
        return brenn;
    }();
    return record;
}

const Record& Pramo()
{
    static const Record record = SerialRecord(PramoTable());
    return record;
}

} // namespace legacy_motor

namespace serial_motor {

// The motors each page offers, in the motor database's own dialect: every filter keeps
// encoder ids 1 and 4, commutation id 2, rotary and linear motors and the flux saturation
// row of index 8; Solt and Pramo also want start-up id 1 or 2 and, outside engineering
// mode, a saturation of 1; Pramo leaves out three catalogue sub-series; Brenn admits its
// series words by firmware, and always motors that are not standard motors.
const char* const kSoltEngineeringFilter =
    "((EncoderID=1) OR (EncoderID=4)) AND (CommutationID=2) AND ((StartupID=1) OR (StartupID=2)) AND ((TypeID=0) "
    "OR (TypeID=1)) AND [Motor].[MotorID] = [FluxSaturation].[MotorID] AND ([Index] = 8)";
const char* const kSoltFilter =
    "((EncoderID=1) OR (EncoderID=4)) AND (CommutationID=2) AND ((StartupID=1) OR (StartupID=2)) AND ((TypeID=0) "
    "OR (TypeID=1)) AND ([Index] = 8) AND (Saturation=1) AND [Motor].[MotorID] = [FluxSaturation].[MotorID]";
const char* const kPramoEngineeringFilter =
    "((EncoderID=1) OR (EncoderID=4)) AND (CommutationID=2) AND ((StartupID=1) OR (StartupID=2)) AND ((TypeID=0) "
    "OR (TypeID=1)) AND ([Index] = 8) AND ([Motor].[MotorID] = [FluxSaturation].[MotorID]) AND (([Motor].[Model] "
    "NOT LIKE 'OrmQ-%') AND ([Motor].[Model] NOT LIKE 'OrmZ-%') AND ([Motor].[Model] NOT LIKE 'PelZ-%H')) ";
const char* const kPramoFilter =
    "((EncoderID=1) OR (EncoderID=4)) AND (CommutationID=2) AND ((StartupID=1) OR (StartupID=2)) AND ((TypeID=0) "
    "OR (TypeID=1)) AND ([Index] = 8) AND ([Motor].[MotorID] = [FluxSaturation].[MotorID]) AND (([Motor].[Model] "
    "NOT LIKE 'OrmQ-%') AND ([Motor].[Model] NOT LIKE 'OrmZ-%') AND ([Motor].[Model] NOT LIKE 'PelZ-%H')) "
    "AND (Saturation=1)";
const char* const kBrennOldestFilter =
    "((EncoderID=1) OR (EncoderID=4)) AND (CommutationID=2) AND ((TypeID=0) OR (TypeID=1)) AND [Motor].[MotorID] "
    "= [FluxSaturation].[MotorID] AND ([Index] = 8) AND (([Motor].[Model] like 'Orm%') OR ([Motor].[Model] like "
    "'Orvik%')                                    OR ([Motor].[StandardMotor] = 0)) AND ([Motor].[Model] NOT "
    "LIKE 'Orm-%')";
const char* const kBrennMiddleFilter =
    "((EncoderID=1) OR (EncoderID=4)) AND (CommutationID=2) AND ((TypeID=0) OR (TypeID=1)) AND [Motor].[MotorID] "
    "= [FluxSaturation].[MotorID] AND ([Index] = 8) AND (([Motor].[Model] like 'Orm%') OR ([Motor].[Model] like "
    "'Orvik%') OR ([Motor].[Model] like 'VtlZ%') OR ([Motor].[StandardMotor] = 0)) AND ([Motor].[Model] NOT LIKE "
    "'Orm-%') AND ([Motor].[Model] NOT LIKE 'VtlZ-10%')";
const char* const kBrennNewestFilter =
    "((EncoderID=1) OR (EncoderID=4)) AND (CommutationID=2) AND ((TypeID=0) OR (TypeID=1)) AND [Motor].[MotorID] "
    "= [FluxSaturation].[MotorID] AND ([Index] = 8) AND (([Motor].[Model] like 'Orm%') OR ([Motor].[Model] like "
    "'Orvik%') OR ([Motor].[Model] like 'Vtl%') OR ([Motor].[StandardMotor] = 0)) AND ([Motor].[Model] NOT LIKE "
    "'Orm-%')";

} // namespace serial_motor
