/*
 * Holds one number of a program variable as a double and moves it between memory, the storage and
 * text. Refresh brings the stored number in, while SetValue and Save send it out through the
 * private Write. Each path splits on the device state: off line the value is a database row read
 * or written as a float or a long, on line it travels as little-endian bytes in a service request.
 * Until Define gives the element an id other than -1, Refresh and Save succeed without touching
 * the storage and SetValue only changes memory. A TzError from the storage is shown to the user
 * and turned into false.
 */
#include "drives/programs/TzVarValue.h"

#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStorage.h"
#include "framework/model/TzUpdate.h"
#include "platform/CText.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

constexpr const char* kInvalidEntry = "Invalid Entry";

// Small indexes take one byte and 0xFF announces the long form, so 255 itself already needs five
// bytes. Index 254 gives FE, while 300 gives FF 2C 01 00 00.
void AppendIndex(std::vector<std::uint8_t>& bytes, std::uint32_t index)
{
    if (index <= 254) {
        bytes.push_back(static_cast<std::uint8_t>(index));
        return;
    }
    bytes.push_back(0xFF);
    for (int k = 0; k < 4; ++k)
        bytes.push_back(static_cast<std::uint8_t>(index >> (8 * k)));
}

void AppendWord(std::vector<std::uint8_t>& bytes, std::uint32_t word)
{
    for (int k = 0; k < 4; ++k)
        bytes.push_back(static_cast<std::uint8_t>(word >> (8 * k)));
}

} // namespace

TzVarValue::TzVarValue(TzDevice*& device, int type, int index) : TzAttribute(device), m_type(type), m_index(index)
{
    // The id -1 is what IsStored tests, so the element starts detached from the storage and can
    // take a value without writing it.
    Define(-1);
}

TzVarValue::~TzVarValue()
{
    UpdateAllObservers(TzUpdate::Destroying);
}

// The range is tested before the cast because converting a NaN or an out-of-range double to an
// integer is undefined in C++. For example -2.7 gives -2, 3e9 gives 2147483647 and a NaN gives 0.
std::int32_t TzVarValue::Truncated(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    if (value <= low)
        return std::numeric_limits<std::int32_t>::min();
    if (value >= high)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

std::vector<std::uint8_t> TzVarValue::ReadRequest() const
{
    std::vector<std::uint8_t> bytes;
    AppendIndex(bytes, static_cast<std::uint32_t>(m_index));
    bytes.push_back(static_cast<std::uint8_t>(m_type));
    return bytes;
}

// Extends the read request with the value as four bytes, lowest first. A Long at index 3 set to
// -2.7 becomes 03 01 FE FF FF FF; a Float there set to 1.5 ends in 00 00 C0 3F.
std::vector<std::uint8_t> TzVarValue::WriteRequest(double value) const
{
    std::vector<std::uint8_t> bytes = ReadRequest();
    std::uint32_t word = 0;
    if (m_type == kFloat) {
        const float single = static_cast<float>(value);
        // The bit pattern of the float is copied, since a numeric cast would send 1 for 1.5.
        std::memcpy(&word, &single, sizeof word);
    } else {
        word = static_cast<std::uint32_t>(Truncated(value));
    }
    AppendWord(bytes, word);
    return bytes;
}

std::string TzVarValue::Named(const std::string& message) const
{
    return GetName().empty() ? message : GetName() + ": " + message;
}

void TzVarValue::ShowError(const TzError& error) const
{
    TzMsgBox().Show(Named(error.GetMessage()));
}

bool TzVarValue::Exists()
{
    if (!IsStored())
        return false;
    if (!IsOffLine())
        return IsSupported();
    // Off line the read itself is the test: the value and the result of the call are dropped, and
    // only a TzError means that the element does not exist.
    try {
        float single = 0;
        std::int32_t whole = 0;
        if (TzStorage* storage = GetStorage())
            m_type == kFloat ? storage->ReadFloat(OwnerClass(), OwnerInstance(), DbId(), single)
                             : storage->ReadLong(OwnerClass(), OwnerInstance(), DbId(), whole, 4);
    } catch (const TzError&) {
        return false;
    }
    return true;
}

bool TzVarValue::Refresh(bool force)
{
    // Having nothing to read counts as success, so a caller can refresh detached elements without
    // special handling.
    if (!IsReadValid() || !IsStored())
        return true;
    TzStorage* storage = GetStorage();
    if (!storage)
        return true;
    double read = 0;
    try {
        if (IsOffLine()) {
            if (m_type == kFloat) {
                float single = 0;
                if (!storage->ReadFloat(OwnerClass(), OwnerInstance(), DbId(), single))
                    return false;
                read = single;
            } else {
                std::int32_t whole = 0;
                if (!storage->ReadLong(OwnerClass(), OwnerInstance(), DbId(), whole, 4))
                    return false;
                read = whole;
            }
        } else {
            const std::vector<std::uint8_t> request = ReadRequest();
            std::optional<TzStorage::Bytes> response;
            if (!storage->InvokeService(OwnerClass(), OwnerInstance(), kReadService, request.data(),
                                        static_cast<std::uint16_t>(request.size()), response))
                return false;
            // A reply too short for a value is no value: the element keeps the one it holds.
            if (!response || response->size() < 4)
                throw TzError(0, "Unexpected response length while reading the element.");
            // Rebuilds the word from its lowest byte up, independent of the byte order of the
            // host. The reply FE FF FF FF gives 0xFFFFFFFE, which a Long holds as -2.
            std::uint32_t word = 0;
            for (int k = 0; k < 4; ++k)
                word |= static_cast<std::uint32_t>((*response)[static_cast<std::size_t>(k)]) << (8 * k);
            if (m_type == kFloat) {
                float single = 0;
                std::memcpy(&single, &word, sizeof single);
                read = single;
            } else {
                read = static_cast<std::int32_t>(word);
            }
        }
    } catch (const TzError& error) {
        ShowError(error);
        return false;
    }
    // Observers are told only of a real change unless the caller forces it. A NaN differs from
    // itself, so an element holding one is redisplayed on each successful refresh.
    if (read != m_value || force) {
        m_value = read;
        Redisplay();
    }
    return true;
}

bool TzVarValue::Write(double value)
{
    TzStorage* storage = GetStorage();
    if (!storage)
        return true;
    if (IsOffLine())
        return m_type == kFloat ? storage->WriteFloat(OwnerClass(), OwnerInstance(), DbId(), static_cast<float>(value))
                                : storage->WriteLong(OwnerClass(), OwnerInstance(), DbId(), Truncated(value), 4);
    const std::vector<std::uint8_t> request = WriteRequest(value);
    std::optional<TzStorage::Bytes> response;
    return storage->InvokeService(OwnerClass(), OwnerInstance(), kWriteService, request.data(),
                                  static_cast<std::uint16_t>(request.size()), response);
}

bool TzVarValue::Save()
{
    if (!IsWriteValid() || !IsStored())
        return true;
    try {
        return Write(m_value);
    } catch (const TzError& error) {
        ShowError(error);
        // The held value stays as it was; the redisplay makes the views show it again after the
        // failed write.
        Redisplay();
        return false;
    }
}

// The storage is written before m_value changes, so a refusal or an error leaves the old value in
// place. The comparison is made first because m_value is overwritten before the redisplay is
// decided.
bool TzVarValue::SetValue(double value, TzValueOrigin)
{
    const bool changed = value != m_value;
    if (IsWriteValid() && IsStored()) {
        try {
            if (!Write(value))
                return false;
        } catch (const TzError& error) {
            ShowError(error);
            return false;
        }
        m_value = value;
    } else {
        m_value = value;
        // A value set while nothing can be written also serves as the default, but only if there
        // is none yet; later values do not replace it.
        if (GetDefaultValue().empty())
            SetDefaultValue(GetAsString());
    }
    if (changed)
        Redisplay();
    return true;
}

std::string TzVarValue::GetAsString()
{
    // %G keeps six significant digits, so a Float of 1234567 reads 1.23457E+06 and the text can be
    // less exact than the held value.
    if (m_type == kFloat)
        return platform::FormatC("%G", m_value);
    return platform::FormatC("%d", Truncated(m_value));
}

std::string TzVarValue::GetBinaryString()
{
    if (m_type == kFloat)
        return GetAsString();
    return FormatBinary(static_cast<std::uint32_t>(Truncated(m_value)), 32);
}

std::string TzVarValue::GetHexString()
{
    if (m_type == kFloat)
        return GetAsString();
    // The cast to unsigned shows negative values in two's complement: -1 reads 0xFFFFFFFF.
    return platform::FormatC("0x%08X", static_cast<unsigned>(Truncated(m_value)));
}

std::string TzVarValue::GetFormattedString(int format)
{
    switch (format) {
    case 0: return GetAsString();
    case 1: return GetBinaryString();
    case 2: return GetHexString();
    default: return {};
    }
}

bool TzVarValue::SetGivenAsString(const std::string& text)
{
    double value = 0;
    if (platform::ScanC(text, "%lf", &value) != 1) {
        TzMsgBox().Show(Named(kInvalidEntry));
        return false;
    }
    return SetValue(value, TzValueOrigin::Given);
}

bool TzVarValue::SetAsFormattedString(const std::string& text, int format)
{
    if (m_type == kFloat || format == 0)
        return SetAsString(text, TzValueOrigin::Given);
    if (format != 1 && format != 2)
        return true;
    // `long` is wider than the element here: the C conversion saturates at its own range,
    // the element's range is the signed 32-bit one.
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    // Base 2 is fixed for binary, whereas base 0 lets the prefix decide: 0x10 is taken as 16 and a
    // plain 16 as decimal 16.
    const long converted = std::strtol(begin, &end, format == 1 ? 2 : 0);
    const long clamped = std::clamp<long>(converted, std::numeric_limits<std::int32_t>::min(),
                                          std::numeric_limits<std::int32_t>::max());
    // The first test catches text without any digits, the second one text with something left
    // after the number, such as 12x. In both cases the held value is kept.
    if (end == begin || *end != '\0') {
        TzMsgBox().Show(kInvalidEntry);
        return true;
    }
    SetValue(static_cast<double>(clamped), TzValueOrigin::Given);
    return true;
}

void TzVarValue::MarkDescriptionChanged()
{
    m_bDescriptionChanged = true;
    Redisplay();
}
