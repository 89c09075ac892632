// The service pages of the linear drives (Ostrel, Quen, Travex) as data: their attributes,
// property and status orders and, for Travex, the drive-model lists by power rating. The
// model names are this program's own catalog names.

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

// Flags of the values the page displays but does not let the user edit; Text uses them unless told
// otherwise, Status and Time without exception.
constexpr unsigned kStatus = Flag::ReadOnly;

using namespace rows;
// Named because each id is needed twice, in the row that defines the attribute and in the status
// order that lists it.
constexpr int kCapacitorTime = Id(5, 118);
constexpr int kFanTime = Id(5, 119);
constexpr int kTemperature = Id(5, 122);

// Travex drive models by power rating: the list of most revisions, the list of product
// revision 3, and the list the edit window starts with.
constexpr std::array<Option, 10> kTravexModels1Entries{{
    {0, "Undefined"}, {100, "TVX-01"}, {200, "TVX-02"}, {400, "TVX-04"}, {800, "TVX-08"},
    {1000, "TVX-10"}, {1500, "TVX-15"}, {2500, "TVX-25"}, {3500, "TVX-35"}, {5000, "TVX-50"},
}};
// The three lists share the same ten values and differ in their texts alone: 400 is "TVX-04",
// "TVX-04R3" or "TVX-04E". A value chosen under one list therefore still has an entry in the
// others, which holds only while a rating is added to or removed from all three together.
constexpr std::array<Option, 10> kTravexModels2Entries{{
    {0, "Undefined"}, {100, "TVX-01R3"}, {200, "TVX-02R3"}, {400, "TVX-04R3"}, {800, "TVX-08R3"},
    {1000, "TVX-10R3"}, {1500, "TVX-15R3"}, {2500, "TVX-25R3"}, {3500, "TVX-35R3"}, {5000, "TVX-50R3"},
}};
constexpr std::array<Option, 10> kTravexModels3Entries{{
    {0, "Undefined"}, {100, "TVX-01E"}, {200, "TVX-02E"}, {400, "TVX-04E"}, {800, "TVX-08E"},
    {1000, "TVX-10E"}, {1500, "TVX-15E"}, {2500, "TVX-25E"}, {3500, "TVX-35E"}, {5000, "TVX-50E"},
}};
// These live at namespace scope because the Travex record and kTravexLists hold their addresses.
constexpr OptionList kTravexModels1 = List(Options::Ulong, 2, kTravexModels1Entries);
constexpr OptionList kTravexModels2 = List(Options::Ulong, 2, kTravexModels2Entries);
constexpr OptionList kTravexModels3 = List(Options::Ulong, 2, kTravexModels3Entries);
// The order matters: the general list comes first, the revision 3 list second.
constexpr ModelLists kTravexLists{&kTravexModels1, &kTravexModels2};

// A whole-number row with a displayed range. It sets no flags, so these rows are not read-only.
// The start value is passed as text and is "0" unless given; rows whose range starts at 1 pass
// their own, such as "500" for the analog output scales.
constexpr Def Signed(int id, const char* name, const char* units, double min, double max, const char* value = "0")
{
    return {.id = id, .name = name, .kind = Kind::Long, .units = units, .range = Range::Shown, .min = min,
            .max = max, .valueKind = Value::Internal, .value = value};
}
// A text row, read-only by default. "Drive Model" on the Ostrel and Quen page and the text rows
// with Local ids pass 0 to drop that flag.
constexpr Def Text(int id, const char* name, unsigned flags = kStatus)
{
    return {.id = id, .name = name, .kind = Kind::String, .size = 0, .flags = flags};
}
// A read-only choice. Its start value is given as an index, so "0" means the first entry of the
// list and not an option whose value is 0.
constexpr Def Status(int id, const char* name, const OptionList* list)
{
    return {.id = id, .name = name, .kind = Kind::Choice, .size = 2, .valueKind = Value::Index, .value = "0",
            .options = list, .flags = kStatus};
}
// A read-only unsigned number whose display is picked by the format number. It is not limited to
// times: the Ostrel and Quen "OS Version" uses it too, with format 7, while the power time uses 2
// and the capacitor and fan times use 6.
constexpr Def Time(int id, const char* name, int format)
{
    return {.id = id, .name = name, .kind = Kind::Ulong, .valueKind = Value::Internal, .value = "0", .flags = kStatus,
            .format = format};
}
// A hidden unsigned number. Its start value 4294967295 is 2^32 - 1, the largest a 32-bit word can
// hold, so it differs from a start at 0.
constexpr Def Word(int id, const char* name)
{
    return {.id = id, .name = name, .kind = Kind::Ulong, .valueKind = Value::Internal, .value = "4294967295",
            .flags = Flag::Hidden};
}

// Defined once because both row tables below contain it; a change here reaches Ostrel, Quen and
// Travex alike.
constexpr Def kDcScaling = {.id = 707, .name = "DC Bus Measurement Scaling Calibration", .kind = Kind::Long,
                            .units = "%", .scale = 10, .precision = 1, .range = Range::Shown, .min = -100,
                            .max = 100, .valueKind = Value::Internal, .value = "0"};
// The id -1 is a real entry in the status orders, not an end mark: it places the serial number
// right after the firmware version.
constexpr Def kSerialNumber = {.id = -1, .name = "Serial Number", .kind = Kind::String, .size = 0, .flags = kStatus,
                               .defaultText = " "};

// The Ostrel and Quen page, in definition order; `selectionMax` is the upper end of the
// two analog output selections.
template <int SelectionMax>
const Def kOsRows[] = {
    Text(710, "Drive Model", 0),
    {.id = 700, .name = "Axis Power Rate", .kind = Kind::Long, .units = "W", .valueKind = Value::Internal,
     .value = "0", .flags = kStatus},
    Signed(701, "DC Bus Voltage Offset", "Volts", -100, 100),
    kDcScaling,
    PhaseOffset(600, "U Phase Current Offset", "%"),
    PhaseOffset(601, "W Phase Current Offset", "%"),
    {.id = 702, .name = "Product Code", .kind = Kind::Choice, .size = 2},
    Signed(505, "Analog Output Ch 1 Selection", "", 0, SelectionMax),
    Signed(506, "Analog Output Ch 2 Selection", "", 0, SelectionMax, "1"),
    Signed(507, "Analog Output Ch 1 Scale", nullptr, 1, 99999, "500"),
    Signed(508, "Analog Output Ch 2 Scale", nullptr, 1, 99999, "500"),
    Text(kFirmwareVersion, "Firmware Version"),
    kSerialNumber,
    Word(708, "Serial Number 1"),
    Word(709, "Serial Number 2"),
    Time(kPowerTime, "Power Accumulated Time", 2),
    Text(kFirmwareBuildDate, "Firmware Build Date"),
    Text(kMotionBuildDate, "Motion Build Date"),
    Flagged(609, "AQB Swap"),
    Flagged(603, "Dynamic Brake Circuit Protection"),
    Signed(602, "Absolute Single-Turn Offset", "Counts", 0, 67108863),
    kBissRow,
    Time(kOsVersionId, "OS Version", 7),
    Status(kRevisionId, "Product Revision", &kRevision),
    Status(kTypeId, "Product Type", &kType),
    Time(kCapacitorTime, "Capacitor Operating Time", 6),
    Time(kFanTime, "Fan Operating Time", 6),
    {.id = kTemperature, .name = "Drive Inner Temperature", .kind = Kind::Ulong, .units = "degrees",
     .flags = kStatus},
    Text(Local(1), "Firmware Version String", 0),
    Text(Local(2), "Control Board Revision String", 0),
    Text(Local(3), "Control Board Type String", 0),
    {.id = Local(4), .name = "OS Version String", .kind = Kind::Ulong, .valueKind = Value::Internal, .value = "0"},
    Text(Local(5), "Motion Build Date String", 0),
    {.id = Local(7), .name = "Power On Hour", .kind = Kind::Ulong, .valueKind = Value::Internal, .value = "0"},
    Text(Local(8), "Serial Number String", 0),
};

// The orders name rows by id and are independent of the definition order: 707 is the fourth row
// but the second property. These vectors are filled during start-up, so Ostrel() and Quen() must
// not be called from a static initialiser of another source file.
const std::vector<int> kOsProperties = {710, 707, 600, 601, 701, 505, 506, 507, 508, 603, 702, 602,
                                        Local(1), Local(8), Local(7), Local(5), Local(4), Local(2), Local(3), 611};
// 700 stands here because on this page it is the read-only power rate. On the Travex page the same
// id is the drive model choice and is listed as a property.
const std::vector<int> kOsStatuses = {kFirmwareVersion, -1,           708,           709,     kPowerTime,
                                      kFirmwareBuildDate, kMotionBuildDate, 700,     kOsVersionId, kRevisionId,
                                      kTypeId,          kCapacitorTime, kFanTime,      kTemperature};

// Differs from the Ostrel and Quen rows in more than length. The phase offsets are in mA instead
// of %, the single-turn offset ends at 8388607 (2^23 - 1) instead of 67108863 (2^26 - 1), and "OS
// Version" is a choice instead of a formatted number, so its Local(4) counterpart is a text.
const Def kTravexRows[] = {
    {.id = 700, .name = "Drive Model", .kind = Kind::Choice, .size = 2},
    Signed(701, "DC Bus Voltage Offset", "Volts", -100, 100),
    kDcScaling,
    PhaseOffset(600, "U Phase Current Offset", "mA"),
    PhaseOffset(601, "W Phase Current Offset", "mA"),
    {.id = 702, .name = "Product Code", .kind = Kind::Choice, .size = 2},
    Text(kFirmwareVersion, "Firmware Version"),
    kSerialNumber,
    Word(708, "Serial Number 1"),
    Word(709, "Serial Number 2"),
    Time(kPowerTime, "Power Accumulated Time", 2),
    Text(kFirmwareBuildDate, "Firmware Build Date"),
    Text(kMotionBuildDate, "Motion Build Date"),
    Text(kEtherCatBuildDate, "EtherCAT Build Date"),
    Flagged(609, "AQB Swap"),
    Flagged(603, "Dynamic Brake Circuit Protection"),
    Signed(602, "Absolute Single-Turn Offset", "Counts", 0, 8388607),
    Status(kOsVersionId, "OS Version", &kOsVersion),
    Status(kRevisionId, "Product Revision", &kRevisionNetwork),
    Status(kTypeId, "Product Type", &kType),
    Text(Local(1), "Firmware Version String", 0),
    Text(Local(8), "Serial Number String", 0),
    Text(Local(5), "Motion Build Date String", 0),
    Text(Local(6), "EtherCAT Build Date String", 0),
    {.id = Local(7), .name = "Power On Hour", .kind = Kind::Ulong, .valueKind = Value::Internal, .value = "0"},
    Text(Local(4), "OS Version String", 0),
    Text(Local(2), "Control Board Revision String", 0),
    Text(Local(3), "Control Board Type String", 0),
};

} // namespace

namespace {

// Ostrel and Quen differ by these values only.
Record OsRecord(int classId, std::uint32_t version, const char* productCode, std::span<const Def> rows)
{
    // Designated initialisers must follow the order in which Record declares its members, and
    // those left out keep their defaults. Read as a printf format, "V%d.%02d" turns 3 and 5 into
    // "V3.05".
    return Record{.classId = classId, .version = version, .productCode = productCode, .rows = rows,
                  .properties = kOsProperties, .statuses = kOsStatuses, .revisionFromDrive = true,
                  .serial = Pattern::Os,
                  .offsetScale = OffsetScale::Fixed, .versionFormat = "V%d.%02d"};
}

} // namespace

// Builds the record on the first call and returns the same object afterwards, so the reference
// stays valid until the program ends. The class id must match OstrelServiceInfo::kClassId. The
// template argument lets both analog output selections run from 0 to 246.
const Record& Ostrel()
{
    static const Record record = OsRecord(-1185, 256, "ZYN : Os HBR", kOsRows<246>);
    return record;
}

// Works like Ostrel() with the class id of QuenServiceInfo; here the analog output selections run
// from 0 to 255.
const Record& Quen()
{
    static const Record record = OsRecord(-985, 260, "ZYN : Os", kOsRows<255>);
    return record;
}

// Written out in full because Travex shares neither the rows nor the orders of the other two. It
// is the one record here with model lists: it starts with the plain names, offers the plain and R3
// pair by revision, and gives the edit window the E names.
const Record& Travex()
{
    static const Record record{
        .classId = -782, .version = 276, .productCode = "HBR : VexaN HBR", .rows = kTravexRows,
        .properties = {700, 707, 600, 601, 701, 603, 702, 602, Local(1), Local(8), Local(7), Local(5), Local(6),
                       Local(4), Local(2), Local(3)},
        .statuses = {kFirmwareVersion, -1, 708, 709, kPowerTime, kFirmwareBuildDate, kMotionBuildDate,
                     kEtherCatBuildDate, kOsVersionId, kRevisionId, kTypeId},
        .initial = &kTravexModels1,
        .otherwise = &kTravexLists,
        .byRevision = true,
        .listLast = true,
        .editList = &kTravexModels3,
        .firmwareFromDrive = true,
        .offsetScale = OffsetScale::ByRating};
    return record;
}

} // namespace service_info
