#include "drives/pdo/TzDictionaryPage.h"

#include "drives/pdo/TzPdoFolder.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzValRangeValidation.h"
#include "platform/CText.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace {

constexpr int kPoolDataSize = 4;

bool StartsWith(const std::string& text, const char* head)
{
    return text.rfind(head, 0) == 0;
}

// The access width in bits of a type; 0 for a text, -1 for a type without a width.
int WidthOf(const std::string& type, int boolBits)
{
    if (type == "UDINT" || type == "DINT")
        return 32;
    if (type == "UINT" || type == "INT")
        return 16;
    if (type == "USINT" || type == "SINT")
        return 8;
    if (type == "BOOL")
        return boolBits;
    if (StartsWith(type, "STRING"))
        return 0;
    return -1;
}

std::string SizeText(const std::string& type)
{
    if (type == "UDINT" || type == "DINT")
        return "32";
    if (type == "UINT" || type == "INT")
        return "16";
    if (type == "USINT" || type == "SINT")
        return "8";
    if (type == "BOOL")
        return "1";
    if (StartsWith(type, "STRING"))
        return type.substr(6);
    return {};
}

// The access width in bits of a number entry's id (8 or 16); 0 for a 32-bit entry or a text.
int NarrowWidthOf(int attributeId)
{
    const int dataClass = (attributeId >> 16) & 0xFFFF;
    if (dataClass >= 16 && dataClass <= 29)
        return 16;
    if (dataClass >= 30 && dataClass <= 40)
        return 8;
    return 0;
}

} // namespace

TzDictionaryPage::TzDictionaryPage(const TzDictionaryRange& range) : m_range(range)
{
    SetClass(range.classId);
    // The pools hold as many attributes as the table asks of each.
    for (const TzDictionaryEntry& entry : range.entries) {
        m_hasSpecialRows = m_hasSpecialRows || entry.special;
        switch (PoolOf(entry.type, entry.hex)) {
        case Pool::Unsigned:
            m_unsigned.push_back(std::make_unique<TzUlongAttribute>(GetDevice(), kPoolDataSize));
            break;
        case Pool::Signed:
            m_signed.push_back(std::make_unique<TzLongAttribute>(GetDevice(), kPoolDataSize));
            break;
        case Pool::Text:
            m_texts.push_back(std::make_unique<TzStringAttribute>(GetDevice(), 0, TzStringAttribute::NoPadding, ' '));
            break;
        case Pool::None: break;
        }
    }
}

TzDictionaryPage::~TzDictionaryPage() = default;

TzDictionaryPage::Pool TzDictionaryPage::PoolOf(const std::string& type, bool hex)
{
    if (type == "UDINT" || type == "UINT" || type == "USINT" || type == "BOOL" || hex)
        return Pool::Unsigned;
    if (type == "DINT" || type == "INT" || type == "SINT")
        return Pool::Signed;
    if (StartsWith(type, "STRING"))
        return Pool::Text;
    return Pool::None;
}

int TzDictionaryPage::EntryId(const TzDictionaryEntry& entry)
{
    if (entry.id)
        return entry.id;
    const int sub = entry.subindex < 0 ? 0 : entry.subindex;
    int dataClass = -1;
    switch (WidthOf(entry.type, entry.bits)) {
    case 16: dataClass = sub <= 12 ? 16 + sub : sub == 0x20 ? 29 : -1; break;
    case 8: dataClass = sub <= 10 ? 30 + sub : -1; break;
    case 32: dataClass = sub <= 31 ? 41 + sub : sub == 0x20 ? 73 : -1; break;
    case 0: dataClass = sub <= 31 ? 74 + sub : -1; break;
    default: break;
    }
    return dataClass < 0 ? -1 : (dataClass << 16) | (entry.index & 0xFFFF);
}

void TzDictionaryPage::Init()
{
    TzObject::Init();
    SetClass(m_range.classId);
    GetName()->SetValue(m_range.name, TzValueOrigin::Own);
    m_baseProperties = m_range.listsName ? GetProperties().size() : 0;
    BuildEntries(Drive());
}

const TzObject* TzDictionaryPage::Drive() const
{
    const TzObject* folder = GetParent();
    return folder ? folder->GetParent() : nullptr;
}

void TzDictionaryPage::BuildEntries(const TzObject* drive)
{
    const bool special = drive && drive->IsDulanOhtV82SpecialFW();
    ClearEntries();
    // The page's own properties stay; the rows' attributes are listed again in row order.
    const std::vector<TzAttribute*> own(GetProperties().begin(),
                                        GetProperties().begin() +
                                            static_cast<std::ptrdiff_t>(std::min(m_baseProperties, GetProperties().size())));
    DeleteAllProperty();
    for (TzAttribute* attribute : own)
        AddProperty(attribute);
    for (const TzDictionaryEntry& entry : m_range.entries) {
        if (entry.special && !special)
            continue;
        AddEntry(EntryId(entry), entry.subindex, entry.access, entry.type, entry.name, entry.hex, entry.value,
                 entry.firstVersion);
        if (TzAttribute* attribute = m_rows.back().attribute)
            attribute->SetSecret(entry.secret);
    }
    ++m_builds;
}

void TzDictionaryPage::ClearEntries()
{
    m_usedUnsigned = m_usedSigned = m_usedTexts = 0;
    m_rows.clear();
}

void TzDictionaryPage::AddEntry(int attributeId, int subindex, const std::string& access, const std::string& type,
                                const std::string& name, bool hex, const std::string& value,
                                std::uint32_t firstVersion)
{
    const int index = attributeId & 0xFFFF;
    Row row{subindex < 0 ? platform::FormatC("%X", index) : platform::FormatC("%X:%02X", index, subindex), name,
            nullptr, firstVersion};
    const Pool pool = PoolOf(type, hex);
    // A row past its pool would lose its value silently: it is refused.
    const auto take = [&name](auto& attributes, std::size_t& used) {
        if (used >= attributes.size())
            throw std::length_error("dictionary row beyond its pool: " + name);
        return attributes[used++].get();
    };
    TzAttribute* attribute = nullptr;
    switch (pool) {
    case Pool::Unsigned: attribute = take(m_unsigned, m_usedUnsigned); break;
    case Pool::Signed: attribute = take(m_signed, m_usedSigned); break;
    case Pool::Text: attribute = take(m_texts, m_usedTexts); break;
    case Pool::None: break;
    }
    row.attribute = attribute;
    m_rows.push_back(row);
    if (!attribute)
        return;
    attribute->SetObject(this);
    attribute->Define(attributeId);
    attribute->SetName(name);
    attribute->SetSecret(false);
    attribute->SetFTNumber(row.index);
    attribute->SetFlagValue(access);
    attribute->SetSizeValue(SizeText(type));
    attribute->SetTypeValue(StartsWith(type, "STRING") ? "STRING" : type);
    // The pools' attributes hold four bytes, but the drive takes the entry's width only: a
    // wider value gets the range message instead of reaching the drive cut to its low bits.
    // A rebuild may give the attribute a row of another width: the range is this row's.
    attribute->DeleteAllValidation();
    if (const int width = NarrowWidthOf(attributeId); width && pool != Pool::Text) {
        auto* range = new TzValRangeValidation;
        const double span = static_cast<double>(1 << width);
        range->SetMin(pool == Pool::Signed ? -span / 2 : 0);
        range->SetMax(pool == Pool::Signed ? span / 2 - 1 : span - 1);
        attribute->SetRangeValidation(range);
    }
    // A hexadecimal default is kept in lower case, as the entry shows its value.
    std::string preset = value;
    if (pool == Pool::Unsigned && hex)
        std::ranges::transform(preset, preset.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (pool == Pool::Unsigned) {
        static_cast<TzUlongAttribute*>(attribute)->SetHex(hex);
        attribute->SetDefaultValue(!preset.empty() ? preset : hex ? "0x0" : "0");
    } else if (pool == Pool::Signed) {
        attribute->SetDefaultValue(value.empty() ? "0" : value);
    } else {
        attribute->SetDefaultValue(value);
    }
    // Entered as a user types it: in hexadecimal on a hexadecimal entry.
    if (!preset.empty())
        attribute->SetAsString(preset, TzValueOrigin::Own);
    AddProperty(attribute);
}

std::string TzDictionaryPage::GetEntryIndex(int row) const
{
    if (row < 0)
        throw std::invalid_argument("negative dictionary row");
    return row < GetEntryCount() ? m_rows[static_cast<std::size_t>(row)].index : std::string();
}

std::string TzDictionaryPage::GetEntryName(int row) const
{
    if (row < 0)
        throw std::invalid_argument("negative dictionary row");
    return row < GetEntryCount() ? m_rows[static_cast<std::size_t>(row)].name : std::string();
}

std::uint32_t TzDictionaryPage::GetEntryFirstVersion(int row) const
{
    return row >= 0 && row < GetEntryCount() ? m_rows[static_cast<std::size_t>(row)].firstVersion : 0;
}

TzAttribute* TzDictionaryPage::GetEntryAttribute(int row) const
{
    return row >= 0 && row < GetEntryCount() ? m_rows[static_cast<std::size_t>(row)].attribute : nullptr;
}

std::vector<TzAttribute*> TzDictionaryPage::Used() const
{
    std::vector<TzAttribute*> used;
    for (std::size_t i = 0; i < m_usedUnsigned; ++i)
        used.push_back(m_unsigned[i].get());
    for (std::size_t i = 0; i < m_usedSigned; ++i)
        used.push_back(m_signed[i].get());
    for (std::size_t i = 0; i < m_usedTexts; ++i)
        used.push_back(m_texts[i].get());
    return used;
}

TzAttribute* TzDictionaryPage::FindEntry(int attributeId) const
{
    for (TzAttribute* attribute : Used())
        if (attribute->GetAttribute() == attributeId)
            return attribute;
    return nullptr;
}

bool TzDictionaryPage::IsOnLine()
{
    return GetDevice() && !GetDevice()->IsOffLine();
}

std::uint32_t TzDictionaryPage::DriveFirmwareVersion() const
{
    auto* folder = dynamic_cast<TzPdoFolder*>(GetParent());
    TzObject* drive = folder ? folder->GetParent() : nullptr;
    const TzPdoDrive* hooks = folder ? folder->Family().drive : nullptr;
    return drive && hooks && hooks->firmwareVersion ? hooks->firmwareVersion(drive) : 0;
}

void TzDictionaryPage::Attach(TzDevice* device, int instance, std::uint32_t version)
{
    // The special rows follow the drive's flag as it is now, on line and off line.
    if (m_hasSpecialRows)
        BuildEntries(Drive());
    Refresh();
    if (m_range.gated) {
        // Only ever hidden: a later attach at a newer firmware keeps them so.
        const std::uint32_t firmware = DriveFirmwareVersion();
        for (const Row& row : m_rows) {
            if (row.attribute && firmware < row.firstVersion) {
                row.attribute->SetReadable(false);
                row.attribute->SetWritable(false);
                row.attribute->SetHidden(true);
            }
        }
    }
    TzObject::Attach(device, instance, version);
}

void TzDictionaryPage::AttachOnLineChildren()
{
    for (TzAttribute* attribute : Used())
        if (attribute->GetFlagValue() == "ro")
            attribute->SetWritable(false);
}

void TzDictionaryPage::Copy(TzObject* source, bool)
{
    if (!source || source->GetClass() != GetClass())
        return;
    // Masked entries take the source's value in the page only; afterwards each has its
    // own writable state again (an "ro" entry of a connected drive stays unwritable).
    std::vector<std::pair<TzAttribute*, bool>> masked;
    if (IsOnLine()) {
        for (TzAttribute* attribute : Used()) {
            const int index = attribute->GetAttribute() & 0xFFFF;
            if (std::ranges::find(m_range.copySet, attribute->GetAttribute()) != m_range.copySet.end())
                continue;
            if (m_range.mask == TzDictionaryMask::Every || attribute->GetFlagValue() == "ro" ||
                std::find(m_range.alsoMasked.begin(), m_range.alsoMasked.end(), index) != m_range.alsoMasked.end()) {
                masked.emplace_back(attribute, attribute->IsWritable());
                attribute->SetWritable(false);
            }
        }
    }
    auto* other = dynamic_cast<TzDictionaryPage*>(source);
    if (other && other->GetEntryCount() != GetEntryCount()) {
        // Lists of different drives: the page's own properties pair up by position, the
        // rows by attribute id.
        const auto& from = other->GetProperties();
        const auto& to = GetProperties();
        for (std::size_t i = 0; i < m_baseProperties && i < other->m_baseProperties && i < from.size() && i < to.size(); ++i) {
            from[i]->Refresh(false);
            to[i]->SetAsString(from[i]->GetAsString(), TzValueOrigin::Held);
        }
        for (TzAttribute* attribute : Used()) {
            if (TzAttribute* from = other->FindEntry(attribute->GetAttribute())) {
                from->Refresh(false);
                attribute->SetAsString(from->GetAsString(), TzValueOrigin::Held);
            }
        }
    } else {
        TzObject::Copy(source, false);
    }
    for (const auto& [attribute, writable] : masked)
        attribute->SetWritable(writable);
}
