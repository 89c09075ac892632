/*
 * Keeps a two-part ratio in one 32-bit value and moves it between text, memory and two storage
 * parameters. Shown text passes through ReadRatio, clamping and Combine into SetInternalValue,
 * which writes both halves with WriteBoth or, when no write is valid yet, only holds the value for
 * a later Save. Values come back through Refresh and ReadBoth. The halves are written one after
 * the other, so a failure between them can split the pair; a forced Refresh then fetches what the
 * storage has.
 */
#include "framework/model/TzGearAttribute.h"

#include "framework/model/TzMsgBox.h"
#include "framework/model/TzStorage.h"
#include "platform/CText.h"
#include "platform/MessageBox.h"

#include <typeinfo>

namespace {

// Size in bytes passed with each storage call for one half: 16 bits.
constexpr int kHalfSize = 2;

std::uint32_t MasterOf(std::int32_t value)
{
    return static_cast<std::uint32_t>(value) & 0xFFFF;
}

// The cast to 16 bits restores the sign: 0xFFFE0003 has the upper half 0xFFFE, which gives -2, not
// 65534.
std::int32_t FollowerOf(std::int32_t value)
{
    return static_cast<std::int16_t>(static_cast<std::uint32_t>(value) >> 16);
}

// Multiplies instead of shifting, so a negative follower borrows correctly: follower -2 and master
// 3 give -131072 + 3 = -131069, which is 0xFFFE0003. MasterOf and FollowerOf take it apart into 3
// and -2 again. The master must lie in 0 to 65535, or it spills into the follower's half.
std::int32_t Combine(std::int64_t follower, std::int64_t master)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(follower * 65536 + master));
}

} // namespace

TzGearAttribute::TzGearAttribute(TzDevice*& device) : TzAttribute(device) {}

void TzGearAttribute::Define(int masterId, int followerId)
{
    m_masterId = masterId;
    TzAttribute::Define(followerId);
}

std::string TzGearAttribute::GetAsString()
{
    // The master prints as the unsigned form of its sign-extended 16 bits.
    const auto master = static_cast<std::int16_t>(MasterOf(m_value));
    // A master below 32768 prints as it is. The initial -9999 is 0xFFFFD8F1: its master half
    // 0xD8F1 prints as 4294957297 and its follower as -1.
    return platform::FormatC("%u:%d", static_cast<unsigned>(static_cast<std::int32_t>(master)), FollowerOf(m_value));
}

bool TzGearAttribute::TakeOwnValueOf(TzAttribute& source)
{
    // The exact dynamic type must match, which is also what makes the static_cast below valid; a
    // derived class on one side only is refused.
    if (typeid(source) != typeid(*this))
        return false;
    SetInternalValue(static_cast<TzGearAttribute&>(source).m_value);
    return true;
}

std::string TzGearAttribute::GetInternalAsString()
{
    return platform::FormatC("%d", m_value);
}

bool TzGearAttribute::ReadInternal(const std::string& text, int& value)
{
    return platform::ScanC(text, "%d", &value) == 1;
}

bool TzGearAttribute::SetInternalAsString(const std::string& text)
{
    int value = 0;
    // A text without a number leaves the ratio alone.
    return ReadInternal(text, value) && SetValue(value, TzValueOrigin::Held);
}

bool TzGearAttribute::ReadRatio(const std::string& text, long& master, long& follower)
{
    // One character for %1s plus the terminating zero.
    char separator[2] = {};
    // The plain pair is tried first so that a sign belongs to the second number: "3-4" gives 3 and
    // -4. "3:4" stops that scan at the colon after one number, and the second scan takes the colon
    // as the separator. Neither scan checks a range.
    return platform::ScanC(text, "%ld%ld", &master, &follower) == 2 ||
           platform::ScanC(text, "%ld%1s%ld", &master, separator, &follower) == 3;
}

bool TzGearAttribute::CheckFileValue(const std::string& text, bool internal, std::string& message)
{
    int value = 0;
    long master = 0, follower = 0;
    // Tests only that the numbers can be read: "0:0" passes here, and SetGivenAsString later
    // clamps it to 1:1.
    if (internal ? ReadInternal(text, value) : ReadRatio(text, master, follower))
        return true;
    message = "Invalid Entry";
    return false;
}

bool TzGearAttribute::Validate(const std::string& text)
{
    unsigned long master = 0;
    long follower = 0;
    // Stricter than ReadRatio, since only a colon is accepted between the numbers. A minus before
    // the master is read by %lu and wraps to a huge value, so "-3:4" is refused below as greater
    // than 32767.
    if (platform::ScanC(text, "%lu:%ld", &master, &follower) != 2) {
        const std::string message = "Gear ratios must be in <unsigned integer>:<integer> format";
        TzMsgBox().Show(GetName().empty() ? message : GetName() + ": " + message, 0, 0);
        return false;
    }
    const char* refusal = nullptr;
    // The follower is tested before the master and one refusal is shown at most, so "0:0"
    // complains about the follower.
    if (follower == 0)
        refusal = "Follower cannot be zero";
    else if (follower > 32767)
        refusal = "Follower cannot be greater than 32767";
    else if (follower < -32767)
        refusal = "Follower cannot be less than -32767";
    else if (master == 0)
        refusal = "Master cannot be less than 1";
    else if (master > 32767)
        refusal = "Master cannot be greater than 32767";
    if (refusal) {
        TzMsgBox().Show(refusal, 0, 0);
        return false;
    }
    return TzAttribute::Validate(text);
}

bool TzGearAttribute::SetGivenAsString(const std::string& text)
{
    long master = 0, follower = 0;
    if (!ReadRatio(text, master, follower)) {
        ShowInvalidEntry();
        return false;
    }
    // Out-of-range numbers are pulled in rather than refused: "40000:-40000" becomes 32767:-32767,
    // and "3:0" becomes 3:1, stored as 65539. With both numbers in these limits Combine cannot
    // overflow or mix the halves.
    if (follower == 0)
        follower = 1;
    else if (follower > 32767)
        follower = 32767;
    else if (follower < -32767)
        follower = -32767;
    if (master <= 0)
        master = 1;
    else if (master > 32767)
        master = 32767;
    return SetInternalValue(Combine(follower, master));
}

bool TzGearAttribute::WriteBoth(std::int32_t value)
{
    TzStorage* storage = GetStorage();
    // The master goes first; when it is refused the follower is not tried, so the stored pair is
    // still the old one.
    if (!storage->WriteUlong(OwnerClass(), OwnerInstance(), m_masterId, MasterOf(value), kHalfSize))
        return false;
    if (!storage->WriteLong(OwnerClass(), OwnerInstance(), GetAttribute(), FollowerOf(value), kHalfSize)) {
        // The master may have changed alone: show what the drive holds now.
        Refresh(true);
        return false;
    }
    return true;
}

void TzGearAttribute::WriteFailed(const TzError& error)
{
    SendCommWarnHistory(ErrorText(error));
    Refresh(true);
}

bool TzGearAttribute::SetInternalValue(std::int32_t value)
{
    // Remembered to redisplay only on a real change; an equal value is still written to the
    // storage.
    const std::int32_t kept = m_value;
    if (IsWriteValid() && GetAttribute() != -1) {
        if (!MayWriteStorage())
            return false;
        try {
            if (!WriteBoth(value))
                return false;
        } catch (const TzError& error) {
            WriteFailed(error);
            return false;
        }
        // Assigned only after both writes succeeded. On the failing paths m_value keeps the old
        // ratio or what the refresh read.
        m_value = value;
        MarkWritten();
    } else {
        m_value = value;
        MarkHeld();
        if (GetDefaultValue().empty())
            UpdateDefaultValue();
    }
    if (m_value != kept)
        Redisplay();
    return true;
}

// Writes the held ratio, first replacing halves the storage should not get. Having nothing to
// write to counts as success.
bool TzGearAttribute::Save()
{
    if (!IsWriteValid() || GetAttribute() == -1)
        return true;
    if (!MayWriteStorage())
        return false;
    // Below 65536 the follower half is zero, and setting bit 16 makes it 1: 0x00000003 becomes
    // 0x00010003, shown as 3:1. A master of zero or above 32767 becomes 1 with the follower kept,
    // so the initial -9999 is saved as 1:-1.
    auto raw = static_cast<std::uint32_t>(m_value);
    if (raw < 65536)
        raw |= 1u << 16;
    if ((raw & 0xFFFF) == 0 || (raw & 0x8000) != 0)
        raw = (raw & 0xFFFF0000u) | 1u;
    m_value = static_cast<std::int32_t>(raw);
    try {
        if (!WriteBoth(m_value))
            return false;
        MarkWritten();
        return true;
    } catch (const TzError& error) {
        WriteFailed(error);
        return false;
    }
}

bool TzGearAttribute::ReadBoth(std::int32_t& value)
{
    TzStorage* storage = GetStorage();
    std::uint32_t master = 0;
    std::int32_t follower = 0;
    if (!storage->ReadUlong(OwnerClass(), OwnerInstance(), m_masterId, master, kHalfSize)
        || !storage->ReadLong(OwnerClass(), OwnerInstance(), GetAttribute(), follower, kHalfSize))
        return false;
    // Reached only when both halves were read, so a failed read never leaves a mixed pair in
    // value.
    value = Combine(follower, master);
    return true;
}

bool TzGearAttribute::Refresh(bool force)
{
    // An off-line read that fails saves the value, and a save that fails refreshes: when
    // the store refuses both, the second refresh stops the circle.
    if (m_refreshing)
        return false;
    m_refreshing = true;
    // Clears the flag on every way out, an exception included; a flag left set would make each
    // later Refresh return false.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_refreshing};
    return RefreshValue(m_value, force, [this](std::int32_t& value) { return ReadBoth(value); });
}

bool TzGearAttribute::Exists()
{
    // Probes the master's parameter alone. The number read is thrown away and m_value is not
    // touched.
    return ExistsBy([this] {
        std::uint32_t scratch = 0;
        GetStorage()->ReadUlong(OwnerClass(), OwnerInstance(), m_masterId, scratch, kHalfSize);
    });
}

void TzGearAttribute::ReportInvalidValue()
{
    ShowInvalidEntry();
    Redisplay();
}
