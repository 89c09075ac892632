/*
 * Describes the parameters of the Fenn drives as rows with id, name, type, units, range, default
 * and firmware versions. Small builder functions make the rows that share a shape, and the table
 * of the drive without indexing is derived from the indexing drive's table, so a common parameter
 * is edited in one place. Separate lists pick the parameters that count as properties or status,
 * referring to the rows by name and, where a name is used twice, by id. The functions at the end
 * hand out views of these tables, which are built at most once and live until the program ends.
 */
#include "drives/models/FennParameters.h"

#include "app/online/TzOnLineStorage.h"

#include <string>
#include <vector>

namespace fenn {

namespace {

using namespace drive_param;

// The largest signed 32-bit value, which a double holds exactly. Signed ranges use its negative as
// their minimum, so they are symmetrical and stop one short of the lowest 32-bit value.
constexpr double kMaxLong = 2147483647;
constexpr double kMinScale = 1.1920928955078125e-07; // 2^-23
constexpr double kMaxScale = 10000000000.0;

// Operation modes (list A): value and text; the -177 drive lacks "Indexing" and
// "Preset Position".
constexpr Option kModes[] = {{1, "Analog Current Input"},        {8, "Analog Position Input"},
                             {0, "Analog Velocity Input"},       {4, "Follower: Auxiliary Encoder"},
                             {5, "Follower: Step/Direction"},    {6, "Follower: Step Up/Step Down"},
                             {7, "Indexing"},                    {3, "Preset Current"},
                             {9, "Preset Position"},             {2, "Preset Velocity"}};
// Must stay in step with kModes, less the values 7 and 9. The rows are sorted by text and not by
// value. The first three are the same in both lists, so the default "2" means the same option
// after DriveWithoutIndexing has swapped the list.
constexpr Option kModesWithoutIndexing[] = {{1, "Analog Current Input"},     {8, "Analog Position Input"},
                                            {0, "Analog Velocity Input"},    {4, "Follower: Auxiliary Encoder"},
                                            {5, "Follower: Step/Direction"}, {6, "Follower: Step Up/Step Down"},
                                            {3, "Preset Current"},           {2, "Preset Velocity"}};
constexpr OptionList kModeList{Options::Long, 1, kModes};
constexpr OptionList kModeListWithoutIndexing{Options::Long, 1, kModesWithoutIndexing};

// The number is a code and not the rate itself: 3 stands for 9600 and 5 for 38400.
constexpr Option kBauds[] = {{0, "1200"}, {1, "2400"}, {2, "4800"}, {3, "9600"}, {4, "19200"}, {5, "38400"}};
constexpr OptionList kBaudList{Options::Long, 1, kBauds};
constexpr Option kFrames[] = {{0, "7 Data, Even Parity"},
                              {1, "7 Data, Odd Parity"},
                              {2, "8 Data, No Parity"},
                              {3, "8 Data, Even Parity"},
                              {4, "8 Data, Odd Parity"}};
constexpr OptionList kFrameList{Options::Long, 1, kFrames};
// Used by the "Type" parameters of the position compares, which exist from kCompareTypesVersion
// on. The older "Polarity" flags know only the first two choices.
constexpr Option kCompareTypes[] = {{0, "Greater Than"}, {1, "Less Than"}, {2, "Within Window"}, {3, "Outside Window"}};
constexpr OptionList kCompareTypeList{Options::Long, 1, kCompareTypes};
// Value and position differ in this list: "English" comes first but has the value 1, and "Metric"
// comes second with the value 0.
constexpr Option kUnits[] = {{1, "English"}, {0, "Metric"}, {2, "User"}};
constexpr OptionList kUnitList{Options::Long, 1, kUnits};
// Host control modes (list B).
constexpr Option kHostModes[] = {{0, "Normal"},
                                 {1, "Velocity Control Panel"},
                                 {2, "Current Control Panel"},
                                 {3, "Indexing Control Panel"},
                                 {4, "Autotuning"},
                                 {5, "Manual Velocity Tuning"},
                                 {6, "Manual Position Tuning"},
                                 {7, "Encoder Index Alignment"},
                                 {8, "Commutation Diagnostics"},
                                 {9, "Motor Feedback Diagnostics"},
                                 {10, "Motor Marker Diagnostics"},
                                 {11, "Auxiliary Feedback Diagnostics"},
                                 {12, "Auxiliary Marker Diagnostics"}};
constexpr OptionList kHostModeList{Options::Long, 1, kHostModes};

// Fault states (list C): "Drive Enable", the fault codes 1 to 39 with the legacy drives'
// fault texts, "Drive Ready".
const OptionList& FaultStateList()
{
    // Three statics are built in sequence on the first call. The options point into these strings,
    // so the vector must be complete before the options are made and must not change afterwards.
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> made{"Drive Enable"};
        // "Drive Enable" already occupies index 0, so the text of each code lands at the index
        // equal to that code.
        for (unsigned code = 1; code <= 39; ++code)
            made.push_back(GetDriveFaultText(code));
        made.push_back(GetDriveFaultText(255));
        return made;
    }();
    static const std::vector<Option> options = [] {
        std::vector<Option> made;
        // The index serves as the value except for the last text. There are 41 texts: indexes 0 to
        // 39 keep their number, and index 40, "Drive Ready", gets 255, the code its text was
        // fetched with.
        for (std::size_t i = 0; i < texts.size(); ++i)
            made.push_back({i + 1 == texts.size() ? 255 : static_cast<std::int32_t>(i), texts[i].c_str()});
        return made;
    }();
    static const OptionList list{Options::Ulong, 1, options};
    return list;
}

// Describes one bit of a 4-byte status word as a read-only Boolean. The id is that of the word, so
// many rows share it and only the name tells them apart.
Def Status(int word, const char* name, int bit)
{
    // Members not named here keep the defaults of Def. Designated initialisers must follow the
    // order in which the members are declared, which also applies to the other builders.
    return {.id = word, .name = name, .kind = Kind::Bool, .size = 4, .bit = bit, .flags = ReadOnly};
}

// A one-byte Boolean shown as one of two texts, with false as the default. The first text always
// belongs to false: "Motor Forward Dir" starts as "Normal".
Def Flag(int id, const char* name, const char* falseText, const char* trueText, unsigned flags = 0,
         std::uint32_t firstVersion = 0, std::uint32_t lastVersion = 0)
{
    return {.id = id, .name = name, .kind = Kind::Bool, .size = 1, .valueKind = Value::Text, .value = "false",
            .falseText = falseText, .trueText = trueText, .flags = flags, .firstVersion = firstVersion,
            .lastVersion = lastVersion};
}

// The maximum is that of a signed 32-bit number although the kind is unsigned, so the upper half
// of the unsigned range is not allowed. The default is given as Value::Internal, not as a scaled
// number.
Def Velocity(int id, const char* name, const char* value)
{
    return {.id = id, .name = name, .kind = Kind::Ulong, .unitsObject = "TzVelocityUnits",
            .scaleObject = "TzVelocityScale", .precision = 1, .range = Range::Drive, .min = 0, .max = kMaxLong,
            .valueKind = Value::Internal, .value = value};
}

// Kind and minimum are left to the caller because the uses differ: soft limits and compare
// positions may be negative, while the decel distances and the in-position size start at 0.
Def FeedbackPosition(int id, const char* name, Kind kind, double min, const char* value, unsigned flags = 0,
                     std::uint32_t firstVersion = 0)
{
    return {.id = id, .name = name, .kind = kind, .unitsObject = "TzFBPositionUnits",
            .scaleObject = "TzFBPositionScale", .range = Range::Drive, .min = min, .max = kMaxLong,
            .valueKind = Value::Internal, .value = value, .flags = flags, .firstVersion = firstVersion};
}

// A one-byte number from 0 to 10. Its range is given as Range::Shown, whereas the velocity and
// position builders use Range::Drive.
Def Precision(int id, const char* name, const char* value)
{
    return {.id = id, .name = name, .kind = Kind::Ulong, .size = 1, .range = Range::Shown, .min = 0, .max = 10,
            .valueKind = Value::Internal, .value = value};
}

// The minimum is above zero, so neither zero nor a negative scale is within the range. The default
// of 1.0 leaves values in the units they already have.
Def ScaleFactor(int id, const char* name, const char* units)
{
    return {.id = id, .name = name, .kind = Kind::Float, .units = units, .range = Range::Shown, .min = kMinScale,
            .max = kMaxScale, .valueKind = Value::Shown, .value = "1.0"};
}

// A non-zero last argument sets both the size and the PadRight flag; the default 0 leaves the text
// without either. Only the motor encoder's "Velocity Label" uses it, with 16.
Def Label(int id, const char* name, const char* value, int padded = 0)
{
    return {.id = id, .name = name, .kind = Kind::String, .size = padded, .valueKind = Value::Text, .value = value,
            .flags = padded ? PadRight : 0u};
}

// The row keeps the address of the option list, so the list must outlive the table. The lists used
// here are namespace constants or a function static; a temporary would leave a dangling pointer.
Def Choice(int id, const char* name, const OptionList& options, const char* index, unsigned flags = 0,
           std::uint32_t firstVersion = 0)
{
    return {.id = id, .name = name, .kind = Kind::Choice, .valueKind = Value::Index, .value = index,
            .options = &options, .flags = flags, .firstVersion = firstVersion};
}

// For measured values: the default is "0" and the row is read-only. The size is that of the value
// on the drive and is given by the caller, here 2 bytes for each use.
Def ReadOnlyValue(int id, const char* name, Kind kind, int size, const char* units = nullptr)
{
    return {.id = id, .name = name, .kind = kind, .size = size, .units = units, .valueKind = Value::Internal,
            .value = "0", .flags = ReadOnly};
}

// The full table, from which the one without indexing is derived. Neither name nor id is unique on
// its own, so a lookup may need both: "Velocity Scale" occurs with 0x9FFFF and 0x17CFFFF, while
// the id 0xCFFFFF belongs to many status bits.
std::vector<Def> IndexingDriveTable()
{
    // Rows with id -1 have no parameter id of their own in this table, and several share that
    // value. The hidden second "Position Rollover" and "Size" are such rows, as are the four
    // control values, whose ids are in kControlValues. The ids 0x15E0000 and 0x15E0001 occur twice
    // each: as a "Polarity" flag up to version 0x11C00 and as a "Type" choice from
    // kCompareTypesVersion on, so one id changes its meaning with the firmware.
    return {
        {.id = kProductType, .name = "Product Type", .kind = Kind::Ulong},
        Flag(0xABFFFF, "Motor Forward Dir", "Normal", "Reverse"),
        {.id = 0x52FFFF, .name = "Drive Address", .kind = Kind::Ulong, .size = 1, .range = Range::Shown, .min = 0,
         .max = 253, .valueKind = Value::Internal, .value = "0"},
        {.id = 0x53FFFF, .name = "Broadcast Address", .kind = Kind::Ulong, .size = 1, .valueKind = Value::Internal,
         .value = "255"},
        Choice(0x5AFFFF, "Operation Mode", kModeList, "2"),
        Choice(0x43FFFF, "Oper Mode Override", kModeList, "2"),
        Choice(0x50FFFF, "Baud Rate", kBaudList, "5"),
        Choice(0x51FFFF, "Frame Format", kFrameList, "2"),
        {.id = 0x2FFFFF, .name = "Positive", .kind = Kind::Ulong, .size = 1, .units = "Amps",
         .scaleObject = "TzCurrentLimitScale", .precision = 2, .range = Range::Drive, .min = 0, .max = 100,
         .valueKind = Value::Internal, .value = "100"},
        {.id = 0x30FFFF, .name = "Negative", .kind = Kind::Ulong, .size = 1, .units = "Amps",
         .scaleObject = "TzCurrentLimitScale", .precision = 1, .range = Range::Drive, .min = 0, .max = 100,
         .valueKind = Value::Internal, .value = "100"},
        Velocity(0x22FFFF, "Zero Speed", "500"),
        Velocity(0x23FFFF, "Speed Window", "1000"),
        Velocity(0x25FFFF, "Up to Speed", "100000"),
        Flag(0xDDFFFF, "Enable Soft Limits", "off", "on"),
        FeedbackPosition(0xD8FFFF, "Positive Soft Limit", Kind::Long, -kMaxLong, "2147483647"),
        FeedbackPosition(0xD9FFFF, "Negative Soft Limit", Kind::Long, -kMaxLong, "-2147483647"),
        FeedbackPosition(0xDAFFFF, "Positive Decel Distance", Kind::Long, 0, "0"),
        FeedbackPosition(0xDBFFFF, "Negative Decel Distance", Kind::Long, 0, "0"),
        FeedbackPosition(0x16FFFF, "In Position Size", Kind::Ulong, 0, "20"),
        {.id = 0x17FFFF, .name = "In Position Time", .kind = Kind::Ulong, .size = 1, .units = "msec",
         .range = Range::Drive, .min = 1, .max = 255, .valueKind = Value::Internal, .value = "20"},
        FeedbackPosition(0x15D0000, "Posn Compare 1", Kind::Long, -kMaxLong, "0"),
        FeedbackPosition(0x1C50000, "Posn Compare 1 Max", Kind::Long, -kMaxLong, "0", Hidden, kCompareTypesVersion),
        FeedbackPosition(0x15D0001, "Posn Compare 2", Kind::Long, -kMaxLong, "0"),
        FeedbackPosition(0x1C50001, "Posn Compare 2 Max", Kind::Long, -kMaxLong, "0", Hidden, kCompareTypesVersion),
        Flag(0x15E0000, "Posn Compare 1 Polarity", "Greater Than", "Less Than", 0, 0, 0x11C00),
        Choice(0x15E0000, "Posn Compare 1 Type", kCompareTypeList, "0", Observed, kCompareTypesVersion),
        Flag(0x15E0001, "Posn Compare 2 Polarity", "Greater Than", "Less Than", 0, 0, 0x11C00),
        Choice(0x15E0001, "Posn Compare 2 Type", kCompareTypeList, "0", Observed, kCompareTypesVersion),
        Choice(0x9EFFFF, "Displayed Units", kUnitList, "1"),
        Precision(0xC1FFFF, "Velocity Precision", "0"),
        Precision(0xC0FFFF, "Position Precision", "0"),
        Precision(0xC2FFFF, "Acceleration Precision", "0"),
        Precision(0xBFFFFF, "Current Precision", "1"),
        ScaleFactor(0x9FFFF, "Velocity Scale", "Counts/sec per User Units"),
        Label(0xAFFFF, "Velocity Label", "Counts/sec", 16),
        ScaleFactor(0x7FFFF, "Position Scale", "Counts per User Units"),
        Label(0x8FFFF, "Position Label", "Counts"),
        ScaleFactor(0xBFFFF, "Acceleration Scale", "Count/s^2 per User Units"),
        Label(0xCFFFF, "Acceleration Label", "Counts/sec/sec"),
        ScaleFactor(-1, "Current Scale", "Amps per User Units"),
        Label(-1, "Current Label", "Amps"),
        ScaleFactor(0x17CFFFF, "Velocity Scale", "Counts/sec per User Units"),
        Label(0x17DFFFF, "Velocity Label", "Counts/sec"),
        ScaleFactor(0x17AFFFF, "Position Scale", "Counts per User Units"),
        Label(0x17BFFFF, "Position Label", "Counts"),
        ScaleFactor(0x17EFFFF, "Acceleration Scale", "Count/s^2 per User Units"),
        Label(0x17FFFFF, "Acceleration Label", "Counts/sec/sec"),
        {.id = 0x6EFFFF, .name = "Acceleration", .kind = Kind::Ulong, .unitsObject = "FennAccelUnits",
         .scaleObject = "FennAccelScale", .range = Range::Drive, .min = 0, .max = kMaxLong,
         .valueKind = Value::Internal, .value = "100000"},
        {.id = -1, .name = "Velocity Command", .kind = Kind::Long, .unitsObject = "TzVelocityUnits",
         .scaleObject = "TzVelocityScale", .precision = 1, .range = Range::Drive, .min = -kMaxLong, .max = kMaxLong,
         .valueKind = Value::Internal, .value = "0"},
        {.id = -1, .name = "Current Command", .kind = Kind::Long, .size = 2, .unitsObject = "TzCurrentUnits",
         .scaleObject = "TzCurrentScale", .precision = 2, .range = Range::Drive, .min = -32767, .max = 32767,
         .valueKind = Value::Internal, .value = "0"},
        Choice(-1, "Host Control Mode", kHostModeList, "0"),
        {.id = -1, .name = "Drive Enable", .kind = Kind::Bool, .size = 1, .flags = ReadOnly},
        Status(0xCFFFFF, "In Position", 16),
        Status(0xCFFFFF, "In Position Window", 17),
        Status(0xCFFFFF, "Up To Speed", 22),
        Status(0xCFFFFF, "In Speed Window", 19),
        Status(0xCFFFFF, "Zero Speed", 18),
        Status(0xCFFFFF, "Pos Current Limit", 20),
        Status(0xCFFFFF, "Neg Current Limit", 21),
        Status(0xCFFFFF, "Posn Compare 1", 14),
        Status(0xCFFFFF, "Posn Compare 2", 15),
        {.id = 0x1B9FFFF, .name = "Sercos Capable", .kind = Kind::Ulong, .size = 1, .valueKind = Value::Internal,
         .value = "0", .flags = ReadOnly, .firstVersion = 0x10D04},
        Status(0xCFFFFF, "Bus Power", 24),
        Status(0xCFFFFF, "Brake", 30),
        Status(0xCFFFFF, "Ready", 31),
        Status(kInputStatus, "Disable Serial Communications", 0),
        Status(kInputStatus, "Forward Enable", 19),
        Status(kInputStatus, "Reverse Enable", 20),
        Status(kInputStatus, "Operation Mode Override", 21),
        Status(kInputStatus, "Negative Overtravel Input", 7),
        Status(kInputStatus, "Positive Overtravel Input", 6),
        Status(0xCFFFFF, "Negative Overtravel", 11),
        Status(0xCFFFFF, "Positive Overtravel", 10),
        ReadOnlyValue(0x8BFFFF, "Bus Voltage", Kind::Ulong, 2, "Volts"),
        ReadOnlyValue(0xBCFFFF, "Commutation Angle", Kind::Ulong, 2),
        ReadOnlyValue(0x108FFFF, "Drive Temperature", Kind::Ulong, 2, "%"),
        Choice(0x75FFFF, "Fault State", FaultStateList(), "0", ReadOnly),
        {.id = kFirstTemperatureScale, .name = "", .kind = Kind::Ulong, .size = 2, .valueKind = Value::Internal,
         .value = "64", .flags = ReadOnly},
        {.id = kSecondTemperatureScale, .name = "", .kind = Kind::Ulong, .size = 2, .valueKind = Value::Internal,
         .value = "64", .flags = ReadOnly},
        Flag(0x194FFFF, "Position Rollover", "Disabled", "Enabled", 0, 0x10A00),
        {.id = 0x193FFFF, .name = "Size", .kind = Kind::Ulong, .units = "Counts", .valueKind = Value::Internal,
         .value = "2147483647", .firstVersion = 0x10A00},
        {.id = -1, .name = "Position Rollover", .kind = Kind::Bool, .size = 1, .valueKind = Value::Text,
         .value = "true", .falseText = "Disabled", .trueText = "Enabled", .flags = Disabled | Hidden,
         .firstVersion = 0x10A00},
        {.id = -1, .name = "Size", .kind = Kind::Ulong, .units = "Counts", .valueKind = Value::Internal,
         .value = "2147483647", .flags = Disabled | Hidden, .firstVersion = 0x10A00},
        Flag(0x1C7FFFF, "Single-Turn Absolute", "Disabled", "Enabled", Hidden | Observed, kCompareTypesVersion),
    };
}

const std::vector<Def>& IndexingDrive()
{
    // Built on the first call and not at start-up, because the rows include the fault list, which
    // fetches its texts from elsewhere in the program.
    static const std::vector<Def> table = IndexingDriveTable();
    return table;
}

// Keeps the length and order of the indexing table and changes only the few rows that differ. A
// parameter added to the indexing drive therefore appears here as well, unless it is handled in
// the loop.
const std::vector<Def>& DriveWithoutIndexing()
{
    static const std::vector<Def> table = [] {
        // Works on a full copy, so the indexing drive's table is not touched.
        std::vector<Def> made = IndexingDrive();
        for (Def& def : made) {
            // Names are compared as text; comparing the raw pointers would depend on whether equal
            // literals share storage.
            const std::string name = def.name;
            // Only the list of choices is exchanged. Id, default and flags of the two mode
            // parameters remain.
            if (name == "Operation Mode" || name == "Oper Mode Override")
                def.options = &kModeListWithoutIndexing;
            if (name == "Positive Soft Limit" || name == "Negative Soft Limit" || name == "Positive Decel Distance" ||
                name == "Negative Decel Distance") {
                // The soft limit and distance rows are not removed, so a lookup by name still
                // finds them, but -1 takes away their drive id. The hidden flag is added to
                // whatever flags the row already had.
                def.id = -1;
                def.flags |= Hidden;
            }
        }
        return made;
    }();
    return table;
}

// Kept out of the main tables and the same for both drive types. "Drive Enabled" is the status bit
// and is easily confused with "Drive Enable", the control value in the main table, whose name is
// one letter shorter.
const Def kLate[] = {
    Status(0xCFFFFF, "Drive Enabled", 23),
    Status(kInputStatus, "Enable Active", 31),
    ReadOnlyValue(0x7AFFFF, "Analog Command In", Kind::Long, 2, "millivolts"),
    {.id = 0x7FFFFF, .name = "Position - Auxiliary Encoder", .kind = Kind::Long,
     .unitsObject = "FennAuxPositionUnits", .scaleObject = "FennAuxPositionScale", .valueKind = Value::Internal,
     .value = "0", .flags = ReadOnly},
};

// The property list in its display-independent order, each row referring to a parameter by name.
// An id is added wherever the table has that name more than once: "Zero Speed" with 0x22FFFF is
// the setting, not the status bit. A new duplicate name in the table needs an id here too.
const Listed kProperties[] = {
    {"Product Type"},
    {"Drive Address"},
    {"Motor Forward Dir"},
    {"Broadcast Address"},
    {"Displayed Units"},
    {"Velocity Precision"},
    {"Position Precision"},
    {"Acceleration Precision"},
    {"Current Precision"},
    {"Velocity Label", 0xAFFFF},
    {"Velocity Scale", 0x9FFFF},
    {"Position Label", 0x8FFFF},
    {"Position Scale", 0x7FFFF},
    {"Acceleration Label", 0xCFFFF},
    {"Acceleration Scale", 0xBFFFF},
    {"Velocity Label", 0x17DFFFF},
    {"Velocity Scale", 0x17CFFFF},
    {"Position Label", 0x17BFFFF},
    {"Position Scale", 0x17AFFFF},
    {"Acceleration Label", 0x17FFFFF},
    {"Acceleration Scale", 0x17EFFFF},
    {"Operation Mode"},
    {"Oper Mode Override"},
    {"Baud Rate"},
    {"Frame Format"},
    {"Positive"},
    {"Negative"},
    {"Zero Speed", 0x22FFFF},
    {"Speed Window"},
    {"Up to Speed"},
    {"Enable Soft Limits"}, // the indexing drive only
    {"Positive Soft Limit"},
    {"Negative Soft Limit"},
    {"Positive Decel Distance"},
    {"Negative Decel Distance"},
    {"In Position Size"},
    {"In Position Time"},
    {"Posn Compare 1", 0x15D0000},
    {"Posn Compare 1 Max"},
    {"Posn Compare 2", 0x15D0001},
    {"Posn Compare 2 Max"},
    {"Posn Compare 1 Type"},
    {"Posn Compare 2 Type"},
    {"Posn Compare 1 Polarity"},
    {"Posn Compare 2 Polarity"},
    {"Acceleration"},
    {"Velocity Command"},
    {"Current Command"},
    {"Single-Turn Absolute"},
    {"Position Rollover", 0x194FFFF},
    {"Position Rollover", -1},
    {"Size", 0x193FFFF},
    {"Size", -1},
};

const std::vector<Listed>& PropertiesWithoutIndexing()
{
    // Copies every entry but "Enable Soft Limits". The limits and distances stay listed, because
    // DriveWithoutIndexing hides those rows instead.
    static const std::vector<Listed> list = [] {
        std::vector<Listed> made;
        for (const Listed& entry : kProperties)
            if (std::string(entry.name) != "Enable Soft Limits")
                made.push_back(entry);
        return made;
    }();
    return list;
}

// The id 0xCFFFFF on "Zero Speed" and the two compares selects the bits of the status word and not
// the settings of the same names. "Bus Voltage" and "Sercos Capable" are numeric values among what
// are otherwise single bits.
const Listed kStatus[] = {
    {"In Position"},
    {"In Position Window"},
    {"Posn Compare 1", 0xCFFFFF},
    {"Posn Compare 2", 0xCFFFFF},
    {"Up To Speed"},
    {"In Speed Window"},
    {"Zero Speed", 0xCFFFFF},
    {"Pos Current Limit"},
    {"Neg Current Limit"},
    {"Bus Power"},
    {"Bus Voltage"},
    {"Sercos Capable"},
};

// Supplies the ids for the four control parameters, which carry -1 in the main table. The rows are
// matched by name, so a name changed there has to be changed here.
const ControlId kControlValues[] = {
    {"Velocity Command", 0x6D0200},
    {"Current Command", 0x6C0200},
    {"Host Control Mode", 0x610200},
    {"Drive Enable", 0x6B0200},
};

} // namespace

// Chooses the table for a drive type. Any type other than kDrive gets the indexing drive's table,
// so an unknown type is not reported.
std::span<const Def> Parameters(int driveType)
{
    // Both functions return references to static vectors, so the conditional makes no copy. If
    // either returned by value, the span would refer to a temporary.
    return driveType == kDrive ? DriveWithoutIndexing() : IndexingDrive();
}

// Takes no drive type, since these rows do not differ between the drives.
std::span<const Def> LateParameters()
{
    return kLate;
}

// Uses the same test as Parameters, so the list and the table for a type belong together.
std::span<const Listed> Properties(int driveType)
{
    // Written as an if because the two results have different types, a vector and an array, and
    // each converts to the span separately.
    if (driveType == kDrive)
        return PropertiesWithoutIndexing();
    return kProperties;
}

// Shares its name with the builder that makes a status bit row; the empty argument list selects
// this one.
std::span<const Listed> Status()
{
    return kStatus;
}

// Needed next to Parameters, because the table alone does not give the ids of these values.
std::span<const ControlId> ControlValues()
{
    return kControlValues;
}

} // namespace fenn
