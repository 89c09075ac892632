/*
 * Builds the parameter table of a homing page from its variant record, gates the two forms of
 * parameter 1006 by firmware, and fills the page from another page or drive. The table comes from
 * a per-class cache, and List publishes its attributes as properties and status flags. Attach
 * stores the firmware in m_firmware, from which FlagForm picks the active form; Copy renews it on
 * both pages before it compares them. Rows and List ask the drive itself instead. A copy between
 * pages narrows the access of the 1006 attributes while it runs, or rebuilds one form from the
 * other when the firmware versions straddle the threshold.
 */
#include "drives/motion/AnalogHoming.h"

#include "drives/models/BrennDrive.h"
#include "drives/models/CompositeCopy.h"
#include "drives/models/DriveRules.h"
#include "drives/models/VexaADrive.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzCopyProperty.h"
#include "framework/model/TzCopyScope.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzKeptAccess.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzUlongOptions.h"
#include "framework/model/TzValAttribute.h"
#include "framework/model/TzUpdate.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace motion {

namespace {

using namespace drive_param;

// The largest signed 32-bit value. The signed distances use it with both signs, so their lower
// limit is -2147483647, one above the smallest 32-bit number.
constexpr double kMaxLong = 2147483647;

// VexaA, VexaAB, VexaAD, VexaT.
const HomingVariant kVariants[] = {
    {.classId = -594, .polarityThreshold = 515, .backOffVelocity = true, .typeByFirmware = true,
     .typeDefaultText = true, .copy = HomingCopy::Convert, .copiesOtherDrives = true, .modbus = false,
     .rowsByFirmware = true},
    {.classId = -894, .polarityThreshold = 0, .backOffVelocity = true, .typeByFirmware = false,
     .typeDefaultText = true, .copy = HomingCopy::FlagToField, .copiesOtherDrives = false, .modbus = false,
     .rowsByFirmware = false},
    {.classId = -1294, .polarityThreshold = 90, .backOffVelocity = false, .typeByFirmware = false,
     .typeDefaultText = true, .copy = HomingCopy::AsIs, .copiesOtherDrives = true, .modbus = false,
     .rowsByFirmware = false},
    {.classId = -694, .polarityThreshold = 515, .backOffVelocity = false, .typeByFirmware = false,
     .typeDefaultText = false, .copy = HomingCopy::Convert, .copiesOtherDrives = false, .modbus = true,
     .rowsByFirmware = false},
};

// Position and data agree in this list, so index 5 and option value 5 both mean "Home to Current
// Value". List and CopyFromVexaN select by that index, and UpdateHomingTypeDefault repeats two of
// the texts, so a reordered or reworded entry has to be followed there.
constexpr Option kTypes[] = {
    {0, "Home to Present Position"},
    {1, "To Home Sensor/Back to Marker"},
    {2, "To Limit Senosr/Back to Marker"},
    {3, "To Home Sensor/Forward to Marker"},
    {4, "To Limit Sensor/Forward to Marker"},
    {5, "Home to Current Value"},
    {6, "Home to Current Value/Back to Marker"},
    {7, "To Home Sensor/Move/Forward to Marker"},
    {8, "Home to Marker"},
    {9, "Home To Home Sensor"},
    {10, "Home To Limit Sensor"},
};
constexpr OptionList kTypeList{Options::Ulong, 2, std::span<const Option>(kTypes)};
constexpr Option kAutoStart[] = {{0, "Active"}, {1, "Active After Reset"}, {2, "Inactive"}};
constexpr OptionList kAutoStartList{Options::Long, 1, std::span<const Option>(kAutoStart)};
// The flag and the composite's field share these two texts, so both forms of 1006 read the same on
// the page: false or 0 is the first, true or 1 the second.
constexpr const char* kNO = "Active-Going Transition(NO)";
constexpr const char* kNC = "Inactive-Going Transition(NC)";
constexpr Option kPolarity[] = {{0, kNO}, {1, kNC}};
constexpr OptionList kPolarityList{Options::Long, 2, std::span<const Option>(kPolarity)};
// 0 enables reverse homing.
constexpr Option kReverse[] = {{0, "Enable"}, {1, "Disable"}};
constexpr OptionList kReverseList{Options::Long, 2, std::span<const Option>(kReverse)};

constexpr int kParam(int number)
{
    return Id(9, number);
}

// The start value is text in internal units, as the limits' magnitudes are: a velocity of "100" is
// the drive's own number, not the scaled one. The size is 4 bytes unless given; "Home Current"
// passes 2.
Def Number(int number, const char* name, Kind kind, double min, double max, const char* value, int size = 4)
{
    return {.id = kParam(number), .name = name, .kind = kind, .size = size, .range = Range::Drive, .min = min,
            .max = max, .valueKind = Value::Internal, .value = value};
}

// Takes the record by value and returns the changed copy, so it can wrap Number inside the table.
// The rotary and linear texts stay null where the caller gives none, as for the positions.
Def Scaled(Def def, const char* units, const char* scale, int precision, const char* rotary = nullptr,
           const char* linear = nullptr)
{
    def.unitsObject = units;
    def.scaleObject = scale;
    def.precision = precision;
    def.rotary = rotary;
    def.linear = linear;
    return def;
}

Def Units(Def def, const char* units)
{
    def.units = units;
    return def;
}

// The records of a variant in the order they are defined; the composite comes before its
// fields.
std::vector<Def> DefsOf(const HomingVariant& v)
{
    // Parameter 1006 is defined twice under one id, here as the flag and further down as the
    // composite, and the composite's polarity field repeats the flag's name with id -1. Neither
    // name nor id is enough alone, which is why Flag and PolarityField look up by both.
    std::vector<Def> defs = {
        {.id = kParam(1000), .name = "Homing Type", .kind = Kind::Choice, .valueKind = Value::Index, .value = "1",
         .options = &kTypeList},
        {.id = kParam(1001), .name = "Auto Start Homing on Enable", .kind = Kind::Choice,
         .valueKind = Value::Index, .value = "2", .options = &kAutoStartList},
        {.id = kParam(1006), .name = "Home Sensor Polarity", .kind = Kind::Bool, .size = 1, .bit = -1,
         .valueKind = Value::Text, .value = "false", .falseText = kNO, .trueText = kNC},
        Scaled(Number(1002, "Homing Velocity", Kind::Long, -6000, 6000, "100"), "VelocityUnits", "VelocityScale", 1,
               "100", "0.100"),
        Scaled(Number(1004, "Homing Acceleration/Deceleration", Kind::Ulong, 1, kMaxLong, "6250"), "AccelUnits",
               "AccelScale", 2, "62.50", "6.250"),
        Scaled(Number(1005, "Offset Move Distance", Kind::Long, -kMaxLong, kMaxLong, "0"), "PositionUnits",
               "PositionScale", -1),
        Scaled(Number(1007, "Home Position", Kind::Long, -kMaxLong, kMaxLong, "0"), "PositionUnits", "PositionScale",
               -1),
        Scaled(Number(1003, "Creep Velocity", Kind::Long, 1, 6000, "20"), "VelocityUnits", "VelocityScale", 1, "20",
               "0.020"),
        Units(Number(1009, "Home Current", Kind::Ulong, 1, 250, "100", 2), "%"),
        Units(Number(1010, "Home Current Time", Kind::Ulong, 0, 1000, "0"), "ms"),
        Scaled(Number(1008, "Moving Distance After Home Sensor", Kind::Long, 0, kMaxLong, "0"), "PositionUnits",
               "PositionScale", -1),
        Units(Number(1011, "Homing Time Limit", Kind::Ulong, 0, 65535, "60"), "sec"),
        Scaled(Number(1012, "Stop Home Deceleration", Kind::Ulong, 1, kMaxLong, "6250"), "AccelUnits", "AccelScale",
               2, "62.50", "6.250"),
    };
    // The optional record has to be added here to keep its place after the common parameters and
    // before the composite.
    if (v.backOffVelocity)
        defs.push_back(Scaled(Number(1013, "Sensor Back-Off Velocity", Kind::Ulong, 1, 6000, "50"), "VelocityUnits",
                              "VelocityScale", 1, "50", "0.050"));
    // The fields are single characters of the composite's text, counted from 0 on the left: "0001"
    // sets the polarity to its second option and "0010" sets reverse homing to "Disable".
    // CopyPolarityInto writes the same positions directly, so a moved field must be moved there
    // too. The three status flags share one id and differ by bit.
    const std::vector<Def> rest = {
        {.id = kParam(1006), .name = "Homing Control", .kind = Kind::Composite, .valueKind = Value::Text,
         .value = "0000", .flags = Bitfield | Hidden},
        {.id = -1, .name = "Home Sensor Polarity", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
         .composite = "Homing Control", .start = 3, .length = 1, .options = &kPolarityList},
        {.id = -1, .name = "Reverse Homing after Collision", .kind = Kind::Choice, .valueKind = Value::Index,
         .value = "0", .composite = "Homing Control", .start = 2, .length = 1, .options = &kReverseList},
        {.id = Id(4, 30), .name = "In Motion", .kind = Kind::Bool, .bit = 0, .flags = ReadOnly},
        {.id = Id(4, 30), .name = "In Dwell", .kind = Kind::Bool, .bit = 1, .flags = ReadOnly},
        {.id = Id(4, 30), .name = "Axis Homed", .kind = Kind::Bool, .bit = 2, .flags = ReadOnly},
    };
    defs.insert(defs.end(), rest.begin(), rest.end());
    return defs;
}

const std::vector<Def>& CachedDefs(const HomingVariant& v)
{
    // Each class's table is built on first use and then kept for the life of the program.
    // Definitions returns a span over it, which stays valid because inserting into a std::map does
    // not move the entries already there.
    static std::map<int, std::vector<Def>> tables;
    auto it = tables.find(v.classId);
    if (it == tables.end())
        it = tables.emplace(v.classId, DefsOf(v)).first;
    return it->second;
}

// The VexaT registers (2 bytes unless 4 is given); the fields and status flags have none.
constexpr ModbusAddress kVexaTRegisters[] = {
    {kParam(1000), 5400},    {kParam(1001), 5401},    {kParam(1002), 5402},    {kParam(1003), 5403},
    {kParam(1004), 5404, 4}, {kParam(1005), 5406, 4}, {kParam(1006), 5408},    {kParam(1007), 5409, 4},
    {kParam(1008), 5411, 4}, {kParam(1009), 5413},    {kParam(1010), 5414},    {kParam(1011), 5415},
    {kParam(1012), 5416, 4},
};

} // namespace

// The reference points into the static variant array, so a page can hold it for its whole life. An
// unknown class id throws instead of falling back to some other variant's rules.
const HomingVariant& HomingVariantOf(int classId)
{
    for (const HomingVariant& v : kVariants)
        if (v.classId == classId)
            return v;
    throw std::out_of_range("no homing page of class " + std::to_string(classId));
}

// The variant is looked up while the members are initialized, so a record with an unknown class id
// makes the constructor throw and no page comes into being.
AnalogHoming::AnalogHoming(const mode_config::PageRecord& record)
    : ModePage(record), m_variant(HomingVariantOf(record.classId))
{
}

// The destructor body runs before the base class is destroyed, so the page can still look up the
// attribute it observes. Find may give null, for which there is nothing to take back.
AnalogHoming::~AnalogHoming()
{
    if (TzAttribute* autoStart = Find("Auto Start Homing on Enable"))
        autoStart->RemoveObserver(this);
}

std::span<const Def> AnalogHoming::Definitions() const
{
    return CachedDefs(m_variant);
}

// The registration made by List is taken back before the base runs its Init, so a repeated Init
// leaves no earlier one behind.
void AnalogHoming::Init()
{
    if (TzAttribute* autoStart = Find("Auto Start Homing on Enable"))
        autoStart->RemoveObserver(this);
    ModePage::Init();
}

// A missing drive and one of another type both give 0, which lies below each nonzero threshold and
// so counts as the oldest firmware.
std::uint32_t AnalogHoming::DriveFirmware() const
{
    auto* drive = dynamic_cast<VexaADrive*>(mode_config::DriveOf(*this));
    return drive ? drive->FirmwareVersion() : 0;
}

// With a threshold of 515, firmware 514 gives the flag and 515 the composite. A threshold of 0
// always answers false, although both forms are then in use. The answer follows the stored
// m_firmware, not the drive's present value.
bool AnalogHoming::FlagForm() const
{
    return m_variant.polarityThreshold != 0 && m_firmware < m_variant.polarityThreshold;
}

void AnalogHoming::RefreshFirmware()
{
    m_firmware = DriveFirmware();
}

// The id separates the flag from the polarity field of the same name. A missing attribute throws,
// so callers can use the reference unchecked.
TzAttribute& AnalogHoming::Flag() const
{
    TzAttribute* flag = Parameters().Find("Home Sensor Polarity", kParam(1006));
    if (!flag)
        throw std::logic_error("homing page without its polarity flag");
    return *flag;
}

// Fields of a composite carry id -1, which tells this one from the flag.
TzAttribute& AnalogHoming::PolarityField() const
{
    TzAttribute* field = Parameters().Find("Home Sensor Polarity", -1);
    if (!field)
        throw std::logic_error("homing page without its polarity field");
    return *field;
}

// The composite is left out of the properties because its fields stand for it, and the attributes
// with id (4, 30) because they are added as status flags below.
void AnalogHoming::List()
{
    const drive_param::Builder& params = Parameters();
    for (TzAttribute* a : params.All())
        if (a != &Control() && a->GetAttribute() != Id(4, 30))
            AddProperty(a);
    for (const char* name : {"In Motion", "In Dwell", "Axis Homed"})
        AddStatus(&Attr(name));
    // Parameters() hands out a const builder, hence the cast to set the register addresses on it.
    if (m_variant.modbus)
        const_cast<drive_param::Builder&>(params).SetModbusAddresses(kVexaTRegisters);
    // Below 259 a VexaA drive homes to the current value by default.
    if (m_variant.typeByFirmware && mode_config::DriveOf(*this) && DriveFirmware() < kTypeThreshold) {
        // The condition asks for a drive first because DriveFirmware gives 0 without one, and 0
        // would pass the test against 259. The value is set before UpdateDefaultValue is called.
        static_cast<TzIndexSelection&>(Attr("Homing Type")).SetValue(5, TzValueOrigin::Own);
        Attr("Homing Type").UpdateDefaultValue();
    }
    // OnUpdate depends on this registration; Init and the destructor undo it.
    Attr("Auto Start Homing on Enable").AddObserver(this);
}

// Reads m_firmware, so Attach has to store it first. For class -594, firmware 258 gives "Home to
// Current Value" and 259 the other text; a variant without typeByFirmware gets the other text at
// each version, and one without typeDefaultText keeps what its record set.
void AnalogHoming::UpdateHomingTypeDefault()
{
    if (!m_variant.typeDefaultText)
        return;
    const bool current = m_variant.typeByFirmware && m_firmware < kTypeThreshold;
    Attr("Homing Type").SetDefaultValue(current ? "Home to Current Value" : "To Home Sensor/Back to Marker");
}

// Works from m_firmware, so a caller that needs the present firmware refreshes it first. With
// threshold 515, firmware 514 and WriteOnly, the flag is writable but not readable, while the
// composite and its two fields are neither.
void AnalogHoming::SetPolarityAccess(Access access)
{
    if (m_variant.polarityThreshold == 0)
        return; // both forms stay readable and writable
    const bool flagActive = FlagForm();
    // The access narrows only the active form; the inactive one loses reading and writing in each
    // mode. Visibility depends on the form alone, so a copy does not make rows appear or vanish.
    const auto apply = [&](TzAttribute& a, bool active) {
        a.SetReadable(active && access != Access::WriteOnly);
        a.SetWritable(active && access != Access::ReadOnly);
        // The composite is never shown: its fields are.
        a.SetHidden(&a == &Control() || !active);
    };
    apply(Flag(), flagActive);
    apply(Control(), !flagActive);
    apply(PolarityField(), !flagActive);
    apply(Reverse(), !flagActive);
}

void AnalogHoming::Attach(TzDevice* device, int instance, std::uint32_t version)
{
    // On line the drive passes the version its firmware reported; its firmware value is
    // read again only after its pages are attached.
    m_firmware = version != 0 ? version : DriveFirmware();
    // Both calls depend on the firmware stored just above, and they come before the base attaches
    // so that the inactive form is already closed by then.
    UpdateHomingTypeDefault();
    SetPolarityAccess(Access::Both);
    ModePage::Attach(device, instance, version);
}

// Uses the drive's present firmware, so the order can differ from what m_firmware would give. On
// class -594, firmware 514 gives the short order with the flag, 515 and 516 the short order with
// the two fields, and 517 the long order.
std::vector<TzAttribute*> AnalogHoming::Rows() const
{
    const std::uint32_t firmware = DriveFirmware();
    std::vector<TzAttribute*> polarity;
    if (m_variant.polarityThreshold == 515 && firmware < 515)
        polarity = {&Flag()};
    else
        polarity = {&PolarityField(), &Reverse()};
    // Names the variant has not defined are skipped, so the long list can name "Sensor Back-Off
    // Velocity" for variants without it.
    const auto named = [&](std::initializer_list<const char*> names) {
        std::vector<TzAttribute*> rows;
        for (const char* name : names)
            if (TzAttribute* a = Find(name))
                rows.push_back(a);
        return rows;
    };
    std::vector<TzAttribute*> rows;
    const auto append = [&](const std::vector<TzAttribute*>& more) { rows.insert(rows.end(), more.begin(), more.end()); };
    if (m_variant.rowsByFirmware && firmware < kLongOrder) {
        append(named({"Homing Type", "Auto Start Homing on Enable", "Homing Velocity",
                      "Homing Acceleration/Deceleration", "Offset Move Distance", "Stop Home Deceleration"}));
        append(polarity);
        append(named({"Home Position", "Creep Velocity", "Home Current", "Moving Distance After Home Sensor",
                      "Home Current Time", "Homing Time Limit"}));
        return rows;
    }
    append(named({"Homing Type", "Auto Start Homing on Enable", "Homing Velocity", "Sensor Back-Off Velocity",
                  "Creep Velocity", "Homing Acceleration/Deceleration", "Stop Home Deceleration",
                  "Offset Move Distance", "Home Position", "Moving Distance After Home Sensor"}));
    append(polarity);
    append(named({"Home Current", "Home Current Time", "Homing Time Limit"}));
    return rows;
}

// Dispatches on the source's class: the two foreign drives are handled first, since they are whole
// drives and not pages. A variant without copiesOtherDrives ignores them and keeps its values.
void AnalogHoming::Copy(TzObject* source, bool)
{
    if (!source)
        return;
    if (source->GetClass() == kVexaNClassId) {
        if (m_variant.copiesOtherDrives)
            CopyFromVexaN();
        return;
    }
    if (source->GetClass() == BrennDrive::kClassId) {
        if (m_variant.copiesOtherDrives && dynamic_cast<BrennDrive*>(source))
            CopyFromBrenn(*source);
        return;
    }
    // The four variants share this C++ type, so the cast alone would let a page of another variant
    // through; the class ids must match as well.
    auto* other = dynamic_cast<AnalogHoming*>(source);
    if (!other || source->GetClass() != GetClass())
        return;
    const TzCopyScope copy;
    // Both pages need current firmware before the forms are compared, since the stored values may
    // date from an earlier attach.
    other->RefreshFirmware();
    RefreshFirmware();
    switch (m_variant.copy) {
    case HomingCopy::FlagToField:
        // The polarity is the source's flag and reverse homing "Enable", whatever the
        // source's composite says.
        CopyPolarityInto(*other, false);
        return;
    case HomingCopy::AsIs:
    case HomingCopy::Convert:
        // With threshold 515, a source at 514 and a destination at 515 hold different forms, so
        // the source's flag is turned into the composite; the other way round the field is turned
        // into the flag. When both lie on the same side, the ordinary copy below is enough.
        if (m_variant.copy == HomingCopy::Convert && other->FlagForm() != FlagForm()) {
            CopyPolarityInto(*other, FlagForm());
            break;
        }
        {
            // The access of both pages' forms is the copy's only while it runs.
            const TzKeptAccess kept{&other->Flag(), &other->Control(), &other->PolarityField(), &other->Reverse(),
                                    &Flag(),        &Control(),        &PolarityField(),        &Reverse()};
            // On the source the active form can only be read, on the destination only written. The
            // inner block ends before the final access is set, so the kept access is restored
            // first and cannot overwrite it.
            other->SetPolarityAccess(Access::ReadOnly);
            SetPolarityAccess(Access::WriteOnly);
            TzObject::Copy(source, false);
        }
        break;
    }
    // The refreshed firmware may have changed the active form since the last attach, so both pages
    // get their access anew. The FlagToField case returns before this, as its variant has no
    // gating and its access was not changed.
    other->SetPolarityAccess(Access::Both);
    SetPolarityAccess(Access::Both);
}

void AnalogHoming::CopyPolarityInto(AnalogHoming& other, bool toFlag)
{
    // What the polarity takes, read from the source first (its page may never have been
    // read): its flag, or into the flag its field.
    const bool polarity = toFlag ? static_cast<TzIndexSelection&>(TzReadForCopy(other.PolarityField())).GetValue() != 0
                                 : static_cast<TzBoolAttribute&>(TzReadForCopy(other.Flag())).GetValue();
    // Both forms are kept out of the general copy because 1006 is written separately below, from
    // the polarity already read.
    const TzAttribute* const forms[] = {&Flag(), &Control()};
    if (toFlag) {
        composite_copy::CopyPropertiesExcept(*this, other, forms);
        static_cast<TzBoolAttribute&>(Flag()).SetValue(polarity, TzValueOrigin::Held);
        return;
    }
    // The composite's characters that no field has: the source's where it has the
    // composite, else this drive's own.
    std::string text = TzReadForCopy(other.FlagForm() ? Control() : other.Control()).GetInternalAsString();
    // Where both forms are the drive's (no gating) the flag goes over as the other values.
    const TzAttribute* const composite[] = {&Control()};
    // At threshold 0 only the composite is excluded. The flag then travels with the other values,
    // and the composite is built from the same flag.
    composite_copy::CopyPropertiesExcept(*this, other,
                                         m_variant.polarityThreshold == 0 ? std::span<const TzAttribute* const>(composite)
                                                                          : std::span<const TzAttribute* const>(forms));
    // Parameter 1006 goes over once.
    if (text.size() < 4 || !TzCopyScope::FirstWriteOf(Control()))
        return;
    // Only the last two characters are replaced. With the polarity true, "1210" becomes "1201", so
    // the first two survive. The length check above keeps both positions inside the text.
    text[2] = '0'; // reverse homing "Enable"
    text[3] = polarity ? '1' : '0';
    Control().SetAsString(text, TzValueOrigin::Held);
}

// A VexaN drive has no such page: the values a new homing setup starts from, in drive
// units (as a rotary metric drive shows them), so a linear motor gets the same motion.
void AnalogHoming::CopyFromVexaN()
{
    // The first two values are list indexes ("5" is "Home to Current Value", "2" is "Inactive"),
    // the rest internal numbers. Only Homing Type departs from the start values in DefsOf, where
    // it is "1". The back-off velocity and the composite are not in the list and are not set here.
    const std::pair<const char*, const char*> values[] = {
        {"Homing Type", "5"},
        {"Auto Start Homing on Enable", "2"},
        {"Homing Velocity", "100"},
        {"Homing Acceleration/Deceleration", "6250"},
        {"Offset Move Distance", "0"},
        {"Home Position", "0"},
        {"Creep Velocity", "20"},
        {"Home Current", "100"},
        {"Moving Distance After Home Sensor", "0"},
        {"Home Current Time", "0"},
        {"Homing Time Limit", "60"},
        {"Stop Home Deceleration", "6250"},
    };
    for (const auto& [name, value] : values) {
        TzAttribute& a = Attr(name);
        // A choice is set by its index, so its text is converted to a number first; the other
        // attributes take the text as an internal value, with no display scaling by this code.
        if (a.GetAttribute() == kParam(1000) || a.GetAttribute() == kParam(1001))
            static_cast<TzIndexSelection&>(a).SetValue(std::stol(value), TzValueOrigin::Held);
        else
            a.SetInternalAsString(value);
        // The polarity flag is reset to its first text directly after 1001, with origin Own where
        // the two choices use Held.
        if (a.GetAttribute() == kParam(1001))
            static_cast<TzBoolAttribute&>(Flag()).SetValue(false, TzValueOrigin::Own);
    }
}

// The option value of a choice (its list's data), or -1.
long long OptionValue(TzIndexSelection& choice)
{
    // An invalid selection has no index to look up, so it gets the same -1 as an unknown list
    // type.
    if (!choice.IsValid())
        return -1;
    // The result is wide enough for signed and unsigned 32-bit data, so a large unsigned value
    // stays positive and cannot be taken for -1.
    if (auto* longs = dynamic_cast<TzLongOptions*>(choice.GetOptions()))
        return longs->GetData(choice.GetValue());
    if (auto* ulongs = dynamic_cast<TzUlongOptions*>(choice.GetOptions()))
        return ulongs->GetData(choice.GetValue());
    return -1;
}

// Selects the option of that value; false when the list has none.
bool SelectValue(TzIndexSelection& choice, long long value)
{
    // Matching by value instead of position lets two lists with different orders correspond. When
    // OptionValue gave -1, neither list of this page's choices holds it, and the selection stays
    // as it was.
    int index = 0;
    if (auto* longs = dynamic_cast<TzLongOptions*>(choice.GetOptions());
        longs && longs->GetIndex(static_cast<std::int32_t>(value), index))
        return choice.SetValue(index, TzValueOrigin::Held);
    if (auto* ulongs = dynamic_cast<TzUlongOptions*>(choice.GetOptions());
        ulongs && ulongs->GetIndex(static_cast<std::uint32_t>(value), index))
        return choice.SetValue(index, TzValueOrigin::Held);
    return false;
}

// A Brenn drive's homing page (below its mode configuration): the two choices by option
// value, the flag, and the numbers as both drives show them. "Sensor Back-Off Velocity" and
// the composite are the page's own.
void AnalogHoming::CopyFromBrenn(TzObject& drive)
{
    // The source is the whole drive, so its homing page is searched for by class id; without one,
    // nothing is copied.
    auto* brenn = dynamic_cast<mode_config::ModePage*>(drive_rules::FindDescendant(&drive, kBrennHomingClassId));
    if (!brenn)
        return;
    // Each value read from the Brenn page first: it may never have been opened.
    for (const char* name : {"Homing Type", "Auto Start Homing on Enable"})
        if (auto* theirs = dynamic_cast<TzIndexSelection*>(brenn->Find(name)))
            SelectValue(static_cast<TzIndexSelection&>(Attr(name)), OptionValue(TzReadForCopy(*theirs)));
    if (auto* flag = dynamic_cast<TzBoolAttribute*>(brenn->Find("Home Sensor Polarity")))
        static_cast<TzBoolAttribute&>(Flag()).SetValue(TzReadForCopy(*flag).GetValue(), TzValueOrigin::Held);
    // Each pair holds this page's name first and the Brenn page's second. They differ only for the
    // time limit, which is "Homing Timeout" there.
    const std::pair<const char*, const char*> numbers[] = {
        {"Homing Velocity", "Homing Velocity"},
        {"Homing Acceleration/Deceleration", "Homing Acceleration/Deceleration"},
        {"Offset Move Distance", "Offset Move Distance"},
        {"Home Position", "Home Position"},
        {"Creep Velocity", "Creep Velocity"},
        {"Home Current", "Home Current"},
        {"Moving Distance After Home Sensor", "Moving Distance After Home Sensor"},
        {"Home Current Time", "Home Current Time"},
        {"Homing Time Limit", "Homing Timeout"},
        {"Stop Home Deceleration", "Stop Home Deceleration"},
    };
    // A pair is skipped when the source lacks the attribute or either side is not a numeric one,
    // so the destination keeps its value. The value goes over through GetValue and SetValue, not
    // as internal text.
    for (const auto& [ours, theirs] : numbers)
        if (auto* from = dynamic_cast<TzValAttribute*>(brenn->Find(theirs)))
            if (auto* to = dynamic_cast<TzValAttribute*>(&Attr(ours)))
                to->SetValue(TzReadForCopy(*from).GetValue(), TzValueOrigin::Held);
}

// Both tests are needed: other update reasons must not prompt for a reset, and neither must
// another subject. The prompt is scheduled on the drive, so without a VexaADrive nothing happens.
void AnalogHoming::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    if (TzUpdate::ReasonOf(message) != TzUpdate::ValueWritten || subject != Find("Auto Start Homing on Enable"))
        return;
    if (auto* drive = dynamic_cast<VexaADrive*>(mode_config::DriveOf(*this)))
        drive->ScheduleResetPrompt();
}

} // namespace motion
