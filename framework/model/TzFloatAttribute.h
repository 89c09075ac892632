#pragma once
// An unscaled single-precision value.

#include "framework/model/TzAttribute.h"

class TZTOOLS_API TzFloatAttribute : public TzAttribute {
public:
    explicit TzFloatAttribute(TzDevice*& device);
    // Sends reason 3 before the base goes.
    ~TzFloatAttribute() override;

    float GetValue() const { return m_value; }
    // Through the value-setting protocol, without any check of the value.
    bool SetValue(float value, TzValueOrigin origin);

    std::string GetAsString() override;
    using TzAttribute::SetAsString;
    std::string GetInternalAsString() override { return GetAsString(); }
    bool SetInternalAsString(const std::string& text) override { return SetAsString(text, TzValueOrigin::Held); }
    bool SetInternalAsFormattedString(const std::string& text, int) override { return SetAsString(text, TzValueOrigin::Held); }
    // The value truncated to a whole number, its low 32 bits.
    std::uint32_t GetInternalAsUINT() override;
    bool TakeOwnValueOf(TzAttribute& source) override;
    // A text without a number is refused, as the setter refuses it.
    bool CheckFileValue(const std::string& text, bool internal, std::string& message) override;
    bool Exists() override;
    bool Refresh(bool force) override;
    bool Save() override;

    // The value truncated toward zero to a whole number, its low 32 bits (0 for a value
    // that is not a number, the nearest limit for one beyond 64 bits).
    static std::uint32_t TruncatedLow32(double value);
    // The question after a failed read of the floating kinds.
    static std::string SaveQuestion();
    // The one number of a text of the floating kinds; false for a text without one.
    static bool ReadNumber(const std::string& text, float& value);
    static bool ReadNumber(const std::string& text, double& value);

protected:
    // One number, or "Invalid Entry" in a box and false.
    bool SetGivenAsString(const std::string& text) override;
    std::string AccessQuestion() const override { return SaveQuestion(); }

private:
    float m_value = 0.0f;
};
