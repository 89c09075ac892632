#pragma once
// An unscaled double-precision value (for example a monitor value the drive reports in
// floating point). The scale, precision and format of the base take no part in it.

#include "framework/model/TzValAttribute.h"

class TZTOOLS_API TzDoubleAttribute : public TzValAttribute {
public:
    explicit TzDoubleAttribute(TzDevice*& device);

    double GetValue() override { return m_value; }
    // Through the value-setting protocol, without any check of the value.
    bool SetValue(double value, TzValueOrigin origin) override;
    using TzValAttribute::SetValue;
    bool GetUnscaledTestValue(double&) override { return false; }
    bool ScaleValue(double&) override { return false; }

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
    double GetMax() override { return 0.0; }
    double GetMin() override { return 0.0; }
    std::string GetMinAsString() override { return {}; }
    std::string GetMaxAsString() override { return {}; }
    bool Exists() override;
    bool Refresh(bool force) override;
    bool Save() override;

protected:
    // One number, or "Invalid Entry" in a box and false.
    bool SetGivenAsString(const std::string& text) override;
    std::string AccessQuestion() const override;

private:
    double m_value = 0.0;
};
