// The set-up object tables of the rotary motor set-up (the VexaAB drive's, and as its
// edits the Quen and Ostrel axes') and of the VexaAD fully closed system.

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

constexpr std::array<Option, 5> kSlopes{{{0, "Slope Level 4(Rapid)"},
                                         {1, "Slope Level 3 "},
                                         {2, "Slope Level 2 "},
                                         {3, "Slope Level 1 "},
                                         {4, "Slope Level 0(Gentle)"}}};
constexpr std::array<Option, 2> kTurns{{{0, "CW"}, {1, "CCW"}}};
constexpr std::array<Option, 2> kClearSignals{{{0, "Marker Z"}, {1, "Hall U"}}};
constexpr std::array<Option, 2> kFinish{{{0, "Not Finish"}, {1, "Finish"}}};
constexpr std::array<Option, 7> kHallPictures{{{0, "#BMP(19754)"},
                                               {1, "#BMP(19756)"},
                                               {2, "#BMP(19758)"},
                                               {3, "#BMP(19757)"},
                                               {4, "#BMP(19760)"},
                                               {5, "#BMP(19755)"},
                                               {6, "#BMP(19759)"}}};
constexpr auto kSlopeList = drive_param::List(Options::Long, 2, kSlopes);
constexpr auto kTurnList = drive_param::List(Options::Long, 2, kTurns);
constexpr auto kClearSignalList = drive_param::List(Options::Long, 2, kClearSignals);
constexpr auto kFinishList = drive_param::List(Options::Long, 2, kFinish);
constexpr auto kHallList = drive_param::List(Options::Long, 2, kHallPictures);

#define TZ_FIELD(NAME, COMPOSITE, START, LIST, INDEX)                                                          \
    Def{.id = -1, .name = NAME, .kind = Kind::Choice, .valueKind = Value::Index, .value = INDEX,              \
        .composite = COMPOSITE, .start = START, .length = 1, .options = &LIST}
#define TZ_LEVEL(NUMBER, NAME, UNITS, MAX, VALUE)                                                              \
    Def{.id = NUMBER, .name = NAME, .kind = Kind::Long, .units = UNITS, .range = Range::Drive, .min = 0,        \
        .max = MAX, .valueKind = Value::Internal, .value = VALUE}
#define TZ_MONITOR(CLASS, NUMBER, NAME, UNITS)                                                                 \
    Def{.id = Id(CLASS, NUMBER), .name = NAME, .kind = Kind::Long, .units = UNITS, .flags = Flag::ReadOnly}

constexpr Def kRotary[] = {
    {.id = 521, .name = "Converter EEPROM", .kind = Kind::Composite, .valueKind = Value::Text, .value = "0000",
     .flags = Flag::Hidden},
    TZ_FIELD("Angle Search Current Command Slope", "Converter EEPROM", 2, kSlopeList, "3"),
    TZ_LEVEL(523, "Angle Search Current Command Ratio", "%", 100, "70"),
    {.id = 522, .name = "Encoder Direction", .kind = Kind::Composite, .valueKind = Value::Text, .value = "0000",
     .flags = Flag::Hidden},
    TZ_FIELD("Encoder Feedback Forward Direction", "Encoder Direction", 3, kTurnList, "0"),
    TZ_FIELD("U-V-W Phase Sequence of Rotor Direction", "Encoder Direction", 2, kTurnList, "0"),
    TZ_FIELD("Hall Offset Clear Signal", "Encoder Direction", 1, kClearSignalList, "0"),
    TZ_MONITOR(4, 59, "ABSS Data", ""),
    TZ_MONITOR(4, 60, "ABSA Data", ""),
    {.id = Id(4, 61), .name = "Hall Value", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .options = &kHallList, .flags = Flag::ReadOnly},
    {.id = Id(4, 70), .name = "Commutation Angle Search Status", .kind = Kind::Choice, .valueKind = Value::Index,
     .value = "0", .options = &kFinishList, .flags = Flag::ReadOnly},
    TZ_MONITOR(4, 71, "Commutation Angle Search Result", "degree"),
    TZ_LEVEL(225, "Motor Overspeed Level", "RPM", 5000, "0"),
    TZ_LEVEL(226, "Motor Velocity Error Limit", "RPM", 5000, "0"),
    TZ_LEVEL(554, "Short Angle Search Velocity Stable Level", "RPM", 6000, "2"),
};

constexpr const char* kRotaryProperties[] = {
    "ABSS Data", "ABSA Data", "Hall Value", "Encoder Direction", "Encoder Feedback Forward Direction",
    "U-V-W Phase Sequence of Rotor Direction", "Hall Offset Clear Signal", "Converter EEPROM",
    "Angle Search Current Command Slope", "Angle Search Current Command Ratio", "Commutation Angle Search Status",
    "Commutation Angle Search Result", "Motor Overspeed Level", "Motor Velocity Error Limit"};
constexpr Command kRotaryCommands[] = {{"LPS", "", 0}};
constexpr const char* kRotaryTriggers[] = {"Encoder Direction"};
constexpr const char* kRotaryCopy[] = {"Angle Search Current Command Slope"};
constexpr const char* kRotaryEnabled[] = {"Encoder Direction", "Encoder Feedback Forward Direction",
                                          "U-V-W Phase Sequence of Rotor Direction", "Hall Offset Clear Signal"};

// The Quen axis has no clear signal; the Ostrel axis neither the converter monitors nor the
// stable level.
const Edit<Def> kQuenRotaryEdits[] = {{EditOp::Remove, "Hall Offset Clear Signal"}};
const Edit<Def> kOstrelRotaryEdits[] = {{EditOp::Remove, "Hall Offset Clear Signal"},
                                        {EditOp::Remove, "ABSS Data"},
                                        {EditOp::Remove, "ABSA Data"},
                                        {EditOp::Remove, "Hall Value"},
                                        {EditOp::Remove, "Short Angle Search Velocity Stable Level"}};
constexpr const char* kQuenRotaryProperties[] = {
    "ABSS Data", "ABSA Data", "Hall Value", "Encoder Direction", "Encoder Feedback Forward Direction",
    "U-V-W Phase Sequence of Rotor Direction", "Converter EEPROM", "Angle Search Current Command Slope",
    "Angle Search Current Command Ratio", "Commutation Angle Search Status", "Commutation Angle Search Result",
    "Motor Overspeed Level", "Motor Velocity Error Limit", "Short Angle Search Velocity Stable Level"};
constexpr const char* kOstrelRotaryProperties[] = {
    "Encoder Direction", "Encoder Feedback Forward Direction", "U-V-W Phase Sequence of Rotor Direction",
    "Converter EEPROM", "Angle Search Current Command Slope", "Angle Search Current Command Ratio",
    "Commutation Angle Search Status", "Commutation Angle Search Result", "Motor Overspeed Level",
    "Motor Velocity Error Limit"};
constexpr const char* kLinearLineEnabled[] = {"Encoder Direction", "Encoder Feedback Forward Direction",
                                              "U-V-W Phase Sequence of Rotor Direction"};

Record LinearLineRotary(int classId, std::uint32_t version, std::span<const Def> table,
                        std::span<const char* const> properties)
{
    return Record{.classId = classId,
                  .version = version,
                  .name = "Rotary Setup",
                  .table = table,
                  .commands = kRotaryCommands,
                  .properties = properties,
                  .resetTriggers = kRotaryTriggers,
                  .copyMembers = kRotaryCopy,
                  .enabledOnAttach = kLinearLineEnabled};
}

// The VexaNB drive: its converter composite carries no field and there is no angle search
// current setting; the stable level of its short angle search is listed last.
const Edit<Def> kVexaNBRotaryEdits[] = {{EditOp::Remove, "Angle Search Current Command Slope"},
                                        {EditOp::Remove, "Angle Search Current Command Ratio"}};
constexpr const char* kVexaNBRotaryProperties[] = {
    "ABSS Data", "ABSA Data", "Hall Value", "Encoder Direction", "Encoder Feedback Forward Direction",
    "U-V-W Phase Sequence of Rotor Direction", "Hall Offset Clear Signal", "Converter EEPROM",
    "Commutation Angle Search Status", "Commutation Angle Search Result", "Motor Overspeed Level",
    "Motor Velocity Error Limit", "Short Angle Search Velocity Stable Level"};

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

#undef TZ_FIELD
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

} // namespace

const Record& VexaABRotary()
{
    static const Record record{.classId = -799,
                               .version = 260,
                               .name = "Rotary Setup",
                               .table = kRotary,
                               .commands = kRotaryCommands,
                               .properties = kRotaryProperties,
                               .resetTriggers = kRotaryTriggers,
                               .copyMembers = kRotaryCopy,
                               .enabledOnAttach = kRotaryEnabled};
    return record;
}

const Record& QuenRotary()
{
    static const std::vector<Def> table = drive_param::Edited(kRotary, kQuenRotaryEdits);
    static const Record record = LinearLineRotary(-964, 260, table, kQuenRotaryProperties);
    return record;
}

const Record& OstrelRotary()
{
    static const std::vector<Def> table = drive_param::Edited(kRotary, kOstrelRotaryEdits);
    static const Record record = LinearLineRotary(-1164, 256, table, kOstrelRotaryProperties);
    return record;
}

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

const Record& VexaNBRotary()
{
    static const std::vector<Def> table = drive_param::Edited(kRotary, kVexaNBRotaryEdits);
    static const Record record{.classId = -798,
                               .version = 286,
                               .name = "Rotary Setup",
                               .table = table,
                               .commands = kRotaryCommands,
                               .properties = kVexaNBRotaryProperties,
                               .resetTriggers = kRotaryTriggers,
                               .enabledOnAttach = kRotaryEnabled};
    return record;
}

} // namespace setup_object
