// The set-up object tables of the fully closed system: the VexaAD drive's, and as its edits
// the VexaNV, VexaND and VexaA drives'. Every family has the same attributes, commands and
// converter image; they differ in ranges, identity, the version an attach hands on and, on
// VexaA, the load-side BiSS protocol and the firmware gate at 522.

#include "drives/motor/TzSetupObject.h"

#include <array>
#include <vector>

namespace setup_object {

namespace {

using drive_param::Command;
using drive_param::Def;
using drive_param::Edit;
using drive_param::EditOp;
using drive_param::Flag;
using drive_param::Id;
using drive_param::Kind;
using drive_param::Option;
using drive_param::Options;
using drive_param::Range;
using drive_param::Value;

#define TZ_LEVEL(NUMBER, NAME, UNITS, MAX, VALUE)                                                              \
    Def{.id = NUMBER, .name = NAME, .kind = Kind::Long, .units = UNITS, .range = Range::Drive, .min = 0,        \
        .max = MAX, .valueKind = Value::Internal, .value = VALUE}
#define TZ_MONITOR(CLASS, NUMBER, NAME, UNITS)                                                                 \
    Def{.id = Id(CLASS, NUMBER), .name = NAME, .kind = Kind::Long, .units = UNITS, .flags = Flag::ReadOnly}

constexpr std::array<Option, 2> kLoopSelections{{{0, "Semi Closed System"}, {1, "Fully Closed System"}}};
constexpr std::array<Option, 2> kScaleTypes{{{0, "AqB Type Scale"}, {1, "BiSS Type Scale"}}};
constexpr std::array<Option, 2> kLeads{{{0, "A Leads B"}, {1, "B Leads A"}}};
constexpr auto kLoopList = drive_param::List(Options::Long, 2, kLoopSelections);
constexpr auto kScaleList = drive_param::List(Options::Long, 2, kScaleTypes);
constexpr auto kLeadList = drive_param::List(Options::Long, 2, kLeads);

#define TZ_FLAG(NUMBER, NAME)                                                                                  \
    Def{.id = Id(5, NUMBER), .name = NAME, .kind = Kind::Bool, .valueKind = Value::Text, .value = "false",     \
        .falseText = "False", .trueText = "True", .flags = Flag::ReadOnly}
#define TZ_FIXED(NAME, VALUE)                                                                                  \
    Def{.id = -1, .name = NAME, .kind = Kind::Long, .units = "", .valueKind = Value::Internal, .value = VALUE, \
        .flags = Flag::ReadOnly}

constexpr Def kFullyClosed[] = {
    {.id = 323, .name = "Fully Closed System Selection", .kind = Kind::Choice, .units = "", .valueKind = Value::Index,
     .value = "0", .options = &kLoopList},
    {.id = 325, .name = "Load Side Encoder Type", .kind = Kind::Choice, .units = "", .valueKind = Value::Index,
     .value = "0", .options = &kScaleList},
    {.id = 326, .name = "Load Side Encoder Feedback Forward Direction", .kind = Kind::Choice, .units = "",
     .valueKind = Value::Index, .value = "0", .options = &kLeadList},
    TZ_LEVEL(328, "Conversion Ratio Numerator", " ", 8388608, "0"),
    TZ_LEVEL(327, "Conversion Ratio Denominator", " ", 8388608, "0"),
    TZ_LEVEL(329, "Smart Compensator Filter Bandwidth", "Hz", 1000, "0"),
    TZ_LEVEL(330, "Position Difference Error Level", "Counts", 10000000, "0"),
    TZ_LEVEL(332, "AqB Scale Lines Per Meter", "Lines/m", 125000000, "0"),
    {.id = 324, .name = "Scale Resolution", .kind = Kind::Long, .units = "um", .scale = 100, .precision = 2,
     .range = Range::Drive, .min = 0, .max = 1000, .valueKind = Value::Internal, .value = "0"},
    TZ_LEVEL(333, "Motor Side Overspeed Level", "RPM", 6000, "0"),
    TZ_MONITOR(5, 100, "[ A ] Load Side Feedback Pulse", nullptr),
    TZ_MONITOR(5, 101, "[ B ] Motor Side Feedback Pulse(Before Conversion)", nullptr),
    TZ_MONITOR(5, 102, "[ C ] Motor Side Feedback Pulse(After Conversion)", nullptr),
    TZ_MONITOR(5, 111, "Load and Motor Side Feedback Difference", nullptr),
    TZ_MONITOR(5, 112, "ABSS Data(LoadSide)", ""),
    TZ_FLAG(103, "Auxiliary Encoder Cable Open"),
    TZ_FLAG(104, "Auxiliary Encoder Communication Error"),
    {.id = -1, .name = "#BMP(19782)", .kind = Kind::String, .size = 0, .valueKind = Value::Text, .value = " ",
     .flags = Flag::ReadOnly},
    TZ_FIXED("1um", "250000"),
    TZ_FIXED("0.5um", "500000"),
    TZ_FIXED("0.2um", "1250000"),
    TZ_FIXED("0.1um", "2500000"),
};


// The network drives: the full 32-bit ratio and a scale resolution up to 100 um.
const Edit<Def> kNetworkEdits[] = {
    {EditOp::Replace, "Conversion Ratio Numerator", TZ_LEVEL(328, "Conversion Ratio Numerator", " ", 2147483647, "0")},
    {EditOp::Replace, "Conversion Ratio Denominator",
     TZ_LEVEL(327, "Conversion Ratio Denominator", " ", 2147483647, "0")},
    {EditOp::Replace, "Scale Resolution",
     Def{.id = 324, .name = "Scale Resolution", .kind = Kind::Long, .units = "um", .scale = 100, .precision = 2,
         .range = Range::Drive, .min = 0, .max = 10000, .valueKind = Value::Internal, .value = "0"}},
};

constexpr std::array<Option, 2> kProtocols{{{0, "Load Side BiSS 26bit"}, {1, "Load Side BiSS 32bit"}}};
constexpr auto kProtocolList = drive_param::List(Options::Long, 2, kProtocols);
// VexaA adds the load-side BiSS protocol after the direction; its two auxiliary encoder flags
// have no units.
const Edit<Def> kVexaAEdits[] = {
    {EditOp::InsertAfter, "Load Side Encoder Feedback Forward Direction",
     Def{.id = 34, .name = "Load Side BiSS Protocol", .kind = Kind::Choice, .units = "", .valueKind = Value::Index,
         .value = "0", .options = &kProtocolList}},
};

#undef TZ_LEVEL
#undef TZ_MONITOR
#undef TZ_FLAG
#undef TZ_FIXED

constexpr const char* kFullyClosedProperties[] = {
    "Fully Closed System Selection", "Load Side Encoder Type", "Load Side Encoder Feedback Forward Direction",
    "Conversion Ratio Numerator", "Conversion Ratio Denominator", "Smart Compensator Filter Bandwidth",
    "Position Difference Error Level", "AqB Scale Lines Per Meter", "Scale Resolution", "Motor Side Overspeed Level",
    "ABSS Data(LoadSide)"};
constexpr const char* kFullyClosedStatus[] = {"[ A ] Load Side Feedback Pulse",
                                              "[ B ] Motor Side Feedback Pulse(Before Conversion)",
                                              "[ C ] Motor Side Feedback Pulse(After Conversion)",
                                              "Load and Motor Side Feedback Difference",
                                              "1um",
                                              "0.5um",
                                              "0.2um",
                                              "0.1um",
                                              "#BMP(19782)"};
constexpr Command kFullyClosedCommands[] = {{"ETC22", "", 0}, {"CWF01", "", 0}, {"CWF02", "", 2}, {"CWF03", "", 2},
                                            {"CRF", "", 2},   {"ETC24", "", 0}, {"CFF", "", 0},   {"FPS", "", 0}};
constexpr const char* kFullyClosedTriggers[] = {"Fully Closed System Selection", "Load Side Encoder Type",
                                                "Load Side Encoder Feedback Forward Direction",
                                                "Smart Compensator Filter Bandwidth"};
constexpr const char* kFullyClosedShown[] = {
    "Fully Closed System Selection", "Load Side Encoder Type", "Load Side Encoder Feedback Forward Direction",
    "Conversion Ratio Numerator", "Conversion Ratio Denominator", "Smart Compensator Filter Bandwidth",
    "Position Difference Error Level", "AqB Scale Lines Per Meter", "Scale Resolution", "Motor Side Overspeed Level",
    "ABSS Data(LoadSide)", "[ A ] Load Side Feedback Pulse", "[ B ] Motor Side Feedback Pulse(Before Conversion)",
    "[ C ] Motor Side Feedback Pulse(After Conversion)", "Load and Motor Side Feedback Difference"};


constexpr const char* kNetworkProperties[] = {
    "Fully Closed System Selection", "Load Side Encoder Type", "Load Side Encoder Feedback Forward Direction",
    "Conversion Ratio Numerator", "Conversion Ratio Denominator", "Smart Compensator Filter Bandwidth",
    "Position Difference Error Level", "AqB Scale Lines Per Meter", "Scale Resolution", "Motor Side Overspeed Level",
    "ABSS Data(LoadSide)", "Auxiliary Encoder Cable Open", "Auxiliary Encoder Communication Error"};
constexpr const char* kVexaAProperties[] = {
    "Fully Closed System Selection", "Load Side Encoder Type", "Load Side Encoder Feedback Forward Direction",
    "Load Side BiSS Protocol", "Conversion Ratio Numerator", "Conversion Ratio Denominator",
    "Smart Compensator Filter Bandwidth", "Position Difference Error Level", "AqB Scale Lines Per Meter",
    "Scale Resolution", "Motor Side Overspeed Level", "ABSS Data(LoadSide)"};
constexpr const char* kVexaATriggers[] = {"Fully Closed System Selection", "Load Side Encoder Type",
                                          "Load Side Encoder Feedback Forward Direction", "Load Side BiSS Protocol",
                                          "Smart Compensator Filter Bandwidth"};
constexpr const char* kVexaAShown[] = {
    "Fully Closed System Selection", "Load Side Encoder Type", "Load Side Encoder Feedback Forward Direction",
    "Load Side BiSS Protocol", "Conversion Ratio Numerator", "Conversion Ratio Denominator",
    "Smart Compensator Filter Bandwidth", "Position Difference Error Level", "AqB Scale Lines Per Meter",
    "Scale Resolution", "Motor Side Overspeed Level", "ABSS Data(LoadSide)", "[ A ] Load Side Feedback Pulse",
    "[ B ] Motor Side Feedback Pulse(Before Conversion)", "[ C ] Motor Side Feedback Pulse(After Conversion)",
    "Load and Motor Side Feedback Difference"};

const std::vector<Def>& NetworkTable()
{
    static const std::vector<Def> table = drive_param::Edited(kFullyClosed, kNetworkEdits);
    return table;
}

Record NetworkRecord(int classId, std::uint32_t version)
{
    Record record = VexaADFullyClosed();
    record.classId = classId;
    record.version = version;
    record.table = NetworkTable();
    record.properties = kNetworkProperties;
    return record;
}

// VexaN lists the load-side BiSS protocol and the two auxiliary encoder flags.
constexpr const char* kVexaNProperties[] = {
    "Fully Closed System Selection", "Load Side Encoder Type", "Load Side Encoder Feedback Forward Direction",
    "Load Side BiSS Protocol", "Conversion Ratio Numerator", "Conversion Ratio Denominator",
    "Smart Compensator Filter Bandwidth", "Position Difference Error Level", "AqB Scale Lines Per Meter",
    "Scale Resolution", "Motor Side Overspeed Level", "ABSS Data(LoadSide)", "Auxiliary Encoder Cable Open",
    "Auxiliary Encoder Communication Error"};

} // namespace

const Record& VexaADFullyClosed()
{
    static const Record record{.classId = -1199,
                               .version = 258,
                               .name = "Fully Closed System",
                               .table = kFullyClosed,
                               .commands = kFullyClosedCommands,
                               .properties = kFullyClosedProperties,
                               .resetTriggers = kFullyClosedTriggers,
                               .enabledOnAttach = kFullyClosedShown,
                               .showOnAttach = true,
                               .image = ImageList::ComposedOnly,
                               .mnemonics = {"ETC22", "CWF01", "CWF02", "CWF03", "CRF"},
                               .status = kFullyClosedStatus};
    return record;
}


const Record& VexaNVFullyClosed()
{
    static const Record record = [] {
        Record made = NetworkRecord(-1465, 256);
        made.attachUnversioned = true;
        return made;
    }();
    return record;
}

const Record& VexaNDFullyClosed()
{
    static const Record record = NetworkRecord(-1198, 267);
    return record;
}

const Record& VexaAFullyClosed()
{
    static const std::vector<Def> table = drive_param::Edited(NetworkTable(), kVexaAEdits);
    static const Record record = [] {
        Record made = NetworkRecord(-499, 526);
        made.table = table;
        made.properties = kVexaAProperties;
        made.resetTriggers = kVexaATriggers;
        made.enabledOnAttach = kVexaAShown;
        made.gated = kVexaAShown;
        made.gateVersion = 522;
        made.propertiesFrom = 522;
        return made;
    }();
    return record;
}

// VexaN: the VexaA object with the auxiliary encoder flags listed, and the adaptive notch
// filter choice of its resonance page off in a fully closed loop.
const Record& VexaNFullyClosed()
{
    static const Record record = [] {
        Record made = VexaAFullyClosed();
        made.classId = -498;
        made.version = 527;
        made.properties = kVexaNProperties;
        made.notchFollows = "Fully Closed System Selection";
        return made;
    }();
    return record;
}

} // namespace setup_object
