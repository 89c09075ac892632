#pragma once
// The rules by which the row factory picks the grid row of an attribute, held as data: one
// table per path (the network path of the Ostrel and VexaNV drive trees, and the main path
// of every other owner), each a list of owner class ids with their rules. Within a class
// the rules are tried in table order and the first that fits decides; one matcher reads
// every table.

#include <cstdint>
#include <span>

class TzAttribute;

namespace tzrows {

enum class RowKind : std::uint8_t {
    Default,         // edit in a property group, text in a status group
    Edit,
    Text,
    Choice,
    Check,
    CheckFaultState, // check whose lamp pictures are swapped when the name is "Fault State"
    CheckNamed,      // check whose row header follows the owner's name
    BoolEdit,
    CheckList,
    Spin,
    Progress,
    ChoiceText,
    File,
    MotorChoice,
    Channel,
    Version,
    VersionFenn,
    VarValue,
    None,            // no row at all
};

enum class Match : std::uint8_t {
    Id,               // the attribute id in [low, high]
    DataClass,        // (id >> 16) & 0x1FF in [low, high]
    Unstored,         // an unstored attribute named by the string id (English text as fall-back)
    UnstoredLiteral,  // an unstored attribute named exactly `text`
    UnstoredContains, // an unstored attribute whose name contains `text`
    Named,            // any attribute named by the string id
    NamedLiteral,     // any attribute named exactly `text`
    NameContains,     // any attribute whose name contains `text`
    OtherUnstored,
    OtherStored,
    Any,
};

// Conditions a rule adds to its key; every one given must hold.
enum When : unsigned {
    Property = 1u << 0,     // a row of a property group
    Status = 1u << 1,       // a row of a status group or monitor
    Eng = 1u << 2,          // the engineering command-line option was given
    NoEng = 1u << 3,
    Rw = 1u << 4,           // the attribute's access flag text is "rw"
    NotRw = 1u << 5,
    Writable = 1u << 6,
    NotWritable = 1u << 7,
    Selection = 1u << 8,    // the attribute is an index selection
    NotSelection = 1u << 9,
};

struct RowKey {
    Match match;
    int low = 0;
    int high = 0;
    const char* text = nullptr; // literal name, name fragment, or the English text of the string id
};

struct RowRule {
    RowKind row;
    RowKey key;
    unsigned when = 0;
};

struct ClassRules {
    int classId;
    std::span<const RowRule> rules;
};

constexpr RowKey Id(int id) { return {Match::Id, id, id}; }
constexpr RowKey Id(int low, int high) { return {Match::Id, low, high}; }
constexpr RowKey Dc(int dataClass) { return {Match::DataClass, dataClass, dataClass}; }
constexpr RowKey Dc(int low, int high) { return {Match::DataClass, low, high}; }
constexpr RowKey Res(int stringId, const char* english) { return {Match::Unstored, stringId, stringId, english}; }
constexpr RowKey Lit(const char* name) { return {Match::UnstoredLiteral, 0, 0, name}; }
constexpr RowKey Has(const char* fragment) { return {Match::UnstoredContains, 0, 0, fragment}; }
constexpr RowKey AnyRes(int stringId, const char* english) { return {Match::Named, stringId, stringId, english}; }
constexpr RowKey AnyLit(const char* name) { return {Match::NamedLiteral, 0, 0, name}; }
constexpr RowKey AnyHas(const char* fragment) { return {Match::NameContains, 0, 0, fragment}; }
inline constexpr RowKey kOtherUnstored{Match::OtherUnstored};
inline constexpr RowKey kOtherStored{Match::OtherStored};
inline constexpr RowKey kAny{Match::Any};

// The tables and their matcher.
class TzRowRules {
public:
    static std::span<const ClassRules> Network();
    static std::span<const ClassRules> Main();

    // The class's entry in the table; null when the table does not list the class.
    static const ClassRules* FindClass(std::span<const ClassRules> table, int classId);
    // The first rule that fits the attribute; null when none does.
    static const RowRule* FindRule(std::span<const RowRule> rules, const TzAttribute& attribute, bool status,
                                   bool engineering);
    // Whether the key names the attribute (ids and names; no conditions).
    static bool KeyFits(const RowKey& key, const TzAttribute& attribute);
    // The attribute's data class: (id >> 16) & 0x1FF.
    static int DataClass(int attributeId) { return (attributeId >> 16) & 0x1FF; }
};

} // namespace tzrows
