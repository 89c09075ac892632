#include "drives/params/GroupModeOwners.h"

#include "drives/motor/TzSetupObject.h"

#include "drives/models/DriveOptionLists.h"
#include "drives/models/DriveRules.h"
#include "drives/models/VexaAParameters.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNetworkDrive.h"
#include "drives/motor/TzEncoderPage.h"
#include "drives/params/GroupMode.h"
#include "drives/params/ModePage.h"
#include "drives/tuning/TzGainTuning.h"
#include "drives/tuning/TzResonant.h"
#include "drives/tuning/TzTuningless.h"
#include "drives/tuning/TzVibration.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzAttributeField.h"
#include "framework/model/TzCompositeAttribute.h"
#include "framework/model/TzObject.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string_view>
#include <unordered_set>

namespace group_mode {

namespace {

using namespace drive_param;

constexpr OptionList kDigitList = List(Options::Long, 4, drive_lists::kHexDigits);

// The one-character field of that name of the analog line's settings, with options or
// texts of its own; null when there is none.
const drive_param::Def* NamedDigit(const char* name)
{
    for (const drive_param::Def& def : vexaa::SettingsTable())
        if (def.composite && def.length == 1 && (def.options || def.falseText) && std::string_view(def.name) == name)
            return &def;
    return nullptr;
}

// A list row's FT number read as a parameter of data class 0 and, for a digit, the digit.
struct Number {
    int id = -1;
    int digit = -1; // -1: the whole parameter
};

Number Parse(const char* ft)
{
    int group = 0;
    int index = 0;
    int digit = 0;
    char tail = 0;
    const std::string_view text(ft ? ft : "");
    if (text.size() == 4 && std::sscanf(ft, "%1d.%2d%c", &group, &index, &tail) == 2)
        return {group * 100 + index, -1};
    if (text.size() == 7 && std::sscanf(ft, "%1d.%2d D%1d%c", &group, &index, &digit, &tail) == 3 && digit <= 3)
        return {group * 100 + index, digit};
    return {};
}

} // namespace

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return text;
}

std::string NumberOf(TzAttribute& attribute)
{
    // Trimmed in place: no second copy of the number's text.
    std::string ft = attribute.GetFTNumber();
    const std::string_view kept = Trimmed(ft);
    const std::size_t start = static_cast<std::size_t>(kept.data() - ft.data());
    ft.erase(start + kept.size());
    ft.erase(0, start);
    const TzAttributeField* field = attribute.GetField();
    if (!ft.empty() || attribute.GetAttribute() != -1 || !field || field->GetFieldLength() != 1)
        return ft;
    const int id = field->GetFieldAttribute();
    if (id < 0 || id >= 600 || field->GetFieldStartPos() > 3)
        return ft;
    char number[32];
    std::snprintf(number, sizeof number, "%d.%02d D%d", id / 100, id % 100, 3 - field->GetFieldStartPos());
    return number;
}

namespace {

// An owner and a text (an FT number or a name) that outlives the lookups made with it.
using OwnerText = std::pair<TzObject*, std::string_view>;
using TextPair = std::pair<std::string_view, std::string_view>;

struct OwnerTextHash {
    std::size_t operator()(const OwnerText& key) const
    {
        return std::hash<const void*>()(key.first) * 31 + std::hash<std::string_view>()(key.second);
    }
};

struct OwnerTextBefore {
    bool operator()(const OwnerText& a, const OwnerText& b) const
    {
        if (a.first != b.first)
            return std::less<const TzObject*>()(a.first, b.first);
        return a.second < b.second;
    }
};

} // namespace

TzObject* OwnerObject(const Family& family, TzObject* drive, Owner owner)
{
    if (!drive)
        return nullptr;
    if (family.ownerOf)
        return family.ownerOf(drive, owner);
    if (owner == Owner::Drive)
        return drive;
    const int classId = family.owners[static_cast<std::size_t>(owner)];
    return classId ? drive_rules::FindDescendant(drive, classId) : nullptr;
}

namespace {

// The records a table built for the owner (composites and their fields among them); null for
// an owner without.
const drive_param::Builder* BuiltOf(TzObject* owner)
{
    const drive_param::Builder* built = nullptr;
    if (auto* drive = dynamic_cast<VexaADrive*>(owner))
        built = &drive->Parameters();
    else if (auto* network = dynamic_cast<VexaNetworkDrive*>(owner))
        built = &network->Parameters();
    else if (auto* page = dynamic_cast<mode_config::ModePage*>(owner))
        built = &page->Parameters();
    else if (auto* gains = dynamic_cast<TzGainTuningBase*>(owner))
        built = &gains->Body().Parameters();
    else if (auto* tuningless = dynamic_cast<TzTuningless*>(owner))
        built = &tuningless->Body().Parameters();
    else if (auto* resonant = dynamic_cast<TzResonantBase*>(owner))
        built = &resonant->Body().Parameters();
    else if (auto* vibration = dynamic_cast<TzVibration*>(owner))
        built = &vibration->Body().Parameters();
    else if (auto* encoder = dynamic_cast<TzEncoderPage*>(owner))
        built = &encoder->Parameters();
    else if (auto* setup = dynamic_cast<TzSetupObject*>(owner))
        built = &setup->Parameters();
    return built;
}

} // namespace

std::vector<TzAttribute*> AttributesOf(TzObject* owner)
{
    std::vector<TzAttribute*> all;
    if (const drive_param::Builder* built = BuiltOf(owner))
        all = built->All();
    // Each once; a page's lists can run to thousands (a pallet table), so no linear search.
    std::unordered_set<const TzAttribute*> taken(all.begin(), all.end());
    for (auto* list : {&owner->GetProperties(), &owner->GetStatus(), &owner->GetMiscAttributes()})
        for (TzAttribute* attribute : *list)
            if (attribute && taken.insert(attribute).second)
                all.push_back(attribute);
    return all;
}

const std::vector<TzAttribute*>& NumberedAttributes::Of(TzObject* owner, const std::string& ft)
{
    static const std::vector<TzAttribute*> kNone;
    auto known = m_owners.find(owner);
    if (known == m_owners.end()) {
        known = m_owners.emplace(owner, std::unordered_map<std::string, std::vector<TzAttribute*>>()).first;
        if (owner)
            for (TzAttribute* attribute : AttributesOf(owner))
                known->second[NumberOf(*attribute)].push_back(attribute);
    }
    const auto found = known->second.find(ft);
    return found == known->second.end() ? kNone : found->second;
}

ListedAttributes::ListedAttributes(const Family& family, TzObject& drive)
{
    Complete(family, drive);
}

ListedAttributes::~ListedAttributes()
{
    // Fields observe their composites: the builders made last go first.
    while (!m_builders.empty())
        m_builders.pop_back();
}

void ListedAttributes::Complete(const Family& family, TzObject& drive)
{
    // What the drive and its owners define already: FT numbers and parameter ids.
    std::vector<TzObject*> owners;
    for (std::size_t k = 0; k < kOwnerCount; ++k)
        if (TzObject* object = OwnerObject(family, &drive, static_cast<Owner>(k));
            object && std::find(owners.begin(), owners.end(), object) == owners.end())
            owners.push_back(object);
    // A row is defined when its owner has its FT number, or another owner has its FT
    // number and name (the group pages find both).
    // Both sorted for lookup; the keys look into the attributes' names, the list rows'
    // texts and these numbers, which all outlive the lookups.
    std::deque<std::string> ftNumbers;
    std::vector<OwnerText> numbers;
    std::vector<TextPair> named;
    std::unordered_map<int, TzAttribute*> byId;
    for (TzObject* owner : owners)
        for (TzAttribute* attribute : AttributesOf(owner)) {
            const std::string_view ft = ftNumbers.emplace_back(NumberOf(*attribute));
            numbers.emplace_back(owner, ft);
            named.emplace_back(ft, Trimmed(attribute->GetName()));
            if (attribute->GetAttribute() != -1)
                byId.emplace(attribute->GetAttribute(), attribute);
        }
    std::sort(numbers.begin(), numbers.end(), OwnerTextBefore());
    std::sort(named.begin(), named.end());
    const auto defined = [&](TzObject* owner, const Row& row) {
        const std::string_view ft = row.ft;
        return std::binary_search(numbers.begin(), numbers.end(), OwnerText(owner, ft), OwnerTextBefore()) ||
               (!Trimmed(row.name).empty() &&
                std::binary_search(named.begin(), named.end(), TextPair(ft, Trimmed(row.name))));
    };

    // The firmware a parameter is read from: from the lowest first version of the rows
    // that name it to the highest last one (a row of any firmware, or of an edition or
    // firmware, lifts the bound). Keyed by owner and FT number, and by parameter id.
    struct Versions {
        std::uint32_t first = UINT32_MAX;
        std::uint32_t last = 0; // 0: none
        bool open = false;      // some row has no last version
        void Add(const When& when)
        {
            const bool versioned = !when.either;
            first = std::min(first, versioned ? when.from : 0u);
            if (!versioned || when.below == 0)
                open = true;
            else
                last = std::max(last, when.below - 1);
        }
        std::uint32_t First() const { return first == UINT32_MAX ? 0 : first; }
        std::uint32_t Last() const { return open ? 0 : last; }
    };
    std::unordered_map<OwnerText, Versions, OwnerTextHash> versions;
    std::map<int, Versions> parameterVersions;
    // The special firmware every row of an owner's number asks for (kNoSpecial: some row
    // asks for none).
    std::unordered_map<OwnerText, std::uint8_t, OwnerTextHash> specials;
    for (const auto& rows : family.groups) {
        When heading; // a sub-group's condition holds for its entries
        for (const Row& row : rows) {
            if (row.place == Place::Heading) {
                heading = row.when;
                continue;
            }
            When when = row.when;
            if (row.place == Place::Here && !when.either && !heading.either) {
                when.from = std::max(when.from, heading.from);
                if (heading.below)
                    when.below = when.below ? std::min(when.below, heading.below) : heading.below;
            }
            const Number number = Parse(row.ft);
            TzObject* owner = number.id < 0 ? nullptr : OwnerObject(family, &drive, row.owner);
            if (!owner)
                continue;
            versions[{owner, row.ft}].Add(when);
            parameterVersions[number.id].Add(when);
            const std::uint8_t special = row.place == Place::Here ? (when.special | heading.special) : when.special;
            auto [found, first] = specials.emplace(OwnerText(owner, row.ft), special);
            if (!first)
                found->second &= special;
        }
    }

    // The rows to make, one per owner and FT number, in list order; the parameters split
    // into digits.
    struct Made {
        const Row* row;
        TzObject* owner;
        Number number;
    };
    std::vector<Made> made;
    std::unordered_set<OwnerText, OwnerTextHash> taken;
    std::map<int, const Made*> wholeOf; // a made whole parameter of a split one
    std::set<int> split;
    for (const auto& rows : family.groups)
        for (const Row& row : rows) {
            const Number number = row.place == Place::Heading ? Number{} : Parse(row.ft);
            const bool listed = (family.listedOwners & OwnerBit(row.owner)) != 0;
            TzObject* owner = number.id < 0 || !listed ? nullptr : OwnerObject(family, &drive, row.owner);
            if (!owner || defined(owner, row) || !taken.emplace(owner, row.ft).second)
                continue;
            made.push_back({&row, owner, number});
            if (number.digit >= 0)
                split.insert(number.id);
        }

    // A row without a name makes its attribute under its number ("Parameter 1.51 D0").
    const auto NameOf = [this](const Row& row) -> const char* {
        if (row.name && *row.name)
            return row.name;
        m_names.push_back(std::string("Parameter ") + row.ft);
        return m_names.back().c_str();
    };
    // The fields name their composite by this key, which no attribute has as its name.
    const auto KeyOf = [](int id) { return "#" + std::to_string(id); };
    // A split parameter's composite, one for all its digits whoever owns them: the one the
    // drive or a page has, else the made whole parameter (its owner's, hidden), else a
    // hidden one of the first digit's owner.
    std::map<std::string, TzAttribute*, std::less<>> composites;
    std::map<int, const char*> compositeName; // the keys, kept with the made names
    std::map<TzObject*, std::vector<Def>> wholes;
    std::vector<std::pair<TzObject*, Def>> fields;
    std::map<int, TzObject*> firstDigitOwner;
    for (const Made& entry : made) {
        if (entry.number.digit < 0 && split.count(entry.number.id) && !byId.count(entry.number.id))
            wholeOf.emplace(entry.number.id, &entry);
        if (entry.number.digit >= 0)
            firstDigitOwner.emplace(entry.number.id, entry.owner);
    }
    for (int id : split) {
        if (auto found = byId.find(id); found != byId.end()) {
            if (!dynamic_cast<TzCompositeAttribute*>(found->second))
                continue; // a parameter of another kind: its digits are not made
            m_names.push_back(KeyOf(id));
            composites.emplace(m_names.back(), found->second);
            compositeName[id] = m_names.back().c_str();
            continue;
        }
        const Made* whole = wholeOf.count(id) ? wholeOf[id] : nullptr;
        char name[32];
        std::snprintf(name, sizeof name, "Parameter %d.%02d", id / 100, id % 100);
        m_names.push_back(KeyOf(id));
        compositeName[id] = m_names.back().c_str();
        m_names.push_back(whole ? NameOf(*whole->row) : name);
        wholes[whole ? whole->owner : firstDigitOwner[id]].push_back(
            {.id = id, .name = m_names.back().c_str(), .kind = Kind::Composite, .valueKind = Value::Text,
             .value = "0000", .flags = Hidden | Bitfield, .firstVersion = parameterVersions[id].First(),
             .lastVersion = parameterVersions[id].Last()});
    }
    for (const Made& entry : made) {
        const int id = entry.number.id;
        if (entry.number.digit < 0) {
            const Versions& shown = versions[{entry.owner, entry.row->ft}];
            if (!split.count(id))
                wholes[entry.owner].push_back({.id = id, .name = NameOf(*entry.row), .kind = Kind::Ulong,
                                               .firstVersion = shown.First(), .lastVersion = shown.Last()});
        } else if (compositeName.count(id)) {
            // No value of its own: the composite's text is the value.
            Def field{.id = -1, .name = NameOf(*entry.row), .kind = Kind::Choice, .composite = compositeName[id],
                      .start = 3 - entry.number.digit, .length = 1, .options = &kDigitList,
                      .firstVersion = versions[{entry.owner, entry.row->ft}].First(),
                      .lastVersion = versions[{entry.owner, entry.row->ft}].Last()};
            // A digit the analog line names shows its options' texts as there.
            if (const Def* named = NamedDigit(field.name)) {
                field.kind = named->kind;
                field.options = named->options;
                field.falseText = named->falseText;
                field.trueText = named->trueText;
                field.valueKind = named->valueKind;
                field.value = named->value;
            }
            fields.emplace_back(entry.owner, field);
        }
    }

    // The made attributes that only special firmware has, by owner and name.
    std::unordered_map<OwnerText, std::uint8_t, OwnerTextHash> specialByName;
    for (const Made& entry : made)
        if (const std::uint8_t special = specials[{entry.owner, entry.row->ft}])
            specialByName[{entry.owner, std::string_view(NameOf(*entry.row))}] = special;
    const auto build = [this, &composites, &KeyOf, &specialByName](TzObject* owner, std::vector<Def> table) {
        m_tables.push_back(std::move(table));
        m_builders.push_back(std::make_unique<Builder>(owner, owner->GetDevice()));
        Builder& builder = *m_builders.back();
        builder.compositeOf = [&composites](const char* name) -> TzAttribute* {
            auto found = composites.find(std::string_view(name));
            return found == composites.end() ? nullptr : found->second;
        };
        builder.Build(m_tables.back());
        builder.compositeOf = nullptr;
        for (TzAttribute* attribute : builder.All()) {
            owner->AddProperty(attribute);
            if (auto special = specialByName.find(OwnerText(owner, attribute->GetName()));
                special != specialByName.end())
                m_special.emplace_back(attribute, special->second);
            if (dynamic_cast<TzCompositeAttribute*>(attribute))
                composites.emplace(KeyOf(attribute->GetAttribute()), attribute);
        }
    };
    // The drive's records first, then the pages' in owner order; the fields last, so that
    // they go before every composite.
    for (TzObject* owner : owners)
        if (auto table = wholes.find(owner); table != wholes.end())
            build(owner, table->second);
    for (TzObject* owner : owners) {
        std::vector<Def> table;
        for (const auto& [fieldOwner, def] : fields)
            if (fieldOwner == owner)
                table.push_back(def);
        if (!table.empty())
            build(owner, std::move(table));
    }
}

void ListedAttributes::Gate(unsigned specials)
{
    for (const auto& [attribute, special] : m_special) {
        const bool held = (special & specials) == special;
        attribute->SetEnabled(held);
        attribute->SetReadable(held);
        attribute->SetWritable(held);
    }
}

std::unique_ptr<ListedAttributes> CompleteOwners(TzObject& drive)
{
    for (TzObject* child : drive.GetChildren())
        if (auto* folder = dynamic_cast<Folder*>(child))
            return std::make_unique<ListedAttributes>(folder->Record(), drive);
    return nullptr;
}

} // namespace group_mode
