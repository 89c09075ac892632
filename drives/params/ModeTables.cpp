/*
 * Holds the data that tells the drive families apart: class ids, versions, page factories, homing
 * parameters, copy sources and the hooks by which a page reaches its drive. Each family function
 * builds its record once, on the first call, and returns the same object from then on. Mode
 * configurations and pages keep references into these records, and the records keep spans and
 * pointers to the constant tables, so all of it needs static lifetime. Vexa() and Serial() fill in
 * what related families share; the family functions pass in or adjust the rest.
 */
#include "drives/params/ModeTables.h"

#include "drives/io/BrennAnalog.h"
#include "drives/io/SoltAnalog.h"
#include "drives/io/VexaAAnalog.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/SoltDrive.h"
#include "drives/models/VexaADefault.h"
#include "drives/models/VexaADrive.h"
#include "drives/motion/BrennFollower.h"
#include "drives/motion/TzHoming.h"
#include "drives/motion/TzIndexing.h"
#include "drives/motion/SoltFollower.h"
#include "drives/motion/VexaAFollower.h"
#include "drives/motion/VexaAHoming.h"
#include "drives/motion/VexaAIndex.h"
#include "drives/params/BrennPreset.h"
#include "drives/params/FennAnalog.h"
#include "drives/params/SoltPreset.h"
#include "drives/params/TzFollower.h"
#include "drives/params/TzPreset.h"
#include "drives/params/VexaAPreset.h"

namespace mode_tables {

namespace {

using namespace drive_param;
using mode_config::Child;
using mode_config::ChildSlot;
using mode_config::DriveHooks;
using mode_config::DriveSource;
using mode_config::PresetSource;

// ---- the drives above the pages ------------------------------------------------------

const DriveHooks kVexaAnalogDrive = {
    .units = [](TzObject& drive, const char* kind) -> TzUnits* {
        // This one hook table serves all four Vexa variants, so each of their drives must be a
        // VexaADrive for the cast to succeed. For any other object the page gets null, as if the
        // drive had no units of that kind.
        auto* vexa = dynamic_cast<VexaADrive*>(&drive);
        return vexa ? vexa->UnitsObjectOf(kind) : nullptr;
    },
    .scale = [](TzObject& drive, const char* kind) -> TzScale* {
        auto* vexa = dynamic_cast<VexaADrive*>(&drive);
        return vexa ? vexa->ScaleObjectOf(kind) : nullptr;
    },
    .motorDefault = [](TzObject& drive, const char* rotary, const char* linear) -> TzDefault* {
        auto* vexa = dynamic_cast<VexaADrive*>(&drive);
        // release() gives up the smart pointer's ownership, so the caller receives a raw pointer
        // it must pass on. ModePage hands it straight to SetDefaultObject.
        return vexa ? vexa->MakeMotorDefault(rotary, linear).release() : nullptr;
    },
    .attribute = [](TzObject& drive, const char* name) -> TzAttribute* {
        auto* vexa = dynamic_cast<VexaADrive*>(&drive);
        return vexa ? vexa->Find(name) : nullptr;
    },
    .save =
        [](TzObject& drive) {
            // A drive of another class is passed over silently; the caller gets no sign that
            // nothing was saved.
            if (auto* vexa = dynamic_cast<VexaADrive*>(&drive))
                vexa->SaveParameters();
        },
};


// The Solt, Brenn and Pramo drives.
template <class SerialDrive>
constexpr DriveHooks kSerialDrive = {
    .units = [](TzObject& drive, const char* kind) -> TzUnits* {
        // Each instantiation accepts only its own drive class: the Brenn table gives null for a
        // Pramo drive. The table has no motorDefault hook, so ConnectToDrive sets no motor default
        // callback, which fits the presets of these families having motorDefault off.
        auto* serial = dynamic_cast<SerialDrive*>(&drive);
        return serial ? serial->UnitsObjectOf(kind) : nullptr;
    },
    .scale = [](TzObject& drive, const char* kind) -> TzScale* {
        auto* serial = dynamic_cast<SerialDrive*>(&drive);
        return serial ? serial->ScaleObjectOf(kind) : nullptr;
    },
    .attribute = [](TzObject& drive, const char* name) -> TzAttribute* {
        auto* serial = dynamic_cast<SerialDrive*>(&drive);
        return serial ? serial->Find(name) : nullptr;
    },
    .save =
        [](TzObject& drive) {
            if (auto* serial = dynamic_cast<SerialDrive*>(&drive))
                serial->SaveParameters();
        },
};

// ---- the pages' parameters -----------------------------------------------------------

// The Brenn homing page: the values an analog Vexa homing page takes over from it.
constexpr Option kBrennHomingTypes[] = {
    {5, "Home to Current Value"},           {6, "Home to Current Value/Back to Marker"},
    {8, "Home to Marker"},                  {0, "Home to Present Position"},
    {1, "To Home Sensor/Back to Marker"},   {3, "To Home Sensor/Forward to Marker"},
    {7, "To Home Sensor/Move/Forward to Marker"}, {2, "To Limit Sensor/Back to Marker"},
    {4, "To Limit Sensor/Forward to Marker"}, {9, "To Home Sensor"},
    {10, "To Limit Sensor"},
};
// The codes do not follow the row order: the first row holds code 5, and code 0 is in the fourth.
// Code and row position must not be used for one another.
constexpr OptionList kBrennHomingTypeList{Options::Ulong, 2, std::span<const Option>(kBrennHomingTypes)};
constexpr Option kBrennAutoStart[] = {{0, "Active"}, {1, "Active After Drive Reset Only"}, {2, "Inactive"}};
constexpr OptionList kBrennAutoStartList{Options::Long, 2, std::span<const Option>(kBrennAutoStart)};
// The largest signed 32-bit value, which a double holds exactly. Ranges written as -kMaxLong to
// kMaxLong are symmetric and leave out -2147483648.
constexpr double kMaxLong = 2147483647;

// Short form for a numeric homing parameter, used by the Pramo table too. The number goes into
// Id(6, number), and the default is text holding the internal value. For example, 0x66 on the
// Brenn page is a 4-byte Long from -6000 to 6000 with default "100" and the drive's velocity units
// and scale. A value with a fixed unit passes null for both objects and gives the text instead, as
// Home Current does with "%" and a size of 2.
constexpr Def BrennHomingNumber(int number, const char* name, Kind kind, double min, double max, const char* value,
                                const char* unitsObject = nullptr, const char* scaleObject = nullptr,
                                int precision = -1, const char* units = nullptr, int size = 4)
{
    return {.id = Id(6, number), .name = name, .kind = kind, .size = size, .units = units,
            .unitsObject = unitsObject, .scaleObject = scaleObject, .precision = precision, .range = Range::Drive,
            .min = min, .max = max, .valueKind = Value::Internal, .value = value};
}

// The rows are not in number order, although together they use each number from 0x64 to 0x71 once.
// The last three share Id(4, 30) and differ only in their bit, so an id alone does not identify a
// row; the name does.
constexpr Def kBrennHoming[] = {
    {.id = Id(6, 0x64), .name = "Homing Type", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .options = &kBrennHomingTypeList},
    {.id = Id(6, 0x65), .name = "Auto Start Homing on Enable", .kind = Kind::Choice, .valueKind = Value::Index,
     .value = "2", .options = &kBrennAutoStartList},
    {.id = Id(6, 0x6A), .name = "Home Sensor Polarity", .kind = Kind::Bool, .size = 1, .bit = -1,
     .valueKind = Value::Text, .value = "false", .falseText = "Active-Going Transition",
     .trueText = "Inactive-Going Transition"},
    BrennHomingNumber(0x66, "Homing Velocity", Kind::Long, -6000, 6000, "100", "VelocityUnits", "VelocityScale", 1),
    BrennHomingNumber(0x68, "Homing Acceleration/Deceleration", Kind::Ulong, 1, kMaxLong, "6250", "AccelUnits",
                      "AccelScale", 2),
    BrennHomingNumber(0x69, "Offset Move Distance", Kind::Long, -kMaxLong, kMaxLong, "0", "PositionUnits",
                      "PositionScale"),
    BrennHomingNumber(0x6B, "Home Position", Kind::Long, -kMaxLong, kMaxLong, "0", "PositionUnits", "PositionScale"),
    BrennHomingNumber(0x67, "Creep Velocity", Kind::Long, 0, 6000, "20", "VelocityUnits", "VelocityScale", 1),
    BrennHomingNumber(0x6D, "Home Current", Kind::Ulong, 1, 250, "100", nullptr, nullptr, -1, "%", 2),
    BrennHomingNumber(0x6C, "Moving Distance After Home Sensor", Kind::Long, 0, kMaxLong, "0", "PositionUnits",
                      "PositionScale"),
    BrennHomingNumber(0x6E, "Home Current Time", Kind::Ulong, 0, 1000, "0", nullptr, nullptr, -1, "ms"),
    BrennHomingNumber(0x6F, "Homing Timeout", Kind::Ulong, 0, 65535, "60", nullptr, nullptr, -1, "sec"),
    BrennHomingNumber(0x70, "Stop Home Deceleration", Kind::Ulong, 1, kMaxLong, "6250", "AccelUnits", "AccelScale",
                      2),
    BrennHomingNumber(0x71, "Homing Final Velocity", Kind::Long, 0, 6000, "0", "VelocityUnits", "VelocityScale", 0),
    {.id = Id(4, 30), .name = "In Motion", .kind = Kind::Bool, .bit = 0, .flags = ReadOnly},
    {.id = Id(4, 30), .name = "In Dwell", .kind = Kind::Bool, .bit = 1, .flags = ReadOnly},
    {.id = Id(4, 30), .name = "Axis Homed", .kind = Kind::Bool, .bit = 2, .flags = ReadOnly},
};

// The Pramo homing page. Its acceleration is a time; the rate beside it is never stored.
// The offset move distance takes parameter 105, the one of the run no other value holds.
constexpr Option kPramoHomingTypes[] = {
    {0, "Home to Present Position"},        {8, "Home to Marker"},
    {5, "Home to Current Value"},           {6, "Home to Current Value/Back to Marker"},
    {1, "To Home sensor/Back to Marker"},   {3, "To Home sensor/Fwd to Marker"},
    {7, "To Home sensor/Move/Back to Marker"}, {2, "To Limit/Back to Marker"},
    {4, "To Limit/Fwd to Marker"},
};
// The rows are ordered differently from the Brenn list: the first holds code 0 here and code 5
// there. A homing type carried between the two families must therefore go by code and not by row.
// Codes 9 and 10 do not exist here.
constexpr OptionList kPramoHomingTypeList{Options::Ulong, 2, std::span<const Option>(kPramoHomingTypes)};
constexpr Option kPramoAutoStart[] = {{1, "Active After Reset Only"}, {2, "Inactive"}};
// The codes start at 1, unlike in the Brenn list, so the first row holds code 1. The page's
// default of "0" is marked Value::Index and matches none of the codes.
constexpr OptionList kPramoAutoStartList{Options::Long, 2, std::span<const Option>(kPramoAutoStart)};
// Much narrower than the 32-bit bound of the Brenn page: a Brenn position of 500000000 is already
// outside this range.
constexpr double kPramoMaxPosition = 499999999;

// Two rows carry the name "Homing Acceleration/Deceleration": the time in ms with Id(6, 0x68), and
// the rate with id -1. Code that looks the value up by name has to allow for both. Numbers shared
// with the Brenn page can mean something else: 0x71 is a position offset here and a velocity
// there, and 0x70 is a time here and an acceleration there.
constexpr Def kPramoHoming[] = {
    {.id = Id(6, 0x64), .name = "Homing Type", .kind = Kind::Choice, .valueKind = Value::Index, .value = "4",
     .options = &kPramoHomingTypeList},
    {.id = Id(6, 0x65), .name = "Auto Start Homing on Enable", .kind = Kind::Choice, .valueKind = Value::Index,
     .value = "0", .options = &kPramoAutoStartList},
    BrennHomingNumber(0x66, "Homing Velocity", Kind::Long, -5000, 5000, "100", "VelocityUnits", "VelocityScale", 1),
    BrennHomingNumber(0x68, "Homing Acceleration/Deceleration", Kind::Ulong, 0, 65535, "0", nullptr, nullptr, -1,
                      "ms"),
    {.id = -1, .name = "Homing Acceleration/Deceleration", .kind = Kind::Ulong, .unitsObject = "AccelUnits",
     .scale = 100, .precision = 2, .range = Range::Drive, .min = 0, .max = 4294967295.0,
     .valueKind = Value::Internal, .value = "0"},
    {.id = Id(6, 0x69), .name = "Offset Move Distance", .kind = Kind::Long, .size = 4, .unitsObject = "PositionUnits",
     .scaleObject = "PositionScale", .range = Range::Drive, .min = -kPramoMaxPosition, .max = kPramoMaxPosition,
     .valueKind = Value::Internal, .value = "0", .flags = Hidden},
    {.id = Id(6, 0x6A), .name = "Home Sensor Polarity", .kind = Kind::Bool, .size = 1, .bit = -1,
     .valueKind = Value::Text, .value = "false", .falseText = "Active-Going Transition",
     .trueText = "Inactive-Going Transition"},
    {.id = Id(6, 0x6B), .name = "Home Position", .kind = Kind::Long, .size = 4, .unitsObject = "PositionUnits",
     .scaleObject = "PositionScale", .range = Range::Drive, .min = -kPramoMaxPosition, .max = kPramoMaxPosition,
     .valueKind = Value::Internal, .value = "0", .flags = Hidden},
    BrennHomingNumber(0x67, "Creep Velocity", Kind::Long, 0, 5000, "50", "VelocityUnits", "VelocityScale", 1),
    BrennHomingNumber(0x6D, "Home Current", Kind::Ulong, 1, 250, "100", nullptr, nullptr, -1, "%", 2),
    BrennHomingNumber(0x6C, "Moving Distance After Home Sensor", Kind::Long, 0, kPramoMaxPosition, "0",
                      "PositionUnits", "PositionScale"),
    BrennHomingNumber(0x71, "Homing Offset", Kind::Long, -kPramoMaxPosition, kPramoMaxPosition, "0", "PositionUnits",
                      "PositionScale", 1),
    BrennHomingNumber(0x6E, "Home Current Time", Kind::Ulong, 0, 1000, "0", nullptr, nullptr, -1, "ms"),
    BrennHomingNumber(0x6F, "Homing Timeout", Kind::Ulong, 0, 65535, "60", nullptr, nullptr, -1, "sec"),
    BrennHomingNumber(0x70, "Homing Stop Decel", Kind::Ulong, 0, 65535, "200", nullptr, nullptr, -1, "ms"),
    {.id = Id(4, 30), .name = "In Motion", .kind = Kind::Bool, .bit = 0, .flags = ReadOnly},
    {.id = Id(4, 30), .name = "In Dwell", .kind = Kind::Bool, .bit = 1, .flags = ReadOnly},
    {.id = Id(4, 30), .name = "Axis Homed", .kind = Kind::Bool, .bit = 2, .flags = ReadOnly},
};

// ---- the families ----------------------------------------------------------------------

template <class T>
TzObject* Make()
{
    // The raw pointer passes ownership to the caller. A separate instantiation per class gives the
    // slots plain function pointers of one type, so they can sit in constexpr tables.
    return new T;
}

// Made in the order analog, presets, follower, indexing, homing.
template <class Analog, class Preset, class Follower, class Index, class Homing>
constexpr ChildSlot kFivePages[] = {
    {Child::Analog, &Make<Analog>},  {Child::Preset, &Make<Preset>}, {Child::Follower, &Make<Follower>},
    {Child::Index, &Make<Index>},    {Child::Homing, &Make<Homing>},
};

// The other families' drives the VexaA, VexaAB and VexaAD mode configurations and their
// presets copy from.
constexpr DriveSource kVexaSources[] = {{-559, 0}, {-119, -118}};
// The first two columns repeat kVexaSources and must stay in step with it. In the second row, -118
// and -117 are the class ids of the Brenn mode configuration and presets page, as set in Brenn().
// The zeros in the first row mean there is no such object to read first.
constexpr PresetSource kVexaPresetSources[] = {{-559, 0, 0, false}, {-119, -118, -117, false}};
// A Brenn drive takes a Pramo drive's presets as they are shown; its copy of a Pramo drive
// stops where a copy of its own class does.
constexpr DriveSource kBrennSources[] = {{-136, -135, true}};
// -135 and -134 are the mode and presets ids from Pramo(), so a change there has to be made here
// as well.
constexpr PresetSource kBrennPresetSources[] = {{-136, -135, -134, true}};

constexpr ChildSlot kSoltChildren[] = {
    {Child::Analog, &Make<SoltAnalog>},
    {Child::Preset, &Make<SoltPreset>},
    {Child::Follower, &Make<SoltFollower>},
};

// A VexaT copy from its own class asks for a cancel before each of the five pages; the other
// analog variants take the record's usual order (a stop after homing and after analog).
constexpr mode_config::CopyStep kVexaTCopySteps[] = {{Child::Preset, false, true},
                                                    {Child::Index, false, true},
                                                    {Child::Homing, false, true},
                                                    {Child::Analog, false, true},
                                                    {Child::Follower, false, true}};

// One Vexa analog variant: its mode class id (the pages count down from it) and version.
ModeFamily Vexa(int modeId, std::uint32_t version, std::span<const ChildSlot> children)
{
    // Page ids are the mode id plus an offset: with -599 the presets page is -598, analog -597,
    // follower -596, indexing -595 and homing -594. A new variant therefore needs six free ids in
    // a row. The lambda captures by reference, which is fine because it is called only before Vexa
    // returns.
    const auto page = [&](int offset, int nameId, const char* name, std::span<const Def> parameters = {}) {
        // None of the calls below passes parameters, so these records have an empty list, and a
        // page gets parameters only if its class overrides Definitions().
        return mode_config::PageRecord{.classId = modeId + offset, .version = version, .nameId = nameId,
                                       .name = name, .parameters = parameters, .drive = &kVexaAnalogDrive};
    };
    // order, copySteps and attachWithDriveVersion keep their defaults. The pages are therefore
    // handled in the usual order and take the drive's firmware version on line, unlike the Solt,
    // Brenn, Pramo and Fenn ones.
    return {
        .mode = {.classId = modeId, .version = version, .nameId = 4439, .name = "Mode Configuration",
                 .children = children, .otherDrives = kVexaSources, .corruptTextId = 45510},
        .presets = {.page = page(1, 40401, "Preset"), .firstId = 209, .firstNameId = 40010, .limit = 6000,
                    .motorDefault = true, .otherDrives = kVexaPresetSources},
        .analog = page(2, 4440, "Analog"),
        .follower = page(3, 4442, "Follower"),
        .index = page(4, 40409, "Indexing"),
        .homing = page(5, 40407, "Homing"),
    };
}

} // namespace

const ModeFamily& VexaA()
{
    static const ModeFamily family =
        Vexa(-599, 526, kFivePages<VexaAAnalog, VexaAPreset, VexaAFollower, VexaAIndex, VexaAHoming>);
    return family;
}

const ModeFamily& VexaAB()
{
    // Takes up ids -899 to -894.
    static const ModeFamily family =
        Vexa(-899, 260, kFivePages<VexaABAnalog, VexaABPreset, VexaABFollower, VexaABIndex, VexaABHoming>);
    return family;
}

const ModeFamily& VexaAD()
{
    // Takes up ids -1299 to -1294.
    static const ModeFamily family =
        Vexa(-1299, 258, kFivePages<VexaADAnalog, VexaADPreset, VexaADFollower, VexaADIndex, VexaADHoming>);
    return family;
}

const ModeFamily& VexaT()
{
    // The lambda lets the shared Vexa record be changed before it becomes const. It runs once,
    // when the static is initialised.
    static const ModeFamily family = [] {
        ModeFamily vexaT =
            Vexa(-699, 516, kFivePages<VexaTAnalog, VexaTPreset, VexaTFollower, VexaTIndex, VexaTHoming>);
        // Each step checks for a cancel before its page and not after it. A cancel during the
        // analog page leaves that page copied and skips only the follower.
        vexaT.mode.copySteps = kVexaTCopySteps;
        // Its mode configuration and presets copy only from their own class: a VexaN or Brenn
        // drive, or any other family's object, changes nothing.
        vexaT.mode.otherDrives = {};
        // Mode configuration and presets have separate source lists, both filled by Vexa(), so
        // both must be cleared.
        vexaT.presets.otherDrives = {};
        // Only VexaT sets this field; the other families leave it at its default.
        vexaT.presets.firstModbus = 211;
        return vexaT;
    }();
    return family;
}

const ModeFamily& Solt()
{
    // The ids are written out here, and version 77 is repeated in the mode record below, so a new
    // version has to be entered in both places.
    const auto page = [](int classId, const char* name, std::span<const Def> parameters = {}) {
        return mode_config::PageRecord{.classId = classId, .version = 77, .nameId = 0, .name = name,
                                       .parameters = parameters, .drive = &kSerialDrive<SoltDrive>};
    };
    // The empty indexing and homing records have class id 0, a null name and no drive hooks. They
    // only fill the structure, since kSoltChildren makes no page that would use them.
    static const ModeFamily family = {
        .mode = {.classId = -150, .version = 77, .nameId = 0, .name = "Mode Configuration",
                 .children = kSoltChildren, .attachWithDriveVersion = false},
        .presets = {.page = page(-149, "Preset"), .firstId = 205, .firstNameId = 0, .limit = 5000,
                    .motorDefault = false},
        .analog = page(-148, "Analog"),
        .follower = page(-147, "Follower"),
        .index = {},
        .homing = {},
    };
    return family;
}

namespace {

// Brenn and Pramo: one design with the family's class ids, version, bound and sources.
struct SerialIds {
    // The callers fill these by position. Homing needs its own field because its id lies apart
    // from the others: Brenn runs from -118 to -114 but has homing at -103, so offsets as in
    // Vexa() would not work.
    int mode, preset, analog, follower, index, homing;
};

// The address of drive and the spans are stored in the result, so the arguments must refer to
// static tables. A temporary hook table passed here would leave every page with a dangling
// pointer.
ModeFamily Serial(const SerialIds& ids, std::uint32_t version, double limit, const DriveHooks& drive,
                  std::span<const ChildSlot> children, std::span<const Def> homing,
                  std::span<const DriveSource> sources, std::span<const PresetSource> presetSources)
{
    const auto page = [&](int classId, const char* name, std::span<const Def> parameters = {}) {
        return mode_config::PageRecord{.classId = classId, .version = version, .nameId = 0, .name = name,
                                       .parameters = parameters, .drive = &drive};
    };
    // Only the homing page receives parameter definitions from the caller. The limit goes to the
    // presets alone, and the two source lists go to the mode record and the presets separately.
    return {
        .mode = {.classId = ids.mode, .version = version, .nameId = 0, .name = "Mode Configuration",
                 .children = children, .attachWithDriveVersion = false, .otherDrives = sources},
        .presets = {.page = page(ids.preset, "Preset"), .firstId = 205, .firstNameId = 0, .limit = limit,
                    .motorDefault = false, .otherDrives = presetSources},
        .analog = page(ids.analog, "Analog"),
        .follower = page(ids.follower, "Follower"),
        .index = page(ids.index, "Indexing"),
        .homing = page(ids.homing, "Homing", homing),
    };
}

} // namespace

const ModeFamily& Brenn()
{
    // The ids are in SerialIds order: mode, presets, analog, follower, indexing, homing. 6000 is
    // the presets' limit, equal to the velocity bound in kBrennHoming.
    static const ModeFamily family =
        Serial({-118, -117, -116, -115, -114, -103}, 75525, 6000, kSerialDrive<BrennDrive>,
               kFivePages<BrennAnalog, BrennPreset, BrennFollower, BrennIndex, BrennHoming>, kBrennHoming,
               kBrennSources, kBrennPresetSources);
    return family;
}

// The relation with Brenn is one way: Brenn lists a Pramo drive as a source, while both source
// lists here are empty. The presets' limit is 5000, matching the velocity bound in kPramoHoming.
const ModeFamily& Pramo()
{
    // A Pramo mode configuration copies only from another Pramo one.
    static const ModeFamily family =
        Serial({-135, -134, -133, -132, -131, -120}, 256, 5000, kSerialDrive<PramoDrive>,
               kFivePages<PramoAnalog, PramoPreset, PramoFollower, PramoIndex, PramoHoming>, kPramoHoming, {}, {});
    return family;
}

namespace {

// Fenn: the pages are linked, attached and saved as analog, presets, follower, then
// indexing and homing where the drive has them; a copy from another Fenn mode
// configuration (either class) takes the presets first.
constexpr Child kFennOrder[] = {Child::Analog, Child::Preset, Child::Follower, Child::Index, Child::Homing};
// The first flag asks for a cancel after the page. Follower has none, so a cancel during it is
// noticed only after indexing has been copied too, and the copy then ends before homing.
constexpr mode_config::CopyStep kFennCopySteps[] = {{Child::Preset, true},  {Child::Analog, true},
                                                    {Child::Follower, false}, {Child::Index, true},
                                                    {Child::Homing, false}};
// Indexing and homing must stay last, because FennRecord cuts the list short by count.
constexpr ChildSlot kFennChildren[] = {
    {Child::Analog, &Make<FennAnalog>},   {Child::Preset, &Make<TzPreset>}, {Child::Follower, &Make<TzFollower>},
    {Child::Index, &Make<TzIndexing>},    {Child::Homing, &Make<TzHoming>},
};

// first(pages) keeps the leading slots: 5 gives all of them, 3 leaves out indexing and homing. A
// count above 5 would be undefined behaviour. kFennOrder and kFennCopySteps name all five kinds in
// both cases, which relies on kinds without a page being passed over.
constexpr mode_config::ModeRecord FennRecord(int classId, int twinClassId, std::size_t pages)
{
    return {.classId = classId, .version = legacy::kFennVersion, .nameId = 0, .name = "Mode Configuration",
            .children = std::span<const ChildSlot>(kFennChildren).first(pages), .attachWithDriveVersion = false,
            .order = kFennOrder, .copySteps = kFennCopySteps, .twinClassId = twinClassId, .copiesPages = true};
}

} // namespace

const mode_config::ModeRecord& Fenn(int classId)
{
    // The two records name each other as twin, so either class copies from the other as from its
    // own. Changing an id means changing it in both calls and in the test below.
    static const mode_config::ModeRecord withIndexing = FennRecord(-180, -179, 5);
    static const mode_config::ModeRecord withoutIndexing = FennRecord(-179, -180, 3);
    // Any id other than -180 gets the three-page record, including one that is not a Fenn class at
    // all, so the caller must pass a valid id.
    return classId == -180 ? withIndexing : withoutIndexing;
}

} // namespace mode_tables
