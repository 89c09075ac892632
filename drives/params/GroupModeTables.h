#pragma once
// The parameter group pages of the Vexa drives as data. A family's six lists say, in add
// order, which attribute each page shows (its owning object and FT number, the name only
// to tell alike numbers apart), when (firmware version and edition), and where (the
// current sub-group, a new sub-group, or the main group after the sub-groups). The family
// record gives the folder's and the nodes' settings. One engine (GroupMode, GroupModeNodes)
// builds every page from them.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class TzObject;

namespace group_mode {

// The object that owns an entry: the drive or one of its pages.
enum class Owner : std::uint8_t {
    Drive,
    Analog,
    Preset,
    Follower,
    Homing,
    Index,
    Tuning,
    Tuningless,
    Resonant,
    Vibration,
    BodePlot,
    Motor,
    Encoder,
    Linear,
    FullyClosed,
    Rotary,
    Travex,
    DigIn,
    DigOut,
    AnalogOut,
    Faults,
    ServiceInfo,
};
inline constexpr std::size_t kOwnerCount = static_cast<std::size_t>(Owner::ServiceInfo) + 1;

// A set of owners as bits.
constexpr std::uint32_t OwnerBit(Owner owner)
{
    return 1u << static_cast<unsigned>(owner);
}
inline constexpr std::uint32_t kAllOwners = (1u << kOwnerCount) - 1;
// The owners whose pages define every row of theirs that the drive's firmware has: the
// digital assignment pages (a function the firmware leaves out gets no row, and nothing
// made stands in for it beside the page's own allocation text of that number).
inline constexpr std::uint32_t kDefiningOwners = OwnerBit(Owner::DigIn) | OwnerBit(Owner::DigOut);

enum class Edition : std::uint8_t { Any, Hbr, NotHbr };

// The special firmware a drive may report (the drive's flags), as bits.
enum Special : std::uint8_t {
    kNoSpecial = 0,
    kCollisionDetection = 1, // TzObject::IsOsSpecialFW_NZYN_CollisionDetection
    kOht = 2,                // TzObject::IsDulanOhtV82SpecialFW
};

// When an entry or a sub-group is shown: firmware at least `from` (0: any) and below
// `below` (0: any), and the edition; with `either`, the edition or the firmware test.
// `special`: besides, the drive reports that special firmware.
struct When {
    std::uint32_t from = 0;
    std::uint32_t below = 0;
    Edition edition = Edition::Any;
    bool either = false;
    std::uint8_t special = kNoSpecial;
};
bool Holds(const When& when, std::uint32_t firmware, bool hbr, unsigned specials = kNoSpecial);
// The special firmware flags of a drive as Special bits.
unsigned SpecialsOf(const TzObject& drive);

enum class Place : std::uint8_t {
    Here,    // in the sub-group last started, else the main group
    Heading, // starts a sub-group named `name` ("" for one without heading)
    Main,    // in the main group, whatever sub-group was started
};

struct Row {
    Place place;
    Owner owner;
    const char* ft;   // the attribute's FT number, without its trailing blank
    const char* name; // the attribute's name (a heading's text)
    When when;
    // A heading that reads `earlierName` on firmware below `renamedFrom` (0: never renamed).
    const char* earlierName = nullptr;
    std::uint32_t renamedFrom = 0;
};

constexpr Row Entry(Owner owner, const char* ft, const char* name, When when = {})
{
    return {Place::Here, owner, ft, name, when};
}
constexpr Row Main(Owner owner, const char* ft, const char* name, When when = {})
{
    return {Place::Main, owner, ft, name, when};
}
constexpr Row Heading(const char* name, When when = {})
{
    return {Place::Heading, Owner::Drive, nullptr, name, when};
}
// A heading named `name` from firmware `from` on and `earlier` below it.
constexpr Row RenamedHeading(const char* name, const char* earlier, std::uint32_t from, When when = {})
{
    return {Place::Heading, Owner::Drive, nullptr, name, when, earlier, from};
}
// The text a heading shows at that firmware.
constexpr const char* HeadingText(const Row& heading, std::uint32_t firmware)
{
    return heading.earlierName && firmware < heading.renamedFrom ? heading.earlierName : heading.name;
}

// The rows a page shows at that firmware and edition, in list order, each with the
// sub-group it goes to (its heading's position among the shown headings; -1: the main
// group). A heading whose condition fails hides its rows up to the next heading; an entry
// whose condition fails is left out.
struct Shown {
    const Row* row;
    int subGroup;
};
std::vector<Shown> ShownRows(std::span<const Row> rows, std::uint32_t firmware, bool hbr,
                             unsigned specials = kNoSpecial);

// How a family's report lines are written.
enum class Lines : std::uint8_t {
    Indented,   // label and value at a column
    SornRecords // with the SORN option, comma-separated records
};

// A report data type a page gives attributes of a number with the SORN option on (on
// every axis, or only on a drive whose node number is not 1).
struct SornType {
    int group;
    const char* ft;
    const char* type;
    bool otherAxesOnly = false;
};

struct Family {
    const char* word; // "VexaA"
    int folderClassId;
    std::uint32_t folderVersion;
    std::uint32_t groupVersion; // stamped on the group objects (0: none)
    unsigned menu;
    unsigned folderIcon;
    unsigned folderHelp;
    std::array<unsigned, 6> groupHelp;
    std::array<unsigned, 6> groupPropsHelp;
    unsigned saveCommand;
    const char* firmwareAttribute; // the drive's firmware version attribute
    // The class ids of the owners on this family's drive (0: the drive has none).
    std::array<int, kOwnerCount> owners;
    std::array<std::span<const Row>, 6> groups;
    // Finds an owner on the drive in place of `owners` (null: by the class ids).
    TzObject* (*ownerOf)(TzObject* drive, Owner owner) = nullptr;
    // The owners whose missing rows are made from the lists (ListedAttributes): those whose
    // pages do not define all their parameters yet.
    std::uint32_t listedOwners = kAllOwners & ~kDefiningOwners;
    bool analogModbus = false;   // group 0 writes the analog Modbus line
    bool sequenceBelow517 = false; // below 517 the group 5 object reads "Group 5 : Sequence"
    Lines lines = Lines::Indented;
    // The folder's name (a string-table text when the id is not 0).
    int folderNameId = 0;
    const char* folderName = "Group Mode Configuration";
    unsigned groupMenuSub = 18;
    // Enable Drive greyed and unchecked at the folder node, and at the group nodes.
    bool greysFolderEnable = false;
    bool greysGroupEnable = false;
    // The report heads each block with the page's group name ("Group 0"), and the tree
    // items keep their captions whatever the group objects are named.
    bool headsByPage = false;
    // Group 5 is named and headed "Group 5 : Sequence" (its tree item still reads
    // "Group 5 : Auxiliary").
    bool sequenceGroup5 = false;
    // The SORN records give the index and dictionary type of the drive's axis (its node
    // number), and the report data types of `sornTypes`.
    bool sornByAxis = false;
    std::span<const SornType> sornTypes = {};
};

const Family& VexaA();
const Family& VexaAB();
const Family& VexaAD();
const Family& VexaN();
const Family& VexaNB();
const Family& VexaNV();
const Family& VexaND();
const Family& VexaT();
const Family& Ostrel();
const Family& Travex();
const Family& Quen();

// The owners of a network drive: its page of the owner's kind.
TzObject* NetworkOwner(TzObject* drive, Owner owner);

} // namespace group_mode
