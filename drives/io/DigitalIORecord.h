#pragma once
// The digital input and output assignment pages of the Vexa analog, Vexa network and
// linear lines as data: one record per page (its allocation texts, functions, options,
// presets, states, sensor polarities, copy sources) and one per tree node (menu, help,
// rows, command). The engine is TzDigitalIOPage and TzDigitalIONodeMgr; a family adds
// records (DigitalIOTables.cpp), not code.
//
// Allocation text n of a page (from 0) is parameter firstTextId + n, "prefix%02d" with
// n + 1; function j lives in text j / 4 at character j % 4 from the left (help digit
// D(3 - j % 4)). A character names the pin of the function ('0' none, 'B' always on).

#include <cstdint>
#include <span>

namespace digital_io {

enum class Kind : std::uint8_t { Inputs, Outputs };

// What the HBR edition changes on a page.
enum Hbr : unsigned {
    HbrNone = 0,
    HbrFull = 1u << 0,    // every function and text, whatever the firmware
    HbrOptions = 1u << 1, // the options marked hbrOnly are offered
    HbrNames = 1u << 2,   // the renames apply in the HBR edition
    HbrPresets = 1u << 3, // the HBR presets replace the others
    HbrStates = 1u << 4,  // the node shows the states marked hbrOnly
};

// An option of a function choice: its value (the pin) and text.
struct PinOption {
    int value;
    const char* text;
    bool hbrOnly = false;
};

// The text of a function other than the base table's.
struct Rename {
    int function;
    const char* name;
};

// A factory assignment: the choice's option index, or the option of that text.
struct Preset {
    int function;
    int index;
    const char* text = nullptr;  // set by text when given
    std::uint32_t from = 0;      // only with firmware at least this (0: always)
};

// The sensor polarities: three fields of composite 538 ("Output Config").
enum class Polarity : std::uint8_t {
    None,
    Closed,  // all three "Normal(NC)" / "Inverted(NO)"
    Network, // overtravel "Normal(NC)" / "Inverted(NO)", home "Normal(NO)" / "Inverted(NC)"
    Plain,   // all three "Normal" / "Inverted"
};

// How a copy takes a source of a class.
enum class CopyRule : std::uint8_t {
    Whole,               // the framework copy of the source page
    WholeThenTexts,      // the framework copy, then every text one by one
    AnalogOlderInputs,   // texts 1-10; 11 from a source of 276 on, else "0000"; 12 "00A9"
    AnalogOlderOutputs,  // texts 1-6; 7 "0000"
    NetworkOlderInputs,  // texts 1-10; 11 and 12 "0000"
    NetworkOlderOutputs, // texts 1-6; 7 "0000" in the HBR edition or from a source of 276 on
    FromVexaN,           // a VexaN drive's page into an analog page
    FromBrenn,           // a Brenn drive's page into an analog page
    Translated,          // a VexaA or Brenn drive's page through the network translation
};

struct CopySource {
    int classId;        // the source page's class, or the source drive's type id
    CopyRule rule;
    std::uint32_t wholeFrom = 0; // both drives at least this: Whole instead (0: never)
    bool checksFirmware = true;  // FromVexaN: text 11 only from a VexaN drive of 276 on
};

// One text of the network translation: taken from the source's text (from 0, -1: "0000",
// -2: left as it is), with these characters then set to '0' (bit p: character p).
struct TranslatedText {
    int from;
    unsigned zeroed = 0;
};

struct Page {
    Kind kind;
    int classId;
    std::uint32_t version;
    const char* name;     // "Digital Inputs"
    const char* firmware; // the parent drive's firmware attribute (null: no gate)
    // Texts: all of them from `fullFrom` on; one fewer below it, and one fewer again
    // below `midFrom` (0: no such step). Without a firmware attribute every text.
    std::uint32_t fullFrom = 0;
    std::uint32_t midFrom = 0;
    unsigned hbr = HbrNone;
    int firstTextId;
    const char* prefix; // "AllocInputSignal"
    std::span<const char* const> texts;      // the texts' values at definition
    std::span<const char* const> registered; // what the manager starts with per text
    // The first firmware versions of the last texts (VexaA: 11 from 276, 12 from 512).
    std::span<const std::uint32_t> textVersions = {};
    bool textsShown = false; // the texts are not hidden
    bool modbus = false;     // each text's Modbus register is its id + 1
    Polarity polarity = Polarity::None;
    // Functions: the base names, those that keep them (empty: all; the others are
    // "Reserved"), the renames (always, or by the edition with HbrNames).
    std::span<const char* const> names;
    std::span<const int> named = {};
    std::span<const Rename> renames = {};
    bool renamesAlways = false;
    bool reservedUnassignedOnly = false; // a "Reserved" function offers only "Unassigned"
    std::span<const PinOption> options;
    bool alwaysOn = false; // functions 0 to 3 also offer 11 "Always on"
    std::span<const Preset> presets;
    std::span<const Preset> hbrPresets = {};
    // The live states: bits of the drive's status word (0x4000F) of that size.
    int stateSize;
    std::span<const int> stateBits;
    // The manager's pins (network line): outside the edition's rule in every edition.
    bool pinsIgnoreEdition = false;
    std::span<const CopySource> copies = {};
    std::span<const TranslatedText> translation = {};
    const char* translationCleared = nullptr; // characters made '0' in every source text
};

// A status row of the node: the state number (from 1).
struct StateRow {
    int state;
    bool hbrOnly = false;
};

// What a double-click (or Enter) on the node does.
enum class DoubleClick : std::uint8_t {
    Shared,     // the page nodes' action: the application's language, then the properties view
    Properties, // the properties view, the node's language left as it is
    TreeItem,   // the tree node's own action: the item opens or closes (no properties view)
};

struct Node {
    unsigned menu;
    int subMenu;
    unsigned helpTopic;
    unsigned propsHelpTopic;
    unsigned saveCommand;
    // The function rows: gated as the page, or from these versions (fullFrom 0: the page's).
    std::uint32_t fullFrom = 0;
    std::uint32_t midFrom = 0;
    std::span<const int> hidden = {}; // functions without a row
    bool polarityGroup = false;       // "Sensor Inputs Polarity Settings"
    bool homePolarityRow = false;
    bool assignmentGroup = false; // "Digital Inputs Assignment Settings"
    bool textRows = false;        // the texts follow the function rows (Modbus report)
    bool modbusReport = false;    // the base Modbus report of the property group
    bool greysDriveCommands = false;
    std::span<const StateRow> states;
    DoubleClick doubleClick = DoubleClick::Shared;
    // Serial pages (TzSerialIOPage): the report lists each input's functions.
    bool pinReport = false;
};

} // namespace digital_io
