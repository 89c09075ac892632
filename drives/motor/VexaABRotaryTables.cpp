// The set-up object tables of the rotary motor set-up: the VexaAB drive's, and as its edits
// the Quen and Ostrel axes' and the VexaNB and VexaT drives'.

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
// The VexaT drive: neither the clear signal nor the stable level.
const Edit<Def> kVexaTRotaryEdits[] = {{EditOp::Remove, "Hall Offset Clear Signal"},
                                       {EditOp::Remove, "Short Angle Search Velocity Stable Level"}};
constexpr const char* kVexaTRotaryProperties[] = {
    "ABSS Data", "ABSA Data", "Hall Value", "Encoder Direction", "Encoder Feedback Forward Direction",
    "U-V-W Phase Sequence of Rotor Direction", "Converter EEPROM", "Angle Search Current Command Slope",
    "Angle Search Current Command Ratio", "Commutation Angle Search Status", "Commutation Angle Search Result",
    "Motor Overspeed Level", "Motor Velocity Error Limit"};

constexpr const char* kVexaNBRotaryProperties[] = {
    "ABSS Data", "ABSA Data", "Hall Value", "Encoder Direction", "Encoder Feedback Forward Direction",
    "U-V-W Phase Sequence of Rotor Direction", "Hall Offset Clear Signal", "Converter EEPROM",
    "Commutation Angle Search Status", "Commutation Angle Search Result", "Motor Overspeed Level",
    "Motor Velocity Error Limit", "Short Angle Search Velocity Stable Level"};

#undef TZ_FIELD
#undef TZ_LEVEL
#undef TZ_MONITOR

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

const Record& VexaTRotary()
{
    static const std::vector<Def> table = drive_param::Edited(kRotary, kVexaTRotaryEdits);
    static const Record record = LinearLineRotary(-653, 516, table, kVexaTRotaryProperties);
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
