// The service pages of the serial drives (Solt, Brenn, Pramo) as data: their attributes,
// property and status orders, drive-model lists (Brenn's by drive type) and service
// commands. The model names are this program's own catalog names.

#include "drives/service/ServiceInfoRows.h"
#include "drives/service/VexaAServiceInfo.h"

#include <array>

namespace service_info {

namespace {

using drive_param::Def;
using drive_param::Flag;
using drive_param::Id;
using drive_param::Kind;
using drive_param::List;
using drive_param::Option;
using drive_param::OptionList;
using drive_param::Options;
using drive_param::Range;
using drive_param::Value;
using rows::Flagged;

// Both ids appear in a row and again in the status orders of the records below.
constexpr int kFirmwareVersion = Id(3, 0);
constexpr int kCpldVersion = Id(4, 31);

constexpr std::array<Option, 8> kBrennStandardEntries{{
    {0, "Undefined"}, {50, "BRN-005S"}, {100, "BRN-01S"}, {200, "BRN-02S"},
    {400, "BRN-04S"}, {800, "BRN-08S"}, {1000, "BRN-10S"}, {1500, "BRN-15S"},
}};
// Has the same eight values as the standard list, with P names instead of S names, so a value
// keeps its meaning when the drive type changes the list: 400 is "BRN-04S" or "BRN-04P".
constexpr std::array<Option, 8> kBrennPositionEntries{{
    {0, "Undefined"}, {50, "BRN-005P"}, {100, "BRN-01P"}, {200, "BRN-02P"},
    {400, "BRN-04P"}, {800, "BRN-08P"}, {1000, "BRN-10P"}, {1500, "BRN-15P"},
}};
constexpr std::array<Option, 8> kPramoEntries{{
    {0, "Undefined"}, {50, "PRM-005"}, {100, "PRM-01"}, {200, "PRM-02"},
    {400, "PRM-04"}, {800, "PRM-08"}, {1000, "PRM-10"}, {1500, "PRM-15"},
}};
// Shorter than the Brenn and Pramo lists: it has no entries for 100 and 800.
constexpr std::array<Option, 6> kSoltEntries{{
    {0, "Undefined"}, {50, "SLT-005"}, {200, "SLT-02"}, {400, "SLT-04"}, {1000, "SLT-10"}, {1500, "SLT-15"},
}};
constexpr OptionList kBrennStandard = List(Options::Ulong, 2, kBrennStandardEntries);
constexpr OptionList kBrennPosition = List(Options::Ulong, 2, kBrennPositionEntries);
constexpr OptionList kPramoModels = List(Options::Ulong, 2, kPramoEntries);
constexpr OptionList kSoltModels = List(Options::Ulong, 2, kSoltEntries);
// Both members point to the same list, so whichever of the two is picked gives the same names.
// Brenn's names depend on the drive type, which selects between this pair and the next.
constexpr ModelLists kBrennStandardLists{&kBrennStandard, &kBrennStandard};
constexpr ModelLists kBrennPositionLists{&kBrennPosition, &kBrennPosition};

// A numeric row that starts at "0" and sets no flags. Scale 0 and precision -1 are what a row gets
// when it names neither. Because the kind comes last, an unsigned row has to spell those two out
// to reach it, as "External Shunt Capacity" does with 0, -1, Kind::Ulong.
constexpr Def Number(int id, const char* name, const char* units, Range range, double min, double max,
                     double scale = 0, int precision = -1, Kind kind = Kind::Long)
{
    return {.id = id, .name = name, .kind = kind, .units = units, .scale = scale, .precision = precision,
            .range = range, .min = min, .max = max, .valueKind = Value::Internal, .value = "0"};
}
// Carries no options of its own; each record names the model lists that go with it. Brenn and Solt
// both use this row, and Pramo gets it through Brenn's table.
constexpr Def kModel = {.id = 700, .name = "Drive Model", .kind = Kind::Choice, .size = 2};
constexpr Def kFirmware = {.id = kFirmwareVersion, .name = "Firmware Version", .kind = Kind::String, .size = 0,
                           .flags = Flag::ReadOnly};
// A function and not a constant because the flags differ: Brenn passes read-only, Pramo passes 0.
constexpr Def Cpld(unsigned flags)
{
    return {.id = kCpldVersion, .name = "CPLD Version", .kind = Kind::Long, .scale = 100, .precision = 2,
            .range = Range::Shown, .min = 0, .max = 9999, .valueKind = Value::Internal, .value = "0",
            .flags = flags};
}

// Brenn, in definition order; Pramo is the same without its three own rows.
const Def kBrennRows[] = {
    kModel,
    Number(701, "DC Bus Voltage Offset", "Volts", Range::Shown, -100, 100),
    Number(707, "DC Bus ADC Calibration", "%", Range::Shown, -100, 100, 10, 1),
    Number(602, "U Phase Current Offset", "mA", Range::Drive, -60000, 60000, 100, 2),
    Number(603, "W Phase Current Offset", "mA", Range::Drive, -60000, 60000, 100, 2),
    {.id = 702, .name = "Product Code", .kind = Kind::Choice, .size = 2},
    Number(703, "Analog Output CH1 Offset", "mV", Range::Shown, -1000, 1000),
    Number(705, "Analog Output CH2 Offset", "mV", Range::Shown, -1000, 1000),
    Number(704, "Analog Output CH1 Scale", nullptr, Range::Shown, -100, 100, 10, 1),
    Number(706, "Analog Output CH2 Scale", nullptr, Range::Shown, -100, 100, 10, 1),
    kFirmware,
    Cpld(Flag::ReadOnly),
    Flagged(604, "AQB Swap"),
    Flagged(605, "Dynamic Brake Circuit Protection"),
    Number(613, "Position Command Average Filter", ".2msec", Range::Drive, 0, 50, 1, 0),
};

// The edits point to Brenn rows by their name text, not by id, so renaming one of these rows in
// kBrennRows has to be repeated here. One replacement and three removals turn Brenn's fifteen rows
// into twelve.
const drive_param::Edit<Def> kPramoEdits[] = {
    {drive_param::EditOp::Replace, "CPLD Version", Cpld(0)},
    {drive_param::EditOp::Remove, "AQB Swap"},
    {drive_param::EditOp::Remove, "Dynamic Brake Circuit Protection"},
    {drive_param::EditOp::Remove, "Position Command Average Filter"},
};

// Builds the edited table on the first call. The vector is static because the span merely views
// it: with an ordinary local, the Pramo record would be left pointing at freed memory.
std::span<const Def> PramoRows()
{
    static const std::vector<Def> rows = drive_param::Edited(kBrennRows, kPramoEdits);
    return rows;
}

// Ids are not shared in meaning with Brenn: 605 is the error filter bandwidth here and the brake
// protection flag there, and 702 is the regenerative current offset here and the product code
// there. Ranges differ as well, such as -1000 to 1000 for the analog output scales instead of -100
// to 100, so rows can't be copied between the tables unchecked.
const Def kSoltRows[] = {
    kModel,
    Number(511, "External Shunt Capacity", "Watts", Range::Shown, 0, 1500, 0, -1, Kind::Ulong),
    Number(602, "U Phase Current Offset", "mA", Range::Drive, -50000, 50000, 100, 2),
    Number(603, "W Phase Current Offset", "mA", Range::Drive, -50000, 50000, 100, 2),
    Number(605, "Error Filter Bandwidth", "Hz", Range::Shown, 0, 2500, 0, -1, Kind::Ulong),
    Number(701, "DC Bus Voltage Offset", "Volts", Range::Shown, -100, 100),
    Number(702, "Regenerative Current Offset", "mA", Range::Shown, -1000, 1000),
    Number(703, "Analog Output CH1 Offset", "mV", Range::Shown, -1000, 1000),
    Number(705, "Analog Output CH2 Offset", "mV", Range::Shown, -1000, 1000),
    Number(704, "Analog Output CH1 Scale", nullptr, Range::Shown, -1000, 1000),
    Number(706, "Analog Output CH2 Scale", nullptr, Range::Shown, -1000, 1000),
    Number(707, "DC Bus ADC Calibration", "%", Range::Shown, -1000, 1000, 10),
    kFirmware,
};

} // namespace

// The rows hold neither a product code nor a CPLD version, which is why the product code is null
// and the firmware version is the sole status. The model text "SLT-005" is the name of entry 50 in
// kSoltModels, so the two have to be changed together.
const Record& Solt()
{
    static const Record record{.classId = -138, .version = 77, .productCode = nullptr, .rows = kSoltRows,
                               .properties = {700, 511, 602, 603, 605, 701, 702, 703, 705, 704, 706, 707},
                               .statuses = {kFirmwareVersion}, .initial = &kSoltModels,
                               .editList = &kSoltModels, .serial = Pattern::None,
                               .offsetScale = OffsetScale::None, .versionFormat = nullptr, .modelText = "SLT-005",
                               .serviceWrite = "ETC0F", .moveToMarker = "TAT02", .clearPowerTime = nullptr,
                               .listedCommands = false, .copiesIdentity = false};
    return record;
}

// Starts with the standard names; type 201 brings the position names and type 210 the standard
// ones. Id 613 has a row but is kept out of the common property order and listed under
// zynProperties instead.
const Record& Brenn()
{
    static const Record record{.classId = -105, .version = 75525, .productCode = "ZYN : Brenn", .rows = kBrennRows,
                               .properties = {700, 707, 602, 603, 701, 703, 705, 704, 706, 604, 605, 702},
                               .statuses = {kFirmwareVersion, kCpldVersion}, .initial = &kBrennStandard,
                               .byType = {{201, kBrennPositionLists}, {210, kBrennStandardLists}},
                               .editList = &kBrennStandard, .serial = Pattern::None,
                               .offsetScale = OffsetScale::None, .versionFormat = nullptr,
                               .moveToMarker = "TAT02", .clearPowerTime = nullptr, .listedCommands = false,
                               .zynProperties = {613}, .copiesIdentity = false};
    return record;
}

// The property order is Brenn's without 604 and 605, since kPramoEdits removes those rows; 613 is
// removed too, so no zynProperties are given. A row taken out there must also leave this list.
// Class id and version are the ones PramoServiceInfo passes to its base.
const Record& Pramo()
{
    static const Record record{.classId = -122, .version = 256, .productCode = "ZYN : Pramo ", .rows = PramoRows(),
                               .properties = {700, 707, 602, 603, 701, 703, 705, 704, 706, 702},
                               .statuses = {kFirmwareVersion, kCpldVersion}, .initial = &kPramoModels,
                               .editList = &kPramoModels, .serial = Pattern::None,
                               .offsetScale = OffsetScale::None, .versionFormat = nullptr,
                               .moveToMarker = "TAT02", .clearPowerTime = nullptr, .listedCommands = false,
                               .copiesIdentity = false};
    return record;
}

} // namespace service_info
