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
};
inline constexpr std::size_t kOwnerCount = static_cast<std::size_t>(Owner::Faults) + 1;

// A set of owners as bits.
constexpr std::uint32_t OwnerBit(Owner owner)
{
    return 1u << static_cast<unsigned>(owner);
}
inline constexpr std::uint32_t kAllOwners = (1u << kOwnerCount) - 1;

enum class Edition : std::uint8_t { Any, Hbr, NotHbr };

// When an entry or a sub-group is shown: firmware at least `from` (0: any) and below
// `below` (0: any), and the edition; with `either`, the edition or the firmware test.
struct When {
    std::uint32_t from = 0;
    std::uint32_t below = 0;
    Edition edition = Edition::Any;
    bool either = false;
};
bool Holds(const When& when, std::uint32_t firmware, bool hbr);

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

// The rows a page shows at that firmware and edition, in list order, each with the
// sub-group it goes to (its heading's position among the shown headings; -1: the main
// group). A heading whose condition fails hides its rows up to the next heading; an entry
// whose condition fails is left out.
struct Shown {
    const Row* row;
    int subGroup;
};
std::vector<Shown> ShownRows(std::span<const Row> rows, std::uint32_t firmware, bool hbr);

// How a family's report lines are written.
enum class Lines : std::uint8_t {
    Indented,   // label and value at a column
    SornRecords // with the SORN option, comma-separated records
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
    std::uint32_t listedOwners = kAllOwners;
    bool analogModbus = false;   // group 0 writes the analog Modbus line
    bool sequenceBelow517 = false; // below 517 the group 5 object reads "Group 5 : Sequence"
    Lines lines = Lines::Indented;
};

const Family& VexaA();
const Family& VexaAB();
const Family& VexaAD();
const Family& VexaN();
const Family& VexaNB();
const Family& VexaNV();
const Family& VexaND();

// The owners of a network drive: its page of the owner's kind.
TzObject* NetworkOwner(TzObject* drive, Owner owner);

} // namespace group_mode
