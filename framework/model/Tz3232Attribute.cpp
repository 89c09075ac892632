/*
 * Keeps a fixed-point number as two separate words and moves it between text, memory and the
 * storage block. Given text is tested by Refusal, split at its floor and handed to SetParts, which
 * fills the members first because WriteParts packs from them, and puts the old ones back if the
 * write does not succeed. Refresh goes the other way: it reads and unpacks into locals, and
 * touches the members only once both parts are known. The fraction counts upward from the integer
 * part, for negative values too.
 */
#include "framework/model/Tz3232Attribute.h"

#include "framework/model/TzStorage.h"
#include "platform/CText.h"
#include "platform/MessageBox.h"

#include <cmath>
#include <typeinfo>

namespace {

constexpr double kFractionScale = 4294967296.0;

} // namespace

Tz3232Attribute::Tz3232Attribute(TzDevice*& device) : TzAttribute(device) {}

double Tz3232Attribute::GetValue() const
{
    // -1.25 is held as integer -2 and fraction 3221225472, which gives -2 + 0.75. A double has 53
    // significant bits for the 64 held, so a large integer part costs the lowest fraction bits.
    return static_cast<double>(m_integer) + static_cast<double>(m_fraction) / kFractionScale;
}

std::string Tz3232Attribute::GetAsString()
{
    return platform::FormatC("%-.16G", GetValue());
}

std::vector<std::uint8_t> Tz3232Attribute::Pack(std::uint32_t fraction, std::int32_t integer)
{
    // Unsigned, so that the shifts below work on the plain bit pattern: -2 becomes 0xFFFFFFFE and
    // is laid down as FE FF FF FF.
    const auto whole = static_cast<std::uint32_t>(integer);
    std::vector<std::uint8_t> block(8);
    for (int i = 0; i < 4; ++i) {
        block[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(fraction >> (8 * i));
        block[static_cast<std::size_t>(i + 4)] = static_cast<std::uint8_t>(whole >> (8 * i));
    }
    return block;
}

bool Tz3232Attribute::Unpack(const std::vector<std::uint8_t>& block, std::uint32_t& fraction, std::int32_t& integer)
{
    // The outputs are left untouched on this path. Bytes after the eighth are ignored.
    if (block.size() < 8)
        return false;
    std::uint32_t low = 0, high = 0;
    // Runs from the highest byte down, since each step pushes the earlier ones up by eight bits.
    for (int i = 3; i >= 0; --i) {
        low = (low << 8) | block[static_cast<std::size_t>(i)];
        high = (high << 8) | block[static_cast<std::size_t>(i + 4)];
    }
    fraction = low;
    integer = static_cast<std::int32_t>(high);
    return true;
}

const char* Tz3232Attribute::Refusal(const std::string& text, double& value)
{
    std::size_t used = 0;
    value = platform::StrToDoubleC(text, &used);
    // Not-a-number fails this test too: it has no integer part.
    if (!(value >= -2147483648.0 && value <= 2147483647.0))
        return "Value out of range";
    // The range is tested first, so a text with both failings is refused for its range. "12abc"
    // passes that test and stops here, with 2 of its 5 characters used.
    if (used != text.size())
        return "Invalid Entry";
    return nullptr;
}

bool Tz3232Attribute::CheckFileValue(const std::string& text, bool, std::string& message)
{
    double value = 0;
    const char* refusal = Refusal(text, value);
    if (refusal)
        message = refusal;
    return !refusal;
}

bool Tz3232Attribute::SetGivenAsString(const std::string& text)
{
    double value = 0;
    if (const char* refusal = Refusal(text, value)) {
        platform::ShowMessageBox(refusal, platform::MsgType::kOk);
        Redisplay();
        return false;
    }
    // Floor and not truncation: -1.25 gives -2 and a remainder of 0.75, while truncation would
    // leave -0.25, which the unsigned fraction cannot hold.
    const double whole = std::floor(value);
    const auto integer = static_cast<std::int32_t>(whole);
    // The cast cuts off what lies below 1/2^32; nothing is rounded up.
    const auto fraction = static_cast<std::uint32_t>(static_cast<std::uint64_t>((value - whole) * kFractionScale));
    return SetParts(integer, fraction);
}

bool Tz3232Attribute::TakeOwnValueOf(TzAttribute& source)
{
    // The exact type is compared, so a class derived from this one does not match either. The
    // static_cast below relies on it.
    if (typeid(source) != typeid(*this))
        return false;
    const auto& same = static_cast<const Tz3232Attribute&>(source);
    SetParts(same.m_integer, same.m_fraction);
    return true;
}

bool Tz3232Attribute::SetParts(std::int32_t integer, std::uint32_t fraction)
{
    const bool changed = integer != m_integer || fraction != m_fraction;
    const std::uint32_t oldFraction = m_fraction;
    const std::int32_t oldInteger = m_integer;
    m_integer = integer;
    m_fraction = fraction;
    bool saved = false;
    // Without a valid owner or a number of its own the value lives in memory only: no write
    // permission is asked, WriteParts reports success, and the value is marked as held instead of
    // written.
    const bool stored = IsWriteValid() && GetAttribute() != -1;
    try {
        saved = (!stored || MayWriteStorage()) && WriteParts();
    } catch (const TzError& error) {
        // saved is still false here, so a thrown error ends in the same restore as a refused
        // write.
        SendCommWarnHistory(ErrorText(error));
    }
    if (!saved) {
        // Whatever stopped the write, the attribute goes on showing what is stored.
        m_fraction = oldFraction;
        m_integer = oldInteger;
        return false;
    }
    if (stored)
        MarkWritten();
    else
        MarkHeld();
    // An unchanged value has still been written and marked above; only the redisplay is spared.
    if (changed)
        Redisplay();
    return true;
}

bool Tz3232Attribute::WriteParts()
{
    if (!IsWriteValid() || GetAttribute() == -1)
        return true;
    return GetStorage()->WriteBinary(OwnerClass(), OwnerInstance(), GetAttribute(), Pack(m_fraction, m_integer));
}

bool Tz3232Attribute::Save()
{
    return SaveValue([this] { return WriteParts(); });
}

bool Tz3232Attribute::Refresh(bool force)
{
    if (!IsReadValid() || GetAttribute() == -1)
        return true;
    // Locals take the read, so a failed one cannot leave a new fraction beside an old integer
    // part.
    std::uint32_t fraction = m_fraction;
    std::int32_t integer = m_integer;
    try {
        TzStorage::Bytes block;
        const bool read = GetStorage()->ReadBinary(OwnerClass(), OwnerInstance(), GetAttribute(), block)
                          && Unpack(block, fraction, integer);
        MarkRead(read);
        if (!read)
            return false;
    } catch (const TzError& error) {
        // Off line a missing value leaves the origin as it was; on line it is cleared.
        if (!IsOffLine())
            MarkRead(false);
        if (!HandleReadError(error))
            return false;
        // Back to the held parts, so the comparison below finds no change and only force leads to
        // a redisplay.
        fraction = m_fraction;
        integer = m_integer;
    }
    if (fraction == m_fraction && integer == m_integer && !force)
        return true;
    m_fraction = fraction;
    m_integer = integer;
    Redisplay();
    return true;
}

bool Tz3232Attribute::Exists()
{
    return ExistsBy([this] {
        // The bytes read are dropped, so asking whether the value exists does not alter the one
        // held.
        TzStorage::Bytes scratch;
        GetStorage()->ReadBinary(OwnerClass(), OwnerInstance(), GetAttribute(), scratch);
    });
}
