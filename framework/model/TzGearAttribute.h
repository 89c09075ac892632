#pragma once
// A gear ratio: the drive keeps an unsigned 16-bit master count and a signed 16-bit
// follower count as two parameters. The attribute holds both in one 32-bit value (master
// in the low half, follower in the high half) and shows them as "master:follower". Its
// own id is the follower's; the master has an id of its own.

#include "framework/model/TzAttribute.h"

class TZTOOLS_API TzGearAttribute : public TzAttribute {
public:
    explicit TzGearAttribute(TzDevice*& device);

    // The master parameter's id, and the follower's as the attribute's own id.
    void Define(int masterId, int followerId);
    using TzAttribute::Define;
    int GetMasterAttribute() const { return m_masterId; }

    std::int32_t GetInternalValue() const { return m_value; }
    std::uint32_t GetInternalAsUINT() override { return static_cast<std::uint32_t>(m_value); }
    bool SetValue(std::int32_t value, TzValueOrigin) { return SetInternalValue(value); }
    // Writes both halves when write-valid; the value is taken unchecked.
    bool SetInternalValue(std::int32_t value);

    std::string GetAsString() override;
    using TzAttribute::SetAsString;
    std::string GetInternalAsString() override;
    bool SetInternalAsString(const std::string& text) override;
    bool SetInternalAsFormattedString(const std::string& text, int) override { return SetInternalAsString(text); }
    // "<master>:<follower>" with a valid master and follower, then the validations.
    bool Validate(const std::string& text) override;
    bool TakeOwnValueOf(TzAttribute& source) override;
    // A text without the numbers its setter reads (two shown, one stored) is refused.
    bool CheckFileValue(const std::string& text, bool internal, std::string& message) override;
    bool Exists() override;
    bool Refresh(bool force) override;
    bool Save() override;

protected:
    // Two numbers, joined by white space, a sign or one separator ("3:4", "3/4", "3-4");
    // clamped to a valid ratio. Only an unreadable text is refused.
    bool SetGivenAsString(const std::string& text) override;
    // "Invalid Entry" (after the name) in a box, then reason 0.
    void ReportInvalidValue();

private:
    // The two numbers of a shown ratio; false when the text does not give them.
    static bool ReadRatio(const std::string& text, long& master, long& follower);
    // The stored value of an internal text; false for a text without one.
    static bool ReadInternal(const std::string& text, int& value);
    bool ReadBoth(std::int32_t& value);
    bool WriteBoth(std::int32_t value);
    // A write error: the warning, then the pair the drive now holds.
    void WriteFailed(const TzError& error);

    std::int32_t m_value = -9999;
    int m_masterId = -1;
    bool m_refreshing = false;  // a failed save refreshes, and a failed read may save
};
