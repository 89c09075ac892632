#pragma once
// A signed 32.32 fixed-point value: integer part + fraction / 2^32. The storage holds it
// as eight bytes, the fraction (bytes 0 to 3) and then the integer part (bytes 4 to 7),
// each little-endian.

#include "framework/model/TzAttribute.h"

class TZTOOLS_API Tz3232Attribute : public TzAttribute {
public:
    explicit Tz3232Attribute(TzDevice*& device);

    std::int32_t GetIntegerPart() const { return m_integer; }
    std::uint32_t GetFraction() const { return m_fraction; }
    double GetValue() const;

    // "%-.16G" of the value.
    std::string GetAsString() override;
    using TzAttribute::SetAsString;
    std::string GetInternalAsString() override { return GetAsString(); }
    bool SetInternalAsString(const std::string& text) override { return SetAsString(text, TzValueOrigin::Held); }
    bool SetInternalAsFormattedString(const std::string& text, int) override { return SetAsString(text, TzValueOrigin::Held); }
    bool TakeOwnValueOf(TzAttribute& source) override;
    // What the setter refuses is refused, with its message.
    bool CheckFileValue(const std::string& text, bool internal, std::string& message) override;
    bool Exists() override;
    // A block of fewer than eight bytes is a failed read.
    bool Refresh(bool force) override;
    bool Save() override;

    // The eight stored bytes of the parts, and the parts of a block (false for a block
    // shorter than eight bytes).
    static std::vector<std::uint8_t> Pack(std::uint32_t fraction, std::int32_t integer);
    static bool Unpack(const std::vector<std::uint8_t>& block, std::uint32_t& fraction, std::int32_t& integer);

protected:
    // A number in the signed 32-bit range, with nothing after it; stored and saved. When
    // the save fails the old value is kept.
    bool SetGivenAsString(const std::string& text) override;

private:
    // The refusal of a text (null for none) and its number.
    static const char* Refusal(const std::string& text, double& value);
    // Stores and saves the parts; when the save fails the old value is kept.
    bool SetParts(std::int32_t integer, std::uint32_t fraction);
    bool WriteParts();

    std::uint32_t m_fraction = 9999;
    std::int32_t m_integer = -9999;
};
