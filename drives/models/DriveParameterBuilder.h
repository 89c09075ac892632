#pragma once
// Drive-level parameters as data: one plain record per attribute (id, name, kind, units,
// range, value at definition, options, composite field, flags) and one builder that makes
// the attributes of a drive object from a table of them. A family adds tables, not code.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TzAttribute;
class TzDevice;
class TzScale;
class TzUnits;
class TzObject;
class TzOptions;

namespace drive_param {

constexpr int Id(int dataClass, int number)
{
    return (dataClass << 16) | number;
}

// BitField: a 32-bit value whose bits are the named options of `options` (a check list).
// Fixed3232: a signed 32.32 fixed-point value, stored as a block of eight bytes.
// Gear: a "master:follower" ratio, the follower count under the record's id and the
// master count under `masterId`.
enum class Kind : std::uint8_t { Ulong, Long, Bool, Choice, Composite, String, Float, Double, BitField, Fixed3232, Gear };
enum class Options : std::uint8_t { Long, Ulong, Strings };
// How `value` is set: a shown value, a drive (internal) value, an option or other text,
// or an option index.
enum class Value : std::uint8_t { None, Shown, Internal, Text, Index };
// Which validation carries `min`/`max`: none, one in shown units, one in drive units.
enum class Range : std::uint8_t { None, Shown, Drive };

enum Flag : unsigned {
    Hidden = 1u << 0,
    ReadOnly = 1u << 1,
    Disabled = 1u << 2,
    Tooltip10 = 1u << 3,
    Observed = 1u << 4, // the drive object observes it
    Bitfield = 1u << 5, // composite built with its flag set
    PadRight = 1u << 6, // a String padded with blanks behind up to its size
    Hex = 1u << 7,      // an unsigned value shown and entered in hexadecimal ("0x1a2")
};

struct Option {
    std::int32_t value;
    const char* text;
    const char* stored = nullptr; // the stored text of a string option list
    std::uint32_t firstVersion = 0; // the first firmware that offers it (0: every one)
    bool useBackup = false;         // older firmware takes the option of this value instead
    std::int32_t backup = 0;
};

struct OptionList {
    Options kind;
    int dataSize;
    std::span<const Option> entries;
};

// An option list of a table over an array of its entries.
template <std::size_t N>
constexpr OptionList List(Options kind, int size, const std::array<Option, N>& entries)
{
    return OptionList{kind, size, std::span<const Option>(entries)};
}

struct Def {
    int id;
    const char* name;
    Kind kind;
    int size = 4;           // data size in bytes, or a string's padded length (0 = none)
    int bit = -1;           // bit of a Bool on a word
    const char* units = nullptr;
    const char* unitsObject = nullptr; // the owner's units object of that kind (e.g. "VelocityUnits")
    double scale = 0;       // fixed factor (0 = none)
    const char* scaleObject = nullptr; // the owner's scale object of that kind (e.g. "VelocityScale")
    int precision = -1;
    Range range = Range::None;
    double min = 0;
    double max = 0;
    Value valueKind = Value::None;
    const char* value = nullptr;
    const char* rotary = nullptr; // rotary/linear default texts (a motor-type default)
    const char* linear = nullptr;
    const char* composite = nullptr; // field of this composite...
    int start = 0;                   // ...at these character positions
    int length = 0;
    const OptionList* options = nullptr;
    const char* falseText = nullptr;
    const char* trueText = nullptr;
    unsigned flags = 0;
    std::uint32_t firstVersion = 0;
    std::uint32_t lastVersion = 0; // 0: no last version
    const char* ft = nullptr;
    const char* minText = nullptr;
    const char* maxText = nullptr;
    const char* refresh[4] = {};
    const char* tooltip = nullptr;
    int format = -1; // the TzTimeFormat kind that shows the value (-1: none)
    int nameId = 0;  // the string table's text of the name, shown in place of `name` (0: none)
    const char* defaultText = nullptr; // the grid's Default text where no value gives it
    int masterId = -1;                 // a Gear's master count
    // A help page of the parameter help folder of the FT number's group (for a value kept
    // only in the page, which finds no page of its own); a name with a folder ("\\") stands
    // as it is.
    const char* tipsPage = nullptr;
};

// A drive command: its mnemonic, the argument fixed at definition and its kind
// (TransactKind: 0 acknowledged, 1 until "TOK", 2 response...).
struct Command {
    const char* mnemonic;
    const char* argument;
    int kind;
};

// The object of a record's kind ("VelocityScale", "AccelUnits") in a drive's table of its
// units or scale objects; std::out_of_range when the drive has none of that kind.
template <class T>
T* ObjectOfKind(std::initializer_list<std::pair<const char*, T*>> objects, const std::string& kind)
{
    for (const auto& [name, object] : objects)
        if (kind == name)
            return object;
    throw std::out_of_range("no units or scale object " + kind);
}

// A variant's table written as the differences from another: the record (or list entry)
// named `at` is replaced, removed, or followed by an inserted one; `at` null appends.
enum class EditOp : std::uint8_t { Replace, Remove, InsertAfter };

template <class T>
struct Edit {
    EditOp op;
    const char* at;
    T item{};
};

// The base table with the edits applied in order, entries named by `nameOf`. A name that
// no entry has is a mistake in the edits and throws std::logic_error.
template <class T>
std::vector<T> EditedBy(std::span<const T> base, std::span<const Edit<T>> edits, const char* (*nameOf)(const T&))
{
    std::vector<T> table(base.begin(), base.end());
    for (const Edit<T>& edit : edits) {
        if (!edit.at) {
            table.push_back(edit.item);
            continue;
        }
        auto it = std::find_if(table.begin(), table.end(),
                               [&](const T& entry) { return std::string(nameOf(entry)) == edit.at; });
        if (it == table.end())
            throw std::logic_error(std::string("no table entry named ") + edit.at);
        switch (edit.op) {
        case EditOp::Replace:
            *it = edit.item;
            break;
        case EditOp::Remove:
            table.erase(it);
            break;
        case EditOp::InsertAfter:
            table.insert(it + 1, edit.item);
            break;
        }
    }
    return table;
}

std::vector<Def> Edited(std::span<const Def> base, std::span<const Edit<Def>> edits);
// A new option list of the owner holding the entries of `list` (a selection takes it over).
TzOptions* MakeOptions(TzObject* owner, const OptionList& list);
// The first record of each of these names, in the order of the base table: another
// family's records taken as they are. A name no record has throws std::logic_error.
std::vector<Def> Picked(std::span<const Def> base, std::span<const char* const> names);
std::vector<const char*> Edited(std::span<const char* const> base, std::span<const Edit<const char*>> edits);

// The Modbus register of a parameter: the first of the 16-bit registers that hold it, and
// how many bytes it takes there (2 or 4).
struct ModbusAddress {
    int id;
    std::uint32_t address;
    int byteSize = 2;
};

// Makes and owns the attributes of one object.
class Builder {
public:
    Builder(TzObject* owner, TzDevice*& device);
    ~Builder();
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;

    // Defines every record of the table, in table order. A field's composite must come
    // before it; refresh partners may come later (they are linked at the end).
    void Build(std::span<const Def> table);
    // Without first (and last) versions, every record is built as supported by any firmware.
    void SetFirstVersions(bool used) { m_firstVersions = used; }
    // Gives the attributes built so far with those ids their Modbus registers.
    void SetModbusAddresses(std::span<const ModbusAddress> addresses);
    // Links every refresh partner named by the records built so far.
    void LinkRefreshPartners();

    // The first attribute of that name (or of that name and id: the record's id, else the
    // attribute's own); null when none was built.
    TzAttribute* Find(const std::string& name) const;
    TzAttribute* Find(const std::string& name, int id) const;
    TzAttribute& Get(const std::string& name) const; // throws std::out_of_range
    // Every attribute built, in table order.
    const std::vector<TzAttribute*>& All() const { return m_order; }
    // The records of the attributes the drive observes, in table order.
    std::vector<TzAttribute*> Observed() const;
    const Def* DefOf(const TzAttribute* attribute) const;

    // Gives every attribute built so far the units and scale objects its record names.
    // Separate from Build: the objects observe some of these attributes first.
    void AssignUnitObjects();
    // The owner's units and scale objects named by the records' unitsObject/scaleObject.
    std::function<TzUnits*(const char*)> unitsObjectOf;
    std::function<TzScale*(const char*)> scaleObjectOf;
    // The composite of a field record that this builder did not build (another object's,
    // e.g. the drive's); null when there is none.
    std::function<TzAttribute*(const char*)> compositeOf;
    // Called for each record that names rotary/linear default texts, before its value.
    std::function<void(TzAttribute&, const Def&)> onMotorDefault;

private:
    TzAttribute* Make(const Def& def);
    void Configure(TzAttribute& attribute, const Def& def);

    TzObject* m_owner;
    TzDevice*& m_device;
    std::vector<std::unique_ptr<TzAttribute>> m_owned;
    std::vector<TzAttribute*> m_order;
    std::vector<const Def*> m_defs;
    // Every attribute built (its place in m_order), sorted by its record's name; those of one
    // name in table order. The names are the tables' own, which outlive the builder like the
    // records do.
    std::vector<std::pair<std::string_view, std::size_t>> m_byName;
    bool m_firstVersions = true;
};

} // namespace drive_param
