#pragma once
// The data that makes one family's tuning pages and their tree nodes: a page record
// (class id, version, name, the attribute table, the lists, the drive commands) per page
// and a node record (menu, title, icon, help, property groups, command rows) per node.
// The page and node engines of drives/tuning read them; a family adds records, not code.

#include "drives/models/DriveParameterBuilder.h"

#include <climits>
#include <cstdint>
#include <span>

namespace tuning {

// Which program editions a row or list entry belongs to (command-line options).
enum class Edition : std::uint8_t { All, Wexo, Eng, Test };
// True when the running program is that edition (All: always).
bool InEdition(Edition edition);
bool IsTarsk();
// True when the program was started with the "LINEAR" option.
bool IsLinearMode();

inline constexpr int kAnyId = INT_MIN;

// An attribute of a page named by its table name (and id where two rows share a name).
struct Ref {
    const char* name;
    int id = kAnyId;
    Edition edition = Edition::All;
    std::uint32_t from = 0; // a list entry only from that firmware on (0: always)
};

// A drive command listed only from a firmware version on.
struct CommandFrom {
    const char* mnemonic;
    std::uint32_t from;
};

// One value a copy from another drive sets: a source attribute (by id or name) times a
// factor, or a fixed value; `text` copies the source's text with one character zeroed.
struct CopyRow {
    Ref target;
    int sourceId = kAnyId;       // kAnyId: `sourceName`, or none (fixed value)
    const char* sourceName = nullptr;
    double factor = 1;
    double fixed = 0;
    int zeroChar = -1;           // a text copy: that character becomes '0'
    bool internal = false;       // the source's internal value
    const char* fixedText = nullptr; // a fixed text in place of `fixed`
    bool text = false;           // the source's text as it is
    bool systemGain = false;     // the source page's system gain (whatever its name there)
    bool fromDrive = false;      // the source drive's own attribute (by name), not its page's
    std::uint32_t from = 0;      // only on a target drive of this firmware or later (0: any)...
    std::uint32_t below = 0;     // ...and older than this one (0: any)
    std::uint32_t oneForZeroBelow = 0; // a 0 becomes 1 on a target older than that firmware
};

// The rows a copy from a drive of another family takes from one of its pages.
struct CopySource {
    int driveClassId;
    int pageClassId; // the source drive's page the rows read
    std::span<const CopyRow> rows;
    std::uint32_t sourceFirmwareBelow = 0; // only from a drive of older firmware (0: any)
};

// How a page takes a copy: from a page of its own class or from a drive the sources list,
// each from a firmware version of the source's drive on; an older source resets the
// setting composite to `olderSetting` instead.
struct CopyRule {
    const char* setting = nullptr;
    const char* olderSetting = nullptr;
    std::uint32_t sameClassFrom = 0; // 0: any firmware
    std::uint32_t driveFrom = 0;
    bool sameClass = true; // false: a page of its own class is not copied
    std::span<const CopySource> sources;
};

// A firmware gate: the attribute is read and written only on a drive whose firmware is
// `from` or later; `hides` also hides it on an older one.
struct Gate {
    Ref attribute;
    std::uint32_t from;
    bool hides = false;
    bool older = false;          // the attribute is the older firmware's: read below `from`
    bool visibilityOnly = false; // only shown or hidden; always read and written
    Edition shownIn = Edition::All; // an edition that shows it on any firmware (All: none)
    bool zeroes = false;         // 0 where the firmware lacks it, and after a copy from one that does
};

// Whether the gate's attribute belongs to that firmware.
inline bool GateHolds(const Gate& gate, std::uint32_t firmware)
{
    return gate.older ? firmware < gate.from : firmware >= gate.from;
}

// How a gate is applied: to the page as the drive's firmware has it, to the target of a
// copy (never read, written when new enough) or to its source (read when new enough,
// never written).
enum class GateForm : std::uint8_t { Apply, CopyTarget, CopySource };

// A range that holds from a firmware version on, and the one older firmware has.
struct VersionRange {
    Ref attribute;
    std::uint32_t from;
    double min;
    double max;
    double olderMin;
    double olderMax;
};

// A text chosen by the firmware version: the value and default text given when the page
// is built, or the default text given on every attach; a null text leaves the attribute
// as it is.
struct VersionText {
    Ref attribute;
    std::uint32_t from;
    const char* text;
    const char* olderText;
    bool value = false; // also the value (when built)
    bool olderWhenLinear = false; // the older text also under the "LINEAR" option
};

// The name an attribute has on firmware older than `from`.
struct VersionName {
    Ref attribute;
    std::uint32_t from;
    const char* olderName;
};

// The Modbus register of a page's parameter where it is not its parameter number.
struct ModbusRegister {
    int id;
    std::uint32_t address;
};

struct PageRecord {
    int classId;
    std::uint32_t version;
    int nameId;       // string-table text of the name attribute...
    const char* name; // ...or this text
    std::span<const drive_param::Def> table;
    std::span<const Ref> properties;
    std::span<const Ref> status;
    std::span<const drive_param::Command> commands;
    std::span<const Gate> gates = {};       // applied before every attach and around a copy
    std::span<const VersionRange> ranges = {}; // applied when the page is built
    bool modbusByNumber = false;            // each stored parameter's register is its number...
    std::span<const ModbusRegister> modbus = {}; // ...but these
    std::span<const CommandFrom> commandsFrom = {}; // commands listed from a firmware on
    bool gatesByDrive = false; // the gates follow the drive's firmware attribute, not the page's version
    // Rows only the customer's special firmware has (the drive's flag): without it they are
    // disabled and neither read nor written; applied before every attach.
    std::span<const Ref> specialRows = {};
    // Ranges by that flag: `min`..`max` with it, `olderMin`..`olderMax` without (`from` unused).
    std::span<const VersionRange> specialRanges = {};
};

// Where an entry of a node's group comes from.
enum class Source : std::uint8_t { Own, Drive, Tuning, Tuningless, Resonant, Motor, Faults, Label };

// How the "LINEAR" option joins a firmware condition: not at all, the entry shown only
// without it, or shown whenever it is given whatever the firmware.
enum class Linear : std::uint8_t { Any, Without, OrWith };

// The firmware versions a node's entry, group or row is shown on: `from` on (0: any) and
// below `below` (0: any), joined with the "LINEAR" option as `linear` says; only nodes
// whose record gates by firmware look at them.
struct Versions {
    std::uint32_t from = 0;
    std::uint32_t below = 0;
    Linear linear = Linear::Any;
    bool Has(std::uint32_t firmware, bool linearMode = false) const
    {
        const bool in = firmware >= from && (below == 0 || firmware < below);
        switch (linear) {
        case Linear::Any: return in;
        case Linear::Without: return in && !linearMode;
        case Linear::OrWith: return in || linearMode;
        }
        return in;
    }
};

struct Entry {
    Source source;
    const char* name; // Label: the label's text (its string id in `id`)
    int id = kAnyId;
    Edition edition = Edition::All;
    Versions versions = {};
    bool specialFirmware = false; // shown only while the drive reports the customer's special firmware
};

struct Group {
    int nameId;        // 0: the node's root group itself
    const char* name;
    bool collapsed;
    std::span<const Entry> entries;
    Versions versions = {};
    std::uint32_t collapsedBelow = 0; // collapsed on firmware below it (0: `collapsed`)
    Edition edition = Edition::All;   // the group is there only in that edition
};

// When a command row is on the node's command pane.
enum class RowWhen : std::uint8_t { Always, Idle, Test, Eng };

struct CommandRow {
    int textId;
    const char* text;
    unsigned command;
    RowWhen when = RowWhen::Always;
    Versions versions = {};
};

struct NodeRecord {
    unsigned menu;
    int subMenu;
    int titleId;         // "%s - Tuning", filled with the drive's name
    const char* title;
    std::uint16_t icon;
    unsigned helpTopic;
    unsigned propsHelpTopic;
    bool labels;
    std::span<const Group> properties; // the first one with nameId 0 fills the root group
    const char* rootName;              // the root property group's name
    std::span<const Group> status;
    const char* statusName;            // the root status group's name (null: none)
    std::span<const CommandRow> rows;
    unsigned saveCommand;              // the row that runs the drive's Save Parameters
    const char* modbusLine = nullptr;  // the page's attribute reported before the groups (null: none)
    bool greysDriveCommands = false;   // "Enable Drive" and "Disable All" greyed and unchecked
    bool greysEnableOnly = false;      // with it, "Disable All" stays as the drive has it
    bool firmwareGates = false;        // the entries', groups' and rows' versions count
};

} // namespace tuning
