// The linear motor set-up tables of the VexaAB drive and, as its edits, of the VexaAD drive
// and of the Quen axis; the Ostrel axis's table is the Quen one's edits.

#include "drives/motor/TzSetupObject.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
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

// Three switch members of the tables share these two texts: converter write enable, BiSS angle
// search enable and direction set-up enable. A change of text or order here reaches each of them.
constexpr std::array<Option, 2> kDisableEnable{{{0, "Disable"}, {1, "Enable"}}};
// The option index runs against the level in the text: index = 4 - level. The slope's default
// index 3 therefore means "Slope Level 1", not level 3. The blanks at the end of three texts
// belong to the texts.
constexpr std::array<Option, 5> kSlopes{{{0, "Slope Level 4(Rapid)"},
                                         {1, "Slope Level 3 "},
                                         {2, "Slope Level 2 "},
                                         {3, "Slope Level 1 "},
                                         {4, "Slope Level 0(Gentle)"}}};
// Index and text agree here, so the moving count's default index 5 shows as "5". The field also
// carries its own "0" and "6" limit texts, which have to follow any change of this list.
constexpr std::array<Option, 7> kCounts{{{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "6"}}};
// Shared by the encoder direction, both as a member digit and as the plain choice of parameter
// 522, and by the rotor phase sequence of the Quen axis.
constexpr std::array<Option, 2> kLeads{{{0, "A Leads B"}, {1, "B Leads A"}}};
constexpr std::array<Option, 2> kClearSignals{{{0, "Marker Z"}, {1, "Hall U"}}};
// "Not Finish" has to stay the first option. The records that name "Writing BiSS Commutation Angle
// to Flash" in `clearedAfterCopy` set it to its first option after a copy, and that must not read
// as finished.
constexpr std::array<Option, 2> kFinish{{{0, "Not Finish"}, {1, "Finish"}}};
// The texts are bitmap references, not words, and the bitmap numbers don't rise with the value:
// value 1 takes 19756, value 4 takes 19760 and value 5 takes 19755. Keep the pairs as they are
// when editing; sorting them would show the wrong hall picture.
constexpr std::array<Option, 7> kHallPictures{{{0, "#BMP(19754)"},
                                               {1, "#BMP(19756)"},
                                               {2, "#BMP(19758)"},
                                               {3, "#BMP(19757)"},
                                               {4, "#BMP(19760)"},
                                               {5, "#BMP(19755)"},
                                               {6, "#BMP(19759)"}}};
// The same index means another frequency in `kLinearLineClocks`: index 1 is 1.428571MHz here and
// 1.666667MHz there. A stored index can only be read with the list of its own table.
constexpr std::array<Option, 5> kClocks{
    {{0, "1.25MHz"}, {1, "1.428571MHz"}, {2, "1.666667MHz"}, {3, "2.0MHz"}, {4, "2.5MHz"}}};
// A single option, because the attribute that uses it has no parameter number and no composite. It
// only gives the page a fixed reference picture.
constexpr std::array<Option, 1> kPhasePicture{{{0, "#BMP(19765)"}}};
// Option 1 is the same bitmap as the fixed phase picture above, so with value 1 the two pictures
// on the page are identical.
constexpr std::array<Option, 3> kIncreasePictures{{{0, "#BMP(19764)"}, {1, "#BMP(19765)"}, {2, "#BMP(19766)"}}};
// Used through `kQuenClock`, so it holds for the Quen table and for the Ostrel table made from it.
// The other tables that keep the master clock row stay with `kClocks`.
constexpr std::array<Option, 5> kLinearLineClocks{
    {{0, "1.25MHz"}, {1, "1.666667MHz"}, {2, "2.083333MHz"}, {3, "2.5MHz"}, {4, "3.125MHz"}}};
// Reaches the Quen, Ostrel and VexaNV tables through `kQuenMethod`; the default index 0 is the
// normal method.
constexpr std::array<Option, 2> kMethods{{{0, "Method1(Normal)"}, {1, "Method2(Short)"}}};

// The table entries keep the address of these list objects, not a copy. The lists must therefore
// stay at namespace scope and live as long as the tables and the records made from them.
constexpr auto kDisableEnableList = drive_param::List(Options::Long, 2, kDisableEnable);
constexpr auto kSlopeList = drive_param::List(Options::Long, 2, kSlopes);
constexpr auto kCountList = drive_param::List(Options::Long, 2, kCounts);
constexpr auto kLeadList = drive_param::List(Options::Long, 2, kLeads);
constexpr auto kClearSignalList = drive_param::List(Options::Long, 2, kClearSignals);
constexpr auto kFinishList = drive_param::List(Options::Long, 2, kFinish);
constexpr auto kHallList = drive_param::List(Options::Long, 2, kHallPictures);
constexpr auto kClockList = drive_param::List(Options::Long, 2, kClocks);
constexpr auto kPhaseList = drive_param::List(Options::Long, 2, kPhasePicture);
constexpr auto kIncreaseList = drive_param::List(Options::Long, 2, kIncreasePictures);
constexpr auto kLinearLineClockList = drive_param::List(Options::Long, 2, kLinearLineClocks);
constexpr auto kMethodList = drive_param::List(Options::Long, 2, kMethods);

// One digit of a composite. It has no parameter number of its own (-1) and names its composite by
// text, so renaming a composite means changing its fields too. START is the digit's place: the
// four "Converter EEPROM" fields use 3, 2, 1 and 0 once each and so cover the whole "0000" text.
// Two fields of one composite must not share a START.
#define TZ_FIELD(NAME, COMPOSITE, START, LIST, INDEX)                                                          \
    Def{.id = -1, .name = NAME, .kind = Kind::Choice, .valueKind = Value::Index, .value = INDEX, .composite = COMPOSITE, \
        .start = START, .length = 1, .options = &LIST}
// A read-only number from group 4. It has no initial value and no range, since nothing is ever
// entered for it.
#define TZ_MONITOR(NUMBER, NAME, UNITS)                                                                        \
    Def{.id = Id(4, NUMBER), .name = NAME, .kind = Kind::Long, .units = UNITS, .flags = Flag::ReadOnly}
// A read-only yes/no value. With BIT -1 the parameter as a whole is the flag. Otherwise several
// entries share one parameter and each takes its own bit: with 0x0210 in parameter 62, bits 9 and
// 4 are set, so the CRC alarm and the pulse alarm read "True" and the other six read "False".
#define TZ_FLAG(NUMBER, NAME, SIZE, BIT)                                                                       \
    Def{.id = Id(4, NUMBER), .name = NAME, .kind = Kind::Bool, .size = SIZE, .bit = BIT, .valueKind = Value::Text, \
        .value = "false", .falseText = "False", .trueText = "True", .flags = Flag::ReadOnly}
// A writable whole number starting at 0. VALUE is given in internal form, without a scale, so here
// it equals the number shown: "70" with "%" is 70 %.
#define TZ_LEVEL(NUMBER, NAME, UNITS, MAX, VALUE)                                                              \
    Def{.id = NUMBER, .name = NAME, .kind = Kind::Long, .units = UNITS, .range = Range::Drive, .min = 0,        \
        .max = MAX, .valueKind = Value::Internal, .value = VALUE}
// A velocity held as a whole number with a scale of 1000 and shown with three decimals, so an
// internal 1500 reads 1.500 m/s. Enter VALUE in the internal form, not in m/s.
#define TZ_SPEED(NUMBER, NAME, MAX)                                                                            \
    Def{.id = NUMBER, .name = NAME, .kind = Kind::Long, .units = "m/s", .scale = 1000, .precision = 3,         \
        .range = Range::Drive, .min = 0, .max = MAX, .valueKind = Value::Internal, .value = "0"}

// The base that the other tables of this namespace are derived from, directly or through another
// derived table. The edits find their rows by name, so renaming, removing or reordering a row here
// changes those tables as well. Blanks at the end of names, as in "CRCE(CRC Alarm) ", are part of
// the name and must be repeated wherever it is listed. The two overspeed and velocity error pairs
// have equal names and numbers, and only their order tells them apart.
constexpr Def kVexaAB[] = {
    {.id = 521, .name = "Converter EEPROM", .kind = Kind::Composite, .valueKind = Value::Text, .value = "0000",
     .flags = Flag::Hidden},
    TZ_FIELD("Converter EEPROM Write Enable", "Converter EEPROM", 3, kDisableEnableList, "0"),
    TZ_FIELD("Angle Search Current Command Slope", "Converter EEPROM", 2, kSlopeList, "3"),
    Def{.id = -1, .name = "Angle Search Moving Count", .kind = Kind::Choice, .units = "Counts", .valueKind = Value::Index,
        .value = "5", .composite = "Converter EEPROM", .start = 1, .length = 1, .options = &kCountList,
        .minText = "0", .maxText = "6"},
    TZ_FIELD("BiSS Commutation Angle Search Enable", "Converter EEPROM", 0, kDisableEnableList, "0"),
    TZ_LEVEL(523, "Angle Search Current Command Ratio", "%", 200, "70"),
    {.id = 522, .name = "Encoder Direction", .kind = Kind::Composite, .valueKind = Value::Text, .value = "0000",
     .flags = Flag::Hidden},
    TZ_FIELD("Encoder Feedback Forward Direction", "Encoder Direction", 3, kLeadList, "0"),
    TZ_FIELD("Hall Offset Clear Signal", "Encoder Direction", 1, kClearSignalList, "0"),
    {.id = Id(4, 2), .name = "Velocity Error", .kind = Kind::Long, .units = "m/s", .scale = 1000, .precision = 3,
     .flags = Flag::ReadOnly},
    TZ_MONITOR(59, "ABSS Data", ""),
    TZ_MONITOR(60, "ABSA Data", ""),
    TZ_MONITOR(93, "ABSS Data(BiSS)", ""),
    TZ_MONITOR(94, "ABSA Data(BiSS)", ""),
    {.id = 611, .name = "Writing BiSS Commutation Angle to Flash", .kind = Kind::Choice, .valueKind = Value::Index,
     .value = "0", .options = &kFinishList},
    TZ_FLAG(86, "SVALID: Single cycle data invalid", 4, -1),
    TZ_FLAG(87, "Error bit: BiSS data is not trusted", 4, -1),
    TZ_FLAG(88, "Warn bit: BiSS scale should be cleaned", 4, -1),
    TZ_LEVEL(531, "BiSS Commutation Angle Value", "degree", 359, "0"),
    {.id = Id(4, 61), .name = "Hall Value", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .options = &kHallList, .flags = Flag::ReadOnly},
    TZ_MONITOR(62, "Convert Alarm", nullptr),
    TZ_FLAG(62, "CSE(Phase Alarm)", 2, 6),
    TZ_FLAG(62, "ZE(Resolution Alarm)", 2, 5),
    TZ_FLAG(62, "CE(Pulse Alarm)", 2, 4),
    TZ_FLAG(62, "TIMOT(Encoder Open Alarm)", 2, 12),
    TZ_FLAG(62, "SFOME(Short Form Alarm) ", 2, 11),
    TZ_FLAG(62, "FOME(Form Alarm)", 2, 10),
    TZ_FLAG(62, "CRCE(CRC Alarm) ", 2, 9),
    TZ_FLAG(62, "CONTE(Control Field Alarm)", 2, 8),
    {.id = Id(4, 70), .name = "Commutation Angle Offset Search Status", .kind = Kind::Choice,
     .valueKind = Value::Index, .value = "0", .options = &kFinishList, .flags = Flag::ReadOnly},
    TZ_MONITOR(71, "Commutation Angle Offset Search Result", "degree"),
    // One pair for the AqB page, one for the BiSS and hall sensorless pages.
    TZ_SPEED(225, "Motor Overspeed Level", 5000),
    TZ_SPEED(226, "Motor Velocity Error Limit", 5000),
    TZ_SPEED(225, "Motor Overspeed Level", 5000),
    TZ_SPEED(226, "Motor Velocity Error Limit", 5000),
    {.id = 532, .name = "BiSS Master Clock Frequency", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .options = &kClockList},
    {.id = -1, .name = "Motor UVW Phase Forward Direction", .kind = Kind::Choice, .valueKind = Value::Index,
     .value = "0", .options = &kPhaseList},
    {.id = Id(4, 89), .name = "Encoder Feedback Increase Direction", .kind = Kind::Choice,
     .valueKind = Value::Index, .value = "0", .options = &kIncreaseList, .flags = Flag::ReadOnly},
    {.id = Id(4, 66), .name = "Converter FPGA Ver.", .kind = Kind::Long, .units = " ", .flags = Flag::ReadOnly,
     .format = 5},
    {.id = 539, .name = "Short Angle Search Function", .kind = Kind::Composite, .valueKind = Value::Text,
     .value = "0000", .flags = Flag::Hidden},
    TZ_FIELD("Encoder Direction Setup Enable", "Short Angle Search Function", 2, kDisableEnableList, "0"),
    TZ_FIELD("Encoder Direction Setup Finish", "Short Angle Search Function", 1, kFinishList, "0"),
    TZ_LEVEL(540, "Short Angle Search Command Ratio", "%", 300, "50"),
    TZ_LEVEL(541, "Short Angle Search Command Max Time", "ms", 200, "200"),
    TZ_LEVEL(542, "Short Angle Search Command LPF Bandwidth", "Hz", 1000, "100"),
    TZ_LEVEL(543, "Short Angle Search Zero Moving Pulse Width", "Pulse", 32767, "100"),
    TZ_LEVEL(544, "Short Angle Search Stop Pulse Count", "Pulse", 32767, "40"),
    TZ_LEVEL(545, "Short Angle Search Stop Time", "ms", 32767, "40"),
    TZ_LEVEL(546, "Short Angle Search Stop Time Limit", "ms", 32767, "1000"),
    TZ_LEVEL(547, "Current Command Target Angle", "Counts", 32767, "16384"),
    TZ_LEVEL(548, "Current Command Target Interval Angle", "Counts", 32767, "2048"),
    {.id = 554, .name = "Short Angle Search Velocity Stable Level", .kind = Kind::Long, .units = "m/s", .scale = 1000,
     .precision = 3, .range = Range::Drive, .min = 0, .max = 6000, .valueKind = Value::Internal, .value = "2"},
    TZ_LEVEL(555, "Short Angle Search Velocity Stable Time Count", "ms", 10000, "100"),
};

// Differs from the base row only in its upper limit, 100 % in place of 200 %. It is the first of
// the VexaAD edits, and the tables that borrow a slice of those edits start after it and so keep
// 200 %.
constexpr Def kVexaADRatio = TZ_LEVEL(523, "Angle Search Current Command Ratio", "%", 100, "70");
// Parameter 522 as one plain choice. It takes over the name of the former member digit but carries
// the composite's number, so the direction is written to the drive directly and there are no
// digits left to compose.
constexpr Def kVexaADDirection{.id = 522, .name = "Encoder Feedback Forward Direction", .kind = Kind::Choice,
                               .valueKind = Value::Index, .value = "0", .options = &kLeadList};
// The same parameter as the "Offset Search Status" row under a shorter name. The Quen edits use it
// too, so a change here is not limited to the VexaAD drive.
constexpr Def kVexaADStatus{.id = Id(4, 70), .name = "Commutation Angle Search Status", .kind = Kind::Choice,
                            .valueKind = Value::Index, .value = "0", .options = &kFinishList,
                            .flags = Flag::ReadOnly};
// Its name is the anchor after which the Ostrel edits put their velocity levels. If it is renamed,
// those edits have to follow.
constexpr Def kVexaADResult = TZ_MONITOR(71, "Commutation Angle Search Result", "degree");
// Parameter, range and default are those of the base row; only the name changes. The name matters
// because the gates and the first-version lists look for the "Linear Motor" wording.
constexpr Def kVexaADOverspeed = TZ_SPEED(225, "Linear Motor Overspeed Level", 5000);
// The counterpart of the overspeed row for parameter 226. Both are renamed together, so that a
// table never mixes the "Motor" and "Linear Motor" names.
constexpr Def kVexaADVelocityLimit = TZ_SPEED(226, "Linear Motor Velocity Error Limit", 5000);

// The Quen axis: the rotor phase sequence in place of the clear signal, the angle search
// status under its plain name, its own master clocks, the short angle search method.
constexpr Def kQuenPhaseSequence =
    TZ_FIELD("U-V-W Phase Sequence of Rotor Direction", "Encoder Direction", 2, kLeadList, "0");
// Same parameter, name and default index as the base row; only the option list differs. Index 0 is
// 1.25MHz in both lists, so the default frequency stays the same.
constexpr Def kQuenClock{.id = 532, .name = "BiSS Master Clock Frequency", .kind = Kind::Choice,
                         .valueKind = Value::Index, .value = "0", .options = &kLinearLineClockList};
// Takes digit 3 of the composite, which the base table leaves free: set-up enable has digit 2 and
// set-up finish digit 1. VexaNV inserts the same row.
constexpr Def kQuenMethod = TZ_FIELD("Short Angle Search Method", "Short Angle Search Function", 3, kMethodList, "0");
// The unit is a tenth of a millisecond, unlike the base row's whole milliseconds. The default 240
// is therefore 24 ms, where the base row's 100 is 100 ms, so a raw count must not be carried from
// one table to the other.
constexpr Def kQuenStableCount = TZ_LEVEL(555, "Short Angle Search Velocity Stable Time Count", "0.100ms", 65535, "240");

// The Ostrel axis: no converter monitors; its velocity levels in the drive's velocity units
// with a default that follows the motor type, the second pair and the stable level with no
// value of their own.
#define TZ_VELOCITY(NUMBER, NAME, KIND, VALUE)                                                                 \
    Def{.id = NUMBER, .name = NAME, .kind = Kind::Long, .unitsObject = "VelocityUnits",                      \
        .scaleObject = "VelocityScale", .range = Range::Drive, .min = 0, .max = 5000, .valueKind = KIND,       \
        .value = VALUE, .rotary = "0", .linear = "0.000"}
// Two pairs in table order: entries 0 and 1 with a value, entries 2 and 3 without. The Ostrel
// edits insert them in the order 3, 2, 1, 0, each straight after the same anchor row, so each
// insertion pushes the earlier ones down and the table ends up with 0, 1, 2, 3. Inserting them in
// rising order would reverse the pairs.
constexpr Def kOstrelLevels[] = {
    TZ_VELOCITY(225, "Motor Overspeed Level", Value::Internal, "0"),
    TZ_VELOCITY(226, "Motor Velocity Error Limit", Value::Internal, "0"),
    TZ_VELOCITY(225, "Motor Overspeed Level", Value::None, nullptr),
    TZ_VELOCITY(226, "Motor Velocity Error Limit", Value::None, nullptr),
};
// Has a default text but no initial value. "0.002" is the base row's internal 2 divided by the
// scale of 1000. VexaNV uses this row as well.
constexpr Def kOstrelStableLevel{.id = 554, .name = "Short Angle Search Velocity Stable Level", .kind = Kind::Long,
                                 .units = "m/s", .scale = 1000, .precision = 3, .range = Range::Drive, .min = 0,
                                 .max = 6000, .defaultText = "0.002"};
#undef TZ_VELOCITY

#undef TZ_FIELD
#undef TZ_MONITOR
#undef TZ_FLAG
#undef TZ_LEVEL
#undef TZ_SPEED

// The edits run in order and each takes one row. "Encoder Feedback Forward Direction" has to be
// removed before "Encoder Direction" is replaced, because the replacement carries that same name
// and stands earlier in the table, so a later removal would hit the new row. For the levels, the
// first of two equal names is renamed and the removal then finds the second. Other tables use
// parts of this list by position (entries 1 to 10), so adding or moving an entry there means
// adjusting those slices.
const Edit<Def> kVexaADEdits[] = {
    {EditOp::Replace, "Angle Search Current Command Ratio", kVexaADRatio},
    {EditOp::Remove, "Hall Offset Clear Signal"},
    {EditOp::Remove, "Encoder Feedback Forward Direction"},
    {EditOp::Replace, "Encoder Direction", kVexaADDirection},
    {EditOp::Remove, "Velocity Error"},
    {EditOp::Replace, "Commutation Angle Offset Search Status", kVexaADStatus},
    {EditOp::Replace, "Commutation Angle Offset Search Result", kVexaADResult},
    {EditOp::Replace, "Motor Overspeed Level", kVexaADOverspeed},
    {EditOp::Remove, "Motor Overspeed Level"},
    {EditOp::Replace, "Motor Velocity Error Limit", kVexaADVelocityLimit},
    {EditOp::Remove, "Motor Velocity Error Limit"},
    {EditOp::Remove, "Encoder Direction Setup Enable"},
    {EditOp::Remove, "Encoder Direction Setup Finish"},
    {EditOp::Remove, "Short Angle Search Function"},
    {EditOp::Remove, "Short Angle Search Command Ratio"},
    {EditOp::Remove, "Short Angle Search Command Max Time"},
    {EditOp::Remove, "Short Angle Search Command LPF Bandwidth"},
    {EditOp::Remove, "Short Angle Search Zero Moving Pulse Width"},
    {EditOp::Remove, "Short Angle Search Stop Pulse Count"},
    {EditOp::Remove, "Short Angle Search Stop Time"},
    {EditOp::Remove, "Short Angle Search Stop Time Limit"},
    {EditOp::Remove, "Current Command Target Angle"},
    {EditOp::Remove, "Current Command Target Interval Angle"},
    {EditOp::Remove, "Short Angle Search Velocity Stable Level"},
    {EditOp::Remove, "Short Angle Search Velocity Stable Time Count"},
};

// Turns the base table into the Quen one. The clear signal's row gives way to the phase sequence,
// which sits on digit 2 instead of digit 1. Both pairs of protection levels stay. The renamed
// search result row must be in place before the Ostrel edits run, as they refer to it by its new
// name.
const Edit<Def> kQuenEdits[] = {
    {EditOp::Replace, "Hall Offset Clear Signal", kQuenPhaseSequence},
    {EditOp::Remove, "Velocity Error"},
    {EditOp::Replace, "Commutation Angle Offset Search Status", kVexaADStatus},
    {EditOp::Replace, "Commutation Angle Offset Search Result", kVexaADResult},
    {EditOp::Replace, "BiSS Master Clock Frequency", kQuenClock},
    {EditOp::InsertAfter, "Short Angle Search Function", kQuenMethod},
    {EditOp::Replace, "Short Angle Search Velocity Stable Time Count", kQuenStableCount},
};

// The pairs go and come back in their order after the search result.
const Edit<Def> kOstrelEdits[] = {
    {EditOp::Remove, "ABSS Data"},
    {EditOp::Remove, "ABSA Data"},
    {EditOp::Remove, "Hall Value"},
    {EditOp::Remove, "Convert Alarm"},
    {EditOp::Remove, "CSE(Phase Alarm)"},
    {EditOp::Remove, "ZE(Resolution Alarm)"},
    {EditOp::Remove, "CE(Pulse Alarm)"},
    {EditOp::Remove, "TIMOT(Encoder Open Alarm)"},
    {EditOp::Remove, "SFOME(Short Form Alarm) "},
    {EditOp::Remove, "FOME(Form Alarm)"},
    {EditOp::Remove, "CRCE(CRC Alarm) "},
    {EditOp::Remove, "CONTE(Control Field Alarm)"},
    {EditOp::Remove, "Converter FPGA Ver."},
    {EditOp::Remove, "Motor Overspeed Level"},
    {EditOp::Remove, "Motor Overspeed Level"},
    {EditOp::Remove, "Motor Velocity Error Limit"},
    {EditOp::Remove, "Motor Velocity Error Limit"},
    {EditOp::InsertAfter, "Commutation Angle Search Result", kOstrelLevels[3]},
    {EditOp::InsertAfter, "Commutation Angle Search Result", kOstrelLevels[2]},
    {EditOp::InsertAfter, "Commutation Angle Search Result", kOstrelLevels[1]},
    {EditOp::InsertAfter, "Commutation Angle Search Result", kOstrelLevels[0]},
    {EditOp::Replace, "Short Angle Search Velocity Stable Level", kOstrelStableLevel},
};

// The order counts: VexaT takes the first 12 entries, which ends with CHP6110 and leaves out CPD,
// MEP and MLF. A command added in front of that point would push CHP6110 out of the VexaT record.
constexpr Command kCommandsAB[] = {
    {"ETC22", "", 0}, {"CEW01", "", 0}, {"CEW02", "", 2}, {"CEW03", "", 2}, {"CER", "", 2},
    {"ETC23", "", 0}, {"ETC24", "", 0}, {"ETC25", "", 0}, {"LPS", "", 0},   {"BAS", "", 0},
    {"BVF", "", 0},   {"CHP6110", "", 0}, {"CPD", "", 0}, {"MEP", "", 0},   {"MLF", "", 0},
};
// The first 13 entries of `kCommandsAB`, without MEP and MLF. Its tables have no direction set-up
// rows either, so the two belong together.
constexpr Command kCommandsAD[] = {
    {"ETC22", "", 0}, {"CEW01", "", 0}, {"CEW02", "", 2}, {"CEW03", "", 2},   {"CER", "", 2},
    {"ETC23", "", 0}, {"ETC24", "", 0}, {"ETC25", "", 0}, {"LPS", "", 0},     {"BAS", "", 0},
    {"BVF", "", 0},   {"CHP6110", "", 0}, {"CPD", "", 0},
};

// One list for several tables. It therefore holds both spellings of a renamed row, such as
// "Commutation Angle Offset Search Status" and "Commutation Angle Search Status", of which a given
// table has only one. Each protection level is named once here, although the base table has two
// rows of that name; VexaNB adds the second pair by its own edits.
constexpr const char* kProperties[] = {
    "Converter EEPROM", "Converter EEPROM Write Enable", "Velocity Error", "ABSS Data", "ABSA Data",
    "ABSS Data(BiSS)", "ABSA Data(BiSS)", "Hall Value", "Convert Alarm", "CSE(Phase Alarm)", "ZE(Resolution Alarm)",
    "CE(Pulse Alarm)", "TIMOT(Encoder Open Alarm)", "SFOME(Short Form Alarm) ", "FOME(Form Alarm)",
    "CRCE(CRC Alarm) ", "CONTE(Control Field Alarm)", "Encoder Feedback Forward Direction",
    "Hall Offset Clear Signal", "Converter FPGA Ver.", "Angle Search Current Command Slope",
    "Angle Search Moving Count", "Angle Search Current Command Ratio", "Commutation Angle Offset Search Status",
    "Commutation Angle Offset Search Result", "Commutation Angle Search Status", "Commutation Angle Search Result",
    "Motor Overspeed Level", "Motor Velocity Error Limit", "Linear Motor Overspeed Level",
    "Linear Motor Velocity Error Limit", "Writing BiSS Commutation Angle to Flash",
    "SVALID: Single cycle data invalid", "Error bit: BiSS data is not trusted",
    "Warn bit: BiSS scale should be cleaned", "BiSS Commutation Angle Value", "BiSS Master Clock Frequency",
    "Motor UVW Phase Forward Direction", "Encoder Feedback Increase Direction", "Encoder Direction",
    "Short Angle Search Function", "Encoder Direction Setup Enable", "Encoder Direction Setup Finish",
    "Short Angle Search Command Ratio", "Short Angle Search Command Max Time",
    "Short Angle Search Command LPF Bandwidth", "Short Angle Search Zero Moving Pulse Width",
    "Short Angle Search Stop Pulse Count", "Short Angle Search Stop Time", "Short Angle Search Stop Time Limit",
    "Current Command Target Angle", "Current Command Target Interval Angle",
    "Short Angle Search Velocity Stable Level", "Short Angle Search Velocity Stable Time Count"};

// A name listed twice takes its two attributes one at a time.
constexpr const char* kQuenProperties[] = {
    "Converter EEPROM", "Converter EEPROM Write Enable", "BiSS Commutation Angle Search Enable", "ABSS Data",
    "ABSA Data", "ABSS Data(BiSS)", "ABSA Data(BiSS)", "Hall Value", "Convert Alarm", "CSE(Phase Alarm)",
    "ZE(Resolution Alarm)", "CE(Pulse Alarm)", "TIMOT(Encoder Open Alarm)", "SFOME(Short Form Alarm) ",
    "FOME(Form Alarm)", "CRCE(CRC Alarm) ", "CONTE(Control Field Alarm)", "Encoder Direction",
    "Encoder Feedback Forward Direction", "U-V-W Phase Sequence of Rotor Direction", "Converter FPGA Ver.",
    "Angle Search Current Command Slope", "Angle Search Moving Count", "Angle Search Current Command Ratio",
    "Commutation Angle Search Status", "Commutation Angle Search Result", "Motor Overspeed Level",
    "Motor Velocity Error Limit", "Motor Overspeed Level", "Motor Velocity Error Limit",
    "Writing BiSS Commutation Angle to Flash", "SVALID: Single cycle data invalid",
    "Error bit: BiSS data is not trusted", "Warn bit: BiSS scale should be cleaned", "BiSS Commutation Angle Value",
    "BiSS Master Clock Frequency", "Motor UVW Phase Forward Direction", "Encoder Feedback Increase Direction",
    "Short Angle Search Function", "Short Angle Search Method", "Encoder Direction Setup Enable",
    "Encoder Direction Setup Finish", "Short Angle Search Command Ratio", "Short Angle Search Command Max Time",
    "Short Angle Search Command LPF Bandwidth", "Short Angle Search Zero Moving Pulse Width",
    "Short Angle Search Stop Pulse Count", "Short Angle Search Stop Time", "Short Angle Search Stop Time Limit",
    "Current Command Target Angle", "Current Command Target Interval Angle",
    "Short Angle Search Velocity Stable Level", "Short Angle Search Velocity Stable Time Count"};
// The Ostrel list is the Quen one without the converter monitors.
const Edit<const char*> kOstrelPropertyEdits[] = {
    {EditOp::Remove, "ABSS Data"},        {EditOp::Remove, "ABSA Data"},
    {EditOp::Remove, "Hall Value"},       {EditOp::Remove, "Convert Alarm"},
    {EditOp::Remove, "CSE(Phase Alarm)"}, {EditOp::Remove, "ZE(Resolution Alarm)"},
    {EditOp::Remove, "CE(Pulse Alarm)"},  {EditOp::Remove, "TIMOT(Encoder Open Alarm)"},
    {EditOp::Remove, "SFOME(Short Form Alarm) "}, {EditOp::Remove, "FOME(Form Alarm)"},
    {EditOp::Remove, "CRCE(CRC Alarm) "}, {EditOp::Remove, "CONTE(Control Field Alarm)"},
    {EditOp::Remove, "Converter FPGA Ver."}};
// The direction searches' finish commands are sent but never checked for support.
constexpr const char* kUnlistedLinearLine[] = {"MEP", "MLF"};

// For tables in which parameter 522 is a composite. The composite is named rather than its digits,
// since it is the row that has the parameter number.
constexpr const char* kTriggersAB[] = {"Encoder Direction", "BiSS Master Clock Frequency"};
// For tables in which parameter 522 is a plain choice. There is no row named "Encoder Direction"
// in them, so the choice itself has to be the trigger.
constexpr const char* kTriggersAD[] = {"Encoder Feedback Forward Direction", "BiSS Master Clock Frequency"};
// These names share one limit, the record's `gateVersion`: 90 for VexaAD and VexaND, 256 for
// VexaNV. The list uses the names that exist after the VexaAD edits, such as "Linear Motor
// Overspeed Level", and would not match the base table.
constexpr const char* kGatedAD[] = {"Converter EEPROM",
                                    "Converter EEPROM Write Enable",
                                    "Angle Search Current Command Slope",
                                    "Angle Search Moving Count",
                                    "BiSS Commutation Angle Search Enable",
                                    "Encoder Feedback Forward Direction",
                                    "Angle Search Current Command Ratio",
                                    "Linear Motor Overspeed Level",
                                    "Linear Motor Velocity Error Limit",
                                    "BiSS Master Clock Frequency",
                                    "BiSS Commutation Angle Value"};

// The four digits of "Converter EEPROM". Together they cover the whole composite, so writing them
// again after it was reset to "0000" brings back each digit of the source.
constexpr const char* kCopyMembers[] = {"Converter EEPROM Write Enable", "Angle Search Current Command Slope",
                                        "Angle Search Moving Count", "BiSS Commutation Angle Search Enable"};
// These have to be present in the command list of each record that uses them. They are the first
// five entries of both command tables, so the shortened VexaT list still has them.
constexpr converter::Mnemonics kMnemonics{"ETC22", "CEW01", "CEW02", "CEW03", "CER"};

// The settings shared by the Quen, Ostrel, VexaNV and VexaNB records. The record keeps only spans,
// so `table` and `properties` must refer to storage that outlives it; the callers pass
// function-local statics or constant arrays. A temporary vector would compile and leave the record
// pointing at freed memory.
const Record LinearLineRecord(int classId, std::uint32_t version, std::span<const Def> table,
                              std::span<const char* const> properties)
{
    // Members that are not named keep the defaults of `Record`: no gate, no thresholds, no older
    // ranges and no reset composite. The initializers have to stay in the order in which the
    // members are declared.
    return Record{.classId = classId,
                  .version = version,
                  .name = "Linear Setup",
                  .table = table,
                  .commands = kCommandsAB,
                  .properties = properties,
                  .resetTriggers = kTriggersAB,
                  .copyMembers = kCopyMembers,
                  .image = ImageList::BytesThenComposed,
                  .mnemonics = kMnemonics,
                  .unlistedCommands = kUnlistedLinearLine,
                  .compositeFrom = kVexaADrive,
                  .clearedAfterCopy = "Writing BiSS Commutation Angle to Flash"};
}

// A function of its own because two records need the table: the Quen one uses it as it is, and the
// Ostrel one edits it further.
const std::vector<Def>& QuenTable()
{
    // Built once, on the first call, and kept until the program ends. The Quen record's span
    // points into this vector, so it must never be changed afterwards.
    static const std::vector<Def> table = drive_param::Edited(kVexaAB, kQuenEdits);
    return table;
}

// ---- The VexaA, VexaT, VexaNV and VexaNB linear set-up objects, as edits of the VexaAB
// table and the VexaAD edits they share.

// The VexaAD edits that make 5.22 a plain choice and drop the velocity error monitor, and
// those that give the protection levels their linear names, one member each.
std::span<const Edit<Def>> PlainDirectionEdits()
{
    // Entries 1 to 4: remove the clear signal, remove the direction digit, replace the composite,
    // remove the velocity error. Entry 0 is left out on purpose, which keeps the ratio's limit at
    // 200 %.
    return std::span<const Edit<Def>>(kVexaADEdits).subspan(1, 4);
}
std::span<const Edit<Def>> LinearLevelEdits()
{
    // Entries 7 to 10, two replace-and-remove pairs. A slice that cut a pair would leave a second
    // row under the old "Motor" name. Entries 5 and 6 are skipped, so tables made this way keep
    // the "Offset Search" names.
    return std::span<const Edit<Def>>(kVexaADEdits).subspan(7, 4);
}

// Gives the named rows the firmware they first appear in. It works on its own copy of the table,
// so the caller's rows are untouched. Call it after the edits: the version lists use the names the
// edits create, and a later replacement would bring in a row without the version.
std::vector<Def> WithFirstVersions(std::vector<Def> table, std::span<const Threshold> versions)
{
    for (const Threshold& version : versions) {
        // Compares the text and not the pointers, since equal names come from separate literals.
        // Only the first match is found, so of two rows with the same name the second would stay
        // without a version.
        auto it = std::find_if(table.begin(), table.end(),
                               [&](const Def& def) { return std::string_view(def.name) == version.name; });
        // A name that is missing from the table is a mistake in the tables, not something that
        // depends on the drive. The exception makes a misspelt or renamed row show up at the first
        // use of the record instead of quietly leaving the row without its version.
        if (it == table.end())
            throw std::logic_error(std::string("no table entry named ") + version.name);
        // Rows that are not in the list keep the value of their definition.
        it->firstVersion = version.from;
    }
    return table;
}

// Applies to the rows of the table and is separate from `kVexaAGates`, which drives hiding and
// showing. A few rows, such as "ABSS Data(BiSS)", have a first version but no gate, and the two
// lists don't agree on each number, so neither can be derived from the other.
constexpr Threshold kVexaAFirstVersions[] = {
    {"Converter EEPROM", 276},      {"Converter EEPROM Write Enable", 276},
    {"Angle Search Current Command Slope", 276}, {"Angle Search Moving Count", 276},
    {"BiSS Commutation Angle Search Enable", 517}, {"Angle Search Current Command Ratio", 276},
    {"Encoder Feedback Forward Direction", 276}, {"ABSS Data(BiSS)", 515},
    {"ABSA Data(BiSS)", 515},       {"BiSS Commutation Angle Value", 515},
    {"Linear Motor Overspeed Level", 515}, {"Linear Motor Velocity Error Limit", 515},
    {"BiSS Master Clock Frequency", 517}, {"Motor UVW Phase Forward Direction", 517},
    {"Encoder Feedback Increase Direction", 517}};
// VexaA defines 548 before 547, and its stable level's default text is the initial 0.002.
const Edit<Def> kVexaAOrderEdits[] = {
    {EditOp::Remove, "Current Command Target Angle"},
    {EditOp::InsertAfter, "Current Command Target Interval Angle",
     Def{.id = 547, .name = "Current Command Target Angle", .kind = Kind::Long, .units = "Counts",
         .range = Range::Drive, .min = 0, .max = 32767, .valueKind = Value::Internal, .value = "16384"}},
    {EditOp::Replace, "Short Angle Search Velocity Stable Level",
     Def{.id = 554, .name = "Short Angle Search Velocity Stable Level", .kind = Kind::Long, .units = "m/s",
         .scale = 1000, .precision = 3, .range = Range::Drive, .min = 0, .max = 6000, .valueKind = Value::Internal,
         .value = "2", .defaultText = "0.002"}},
};
// The overspeed level is offered one firmware before the velocity error limit.
constexpr Threshold kVexaAGates[] = {
    {"Converter EEPROM", 276},      {"Converter EEPROM Write Enable", 276},
    {"Angle Search Current Command Slope", 276}, {"Angle Search Moving Count", 276},
    {"Encoder Feedback Forward Direction", 276}, {"Angle Search Current Command Ratio", 276},
    {"Linear Motor Overspeed Level", 514}, {"Linear Motor Velocity Error Limit", 515},
    {"BiSS Master Clock Frequency", 517}, {"BiSS Commutation Angle Value", 517},
    {"BiSS Commutation Angle Search Enable", 517}};

// VexaNV: the VexaAD names, the short angle search with its method, its own stable level
// (no value of its own) and stable time count.
const Edit<Def> kVexaNVShortAngleEdits[] = {
    {EditOp::InsertAfter, "Short Angle Search Function", kQuenMethod},
    {EditOp::Replace, "Short Angle Search Velocity Stable Level", kOstrelStableLevel},
    {EditOp::Replace, "Short Angle Search Velocity Stable Time Count", kQuenStableCount},
};
// Only this row needs a version of its own. The common VexaNV gate at 256 works beside it and
// covers the same row by name.
constexpr Threshold kVexaNVFirstVersions[] = {{"Angle Search Moving Count", 276}};
// VexaNB: no angle search slope or ratio.
const Edit<Def> kVexaNBEdits[] = {{EditOp::Remove, "Angle Search Current Command Slope"},
                                  {EditOp::Remove, "Angle Search Current Command Ratio"}};
// Needs the digit "Hall Offset Clear Signal", which exists only while parameter 522 is still a
// composite. The list can't be used on a table that went through `PlainDirectionEdits`.
constexpr Threshold kVexaNBFirstVersions[] = {{"Hall Offset Clear Signal", 260}};

// The table is shared: VexaNV uses it whole and VexaT picks its rows from it, so an edit made for
// one also reaches the other.
const std::vector<Def>& VexaNVTable()
{
    static const std::vector<Def> table = [] {
        // Entries 1 to 10 of the VexaAD edits: plain direction, shorter search names and linear
        // level names. The slice starts after the 100 % limit and stops before entry 11, where the
        // removal of the short angle search rows begins.
        std::vector<Def> edited = drive_param::Edited(kVexaAB, std::span<const Edit<Def>>(kVexaADEdits).subspan(1, 10));
        // The short angle edits need the rows that the slice above left in place, above all "Short
        // Angle Search Function" as the anchor for the method. The versions go on last, when no
        // edit can replace a row any more.
        return WithFirstVersions(drive_param::Edited(edited, kVexaNVShortAngleEdits), kVexaNVFirstVersions);
    }();
    return table;
}

// VexaT keeps the converter, the angle search setting and the three inner alarm bits.
constexpr const char* kVexaTRows[] = {
    "Converter EEPROM", "Converter EEPROM Write Enable", "Angle Search Current Command Slope",
    "BiSS Commutation Angle Search Enable", "Angle Search Current Command Ratio", "Encoder Feedback Forward Direction",
    "ABSS Data", "ABSA Data", "Hall Value", "Convert Alarm", "CSE(Phase Alarm)", "ZE(Resolution Alarm)",
    "CE(Pulse Alarm)", "Commutation Angle Search Status", "Commutation Angle Search Result",
    "Linear Motor Overspeed Level", "Linear Motor Velocity Error Limit", "Converter FPGA Ver."};
// Only the direction, because the VexaT rows don't include the BiSS master clock.
constexpr const char* kVexaTTriggers[] = {"Encoder Feedback Forward Direction"};
// The limit is exclusive: firmware 515 gets 0 to 100 %, while firmware 516 keeps the table's 0 to
// 200 %.
constexpr OlderRange kVexaTRanges[] = {{"Angle Search Current Command Ratio", 516, 0, 100}};
// Parameter number first, register second. The offset isn't constant (521 to 528 is 7, 225 to 227
// is 2), so it can't be calculated. The five entries are the VexaT rows with a number outside the
// monitor group 4; a further row of that sort needs its own check here.
constexpr drive_param::ModbusAddress kVexaTModbus[] = {
    {521, 528}, {522, 529}, {523, 530}, {225, 227}, {226, 228}};

// The network list: the short angle search members are in none.
constexpr const char* kVexaNVProperties[] = {
    "Converter EEPROM", "Converter EEPROM Write Enable", "ABSS Data", "ABSA Data", "ABSS Data(BiSS)",
    "ABSA Data(BiSS)", "Hall Value", "Convert Alarm", "CSE(Phase Alarm)", "ZE(Resolution Alarm)", "CE(Pulse Alarm)",
    "TIMOT(Encoder Open Alarm)", "SFOME(Short Form Alarm) ", "FOME(Form Alarm)", "CRCE(CRC Alarm) ",
    "CONTE(Control Field Alarm)", "Encoder Feedback Forward Direction", "Converter FPGA Ver.",
    "Angle Search Current Command Slope", "Angle Search Moving Count", "Angle Search Current Command Ratio",
    "Commutation Angle Search Status", "Commutation Angle Search Result", "Linear Motor Overspeed Level",
    "Linear Motor Velocity Error Limit", "Writing BiSS Commutation Angle to Flash",
    "SVALID: Single cycle data invalid", "Error bit: BiSS data is not trusted",
    "Warn bit: BiSS scale should be cleaned", "BiSS Commutation Angle Value", "BiSS Master Clock Frequency",
    "Motor UVW Phase Forward Direction", "Encoder Feedback Increase Direction"};
// VexaNB lists its two pairs of protection levels one pair after the other.
const Edit<const char*> kVexaNBPropertyEdits[] = {
    {EditOp::InsertAfter, "Motor Velocity Error Limit", "Motor Velocity Error Limit"},
    {EditOp::InsertAfter, "Motor Velocity Error Limit", "Motor Overspeed Level"}};

// VexaN: the VexaA names without the angle search slope and ratio; the protection levels
// and the BiSS members come with the firmware.
constexpr Threshold kVexaNFirstVersions[] = {
    {"Converter EEPROM", 276},        {"Converter EEPROM Write Enable", 276},
    {"Angle Search Moving Count", 276}, {"BiSS Commutation Angle Search Enable", 517},
    {"Encoder Feedback Forward Direction", 276}, {"Linear Motor Overspeed Level", 514},
    {"Linear Motor Velocity Error Limit", 515}, {"BiSS Commutation Angle Value", 517},
    {"BiSS Master Clock Frequency", 517}, {"ABSS Data(BiSS)", 517},
    {"ABSA Data(BiSS)", 517},         {"Encoder Feedback Increase Direction", 517},
    {"Motor UVW Phase Forward Direction", 517}};
// For the names in both lists the numbers equal those of `kVexaNFirstVersions` and should be
// changed together. On firmware 514 the overspeed level is offered while the velocity error limit,
// from 515, is still hidden.
constexpr Threshold kVexaNGates[] = {
    {"Converter EEPROM", 276},        {"Converter EEPROM Write Enable", 276},
    {"Angle Search Moving Count", 276}, {"Encoder Feedback Forward Direction", 276},
    {"Linear Motor Overspeed Level", 514}, {"Linear Motor Velocity Error Limit", 515},
    {"BiSS Master Clock Frequency", 517}, {"BiSS Commutation Angle Value", 517},
    {"BiSS Commutation Angle Search Enable", 517}};
// Without the slope, because `kVexaNBEdits` takes that row out of the VexaN table and a copy could
// not find it.
constexpr const char* kVexaNCopyMembers[] = {"Converter EEPROM Write Enable", "Angle Search Moving Count",
                                             "BiSS Commutation Angle Search Enable"};
// Uses the "Offset Search" names together with the "Linear Motor" names. That mixture matches the
// VexaN table, which takes the level edits but not the two edits that shorten the search names.
constexpr const char* kVexaNProperties[] = {
    "Converter EEPROM", "Converter EEPROM Write Enable", "ABSS Data", "ABSA Data", "ABSS Data(BiSS)",
    "ABSA Data(BiSS)", "Hall Value", "Convert Alarm", "CSE(Phase Alarm)", "ZE(Resolution Alarm)", "CE(Pulse Alarm)",
    "TIMOT(Encoder Open Alarm)", "SFOME(Short Form Alarm) ", "FOME(Form Alarm)", "CRCE(CRC Alarm) ",
    "CONTE(Control Field Alarm)", "Encoder Feedback Forward Direction", "Converter FPGA Ver.",
    "Angle Search Moving Count", "Commutation Angle Offset Search Status", "Commutation Angle Offset Search Result",
    "Linear Motor Overspeed Level", "Linear Motor Velocity Error Limit", "Writing BiSS Commutation Angle to Flash",
    "SVALID: Single cycle data invalid", "Error bit: BiSS data is not trusted",
    "Warn bit: BiSS scale should be cleaned", "BiSS Commutation Angle Value", "BiSS Master Clock Frequency",
    "Motor UVW Phase Forward Direction", "Encoder Feedback Increase Direction", "Short Angle Search Function",
    "Encoder Direction Setup Enable", "Encoder Direction Setup Finish", "Short Angle Search Command Ratio",
    "Short Angle Search Command Max Time", "Short Angle Search Command LPF Bandwidth",
    "Short Angle Search Zero Moving Pulse Width", "Short Angle Search Stop Pulse Count",
    "Short Angle Search Stop Time", "Short Angle Search Stop Time Limit", "Current Command Target Angle",
    "Current Command Target Interval Angle", "Short Angle Search Velocity Stable Level",
    "Short Angle Search Velocity Stable Time Count"};

} // namespace

// Builds its table in steps from the VexaAB one and hands out a single record that lives until the
// program ends. Set-up objects keep a reference to their record, so it must not be a temporary.
const Record& VexaNLinear()
{
    static const std::vector<Def> table = [] {
        // After this step parameter 522 is a plain choice, which is why the record below uses
        // `kTriggersAD` and not `kTriggersAB`.
        std::vector<Def> edited = drive_param::Edited(kVexaAB, PlainDirectionEdits());
        // Renames the protection levels, then takes out the slope and the ratio. The record's
        // gates and copy members are written for exactly this set of rows.
        edited = drive_param::Edited(drive_param::Edited(edited, LinearLevelEdits()), kVexaNBEdits);
        // Has to come last: "Linear Motor Overspeed Level" exists only after the level edits, and
        // looking for it earlier would throw.
        return WithFirstVersions(edited, kVexaNFirstVersions);
    }();
    // Takes a composite text from a VexaA drive from version 259 on: at 258 the copy uses "0000"
    // instead. No `copyResetComposite` is set, so a copy within the class writes the three members
    // without a reset in between.
    static const Record record{.classId = -525,
                               .version = 527,
                               .name = "Linear Setup",
                               .table = table,
                               .commands = kCommandsAB,
                               .properties = kVexaNProperties,
                               .resetTriggers = kTriggersAD,
                               .copyMembers = kVexaNCopyMembers,
                               .image = ImageList::BytesThenComposed,
                               .mnemonics = kMnemonics,
                               .unlistedCommands = kUnlistedLinearLine,
                               .compositeFrom = kVexaADrive,
                               .clearedAfterCopy = "Writing BiSS Commutation Angle to Flash",
                               .thresholds = kVexaNGates,
                               .compositeFromVersion = 259};
    return record;
}

const Record& QuenLinear()
{
    // The table has two rows for each protection level and the property list names them twice, so
    // both pairs are listed. Keep these counts equal when changing either.
    static const Record record = LinearLineRecord(-969, 260, QuenTable(), kQuenProperties);
    return record;
}

// Starts from the Quen table and the Quen property list, so changes to those carry over. The table
// edits and the property edits must drop the same monitors to keep the two in step.
const Record& OstrelLinear()
{
    // The edits need the Quen names, among them "Commutation Angle Search Result", and would find
    // no anchor in the plain VexaAB table.
    static const std::vector<Def> table = drive_param::Edited(QuenTable(), kOstrelEdits);
    // Static like the table, because the record holds only a span over these pointers.
    static const std::vector<const char*> properties = drive_param::Edited(kQuenProperties, kOstrelPropertyEdits);
    static const Record record = LinearLineRecord(-1169, 256, table, properties);
    return record;
}

// The only record here that uses the base table unedited, with its span directly on the constant
// array.
const Record& VexaABLinear()
{
    // `unlistedCommands` is not set, so MEP and MLF stay on the command list and are checked for
    // support, unlike in the VexaA and VexaN records. The composite text comes from a VexaN drive
    // of any version, as no lowest one is given.
    static const Record record{.classId = -826,
                               .version = 260,
                               .name = "Linear Setup",
                               .table = kVexaAB,
                               .commands = kCommandsAB,
                               .properties = kProperties,
                               .resetTriggers = kTriggersAB,
                               .copyMembers = kCopyMembers,
                               .copyResetComposite = "Converter EEPROM",
                               .image = ImageList::BytesThenComposed,
                               .mnemonics = kMnemonics,
                               .compositeFrom = kVexaNDrive};
    return record;
}

// Applies all of the VexaAD edits, so the short angle search is gone as well. The short angle
// names in the shared property list have no row in this table.
const Record& VexaADLinear()
{
    static const std::vector<Def> table = drive_param::Edited(kVexaAB, kVexaADEdits);
    // One gate for the whole group: on firmware 89 the eleven names of `kGatedAD` are hidden, and
    // from 90 on they are offered. The per-name thresholds stay empty.
    static const Record record{.classId = -1226,
                               .version = 258,
                               .name = "Linear Setup",
                               .table = table,
                               .commands = kCommandsAD,
                               .properties = kProperties,
                               .resetTriggers = kTriggersAD,
                               .gated = kGatedAD,
                               .gateVersion = 90,
                               .copyMembers = kCopyMembers,
                               .copyResetComposite = "Converter EEPROM",
                               .image = ImageList::BytesThenComposed,
                               .mnemonics = kMnemonics,
                               .compositeFrom = kVexaNDrive};
    return record;
}

// Uses the same two slices as VexaN, but keeps the slope and the ratio, and with them the
// four-member copy list.
const Record& VexaALinear()
{
    static const std::vector<Def> table = [] {
        std::vector<Def> edited = drive_param::Edited(kVexaAB, PlainDirectionEdits());
        // The order edits remove and insert a row again and replace the stable level. They must
        // come before the versions are set, as the rows they bring in are new.
        edited = drive_param::Edited(drive_param::Edited(edited, LinearLevelEdits()), kVexaAOrderEdits);
        return WithFirstVersions(edited, kVexaAFirstVersions);
    }();
    // Hiding works by name through `thresholds`, with `gateVersion` left at 0, because the rows
    // came with several firmware versions from 276 to 517. The composite of a VexaN drive is taken
    // over from version 262 on; an older one gives "0000".
    static const Record record{.classId = -526,
                               .version = 526,
                               .name = "Linear Setup",
                               .table = table,
                               .commands = kCommandsAB,
                               .properties = kProperties,
                               .resetTriggers = kTriggersAD,
                               .copyMembers = kCopyMembers,
                               .copyResetComposite = "Converter EEPROM",
                               .image = ImageList::BytesThenComposed,
                               .mnemonics = kMnemonics,
                               .unlistedCommands = kUnlistedLinearLine,
                               .compositeFrom = kVexaNDrive,
                               .thresholds = kVexaAGates,
                               .compositeFromVersion = 262};
    return record;
}

// Picks rows from the finished VexaNV table instead of editing the base again, so it inherits the
// renamed rows and the ratio limit of 200 %.
const Record& VexaTLinear()
{
    static const std::vector<Def> table = drive_param::Picked(VexaNVTable(), kVexaTRows);
    // No `copyMembers` and no `compositeFrom`, so a copy neither reads members again nor takes a
    // composite from another drive. The shared property list is much longer than this table, and
    // most of its names have no row here.
    static const Record record{.classId = -658,
                               .version = 516,
                               .name = "Linear Motor Setup",
                               .table = table,
                               .commands = std::span<const Command>(kCommandsAB).first(12),
                               .properties = kProperties,
                               .resetTriggers = kVexaTTriggers,
                               .image = ImageList::BytesThenComposed,
                               .mnemonics = kMnemonics,
                               .olderRanges = kVexaTRanges,
                               .modbus = kVexaTModbus};
    return record;
}

// The common record with a few members changed. It is made in a lambda so that the finished record
// can be constant and is built only once.
const Record& VexaNVLinear()
{
    static const Record record = [] {
        // A copy of the helper's result, so the changes below don't touch the other records made
        // with it.
        Record made = LinearLineRecord(-1469, 256, VexaNVTable(), kVexaNVProperties);
        // The helper sets the triggers for a composite 522. In this table 522 is a plain choice,
        // and without this line a change of direction would not be among the triggers.
        made.resetTriggers = kTriggersAD;
        made.gated = kGatedAD;
        // The gated names are those of VexaAD, but the limit is 256 here: 255 hides the group and
        // 256 shows it.
        made.gateVersion = 256;
        // Zero switches off the takeover from a VexaA drive that the helper sets. Copying within
        // the class and clearing the flash choice afterwards stay as they are.
        made.compositeFrom = 0;
        return made;
    }();
    return record;
}

// The same table content as VexaAD, built from the same base and edits but held separately. A
// change to `kVexaADEdits` therefore reaches both.
const Record& VexaNDLinear()
{
    static const std::vector<Def> table = drive_param::Edited(kVexaAB, kVexaADEdits);
    // Differs from the VexaAD record in what surrounds the table: the network property list, a
    // VexaA drive as the source of the composite, no reset of the composite during a copy, and the
    // flash choice set back to its first option afterwards.
    static const Record record{.classId = -1225,
                               .version = 90,
                               .name = "Linear Setup",
                               .table = table,
                               .commands = kCommandsAD,
                               .properties = kVexaNVProperties,
                               .resetTriggers = kTriggersAD,
                               .gated = kGatedAD,
                               .gateVersion = 90,
                               .copyMembers = kCopyMembers,
                               .image = ImageList::BytesThenComposed,
                               .mnemonics = kMnemonics,
                               .compositeFrom = kVexaADrive,
                               .clearedAfterCopy = "Writing BiSS Commutation Angle to Flash"};
    return record;
}

// Keeps parameter 522 as a composite and the "Motor" level names, so the trigger list set by the
// helper fits without a change.
const Record& VexaNBLinear()
{
    static const std::vector<Def> table =
        WithFirstVersions(drive_param::Edited(kVexaAB, kVexaNBEdits), kVexaNBFirstVersions);
    // Both insertions go in right after the first "Motor Velocity Error Limit". Limit first and
    // overspeed second therefore gives overspeed, limit, overspeed, limit, which matches the row
    // order of the table; swapping the two edits would break the pairs.
    static const std::vector<const char*> properties = drive_param::Edited(kProperties, kVexaNBPropertyEdits);
    static const Record record = LinearLineRecord(-825, 286, table, properties);
    return record;
}

} // namespace setup_object
