#pragma once
// The scaled integer kinds share everything but signedness: TzLongAttribute holds a
// signed and TzUlongAttribute an unsigned 32-bit value, checked against its data size
// and read and written through ReadLong/WriteLong or ReadUlong/WriteUlong.

#include "framework/model/TzValAttribute.h"

#include <cstdint>
#include <type_traits>

template <typename T>
class TZTOOLS_API TzIntegerAttribute : public TzValAttribute {
    static_assert(std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::uint32_t>);

public:
    static constexpr bool kSigned = std::is_signed_v<T>;

    TzIntegerAttribute(TzDevice*& device, int dataSize) : TzValAttribute(device, dataSize) {}

    double GetValue() override;
    // A given value is held to the range (refused with the range's message in a box); a
    // held one is kept past it, and noted (TzValueNotes).
    bool SetValue(double value, TzValueOrigin origin) override;
    using TzValAttribute::SetValue;
    T GetInternalValue() const { return m_value; }
    std::uint32_t GetInternalAsUINT() override { return static_cast<std::uint32_t>(m_value); }
    // The raw value, checked against the data size, through the value-setting protocol.
    bool SetInternalValue(T value);

    std::string GetAsString() override;
    using TzAttribute::SetAsString;
    // Whether the text reads as the value held: the shown text, or one that comes to the
    // same stored value. Sets nothing and says nothing.
    bool Holds(const std::string& text);
    std::string GetInternalAsString() override;
    bool SetInternalAsString(const std::string& text) override;
    bool PastRange(std::string& why) override;
    // Only from the same kind with the same data size and constant factor.
    bool TakeOwnValueOf(TzAttribute& source) override;
    std::string GetFormattedString(int selector) override;
    bool SetInternalAsFormattedString(const std::string& text, int selector) override;
    double GetMin() override;
    double GetMax() override;
    std::string GetMinAsString() override;
    std::string GetMaxAsString() override;
    bool GetUnscaledTestValue(double& value) override;
    bool ScaleValue(double& value) override { return ScaleToDisplay(value); }
    bool Exists() override;
    bool Refresh(bool force) override;
    bool Save() override;
    bool Validate(const std::string& text) override;
    // The validations, then the data size and the width of the attribute's field.
    bool Check(const std::string& text, std::string& message) override;
    // A file's value, stored or shown, against what the data size and the field hold; a text
    // holding no number is refused ("Invalid Entry"). The range is not checked: a file holds
    // what a drive held, newer firmware's values too.
    bool CheckFileValue(const std::string& text, bool internal, std::string& message) override;

protected:
    bool SetGivenAsString(const std::string& text) override;
    bool SetHeldAsString(const std::string& text) override { return SetText(text, TzValueOrigin::Held); }
    // The test text against the data size; false with the message (which may be empty).
    bool CheckTestString(std::string& message);
    // "Invalid Entry" (after the name) in a box, then reason 0 so rows show the old value.
    void ReportInvalidValue();
    // The same with the message of a check in place of "Invalid Entry".
    void ReportRefused(const std::string& message);

private:
    bool SetText(const std::string& text, TzValueOrigin origin);
    // Whether the data size (and the field, where the value has one) can hold the value.
    bool FitsSize(T value) const;
    // The smallest and largest stored value of the data size, the largest lowered to what
    // the characters of the attribute's field can hold; false for a size this kind has not.
    bool SizeLimits(double& low, double& high) const;
    bool ReadStored(T& value);
    bool WriteStored(T value);
    std::string DisplayText();
    std::string GetBinaryString();
    std::string GetHexString();

    T m_value = 0;
};

extern template class TzIntegerAttribute<std::int32_t>;
extern template class TzIntegerAttribute<std::uint32_t>;
