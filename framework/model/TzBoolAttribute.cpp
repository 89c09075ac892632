#include "framework/model/TzBoolAttribute.h"

#include "framework/model/TzAttributeField.h"
#include "framework/model/TzStorage.h"
#include "framework/model/TzStringTable.h"
#include "platform/CText.h"

#include <algorithm>
#include <cctype>

namespace {

bool EqualIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

TzBoolAttribute::TzBoolAttribute(TzDevice*& device, int dataSize, int bitPosition)
    : TzAttribute(device), m_dataSize(dataSize), m_bitPosition(bitPosition)
{
}

TzBoolAttribute::~TzBoolAttribute()
{
    UpdateAllObservers(TzUpdate::Destroying);
}

void TzBoolAttribute::SetStrings(const std::string& falseText, const std::string& trueText)
{
    m_falseText = falseText;
    m_trueText = trueText;
}

void TzBoolAttribute::SetStrings(int falseTextId, int trueTextId)
{
    SetStrings(TzStringTable::Load(falseTextId), TzStringTable::Load(trueTextId));
}

bool TzBoolAttribute::SetGivenAsString(const std::string& text)
{
    return SetValue(EqualIgnoringCase(text, m_trueText), TzValueOrigin::Given);
}

bool TzBoolAttribute::CheckFileValue(const std::string& text, bool internal, std::string& message)
{
    const bool read = internal ? text == "true" || text == "false"
                               : EqualIgnoringCase(text, m_trueText) || EqualIgnoringCase(text, m_falseText);
    if (!read)
        message = "Invalid Entry";
    return read;
}

std::string TzBoolAttribute::GetInternalAsString()
{
    if (GetDulanOhtMode())
        return platform::FormatC("%d", m_value ? 1 : 0);
    return m_value ? "true" : "false";
}

std::string TzBoolAttribute::GetKey()
{
    return platform::FormatC("Bool.%d.%d", GetAttribute(), m_bitPosition);
}

bool TzBoolAttribute::ReadWord(std::uint32_t& word)
{
    TzStorage* storage = GetStorage();
    if (m_bHexWord) {
        std::string text;
        if (!storage->ReadString(OwnerClass(), OwnerInstance(), GetAttribute(), text))
            return false;
        unsigned value = 0;
        if (platform::ScanC(text, "%X", &value) != 1)
            return false;
        word = value;
        return true;
    }
    std::int32_t value = 0;
    if (!storage->ReadLong(OwnerClass(), OwnerInstance(), GetAttribute(), value, m_dataSize))
        return false;
    word = static_cast<std::uint32_t>(value);
    return true;
}

bool TzBoolAttribute::WriteWord(std::uint32_t word)
{
    TzStorage* storage = GetStorage();
    if (m_bHexWord)
        return storage->WriteString(OwnerClass(), OwnerInstance(), GetAttribute(),
                                    platform::FormatC("%0*X", m_dataSize, static_cast<unsigned>(word)));
    return storage->WriteLong(OwnerClass(), OwnerInstance(), GetAttribute(), static_cast<std::int32_t>(word),
                              m_dataSize);
}

bool TzBoolAttribute::ValueOf(std::uint32_t word) const
{
    if (m_bitPosition < 0 || m_bitPosition > 31)
        return word != 0;
    return ((word >> m_bitPosition) & 1u) != 0;
}

bool TzBoolAttribute::FormWord(bool value, std::uint32_t& word)
{
    if (m_bitPosition < 0 || m_bitPosition > 31) {
        word = value ? 1 : 0;
        return true;
    }
    std::uint32_t stored = 0;
    try {
        if (!ReadWord(stored))
            return false;
    } catch (const TzError&) {
        // Off line the word is simply not stored yet: there are no other bits to keep.
        if (!IsOffLine())
            throw;
        stored = 0;
    }
    const std::uint32_t mask = 1u << m_bitPosition;
    word = value ? (stored | mask) : (stored & ~mask);
    return true;
}

bool TzBoolAttribute::SetValue(bool value, TzValueOrigin)
{
    return SetValueProtocol(m_value, value, [this](bool newValue) {
        std::uint32_t word = 0;
        return FormWord(newValue, word) && WriteWord(word);
    });
}

bool TzBoolAttribute::Save()
{
    if (TzAttributeField* field = GetField()) {
        if (m_bitPosition < 0 || m_bitPosition > 31)
            return field->SaveOnOff(m_value);
        std::int32_t word = 0;
        if (!field->GetLong(word))
            return field->SaveComposite(); // no number there to put the bit into
        const std::uint32_t mask = 1u << m_bitPosition;
        const std::uint32_t merged = m_value ? (static_cast<std::uint32_t>(word) | mask)
                                             : (static_cast<std::uint32_t>(word) & ~mask);
        return field->SaveLong(static_cast<std::int32_t>(merged));
    }
    return SaveValue([this] {
        std::uint32_t word = 0;
        return FormWord(m_value, word) && WriteWord(word);
    });
}

bool TzBoolAttribute::Refresh(bool force)
{
    if (TzAttribute::Refresh(force))
        return true;
    return RefreshValue(m_value, force, [this](bool& value) {
        std::uint32_t word = 0;
        if (!ReadWord(word))
            return false;
        value = ValueOf(word);
        return true;
    });
}

bool TzBoolAttribute::Exists()
{
    return ExistsBy([this] {
        std::uint32_t scratch = 0;
        ReadWord(scratch);
    });
}

std::string TzBoolAttribute::GetTipsFileName()
{
    if (!GetTipsFileNameAsString().empty())
        return GetTipsFileNameAsString();
    const int id = GetAttribute();
    if (id == -1)
        return FieldTipsFileName();
    if (static_cast<std::uint32_t>(id) > 0x9FFFF)
        return " ";
    const int dataClass = id >> 16;
    const int number = id & 0xFFFF;
    const int bit = m_bitPosition;
    std::string folder;
    std::string file;
    switch (dataClass) {
    case 0:
        file = bit == -1 ? platform::FormatC("%01d.%02d", number / 100, number % 100)
                         : platform::FormatC("%01d.%02d_B%d", number / 100, number % 100, bit);
        folder = GetClassPath(0, number / 100);
        break;
    case 4:
    case 5:
        file = bit == -1 ? platform::FormatC("M%03d.htm", number) : platform::FormatC("M%03d_B%d.htm", number, bit);
        folder = GetClassPath(dataClass, -1);
        break;
    case 7:
        file = bit == -1 ? platform::FormatC("%02d.%02d", number / 100, number % 100)
                         : platform::FormatC("%02d.%02d %d", number / 100, number % 100, bit);
        break;
    case 9:
        file = bit == -1 ? platform::FormatC("%02d.%03d", number / 1000, number % 1000)
                         : platform::FormatC("%02d.%03d %d", number / 1000, number % 1000, bit);
        break;
    default: return " ";
    }
    SetTipsFileName(folder + file);
    return folder + file;
}

std::string TzBoolAttribute::FieldTipsFileName()
{
    if (!HasStoredField())
        return {};
    const TzAttributeField* field = GetField();
    const int dataClass = field->GetFieldAttribute() >> 16;
    const int number = field->GetFieldAttribute() & 0xFFFF;
    const std::string position = FieldPositionText(3, field->GetFieldStartPos(), field->GetFieldLength());
    std::string name;
    if (dataClass == 0 && number < 600)
        name = GetClassPath(0, number / 100)
            + platform::FormatC("FT%01d.%02d_%s.htm", number / 100, number % 100, position.c_str());
    else if (dataClass == 6)
        name = platform::FormatC("%02d.%02d %s ", number / 100, number % 100, position.c_str());
    else if (dataClass == 8)
        name = platform::FormatC("Index\\I%02d.%03d_%s.htm", number / 1000,
                                 number / 1000 < 2 ? number % 1000 : 0, position.c_str());
    else
        return " ";
    SetTipsFileName(name);
    return name;
}
