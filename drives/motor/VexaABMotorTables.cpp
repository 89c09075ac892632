// The motor page tables of the Vexa drives: one attribute table, read by the motor page
// engine, each family's differences from it, and one record per family.

#include "drives/motor/TzMotorPage.h"

#include <array>
#include <vector>

namespace motor_page {

namespace {

using drive_param::Def;
using drive_param::Edit;
using drive_param::EditOp;
using drive_param::ModbusAddress;
using drive_param::Flag;
using drive_param::Id;
using drive_param::Kind;
using drive_param::Option;
using drive_param::Options;
using drive_param::Range;
using drive_param::Value;

constexpr std::array<Option, 2> kOverload{{{0, "Thermal Model Method"}, {1, "I Squared T Method"}}};
constexpr std::array<Option, 2> kPwm{{{0, "8kHz"}, {1, "16kHz"}}};
constexpr std::array<Option, 2> kPwmVexaAD{{{0, "8kHz"}, {1, "10kHz"}}};
constexpr std::array<Option, 3> kMotorTypes{{{0, "Rotary"}, {1, "Linear"}, {2, "Induction"}}};
constexpr std::array<Option, 8> kCustomEncoders{{{1, "Incremental"},
                                                 {2, "Tamagawa Serial Incremental"},
                                                 {3, "Tamagawa Serial Absolute"},
                                                 {4, "ZYN 22bit Serial Absolute"},
                                                 {5, "Reserved"},
                                                 {6, "Tamagawa Incremental"},
                                                 {7, "BiSS(Renishaw Linear Scale)"},
                                                 {8, "Pel Incremental"}}};
constexpr std::array<Option, 8> kStandardEncoders{{{1, "Incremental"},
                                                   {2, "Sine/Cosine"},
                                                   {3, "SRS/SRM"},
                                                   {4, "SA35"},
                                                   {5, "SA35"},
                                                   {6, "Hall Sensor-less"},
                                                   {7, "BiSS"},
                                                   {8, "Travex"}}};
constexpr std::array<Option, 3> kStartups{{{0, "Hall Sensorless"}, {1, "Hall Inputs"}, {2, "Serial"}}};

constexpr drive_param::OptionList kOverloadList = drive_param::List(Options::Long, 1, kOverload);
constexpr drive_param::OptionList kPwmList = drive_param::List(Options::Long, 1, kPwm);
constexpr drive_param::OptionList kMotorTypeList = drive_param::List(Options::Long, 2, kMotorTypes);
constexpr drive_param::OptionList kCustomEncoderList = drive_param::List(Options::Long, 2, kCustomEncoders);
constexpr drive_param::OptionList kStandardEncoderList = drive_param::List(Options::Long, 2, kStandardEncoders);
constexpr drive_param::OptionList kStartupList = drive_param::List(Options::Long, 2, kStartups);

// Thermal resistances are kept in 1/65536 C/W, capacitances in 1/256 W-s/C.
#define TZ_THERMAL(ID, NAME, UNITS, SCALE, INTERNAL)                                                            \
    Def{.id = ID, .name = NAME, .kind = Kind::Ulong, .units = UNITS, .scale = SCALE, .precision = 2,          \
        .valueKind = Value::Internal, .value = INTERNAL}

// In the order the page defines them; the property list order is the record's.
constexpr Def kMotorTable[] = {
    {.id = 950, .name = "Motor Model", .kind = Kind::String, .size = 32, .valueKind = Value::Text, .value = "UNKNOWN",
     .flags = Flag::PadRight | Flag::Observed},
    {.id = 4, .name = "Inertia Ratio", .kind = Kind::Ulong, .units = "Load / Motor", .scale = 100, .precision = 2,
     .range = Range::Drive, .min = 0, .max = 6000, .valueKind = Value::Internal, .value = "100"},
    {.id = 509, .name = "Motor Overload Method Selection", .kind = Kind::Choice, .valueKind = Value::Index,
     .value = "0", .options = &kOverloadList, .flags = Flag::Observed},
    {.id = 530, .name = "PWM Switching Frequency", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .options = &kPwmList, .flags = Flag::Observed},
    // The options are the motor code table's, given by the page.
    {.id = 1, .name = "ZYN Motor Model", .kind = Kind::Choice, .flags = Flag::Hidden},
    {.id = 900, .name = "Motor Flag", .kind = Kind::Bool, .valueKind = Value::Text, .value = "true",
     .falseText = "Custom", .trueText = "Standard", .flags = Flag::Observed},
    {.id = 901, .name = "Motor Type", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .options = &kMotorTypeList, .flags = Flag::Observed},
    {.id = 909, .name = "Torque Constant,(Sine Kt)", .kind = Kind::Ulong, .units = "N-m/A", .scale = 4096,
     .precision = 4, .valueKind = Value::Internal, .value = "1130"},
    {.id = 914, .name = "Force Constant", .kind = Kind::Ulong, .units = "N/Apeak", .scale = 16, .precision = 2,
     .valueKind = Value::Internal, .value = "628", .flags = Flag::Hidden},
    {.id = 910, .name = "Motor Inertia", .kind = Kind::Ulong, .units = "Kg-cm^2", .scale = 65536, .precision = 3,
     .valueKind = Value::Internal, .value = "11796"},
    {.id = 915, .name = "Motor Mass", .kind = Kind::Ulong, .units = "Kg", .scale = 65536, .precision = 3,
     .valueKind = Value::Internal, .value = "85197", .flags = Flag::Hidden},
    {.id = 911, .name = "Poles/Revolution", .kind = Kind::Ulong, .valueKind = Value::Internal, .value = "8"},
    {.id = 916, .name = "Electrical cycle length", .kind = Kind::Ulong, .units = "mm", .scale = 10, .precision = 1,
     .valueKind = Value::Internal, .value = "600", .flags = Flag::Hidden},
    {.id = 927, .name = "Integral Limits", .kind = Kind::Bool, .valueKind = Value::Text, .value = "false",
     .falseText = "No", .trueText = "Yes"},
    {.id = 906, .name = "Motor Rated Voltage", .kind = Kind::Ulong, .units = "Volts", .valueKind = Value::Internal,
     .value = "325"},
    {.id = 902, .name = "Phase-phase Motor Resistance", .kind = Kind::Ulong, .units = "Ohms", .scale = 256,
     .precision = 3, .valueKind = Value::Internal, .value = "640"},
    {.id = 903, .name = "Phase-phase Motor Inductance", .kind = Kind::Ulong, .units = "mH", .scale = 256,
     .precision = 3, .valueKind = Value::Internal, .value = "2048"},
    {.id = 918, .name = "Maximum linear Speed", .kind = Kind::Ulong, .units = "Meters/Sec", .scale = 256,
     .precision = 2, .valueKind = Value::Internal, .value = "512", .flags = Flag::Hidden},
    {.id = 904, .name = "Motor Intermittent Current", .kind = Kind::Ulong, .units = "Apeak", .scale = 128,
     .precision = 2, .valueKind = Value::Internal, .value = "887"},
    {.id = 905, .name = "Motor Continuous Current", .kind = Kind::Ulong, .units = "Apeak", .scale = 128,
     .precision = 2, .valueKind = Value::Internal, .value = "308"},
    // Shown while Motor Flag reads "Custom".
    {.id = 907, .name = "Encoder type", .kind = Kind::Choice, .size = 2, .valueKind = Value::Text,
     .value = "Incremental", .options = &kCustomEncoderList, .flags = Flag::Hidden | Flag::Observed},
    // Shown while Motor Flag reads "Standard"; in no list of the page.
    {.id = 907, .name = "Encoder type", .kind = Kind::Choice, .size = 2, .valueKind = Value::Index, .value = "3",
     .options = &kStandardEncoderList, .flags = Flag::Observed},
    // The options are the CommutationTypes table's, read at Init.
    {.id = 925, .name = "Commutation type", .kind = Kind::Choice, .size = 2},
    {.id = 926, .name = "Startup Type", .kind = Kind::Choice, .size = 2, .valueKind = Value::Text, .value = "Serial",
     .options = &kStartupList, .defaultText = " "},
    {.id = 908, .name = "Hall Offset", .kind = Kind::Long, .units = "degrees", .valueKind = Value::Internal,
     .value = "120"},
    {.id = 917, .name = "Encoder-lines/Meter", .kind = Kind::Ulong, .valueKind = Value::Internal, .value = "50000",
     .flags = Flag::Hidden},
    {.id = 920, .name = "Motor Thermostat", .kind = Kind::Bool, .valueKind = Value::Text, .value = "false",
     .falseText = "No", .trueText = "Yes"},
    {.id = 919, .name = "Motor thermal Protection enable", .kind = Kind::Bool, .valueKind = Value::Text,
     .value = "false", .falseText = "No", .trueText = "Yes"},
    TZ_THERMAL(921, "Motor thermal resistance : winding to encoder", "C/W", 65536, "2147483"),
    TZ_THERMAL(922, "Motor thermal capacitance : winding to encoder", "W-s/C", 256, "256"),
    TZ_THERMAL(923, "Motor thermal resistance : winding to ambient", "C/W", 65536, "2147483"),
    TZ_THERMAL(924, "Motor thermal capacitance : winding to ambient", "W-s/C", 256, "256"),
    {.id = 912, .name = "Encoder-lines/Revolution", .kind = Kind::Ulong, .valueKind = Value::Internal,
     .value = "32768"},
    // The same parameter in counts, four a line.
    {.id = 912, .name = "Motor Side Encoder Resolution", .kind = Kind::Ulong, .units = "Counts/Rev", .scale = 0.25,
     .valueKind = Value::Internal, .value = "32768"},
    {.id = 913, .name = "Maximum rotary speed - RPM", .kind = Kind::Ulong, .units = "RPM",
     .valueKind = Value::Internal, .value = "5000"},
    {.id = Id(4, 19), .name = "Motor Utilization", .kind = Kind::Ulong, .units = "%", .flags = Flag::ReadOnly},
};

#undef TZ_THERMAL

constexpr Def kOverloadLevel{.id = 557, .name = "Motor Overload Detection Level", .kind = Kind::Long, .units = "%",
                             .range = Range::Drive, .min = 0, .max = 100, .valueKind = Value::Internal, .value = "0"};

constexpr const char* kProperties[] = {
    "Inertia Ratio",
    "Motor Overload Method Selection",
    "Motor Model",
    "Motor Flag",
    "Motor Type",
    "Phase-phase Motor Resistance",
    "Phase-phase Motor Inductance",
    "Motor Intermittent Current",
    "Motor Continuous Current",
    "Motor Rated Voltage",
    "Encoder type",
    "Hall Offset",
    "Torque Constant,(Sine Kt)",
    "Motor Inertia",
    "Poles/Revolution",
    "Encoder-lines/Revolution",
    "Motor Side Encoder Resolution",
    "Maximum rotary speed - RPM",
    "Force Constant",
    "Motor Mass",
    "Electrical cycle length",
    "Encoder-lines/Meter",
    "Maximum linear Speed",
    "Motor thermal Protection enable",
    "Motor Thermostat",
    "Motor thermal resistance : winding to encoder",
    "Motor thermal capacitance : winding to encoder",
    "Motor thermal resistance : winding to ambient",
    "Motor thermal capacitance : winding to ambient",
    "Commutation type",
    "Startup Type",
    "Integral Limits",
    "ZYN Motor Model",
    "PWM Switching Frequency",
};

// The VexaA page: the PWM frequency from firmware 514, the field weakening values and the
// overload detection level on every firmware.
const Edit<Def> kVexaAEdits[] = {
    {EditOp::Replace, "PWM Switching Frequency",
     {.id = 530, .name = "PWM Switching Frequency", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
      .options = &kPwmList, .flags = Flag::Observed, .firstVersion = 514}},
    {EditOp::InsertAfter, "Motor Utilization",
     {.id = 236, .name = "Field Weakening Start Velocity", .kind = Kind::Ulong, .units = "RPM", .range = Range::Drive,
      .min = 0, .max = 6000, .valueKind = Value::Internal, .value = "0"}},
    {EditOp::InsertAfter, "Field Weakening Start Velocity",
     {.id = 237, .name = "Maximum Extended Velocity", .kind = Kind::Ulong, .units = "RPM", .range = Range::Drive,
      .min = 0, .max = 6000, .valueKind = Value::Internal, .value = "0"}},
    {EditOp::InsertAfter, "Maximum Extended Velocity",
     {.id = 238, .name = "Field Weakening Current Command Gain", .kind = Kind::Long, .units = "%", .scale = 10,
      .precision = 1, .range = Range::Drive, .min = 0, .max = 100, .valueKind = Value::Internal, .value = "0"}},
    {EditOp::InsertAfter, "Field Weakening Current Command Gain", kOverloadLevel},
};
const Edit<const char*> kVexaAProperties[] = {{EditOp::InsertAfter, "PWM Switching Frequency", "Field Weakening Start Velocity"},
                                              {EditOp::InsertAfter, "Field Weakening Start Velocity", "Maximum Extended Velocity"},
                                              {EditOp::InsertAfter, "Maximum Extended Velocity",
                                               "Field Weakening Current Command Gain"},
                                              {EditOp::InsertAfter, "Field Weakening Current Command Gain",
                                               "Motor Overload Detection Level"}};

// The VexaT page: no counts row; every value but the motor code, the second encoder list
// and the utilisation has a Modbus register.
const Edit<Def> kVexaTEdits[] = {{EditOp::Remove, "Motor Side Encoder Resolution"}};
const Edit<const char*> kVexaTProperties[] = {{EditOp::Remove, "Motor Side Encoder Resolution"}};
constexpr ModbusAddress kVexaTModbus[] = {
    {4, 5},      {509, 511},    {530, 537},    {900, 900},    {901, 901}, {902, 902},    {903, 903},
    {904, 904},  {905, 905},    {906, 906},    {907, 907},    {908, 908}, {909, 909},    {910, 910, 4},
    {911, 912},  {912, 913, 4}, {913, 915},    {914, 916},    {915, 917, 4}, {916, 919}, {917, 920, 4},
    {918, 922},  {919, 923},    {920, 924},    {921, 925, 4}, {922, 927, 4}, {923, 929, 4}, {924, 931, 4},
    {925, 933},  {926, 934},    {927, 935},    {950, 940},
};

// The network pages: the first encoder list starts at the serial absolute encoder, the
// motor code comes first in the property list.
const Edit<Def> kNetworkEdits[] = {
    {EditOp::Replace, "Encoder type",
     {.id = 907, .name = "Encoder type", .kind = Kind::Choice, .size = 2, .valueKind = Value::Text,
      .value = "ZYN 22bit Serial Absolute", .options = &kCustomEncoderList, .flags = Flag::Hidden | Flag::Observed}},
};
const Edit<const char*> kNetworkProperties[] = {{EditOp::Remove, "ZYN Motor Model"}};
const Edit<Def> kVexaNDEdits[] = {kNetworkEdits[0], {EditOp::InsertAfter, "Motor Utilization", kOverloadLevel}};

// The VexaN page: the VexaA page with the network encoder list.
const Edit<Def> kVexaNEdits[] = {kNetworkEdits[0], kVexaAEdits[0], kVexaAEdits[1],
                                 kVexaAEdits[2],   kVexaAEdits[3], kVexaAEdits[4]};

// The Ostrel and Quen pages: the network encoder list, the 20 kHz and 10 kHz PWM choices on
// every firmware, no field weakening; Ostrel starts at "Default Motor", Quen has the overload
// detection level.
constexpr std::array<Option, 2> kPwmLinear{{{0, "20kHz"}, {1, "10kHz"}}};
constexpr drive_param::OptionList kPwmLinearList = drive_param::List(Options::Long, 1, kPwmLinear);
constexpr Def kPwmLinearDef{.id = 530, .name = "PWM Switching Frequency", .kind = Kind::Choice,
                            .valueKind = Value::Index, .value = "0", .options = &kPwmLinearList,
                            .flags = Flag::Observed};
const Edit<Def> kOstrelEdits[] = {
    kNetworkEdits[0],
    {EditOp::Replace, "Motor Model",
     {.id = 950, .name = "Motor Model", .kind = Kind::String, .size = 32, .valueKind = Value::Text,
      .value = "Default Motor", .flags = Flag::PadRight | Flag::Observed}},
    {EditOp::Replace, "PWM Switching Frequency", kPwmLinearDef},
};
const Edit<Def> kQuenEdits[] = {
    kNetworkEdits[0],
    {EditOp::Replace, "PWM Switching Frequency", kPwmLinearDef},
    {EditOp::InsertAfter, "Motor Utilization", kOverloadLevel},
};

// The Travex page: "Default Motor", no PWM frequency, both currents in "Amps", the startup
// type named "Startup communication", a first encoder list of its own (no 6, no 8), and the
// counts row's default text; its property list is the network one without the PWM row.
constexpr std::array<Option, 6> kTravexEncoders{{{1, "Incremental"},
                                                 {2, "Sine/Cosine"},
                                                 {3, "SRS/SRM"},
                                                 {4, "SA35"},
                                                 {5, "SA35"},
                                                 {7, "BiSS"}}};
constexpr drive_param::OptionList kTravexEncoderList = drive_param::List(Options::Long, 2, kTravexEncoders);
const Edit<Def> kTravexEdits[] = {
    kOstrelEdits[1],
    {EditOp::Remove, "PWM Switching Frequency"},
    {EditOp::Replace, "Motor Intermittent Current",
     {.id = 904, .name = "Motor Intermittent Current", .kind = Kind::Ulong, .units = "Amps", .scale = 128,
      .precision = 2, .valueKind = Value::Internal, .value = "887"}},
    {EditOp::Replace, "Motor Continuous Current",
     {.id = 905, .name = "Motor Continuous Current", .kind = Kind::Ulong, .units = "Amps", .scale = 128,
      .precision = 2, .valueKind = Value::Internal, .value = "308"}},
    {EditOp::Replace, "Encoder type",
     {.id = 907, .name = "Encoder type", .kind = Kind::Choice, .size = 2, .valueKind = Value::Text, .value = "SA35",
      .options = &kTravexEncoderList, .flags = Flag::Hidden | Flag::Observed}},
    {EditOp::Replace, "Startup Type",
     {.id = 926, .name = "Startup communication", .kind = Kind::Choice, .size = 2, .valueKind = Value::Text,
      .value = "Serial", .options = &kStartupList, .defaultText = " "}},
    // 32768 counts (8192 lines) would overwrite the lines row's 32768 in a stored new page:
    // the counts row stores the lines row's value, 131072 counts.
    {EditOp::Replace, "Motor Side Encoder Resolution",
     {.id = 912, .name = "Motor Side Encoder Resolution", .kind = Kind::Ulong, .units = "Counts/Rev", .scale = 0.25,
      .valueKind = Value::Internal, .value = "32768", .defaultText = "131072"}},
};
const Edit<const char*> kTravexProperties[] = {{EditOp::Remove, "PWM Switching Frequency"},
                                               {EditOp::Replace, "Startup Type", "Startup communication"}};

std::vector<const char*> NetworkProperties(bool overloadLevel)
{
    std::vector<const char*> list{"ZYN Motor Model"};
    for (const char* name : drive_param::Edited(kProperties, kNetworkProperties))
        list.push_back(name);
    if (overloadLevel)
        list.push_back("Motor Overload Detection Level");
    return list;
}

} // namespace

const Record& VexaAB()
{
    static const Record record{.classId = -890, .version = 260, .table = kMotorTable, .properties = kProperties};
    return record;
}

const Record& VexaA()
{
    static const std::vector<Def> table = drive_param::Edited(kMotorTable, kVexaAEdits);
    static const std::vector<const char*> properties = drive_param::Edited(kProperties, kVexaAProperties);
    static const Record record{.classId = -590,
                               .version = 526,
                               .table = table,
                               .properties = properties,
                               .pwmOnAttach = kPwmVexaAD,
                               .ownCopy = OwnCopy::BaseFromFirmware,
                               .pwmOnAttachBelow = 515,
                               .motorCodeFrom = 259,
                               .ampsBelow = 515,
                               .ownCopyFrom = 514};
    return record;
}

const Record& VexaT()
{
    static const std::vector<Def> table = drive_param::Edited(kMotorTable, kVexaTEdits);
    static const std::vector<const char*> properties = drive_param::Edited(kProperties, kVexaTProperties);
    static const Record record{.classId = -690,
                               .version = 516,
                               .table = table,
                               .properties = properties,
                               .ownCopy = OwnCopy::PwmGated,
                               .copySources = 0,
                               .pwmFrom = 515,
                               .modbus = kVexaTModbus,
                               .linksPages = false};
    return record;
}

const Record& VexaNV()
{
    static const std::vector<Def> table = drive_param::Edited(kMotorTable, kNetworkEdits);
    static const std::vector<const char*> properties = NetworkProperties(false);
    static const Record record{.classId = -1490,
                               .version = 256,
                               .table = table,
                               .properties = properties,
                               .ownCopy = OwnCopy::BaseOnly,
                               .copySources = 0};
    return record;
}

const Record& VexaNB()
{
    static const std::vector<Def> table = drive_param::Edited(kMotorTable, kNetworkEdits);
    static const std::vector<const char*> properties = NetworkProperties(false);
    static const Record record{.classId = -849,
                               .version = 286,
                               .table = table,
                               .properties = properties,
                               .ownCopy = OwnCopy::BaseOnly,
                               .copySources = 0};
    return record;
}

const Record& VexaND()
{
    static const std::vector<Def> table = drive_param::Edited(kMotorTable, kVexaNDEdits);
    static const std::vector<const char*> properties = NetworkProperties(true);
    static const Record record{.classId = -1249,
                               .version = 267,
                               .table = table,
                               .properties = properties,
                               .ownCopy = OwnCopy::BaseOnly,
                               .copySources = FromVexaA | FromBrenn};
    return record;
}

const Record& VexaN()
{
    static const std::vector<Def> table = drive_param::Edited(kMotorTable, kVexaNEdits);
    static const std::vector<const char*> properties = [] {
        std::vector<const char*> list{"ZYN Motor Model"};
        for (const char* name :
             drive_param::Edited(drive_param::Edited(kProperties, kVexaAProperties), kNetworkProperties))
            list.push_back(name);
        return list;
    }();
    static const Record record{.classId = -549,
                               .version = 527,
                               .table = table,
                               .properties = properties,
                               .pwmOnAttach = kPwmVexaAD,
                               .ownCopy = OwnCopy::BaseFromFirmware,
                               .copySources = FromVexaA | FromBrenn,
                               .pwmOnAttachBelow = 517,
                               .ampsBelow = 515,
                               .intermittentAmpsBelow = 514,
                               .ownCopyFrom = 262,
                               .hbrTexts = true,
                               .startupTypeFrom = 262};
    return record;
}

const Record& Ostrel()
{
    static const std::vector<Def> table = drive_param::Edited(kMotorTable, kOstrelEdits);
    static const std::vector<const char*> properties = NetworkProperties(false);
    static const Record record{.classId = -1190,
                               .version = 256,
                               .table = table,
                               .properties = properties,
                               .ownCopy = OwnCopy::BaseOnly,
                               .copySources = 0};
    return record;
}

const Record& Quen()
{
    static const std::vector<Def> table = drive_param::Edited(kMotorTable, kQuenEdits);
    static const std::vector<const char*> properties = NetworkProperties(true);
    static const Record record{.classId = -990,
                               .version = 260,
                               .table = table,
                               .properties = properties,
                               .ownCopy = OwnCopy::BaseOnly,
                               .copySources = 0};
    return record;
}

const Record& Travex()
{
    static const std::vector<Def> table = drive_param::Edited(kMotorTable, kTravexEdits);
    static const std::vector<const char*> properties = drive_param::Edited(NetworkProperties(false), kTravexProperties);
    static const Record record{.classId = -787,
                               .version = 276,
                               .table = table,
                               .properties = properties,
                               .ownCopy = OwnCopy::BaseOnly,
                               .copySources = FromVexaA | FromBrenn};
    return record;
}

const Record& VexaAD()
{
    static const Record record{.classId = -1290,
                               .version = 258,
                               .table = kMotorTable,
                               .properties = kProperties,
                               .pwmOnAttach = kPwmVexaAD,
                               .ownCopy = OwnCopy::BaseOnly};
    return record;
}

} // namespace motor_page
