/*
 * Builds the EtherCAT homing page for seven drive classes from one variant table, and decides
 * which of its rows are shown and what a copy between drives carries over. The constructor picks
 * the variant by class id; Init combines it with the parent drive's firmware and the edition to
 * make the attribute records, then registers properties, statuses and observers. Nearly everything
 * else needs Init first, since Attr throws without it. Rows and the copy routines address the
 * seven homing values by position 1 to 7 in the property list, so the order in which Init adds
 * them is part of the contract.
 */
#include "drives/motion/EcatHoming.h"

#include "drives/models/CompositeCopy.h"
#include "drives/models/TzBootDrive.h"
#include "drives/models/VexaDriveCommon.h"
#include "drives/models/VexaNetworkDrive.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzCopyProperty.h"
#include "framework/model/TzCopyScope.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzStringAttribute.h"

#include <deque>
#include <map>
#include <tuple>
#include <stdexcept>
#include <string>

namespace motion {

namespace {

using namespace drive_param;

// Held as a double, so -kMaxLong - 1 gives exactly -2147483648 without integer overflow.
constexpr double kMaxLong = 2147483647;

// VexaN, VexaNB, VexaNV, VexaND, Ostrel, Quen, Travex.
const EcatHomingVariant kVariants[] = {
    {.classId = -553, .version = 527, .firmwareDependent = true, .engineeringStatus = true,
     .copy = EcatCopy::ByFirmware, .rows = EcatRows::ByFirmware, .ostrel = false},
    {.classId = -853, .version = 286, .firmwareDependent = false, .engineeringStatus = false,
     .copy = EcatCopy::Generic, .rows = EcatRows::NotHbr, .ostrel = false},
    {.classId = -1494, .version = 256, .firmwareDependent = false, .engineeringStatus = true,
     .copy = EcatCopy::Generic, .rows = EcatRows::Always, .ostrel = false},
    {.classId = -1253, .version = 267, .firmwareDependent = false, .engineeringStatus = true,
     .copy = EcatCopy::KeepOffset, .rows = EcatRows::NotHbr, .ostrel = false},
    {.classId = -1194, .version = 256, .firmwareDependent = false, .engineeringStatus = true,
     .copy = EcatCopy::KeepOffset, .rows = EcatRows::Ostrel, .ostrel = true},
    {.classId = -994, .version = 260, .firmwareDependent = false, .engineeringStatus = true,
     .copy = EcatCopy::KeepOffsetReread, .rows = EcatRows::Ostrel, .ostrel = true, .fullRange = true},
    {.classId = -791, .version = 276, .firmwareDependent = false, .engineeringStatus = true,
     .copy = EcatCopy::FirmwareOrReset, .rows = EcatRows::Always, .ostrel = false, .older = true,
     .firstVersion = 276},
};

// Equal to the version in the Travex row of kVariants; CopyOrReset compares both drives with it.
constexpr std::uint32_t kTravexFirmware = 276;

// An option list whose texts the page makes: each value's text, kept for the program's life.
struct MadeList {
    // The options hold c_str() pointers into these strings. A deque leaves its elements in place
    // as it grows, whereas a vector would move them and leave the pointers of short strings
    // dangling.
    std::deque<std::string> texts;
    std::vector<Option> options;
    OptionList list{Options::Long, 2, {}};
};

// Gives the plain numbers 0 to last as an option list, made once for each length: Numbers(60) has
// 61 entries and Numbers(10) has 11. The entry count serves as the lookup key.
const OptionList& Numbers(int last)
{
    // A deque again, so references returned earlier stay valid when a list of another length is
    // added.
    static std::deque<MadeList> lists;
    for (MadeList& made : lists)
        if (static_cast<int>(made.options.size()) == last + 1)
            return made.list;
    MadeList& made = lists.emplace_back();
    for (int value = 0; value <= last; ++value)
        made.options.push_back({value, made.texts.emplace_back(std::to_string(value)).c_str()});
    // Taken only after the last push_back, because a growing vector would leave entries looking at
    // freed storage.
    made.list.entries = made.options;
    return made.list;
}

const char* const kCommonStates[24] = {
    "IDLE",            "CHECK SERVO ON",   "HOMING START",     "SEARCH HSW POT ON", "SEARCH HSW NOT ON",
    "SEARCH NOT ON1",  "SEARCH NOT ON2",   "SEARCH NOT ON3",   "SEARCH NOT OFF1",   "SEARCH NOT OFF2",
    "SEARCH NOT OFF3", "SEARCH HSW ON1",   "SEARCH HSW ON2",   "SEARCH HSW ON3",    "SEARCH HSW OFF1",
    "SEARCH HSW OFF2", "SEARCH HSW OFF3",  "SEARCH POT ON1",   "SEARCH POT ON2",    "SEARCH POT ON3",
    "SEARCH POT OFF1", "SEARCH POT OFF2",  "SEARCH POT OFF3",  "SEARCH MARKER ON",
};
const char* const kLaterStates[] = {"HOMING DONE", "TEST", "TEST 0", "TEST 1", "TEST 2"};
const char* const kStopStates[] = {"HOMING STOP", "HOMING ALARM", "HOMING MODE FINISH"};

// The states 0 to 60 as "value:name" ("%d:Reserved" where a value has none). The current
// table has "HOMING DONE" at 40 and the stop states at 50, the older one at 24 and 29.
const OptionList& States(bool current)
{
    // Index 0 is the older table and index 1 the current one; each is filled on its first use and
    // then handed out unchanged.
    static MadeList tables[2];
    MadeList& made = tables[current ? 1 : 0];
    if (!made.options.empty())
        return made.list;
    for (int value = 0; value <= 60; ++value) {
        const char* name = "Reserved";
        const int done = current ? 40 : 24;
        const int stop = current ? 50 : 29;
        // In the current table 24 to 39 are reserved, 40 to 44 run from "HOMING DONE" to "TEST 2",
        // 45 to 49 are reserved, 50 to 52 are the stop states and the rest are reserved. In the
        // older one 24 to 28 and 29 to 31 follow on directly, and 32 to 60 are reserved.
        if (value < 24)
            name = kCommonStates[value];
        else if (value >= done && value < done + 5)
            name = kLaterStates[value - done];
        else if (value >= stop && value < stop + 3)
            name = kStopStates[value - stop];
        // Value 41 of the current table becomes "41:TEST".
        made.options.push_back({value, made.texts.emplace_back(std::to_string(value) + ":" + name).c_str()});
    }
    made.list.entries = made.options;
    return made.list;
}

constexpr Option kErrors[] = {
    {0, "No Error"},    {1, "Servo Off"},         {2, "POT and NOT"},
    {3, "Check Switch"}, {4, "Time Out"},          {5, "No Op Mode"},
    {6, "Not Support Homing Method"}, {7, "Check Homing Setup"}, {8, "Servo Error"},
};
constexpr OptionList kErrorList{Options::Long, 2, std::span<const Option>(kErrors)};
constexpr Option kCompleted[] = {{0, "Not Completed"}, {1, "Completed"}};
constexpr OptionList kCompletedList{Options::Long, 2, std::span<const Option>(kCompleted)};

// Shared shape of the page's numeric parameters; first is the lowest firmware version the record
// is marked for.
Def Number(int id, const char* name, double min, double max, const char* value, const char* units,
           std::uint32_t first)
{
    return {.id = id, .name = name, .kind = Kind::Long, .units = units, .range = Range::Drive, .min = min,
            .max = max, .valueKind = Value::Internal, .value = value, .firstVersion = first};
}

} // namespace

const EcatHomingVariant& EcatHomingVariantOf(int classId)
{
    for (const EcatHomingVariant& v : kVariants)
        if (v.classId == classId)
            return v;
    // Thrown while the constructor is still initialising its members, so a page of an unknown
    // class never comes into being.
    throw std::out_of_range("no EtherCAT homing page of class " + std::to_string(classId));
}

EcatHoming::EcatHoming(int classId) : m_variant(EcatHomingVariantOf(classId))
{
    SetClass(classId);
}

EcatHoming::~EcatHoming()
{
    StopObserving();
}

void EcatHoming::StopObserving()
{
    // Has to run while the observed attributes still exist: the destructor calls it before the
    // members go, and Init before it replaces the builder.
    for (TzAttribute* a : m_observed)
        a->RemoveObserver(this);
    m_observed.clear();
}

TzAttribute& EcatHoming::Attr(const std::string& name) const
{
    if (!m_params)
        throw std::out_of_range("EtherCAT homing page not initialised");
    return m_params->Get(name);
}

// Init names the two status attributes by the same older flag, so the names here and there must
// change together.
TzAttribute& EcatHoming::HomingStatus() const
{
    return Attr(m_variant.older ? "Plx Homing Status" : "ECAT Homing Status");
}

TzAttribute& EcatHoming::HomingError() const
{
    return Attr(m_variant.older ? "Plx Homing Error" : "ECAT Homing Error");
}

std::uint32_t EcatHoming::DriveFirmware() const
{
    auto* drive = dynamic_cast<const VexaNetworkDrive*>(GetParent());
    // Without a VexaNetworkDrive as parent the version is 0, and the page is treated as having the
    // oldest firmware.
    return drive ? drive->FirmwareVersion() : 0;
}

void EcatHoming::Init()
{
    StopObserving();
    TzObject::Init();
    SetClass(m_variant.classId);
    SetVersion(m_variant.version);
    GetName()->SetValue("ECAT Homing", TzValueOrigin::Own);

    const EcatHomingVariant& v = m_variant;
    const std::uint32_t firmware = DriveFirmware();
    // The edition influences the names and start values of the firmware-dependent variant alone;
    // for the others hbr is false here.
    const bool hbr = v.firmwareDependent && vexa_drive::HbrEdition();
    const bool gated = v.firmwareDependent;
    // Travex always keeps the "Speed" names and the other fixed variants always have "Velocity".
    // VexaN has "Velocity" from kNewerNames on, unless it is the HBR edition.
    const bool newer = !v.older && (!gated || (firmware >= kNewerNames && !hbr));
    const bool startValues = !v.older && (!gated || (firmware >= kStartValues && !hbr));
    // The gated variant marks its records with separate thresholds, while a fixed variant uses its
    // one firstVersion for all three.
    const std::uint32_t first = gated ? kFirstVersion : v.firstVersion;
    const std::uint32_t currentFirst = gated ? kNewerNames : v.firstVersion;
    const std::uint32_t completionFirst = gated ? kCurrentTable : v.firstVersion;
    // The full range starts at -2147483648, the other one at -2147483647.
    const double minOffset = v.fullRange ? -kMaxLong - 1 : -kMaxLong;
    // The ostrel flag is also set for Quen, so both take these two parameters from 549 and 550 of
    // group 0.
    const int homeCurrent = v.ostrel ? Id(0, 549) : Id(9, 1009);
    const int homeCurrentTime = v.ostrel ? Id(0, 550) : Id(9, 1010);

    std::vector<Def> defs = {
        Number(Id(0, 514), "ECAT Abs Orgin Offset", minOffset, kMaxLong, "0", "counts", first),
        Number(Id(0, 515), "ECAT Homing Method", -128, 127, startValues ? "35" : "0", nullptr, first),
        Number(Id(0, 516), "ECAT Homing TimeOut", 0, 500, "0", "sec", first),
        Number(Id(0, 517), "ECAT Homing Offset", minOffset, kMaxLong, "0", "counts", first),
        Number(Id(0, 518), newer ? "ECAT Homing Velocity 1" : "ECAT Homing Speed 1", 0, kMaxLong,
               startValues ? "200000" : "0", "counts/sec", first),
        Number(Id(0, 519), newer ? "ECAT Homing Velocity 2" : "ECAT Homing Speed 2", 0, kMaxLong,
               startValues ? "200000" : "0", "counts/sec", first),
        Number(Id(0, 520), "ECAT Homing Acceleration", 0, kMaxLong, startValues ? "2000000" : "0", "counts/sec^2",
               first),
        Number(homeCurrent, "Home Current", 1, 250, "100", "%", currentFirst),
        Number(homeCurrentTime, "Home Current Time", 0, 1000, "0", "msec", currentFirst),
        {.id = -1, .name = "Absolute Homing Completed", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
         .composite = "Auxiliary Function Selection 2", .start = 2, .length = 1, .options = &kCompletedList,
         .flags = ReadOnly, .firstVersion = completionFirst},
        {.id = -1, .name = "Parameter", .kind = Kind::String, .size = 0, .units = "Units", .valueKind = Value::Text,
         .value = "Value", .firstVersion = currentFirst, .ft = "In Number", .minText = "Min", .maxText = "Max"},
    };
    // Two further parameters hold the high and low halves of a 64-bit offset, each with the full
    // 32-bit range. They are added for Ostrel and Quen and carry no firstVersion.
    if (v.ostrel) {
        defs.push_back({.id = Id(0, 552), .name = "ECAT Abs Origin 64bit Offset (High DWORD)", .kind = Kind::Long,
                        .range = Range::Drive, .min = -kMaxLong - 1, .max = kMaxLong, .valueKind = Value::Internal,
                        .value = "0"});
        defs.push_back({.id = Id(0, 553), .name = "ECAT Abs Origin 64bit Offset (Low DWORD)", .kind = Kind::Long,
                        .range = Range::Drive, .min = -kMaxLong - 1, .max = kMaxLong, .valueKind = Value::Internal,
                        .value = "0"});
    }
    // Engineering mode replaces the named states with bare numbers, but only where
    // engineeringStatus is set: VexaNB keeps its names. The error list turns into numbers 0 to 10
    // for every variant.
    const bool engineering = boot_mode::IsEngineeringMode();
    const OptionList& states = engineering && v.engineeringStatus
                                   ? Numbers(60)
                                   : States(!v.older && (!gated || firmware >= kCurrentTable));
    const OptionList& errors = engineering ? Numbers(10) : kErrorList;
    defs.push_back({.id = Id(4, 63), .name = v.older ? "Plx Homing Status" : "ECAT Homing Status",
                    .kind = Kind::Choice, .valueKind = Value::Index,
                    .value = "0", .options = &states, .flags = ReadOnly});
    defs.push_back({.id = Id(4, 64), .name = v.older ? "Plx Homing Error" : "ECAT Homing Error",
                    .kind = Kind::Choice, .valueKind = Value::Index,
                    .value = "0", .options = &errors, .flags = ReadOnly});

    // The records outlive the page's attributes (the builder keeps pointers to them): one
    // table per variant and choice of names, values and lists.
    static std::map<std::tuple<int, bool, bool, const OptionList*, const OptionList*>, std::vector<Def>> tables;
    // When the key is already present, try_emplace keeps the stored table and the new defs are
    // dropped. Whatever makes records differ must therefore be in the key: firmware and edition
    // enter through newer, startValues and the states list, and the remaining differences follow
    // from the class id. The list pointers work as keys because Numbers and States return the same
    // object for the same request.
    const std::vector<Def>& table =
        tables.try_emplace({v.classId, newer, startValues, &states, &errors}, std::move(defs)).first->second;

    m_params = std::make_unique<Builder>(this, GetDevice());
    auto* drive = dynamic_cast<VexaNetworkDrive*>(GetParent());
    // The lookup captures the parent found now, so the page needs its drive before Init. "Absolute
    // Homing Completed" uses it to reach the drive's "Auxiliary Function Selection 2"; without a
    // drive it yields null.
    m_params->compositeOf = [drive](const char* name) -> TzAttribute* { return drive ? drive->Find(name) : nullptr; };
    m_params->Build(table);
    // This row holds no parameter: its units, value and limits are column titles, and the title
    // for the default column is set here.
    m_caption = &m_params->Get("Parameter");
    m_caption->SetDefaultValue("Default");
    m_caption->SetBold(true);

    // These take positions 1 to 4 after the name, the two velocities 5 and 6, and the acceleration
    // 7. Inserting a property among them would shift what Rows shows and what a copy transfers or
    // resets.
    for (const char* name : {"ECAT Abs Orgin Offset", "ECAT Homing Method", "ECAT Homing TimeOut",
                             "ECAT Homing Offset"})
        AddProperty(&Attr(name));
    // Found by parameter id, because their names depend on the firmware.
    for (TzAttribute* a : m_params->All())
        if (a->GetAttribute() == Id(0, 518) || a->GetAttribute() == Id(0, 519))
            AddProperty(a);
    for (const char* name : {"ECAT Homing Acceleration", "Home Current", "Home Current Time",
                             "Absolute Homing Completed"})
        AddProperty(&Attr(name));
    // The variants with the 64-bit halves do not list the caption among their properties, though
    // it is still built.
    if (v.ostrel) {
        AddProperty(&Attr("ECAT Abs Origin 64bit Offset (High DWORD)"));
        AddProperty(&Attr("ECAT Abs Origin 64bit Offset (Low DWORD)"));
    } else {
        AddProperty(m_caption);
    }
    AddStatus(&HomingStatus());
    AddStatus(&HomingError());
    // An id of -1 marks the completion flag and the caption, which have no drive parameter of
    // their own, so they are not observed.
    for (TzAttribute* a : m_params->All())
        if (a->GetAttribute() != -1)
            m_observed.push_back(a);
    for (TzAttribute* a : m_observed)
        a->AddObserver(this);
}

void EcatHoming::Attach(TzDevice* device, int instance, std::uint32_t version)
{
    TzObject::Attach(device, instance, version);
    // Off line, without a device or before Init, the support flags stay as they are.
    if (!m_params || !device || device->IsOffLine())
        return;
    // A version passed by the caller takes precedence; 0 falls back to the parent drive's
    // firmware.
    const std::uint32_t firmware = version != 0 ? version : DriveFirmware();
    // Support is decided here only for the attributes with id -1. On a VexaN of version 270, for
    // instance, the caption, marked from kNewerNames (276), becomes unsupported.
    for (TzAttribute* a : m_params->All())
        if (a->GetAttribute() == -1 && a->GetFirstVersion() != 0)
            a->SetSupported(firmware >= a->GetFirstVersion());
}

std::vector<TzAttribute*> EcatHoming::Rows() const
{
    // The seven homing values follow the name in the property list.
    const AttributeList& properties = const_cast<EcatHoming*>(this)->GetProperties();
    // Takes positions 1 to 7, so Init must have filled the property list before this is called.
    std::vector<TzAttribute*> rows(properties.begin() + 1, properties.begin() + 8);
    const auto add = [&](const char* name) { rows.push_back(&Attr(name)); };
    const bool hbr = vexa_drive::HbrEdition();
    switch (m_variant.rows) {
    case EcatRows::ByFirmware: {
        if (hbr)
            break;
        // The two thresholds are tested separately, and below both of them just the seven values
        // remain.
        const std::uint32_t firmware = DriveFirmware();
        if (firmware >= kCurrentTable)
            add("Absolute Homing Completed");
        if (firmware >= kNewerNames) {
            rows.push_back(m_caption);
            add("Home Current");
            add("Home Current Time");
        }
        break;
    }
    case EcatRows::NotHbr:
    case EcatRows::Always:
        // An HBR edition cuts a NotHbr page to the seven values; otherwise, as with Always, there
        // are eleven rows.
        if (m_variant.rows == EcatRows::NotHbr && hbr)
            break;
        add("Absolute Homing Completed");
        rows.push_back(m_caption);
        add("Home Current");
        add("Home Current Time");
        break;
    // Twelve rows, with the 64-bit halves and without the caption.
    case EcatRows::Ostrel:
        for (const char* name : {"Absolute Homing Completed", "Home Current", "Home Current Time",
                                 "ECAT Abs Origin 64bit Offset (High DWORD)",
                                 "ECAT Abs Origin 64bit Offset (Low DWORD)"})
            add(name);
        break;
    }
    return rows;
}

void EcatHoming::Copy(TzObject* source, bool)
{
    // The class is checked before anything of the source is read.
    auto* other = dynamic_cast<EcatHoming*>(source);
    // A null source fails the cast, so GetClass is never called on it. A page of another class, or
    // one not yet initialised on either side, copies nothing.
    if (!other || source->GetClass() != GetClass() || !m_params || !other->m_params)
        return;
    switch (m_variant.copy) {
    case EcatCopy::Generic:
        TzObject::Copy(source, false);
        return;
    case EcatCopy::ByFirmware:
        CopyByFirmware(*other);
        return;
    case EcatCopy::FirmwareOrReset:
        CopyOrReset(*other);
        return;
    case EcatCopy::KeepOffset:
    case EcatCopy::KeepOffsetReread: {
        // Lives until the return, so it spans saving the offset, copying the rest and putting the
        // offset back.
        const TzCopyScope copy;
        // Quen alone has its source offset refreshed before the copy.
        if (m_variant.copy == EcatCopy::KeepOffsetReread)
            other->Attr("ECAT Abs Orgin Offset").Refresh(false);
        // The offset this drive keeps, as it holds it (its page may never have been read); the
        // other properties go over without it, so that the drive is never given another origin
        // on the way (a clipboard's page holds its own, the program's).
        TzAttribute& offset = Attr("ECAT Abs Orgin Offset");
        // Saved before anything is copied, because the copy that follows may change other values
        // of this page.
        const std::string kept = TzReadForCopy(offset).GetInternalAsString();
        const TzAttribute* const left[] = {&offset};
        composite_copy::CopyPropertiesExcept(*this, *source, left);
        // An offset that cannot be written is not restored, but the refresh below still reads it
        // again.
        if (offset.IsWritable())
            offset.SetInternalAsString(kept);
        offset.Refresh(false);
        return;
    }
    }
}

// Both drives at the page's firmware: everything; else the homing values start over at 0
// and the home current at 100.
void EcatHoming::CopyOrReset(EcatHoming& source)
{
    // One drive below 276 is enough for the reset: going from 275 to 276 takes nothing from the
    // source.
    if (source.DriveFirmware() >= kTravexFirmware && DriveFirmware() >= kTravexFirmware) {
        TzObject::Copy(&source, false);
        return;
    }
    for (int k = 1; k <= 7; ++k)
        GetProperties()[static_cast<std::size_t>(k)]->SetInternalAsString("0");
    Attr("Home Current").SetInternalAsString("100");
    Attr("Home Current Time").SetInternalAsString("0");
}

// Both at 276 or later: everything. Both at 262 or later: the seven homing values, and a
// target from 276 on starts its home current over. Else the seven start at 0.
void EcatHoming::CopyByFirmware(EcatHoming& source)
{
    // With the limits 262 and 276, a copy from 270 to 280 transfers the seven values and sets the
    // home current to 100 and its time to 0. From 280 to 270 the seven go over and the current is
    // left alone. From 250 to 270 the seven become 0 and the current is reset too.
    const std::uint32_t from = source.DriveFirmware();
    const std::uint32_t to = DriveFirmware();
    if (from >= kNewerNames && to >= kNewerNames) {
        TzObject::Copy(&source, false);
        return;
    }
    const auto resetCurrent = [&] {
        Attr("Home Current").SetInternalAsString("100");
        Attr("Home Current Time").SetInternalAsString("0");
    };
    for (int k = 1; k <= 7; ++k) {
        TzAttribute* mine = GetProperties()[static_cast<std::size_t>(k)];
        // The test does not depend on k, so the seven values are either all copied or all set to
        // 0, never mixed.
        if (from >= kFirstVersion && to >= kFirstVersion) {
            TzAttribute* theirs = source.GetProperties()[static_cast<std::size_t>(k)];
            // The source value is refreshed before it is read, so the copy does not rely on what
            // its page last held.
            theirs->Refresh(false);
            mine->SetInternalAsString(theirs->GetInternalAsString());
        } else {
            mine->SetInternalAsString("0");
        }
    }
    if (to >= kNewerNames || from < kFirstVersion || to < kFirstVersion)
        resetCurrent();
}

} // namespace motion
