/*
 * Turns tables of parameter records into attribute objects, owns them and finds them again by name
 * or id. Build passes each record to Make, which picks the class, enters the result in parallel
 * lists and a sorted name index, then has Configure apply the rest of the record. Place i in the
 * attribute list and place i in the record list belong together. The passes for unit objects,
 * Modbus registers and refresh partners reach only what is built by then, so they follow Build.
 * Records are kept by pointer, so a table must outlive the builder.
 */
#include "drives/models/DriveParameterBuilder.h"

#include "framework/model/TzAttributeField.h"
#include "framework/model/TzBoolAttribute.h"
#include "app/shell/TzTimeFormat.h"
#include "framework/model/TzCompositeAttribute.h"
#include "framework/model/Tz3232Attribute.h"
#include "framework/model/TzDoubleAttribute.h"
#include "framework/model/TzFloatAttribute.h"
#include "framework/model/TzGearAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzLongBitField.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzRangeValidation.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzStringOptions.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzUlongOptions.h"
#include "framework/model/TzValRangeValidation.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace drive_param {

namespace {

// The text must not be null. Text that does not start with a number throws std::invalid_argument;
// anything behind the number is ignored, so "12 ms" gives 12.
double Number(const char* text)
{
    // Table values are plain C-locale numbers.
    return std::stod(text);
}

} // namespace

TzOptions* MakeOptions(TzObject* owner, const OptionList& list)
{
    // The list's entries and the one a selection adds for a value no option has.
    const std::size_t count = list.entries.size() + 1;
    // The kind decides the concrete class, and Configure later casts the result back by the same
    // kind, so the two must stay in step.
    switch (list.kind) {
    case Options::Long: {
        auto* options = new TzLongOptions(owner, list.dataSize);
        options->Reserve(count);
        for (const Option& o : list.entries)
            options->Add(o.value, o.text, o.firstVersion, o.useBackup, o.backup);
        return options;
    }
    // Entries are held signed, so the casts keep the bit pattern: an entry of -1 is offered as
    // 4294967295.
    case Options::Ulong: {
        auto* options = new TzUlongOptions(owner, list.dataSize);
        options->Reserve(count);
        for (const Option& o : list.entries)
            options->Add(static_cast<std::uint32_t>(o.value), o.text, o.firstVersion, o.useBackup,
                         static_cast<std::uint32_t>(o.backup));
        return options;
    }
    // String lists carry no firmware versions or backup values; only the stored text and the shown
    // text are passed on.
    case Options::Strings: {
        auto* options = new TzStringOptions(owner);
        options->Reserve(count);
        for (const Option& o : list.entries)
            options->Add(o.stored, o.text);
        return options;
    }
    }
    // Reached only when the kind holds a number outside the enumeration.
    return nullptr;
}

namespace {

// Serves Ulong and Long records only. The casts are unchecked and rely on Make having chosen the
// class from the same kind.
void SetIntegerValue(TzAttribute& attribute, const Def& def)
{
    if (def.kind == Kind::Ulong) {
        auto& a = static_cast<TzUlongAttribute&>(attribute);
        // An internal value is cut to a whole number ("2.7" gives 2), while any other kind of
        // value keeps its fraction and is handed over as a double. A double holds every 32-bit
        // integer exactly, so the detour through Number loses nothing.
        if (def.valueKind == Value::Internal)
            a.SetInternalValue(static_cast<std::uint32_t>(Number(def.value)));
        else
            a.SetValue(Number(def.value), TzValueOrigin::Own);
    } else {
        auto& a = static_cast<TzLongAttribute&>(attribute);
        if (def.valueKind == Value::Internal)
            a.SetInternalValue(static_cast<std::int32_t>(Number(def.value)));
        else
            a.SetValue(Number(def.value), TzValueOrigin::Own);
    }
}

// Orders the name index by name alone.
struct NameBefore {
    using Entry = std::pair<std::string_view, std::size_t>;
    // Both argument orders are needed: std::lower_bound compares entry with name, std::upper_bound
    // name with entry, and std::equal_range uses both.
    bool operator()(const Entry& a, std::string_view b) const { return a.first < b; }
    bool operator()(std::string_view a, const Entry& b) const { return a < b.first; }
};

} // namespace

std::vector<Def> Edited(std::span<const Def> base, std::span<const Edit<Def>> edits)
{
    // The type is spelled out because it cannot be deduced from a lambda. Each edit sees the
    // result of those before it: with A, B as base, inserting X after A and then Y after A gives
    // A, Y, X, B.
    return EditedBy<Def>(base, edits, [](const Def& def) { return def.name; });
}

std::vector<Def> Picked(std::span<const Def> base, std::span<const char* const> names)
{
    // Marking places instead of copying at once keeps the base order and drops repeats: names C,
    // A, C on a base A, B, C give A, C.
    std::vector<bool> taken(base.size(), false);
    for (const char* name : names) {
        auto it = std::find_if(base.begin(), base.end(), [&](const Def& def) { return std::string(def.name) == name; });
        if (it == base.end())
            throw std::logic_error(std::string("no table entry named ") + name);
        taken[static_cast<std::size_t>(it - base.begin())] = true;
    }
    std::vector<Def> picked;
    for (std::size_t i = 0; i < base.size(); ++i)
        if (taken[i])
            picked.push_back(base[i]);
    return picked;
}

std::vector<const char*> Edited(std::span<const char* const> base, std::span<const Edit<const char*>> edits)
{
    return EditedBy<const char*>(base, edits, [](const char* const& name) { return name; });
}

Builder::Builder(TzObject* owner, TzDevice*& device) : m_owner(owner), m_device(device) {}

// The explicit loop matters because std::vector does not promise in which order its own destructor
// destroys the elements.
Builder::~Builder()
{
    // Fields observe their composites: delete in reverse order so members go first.
    while (!m_owned.empty())
        m_owned.pop_back();
}

// The caller takes ownership. The device is held as a reference to the owner's pointer, so what
// counts is the pointer's value at this call, not at the builder's construction.
TzAttribute* Builder::Make(const Def& def)
{
    switch (def.kind) {
    case Kind::Ulong:
        return new TzUlongAttribute(m_device, def.size);
    case Kind::Long:
        return new TzLongAttribute(m_device, def.size);
    case Kind::Bool:
        return new TzBoolAttribute(m_device, def.size, def.bit);
    case Kind::Choice:
        return new TzIndexSelection(m_device);
    case Kind::Composite:
        return new TzCompositeAttribute(m_device, (def.flags & Bitfield) != 0);
    case Kind::String:
        return new TzStringAttribute(m_device, def.size,
                                     (def.flags & PadRight) ? TzStringAttribute::PadRight : TzStringAttribute::NoPadding,
                                     ' ');
    case Kind::Float:
        return new TzFloatAttribute(m_device);
    case Kind::Double:
        return new TzDoubleAttribute(m_device);
    // Only the number of bits is given here, 0 without an option list; Configure adds the named
    // bits afterwards.
    case Kind::BitField:
        return new TzLongBitField(m_device, def.options ? static_cast<int>(def.options->entries.size()) : 0,
                                  def.size);
    case Kind::Fixed3232:
        return new Tz3232Attribute(m_device);
    case Kind::Gear:
        return new TzGearAttribute(m_device);
    }
    throw std::logic_error("unknown attribute kind");
}

void Builder::Build(std::span<const Def> table)
{
    // Room for the records of earlier Build calls and this one is made up front, so taking over
    // the new pointer cannot fail on a reallocation and leak it. Growing m_owned later moves only
    // the pointers, not the attributes.
    const std::size_t size = m_order.size() + table.size();
    m_owned.reserve(size);
    m_order.reserve(size);
    m_defs.reserve(size);
    m_byName.reserve(size);
    for (const Def& def : table) {
        TzAttribute* attribute = Make(def);
        m_owned.emplace_back(attribute);
        m_order.push_back(attribute);
        m_defs.push_back(&def);
        // After the others of that name, so the first built is found first.
        const std::string_view name = def.name;
        m_byName.emplace(std::upper_bound(m_byName.begin(), m_byName.end(), name, NameBefore{}), name,
                         m_order.size() - 1);
        // Runs after the attribute is in the index, so that later fields can find their composite
        // by name. With A, B, A built in that order the index reads A0, A2, B1, and a plain lookup
        // of A gives place 0.
        Configure(*attribute, def);
    }
    // A field of a composite defined after another hands every field its value again, and
    // a value handed to a field without a default text becomes its default: a record whose
    // default text is empty loses the one so made once the table is built, so that the text
    // the attribute holds when first asked is its default.
    const std::size_t first = m_order.size() - table.size();
    // Only the records of this call are visited: with 40 attributes from earlier calls and a table
    // of 10, first is 40 and places 40 to 49 are checked.
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].defaultText && *table[i].defaultText == '\0')
            m_order[first + i]->SetDefaultValue("");
}

void Builder::AssignUnitObjects()
{
    // A callback that is not set leaves its objects unassigned without an error, so both are to be
    // set before this call. A scale object named by a record whose attribute is not a
    // TzValAttribute is passed over.
    for (std::size_t i = 0; i < m_order.size(); ++i) {
        TzAttribute* attribute = m_order[i];
        const Def* def = m_defs[i];
        if (def->unitsObject && unitsObjectOf)
            attribute->SetUnitsObject(unitsObjectOf(def->unitsObject));
        if (def->scaleObject && scaleObjectOf)
            if (auto* val = dynamic_cast<TzValAttribute*>(attribute))
                val->SetScaleObject(scaleObjectOf(def->scaleObject));
    }
}

void Builder::Configure(TzAttribute& a, const Def& def)
{
    // Minimum and maximum are read only when a range kind is given; with Range::None they have no
    // effect.
    if (def.range != Range::None) {
        TzRangeValidation* range =
            def.range == Range::Drive ? new TzValRangeValidation() : new TzRangeValidation();
        range->SetMin(def.min);
        range->SetMax(def.max);
        a.SetRangeValidation(range);
    }
    a.SetObject(m_owner);
    a.Define(def.id);
    // A gear needs two ids, so its own Define follows the general one with the master id in front.
    if (def.kind == Kind::Gear)
        static_cast<TzGearAttribute&>(a).Define(def.masterId, def.id);
    a.SetName(def.name);
    // Changes only the name the attribute carries. Find goes by the record's name, so lookups do
    // not depend on the string table.
    if (def.nameId)
        a.SetName(def.nameId);
    if (def.units)
        a.SetUnits(def.units);
    // These settings exist only on TzValAttribute and are skipped for other classes. Scale uses 0
    // as "not given", but precision and format use negative numbers, because 0 is a usable value
    // for them.
    if (auto* val = dynamic_cast<TzValAttribute*>(&a)) {
        if (def.scale != 0)
            val->SetScale(def.scale);
        if (def.precision >= 0)
            val->SetPrecision(def.precision);
        if (def.format >= 0)
            val->SetFormat(new TzTimeFormat(def.format));
        if (def.flags & Hex)
            val->SetHex(true);
    }
    if (def.minText)
        a.SetMinValue(def.minText);
    if (def.maxText)
        a.SetMaxValue(def.maxText);
    if (def.ft)
        a.SetFTNumber(def.ft);
    if (def.flags & Tooltip10)
        a.SetTooltipsType(10);
    // The switch is read while the record is being configured, so SetFirstVersions has to be
    // called before Build to have an effect on it.
    if (def.firstVersion && m_firstVersions)
        a.SetFirstVersion(def.firstVersion);
    if (def.lastVersion && m_firstVersions)
        a.SetLastVersion(def.lastVersion);
    if (def.tooltip)
        a.SetTooltips(def.tooltip);
    // A help page named with its folder stands as it is; a file name goes behind the folder
    // of the FT number's group.
    if (def.tipsPage)
        a.SetTipsFileName(std::strchr(def.tipsPage, '\\') ? std::string(def.tipsPage)
                                                          : a.GetClassPath(0, def.ft ? std::atoi(def.ft) : -1) +
                                                                def.tipsPage);
    if (def.kind == Kind::Bool && def.falseText)
        static_cast<TzBoolAttribute&>(a).SetStrings(def.falseText, def.trueText);

    if (def.kind == Kind::BitField && def.options)
        for (const Option& o : def.options->entries)
            static_cast<TzLongBitField&>(a).Add(o.value, o.text);

    // Kept beyond the selection because a composite field further down is given the same list
    // object, not a second copy.
    TzOptions* options = nullptr;
    if (def.kind == Kind::Choice && def.options) {
        options = MakeOptions(m_owner, *def.options);
        static_cast<TzIndexSelection&>(a).SetOptions(options);
    }
    // The builder's own attributes are asked first, then the compositeOf callback. An attribute of
    // that name that is not a composite counts as not found. Without the callback that throws,
    // since the composite could only have come from an earlier record.
    if (def.composite) {
        TzAttribute* owner = Find(def.composite);
        if (!owner && compositeOf)
            owner = compositeOf(def.composite);
        auto* composite = dynamic_cast<TzCompositeAttribute*>(owner);
        if (!composite && !compositeOf)
            throw std::logic_error(std::string("field before its composite: ") + def.name);
        // A field of another object's composite that is not there (a page made without
        // its drive) stands alone.
        if (composite) {
            auto* field = new TzAttributeField(&a, composite, def.start, def.length);
            // The casts match the classes MakeOptions creates for these kinds. A Ulong list stays
            // with the selection alone and is not passed to the field.
            if (options && def.options->kind == Options::Long)
                field->SetLongOptions(static_cast<TzLongOptions*>(options));
            if (options && def.options->kind == Options::Strings)
                field->SetStringOptions(static_cast<TzStringOptions*>(options));
            // A bool field holds its digit ('0' or '1'); its texts are the attribute's own.
            a.SetField(field);
            a.AddRefreshAttribute(composite);
        }
    }
    // The rotary text alone decides: a record giving only the linear one does not reach the
    // callback.
    if (def.rotary && onMotorDefault)
        onMotorDefault(a, def);

    // Comes after options and field, since a Choice index refers to the option list installed
    // above. A record with a value kind other than None must have a non-null value text. Only
    // Ulong, Long and Choice tell the value kinds apart; the others treat them alike.
    if (def.valueKind != Value::None) {
        switch (def.kind) {
        case Kind::Ulong:
        case Kind::Long:
            SetIntegerValue(a, def);
            break;
        case Kind::Bool:
            // Only the exact text "true" switches it on; "True" or "1" gives false.
            static_cast<TzBoolAttribute&>(a).SetValue(std::string(def.value) == "true", TzValueOrigin::Own);
            break;
        case Kind::Choice:
            if (def.valueKind == Value::Index)
                static_cast<TzIndexSelection&>(a).SetValue(static_cast<int>(Number(def.value)), TzValueOrigin::Own);
            else
                a.SetAsString(std::string(def.value), TzValueOrigin::Own);
            break;
        // Shares the string case, which relies on TzCompositeAttribute being a TzStringAttribute.
        // A composite gets its whole text here, before the fields that follow it in the table are
        // attached.
        case Kind::Composite:
        case Kind::String:
            static_cast<TzStringAttribute&>(a).SetValue(def.value, TzValueOrigin::Own);
            break;
        case Kind::Float:
            static_cast<TzFloatAttribute&>(a).SetValue(static_cast<float>(Number(def.value)), TzValueOrigin::Own);
            break;
        case Kind::Double:
            static_cast<TzDoubleAttribute&>(a).SetValue(Number(def.value), TzValueOrigin::Own);
            break;
        case Kind::BitField:
            static_cast<TzLongBitField&>(a).SetValue(static_cast<std::int32_t>(Number(def.value)), TzValueOrigin::Own);
            break;
        case Kind::Fixed3232:
            a.SetAsString(std::string(def.value), TzValueOrigin::Own);
            break;
        case Kind::Gear:
            static_cast<TzGearAttribute&>(a).SetInternalValue(static_cast<std::int32_t>(Number(def.value)));
            break;
        }
        // The record's value is the default the grid shows, whatever text the attribute
        // held while its options and field were set up.
        a.UpdateDefaultValue();
    }
    // Placed after UpdateDefaultValue so that a default text in the record wins over the default
    // taken from its value. An empty text counts as given; only null means none.
    if (def.defaultText)
        a.SetDefaultValue(def.defaultText);
    // These flags only switch something off. A record without them leaves the attribute as its
    // class created it.
    if (def.flags & Hidden)
        a.SetHidden(true);
    if (def.flags & ReadOnly)
        a.SetWritable(false);
    if (def.flags & Disabled)
        a.SetEnabled(false);
}

void Builder::SetModbusAddresses(std::span<const ModbusAddress> addresses)
{
    // Matches the attribute's current id, not the record's, so it belongs before anything that
    // changes ids. An unknown id throws, and the entries ahead of it stay assigned.
    for (const ModbusAddress& entry : addresses) {
        auto it = std::find_if(m_order.begin(), m_order.end(),
                               [&](TzAttribute* a) { return a->GetAttribute() == entry.id; });
        if (it == m_order.end())
            throw std::logic_error("no parameter for Modbus register " + std::to_string(entry.address));
        (*it)->SetModbusAddress(entry.address);
        // Two bytes is taken as the normal size and not set; an entry of 4 is set explicitly.
        if (entry.byteSize != 2)
            (*it)->SetModbusByteSize(entry.byteSize);
    }
}

void Builder::LinkRefreshPartners()
{
    // Unused partner slots are null and skipped. A partner name that was not built throws
    // std::out_of_range through Get. Each call goes through all records again, so it belongs after
    // the last Build.
    for (std::size_t i = 0; i < m_order.size(); ++i)
        for (const char* partner : m_defs[i]->refresh)
            if (partner)
                m_order[i]->AddRefreshAttribute(&Get(partner));
}

TzAttribute* Builder::Find(const std::string& name) const
{
    // The search gives the first entry not less than the name, which may be a different name or
    // the end, hence the check before use.
    auto it = std::lower_bound(m_byName.begin(), m_byName.end(), std::string_view(name), NameBefore{});
    return it != m_byName.end() && it->first == name ? m_order[it->second] : nullptr;
}

TzAttribute* Builder::Find(const std::string& name, int id) const
{
    // Narrows the search to the entries of this name, which lie side by side in build order; an
    // unknown name gives an empty range and null.
    auto [first, last] = std::equal_range(m_byName.begin(), m_byName.end(), std::string_view(name), NameBefore{});
    // By the record's id first: an attribute the firmware lacks keeps its record's id when
    // its own becomes -1, and is found as the one it is.
    for (auto it = first; it != last; ++it)
        if (m_defs[it->second]->id == id)
            return m_order[it->second];
    for (auto it = first; it != last; ++it)
        if (m_order[it->second]->GetAttribute() == id)
            return m_order[it->second];
    return nullptr;
}

TzAttribute& Builder::Get(const std::string& name) const
{
    TzAttribute* attribute = Find(name);
    if (!attribute)
        throw std::out_of_range("no attribute named " + name);
    return *attribute;
}

std::vector<TzAttribute*> Builder::Observed() const
{
    std::vector<TzAttribute*> observed;
    // The flag is qualified because inside this method the plain name means the method itself.
    for (std::size_t i = 0; i < m_order.size(); ++i)
        if (m_defs[i]->flags & drive_param::Observed)
            observed.push_back(m_order[i]);
    return observed;
}

const Def* Builder::DefOf(const TzAttribute* attribute) const
{
    // Compares addresses, so an attribute of another builder gives null even if its name and id
    // are the same.
    for (std::size_t i = 0; i < m_order.size(); ++i)
        if (m_order[i] == attribute)
            return m_defs[i];
    return nullptr;
}

} // namespace drive_param
