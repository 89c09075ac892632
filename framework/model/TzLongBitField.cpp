#include "framework/model/TzLongBitField.h"

#include "framework/model/TzStorage.h"
#include "platform/CText.h"

#include <stdexcept>

TzLongBitField::TzLongBitField(TzDevice*& device, int capacity, int dataSize)
    : TzAttribute(device), m_dataSize(dataSize), m_capacity(capacity > 0 ? capacity : 0)
{
    m_codes.reserve(static_cast<std::size_t>(m_capacity));
}

TzLongBitField::~TzLongBitField()
{
    UpdateAllObservers(TzUpdate::Destroying);
}

bool TzLongBitField::Add(std::int32_t code, const std::string& text)
{
    if (Count() >= m_capacity)
        return false;
    m_codes.push_back(code);
    m_texts.push_back(text);
    return true;
}

bool TzLongBitField::Modify(std::int32_t code, const std::string& text)
{
    const int index = GetIndex(code);
    if (index < 0)
        return false;
    m_texts[static_cast<std::size_t>(index)] = text;
    return true;
}

std::int32_t TzLongBitField::GetDataCode(int index) const
{
    if (index < 0 || index >= Count())
        throw std::invalid_argument("bit field entry out of range");
    return m_codes[static_cast<std::size_t>(index)];
}

const std::string& TzLongBitField::GetIndexedString(int index) const
{
    if (index < 0 || index >= Count())
        throw std::invalid_argument("bit field entry out of range");
    return m_texts[static_cast<std::size_t>(index)];
}

int TzLongBitField::GetIndex(std::int32_t code) const
{
    for (int i = 0; i < Count(); ++i)
        if (m_codes[static_cast<std::size_t>(i)] == code)
            return i;
    return -1;
}

int TzLongBitField::GetBitPosition(std::uint32_t mask)
{
    for (int bit = 0; bit < 32; ++bit)
        if (mask & (1u << bit))
            return bit;
    return -1;
}

bool TzLongBitField::FitsSize(std::int32_t value) const
{
    switch (m_dataSize) {
    case 1: return value >= -128 && value <= 127;
    case 2: return value >= -32768 && value <= 32767;
    case 4: return true;
    default: return false;
    }
}

void TzLongBitField::ReportInvalidValue()
{
    ShowInvalidEntry();
    Redisplay();
}

bool TzLongBitField::SetValue(std::int32_t value, TzValueOrigin)
{
    if (IsWriteValid() && GetAttribute() != -1 && !FitsSize(value)) {
        ReportInvalidValue();
        return false;
    }
    return SetValueProtocol(m_value, value, [this](std::int32_t newValue) {
        return GetStorage()->WriteLong(OwnerClass(), OwnerInstance(), GetAttribute(), newValue, m_dataSize);
    });
}

std::string TzLongBitField::GetAsString()
{
    return platform::FormatC("%d", m_value);
}

namespace {

// A shown value: empty for 0, else one decimal number of 32 bits.
bool ReadShown(const std::string& text, std::int32_t& value)
{
    long read = 0;
    if (!text.empty() && (platform::ScanC(text, "%ld", &read) != 1 || read < INT32_MIN || read > INT32_MAX))
        return false;
    value = static_cast<std::int32_t>(read);
    return true;
}

bool ReadInternal(const std::string& text, int& value)
{
    return platform::ScanC(text, "%d", &value) == 1;
}

} // namespace

bool TzLongBitField::SetGivenAsString(const std::string& text)
{
    std::int32_t value = 0;
    if (!ReadShown(text, value)) {
        ReportInvalidValue();
        return false;
    }
    return SetValue(value, TzValueOrigin::Given);
}

bool TzLongBitField::SetInternalAsString(const std::string& text)
{
    int value = 0;
    // A text without a number leaves the value alone.
    return ReadInternal(text, value) && SetValue(value, TzValueOrigin::Held);
}

bool TzLongBitField::CheckFileValue(const std::string& text, bool internal, std::string& message)
{
    std::int32_t shown = 0;
    int stored = 0;
    if (internal ? ReadInternal(text, stored) : ReadShown(text, shown))
        return true;
    message = "Invalid Entry";
    return false;
}

bool TzLongBitField::Exists()
{
    return ExistsBy([this] {
        std::int32_t scratch = 0;
        GetStorage()->ReadLong(OwnerClass(), OwnerInstance(), GetAttribute(), scratch, m_dataSize);
    });
}

bool TzLongBitField::Refresh(bool force)
{
    if (TzAttribute::Refresh(force))
        return true;
    return RefreshValue(m_value, force, [this](std::int32_t& value) {
        return GetStorage()->ReadLong(OwnerClass(), OwnerInstance(), GetAttribute(), value, m_dataSize);
    });
}

bool TzLongBitField::Save()
{
    return SaveValue([this] {
        return GetStorage()->WriteLong(OwnerClass(), OwnerInstance(), GetAttribute(), m_value, m_dataSize);
    });
}

std::string TzLongBitField::EncodeCheckListBox(const std::string& text) const
{
    long mask = 0;
    platform::ScanC(text, "%ld", &mask);
    std::uint32_t codes = 0;
    for (int bit = 0; bit < 32; ++bit) {
        const int entry = bit + 1;
        if ((static_cast<std::uint64_t>(mask) >> bit) & 1u && entry < Count())
            codes |= static_cast<std::uint32_t>(m_codes[static_cast<std::size_t>(entry)]);
    }
    return platform::FormatC("%ld", static_cast<long>(static_cast<std::int32_t>(codes)));
}

std::string TzLongBitField::DecodeCheckListBox(const std::string& text) const
{
    long value = 0;
    platform::ScanC(text, "%ld", &value);
    long mask = 0;
    for (int entry = 1; entry < Count() && entry <= 32; ++entry)
        if (static_cast<std::uint32_t>(m_codes[static_cast<std::size_t>(entry)]) & static_cast<std::uint32_t>(value))
            mask += 1L << (entry - 1);
    return platform::FormatC("%ld", mask);
}
