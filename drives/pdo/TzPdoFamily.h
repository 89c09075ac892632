#pragma once
// What the EtherCAT object pages of one network family are made of: the class ids and
// versions of the folder and its members, the family's menu, help topics and command ids,
// its tables (the 22 PDO texts, the objects a map can hold, the EtherCAT status and
// monitor values, the test panel's values, the dictionary ranges) and the few things the
// pages ask of the family's drive. The page engines of drives/pdo read it; a family is
// one record of this kind and thin classes that carry the family's class names.

#include "drives/models/DriveParameterBuilder.h"

#include <array>
#include <cstdint>
#include <span>

class TzObject;

// A view of a page node: its title (string id and English text, one "%s" for the drive's
// name), icon and help topics.
struct TzPdoView {
    int titleId;
    const char* title;
    std::uint16_t icon;
    unsigned helpTopic;
    unsigned propsHelpTopic;
};

// One PDO text of the mapping object: a map (0x16xx, 0x17xx, 0x1Axx, 0x1Bxx) or a Sync
// Manager assignment (0x1C12, 0x1C13), with its access flag and its default count and fields.
struct TzPdoTextDef {
    int index;
    const char* name;
    const char* access;  // "ro" or "rw", the Flag of its entry editors
    int count;
    std::array<std::uint32_t, 10> fields;
};

// An object a PDO map entry can hold: the mapping entry (index, subindex, bit length) and
// its name; the option text is "0x%08X - name".
struct TzPdoObject {
    std::uint32_t entry;
    const char* name;
};

// One row of an object dictionary page.
struct TzDictionaryEntry {
    int index;
    int subindex;  // -1: an object without subindex
    const char* name;
    const char* type;    // "UDINT", "DINT", "UINT", "INT", "USINT", "SINT", "BOOL", "STRING160"...
    const char* access;  // "ro" or "rw"
    bool hex = false;
    const char* value = "";  // the default text
    int bits = 0;            // the access width of a "BOOL" entry
    std::uint32_t firstVersion = 0;  // the first firmware version that has the object
    int id = 0;                      // 0: the id follows from width and subindex
    bool secret = false;             // shown masked and kept out of reports (a password)
    bool special = false;            // only on a drive with the special firmware flag
};

// Which entries a copy into a connected drive leaves unwritten.
enum class TzDictionaryMask { Every, ReadOnly };

// One page of the object dictionary: its class, range name, copy mask, rows and node.
struct TzDictionaryRange {
    int classId;
    const char* name;  // "0x1000"
    TzDictionaryMask mask;
    std::span<const TzDictionaryEntry> entries;
    const char* group = nullptr;  // the node's property group ("Object 1"); null: no node
    TzPdoView view{};
    // Objects a copy into a connected drive also leaves unwritten, whatever their access.
    std::span<const int> alsoMasked{};
    // Entries newer than the drive's firmware are hidden, never read or written, and left
    // out of the node; otherwise the first versions hide nothing.
    bool gated = false;
    // Entries (by attribute id) that a copy into a connected drive writes whatever the mask.
    std::span<const int> copySet{};
    // The page's "Name" comes first in its property list (stored, copied, reported); otherwise
    // the list holds the rows only.
    bool listsName = true;
};

// The test-run command ids of a family, as offsets from its first id.
enum class TzPdoTestRun : unsigned {
    PowerOn, PowerOff, Velocity, Relative, Absolute, Home, SetPosition, Reset, StopOn, Halt, PauseOn, PauseOff,
    OperationMode, TestRun, TaskRun, QueueClear, StopOff, Count,
};

// A PDO a Sync Manager assignment can name: its index and the option text.
struct TzPdoAssignable {
    int index;
    const char* text;
};

// The tables of a family's pages.
struct TzPdoTables {
    std::span<const TzPdoTextDef> texts;  // the 22 PDO texts, in property order
    std::span<const TzPdoObject> receiveObjects;
    std::span<const TzPdoObject> transmitObjects;
    std::span<const drive_param::Def> ecatStatus;  // the three EtherCAT status choices
    std::span<const drive_param::Def> monitors;
    std::span<const drive_param::Def> testPanel;
    // The PDOs the assignments offer (after "----------") and their largest count; empty:
    // the first five fixed and user maps of the direction, named in full, and counts 0 and 1.
    std::span<const TzPdoAssignable> receivePdos{};
    std::span<const TzPdoAssignable> transmitPdos{};
    int assignedMost = 1;
};

// How the folder copies its members from another drive's folder: after asking the user
// about the PDO maps and then about the other objects, or as deep as the user's copy depth
// option says (0: nothing of the folder, 1: the PDO maps, 2: every member).
enum class TzPdoCopy { Ask, CopyDepth };

// What the pages ask of the family's drive (the folder's parent).
struct TzPdoDrive {
    void (*saveEcatObjects)(TzObject* drive);
    std::uint32_t (*firmwareVersion)(TzObject* drive);
    void (*markPdoMapsCopied)(TzObject* drive);
};

struct TzPdoFamily {
    const char* word;  // "VexaNB"

    // The folder and its members (the dictionary ranges come between the mapping object
    // and the test panel, in the order of `ranges`).
    int folderClass;
    int mappingClass;
    int testPanelClass;
    std::uint32_t folderVersion;
    std::uint32_t testPanelVersion;
    std::span<const TzDictionaryRange> ranges;
    // The mapping object's monitor values and the test panel's status words are read from
    // this firmware version of the drive on (0: always).
    std::uint32_t monitorsFrom = 0;

    // Menus, views and help.
    unsigned menu;
    int subMenu;
    TzPdoView folderView;
    TzPdoView editorView;
    TzPdoView testPanelView;
    unsigned editWindowHelp;

    // Command ids.
    unsigned editorCommands;  // the editor's Save, Load, Set and Clear rows and its blank row
    unsigned firstTestRun;    // TzPdoTestRun offsets from here
    unsigned blankRow;        // the test panel's spacer rows
    unsigned saveParameters;  // the drive's own save, which saves the EtherCAT objects here
    const char* absoluteLabel;

    const TzPdoTables* tables;
    const TzPdoDrive* drive;

    TzPdoCopy copy = TzPdoCopy::Ask;
    // The EtherCAT state of the PDO editor and dictionary nodes sits under a heading
    // "ECAT Status"; otherwise its rows are the status pane's own.
    bool ecatStatusHeading = true;
    // The folder shows the test panel's node only in engineering mode, or from this
    // firmware of the drive on when it is not 0.
    bool testPanelNodeNeedsEngineering = false;
    std::uint32_t testPanelNodeFrom = 0;
    // The page nodes grey "Enable Drive" and "Disable All" and clear their check marks.
    bool greysEnable = false;
    // A copy of the mapping object writes the fixed maps too (else only the user maps and
    // the assignments).
    bool copiesFixedMaps = true;
    // A text written by the PDO editor's apply stays read-only until the next copy.
    bool appliedStayReadOnly = false;
    // A record's subindex-0 row (its count) is shown in the record's group on the
    // dictionary nodes; otherwise it only names the group.
    bool showsRecordCounts = true;
    // The PDO editor page's group name and how many rows of each assignment it shows (from
    // its count row, or from its first PDO where the groups show no count rows).
    const char* editorGroup = "PDO Editor";
    int assignmentRows = 2;
    // The PDO editor's record groups, on its page and in its edit windows, start with the
    // record's count row ("SubIndex 0000"); otherwise they show the entries alone.
    bool editorCountRows = true;
    // Each edit window takes both Sync Manager assignments: its opening reloads both copies
    // from the drive and its apply writes each that changed. Otherwise a window reloads and
    // writes only its own direction's.
    bool windowsTakeBothAssignments = false;
    // The PDO editor's set-up reads the Sync Manager 2 assignment and the first receive and
    // transmit maps of the table before it loads its edit copies.
    bool editorReadsFirstTexts = false;
    // The edit windows number their map groups with the map's index (else no number).
    bool numbersEditedMaps = true;
    // The texts the editor's Sync Manager 2 and 3 copies start from (null: the mapping
    // object's initial texts).
    std::array<const char*, 2> assignmentCopyTexts{};
    // The test panel's two status records start with the drive's node number ("01" to
    // "03"; another node gives empty records) instead of "00".
    bool testRecordsByNode = false;
    // The texts of the editor's rows that load the default PDO maps and clear the user maps
    // (the third and fourth of `editorCommands`).
    const char* loadDefaultText = "Set User PDO ECAT Objects";
    const char* clearText = "Clear User PDO ECAT Objects";

    unsigned TestRunId(TzPdoTestRun command) const { return firstTestRun + static_cast<unsigned>(command); }
    // Whether the firmware of the drive that holds a member of the folder (the folder's
    // parent) reports the monitor values and status words.
    bool HasMonitors(const TzObject& member) const;
};
