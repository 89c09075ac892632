#pragma once
// Drive-level parameters as data: one plain record per attribute (id, name, kind, units,
// range, value at definition, options, composite field, flags) and one builder that makes
// the attributes of a drive object from a table of them. A family adds tables, not code.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

class TzAttribute;
class TzDevice;
class TzScale;
class TzUnits;
class TzObject;

namespace drive_param {

constexpr int Id(int dataClass, int number)
{
    return (dataClass << 16) | number;
}

enum class Kind : std::uint8_t { Ulong, Long, Bool, Choice, Composite, String, Float };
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
};

struct Option {
    std::int32_t value;
    const char* text;
    const char* stored = nullptr; // the stored text of a string option list
};

struct OptionList {
    Options kind;
    int dataSize;
    std::span<const Option> entries;
};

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
    const char* ft = nullptr;
    const char* minText = nullptr;
    const char* maxText = nullptr;
    const char* refresh[4] = {};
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
    // Links every refresh partner named by the records built so far.
    void LinkRefreshPartners();

    // The first attribute of that name (or of that name and id); null when none was built.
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
    std::multimap<std::string, TzAttribute*> m_byName;
};

} // namespace drive_param
