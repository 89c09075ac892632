/*
 * Keeps one float in step with its storage. Setting, refreshing, saving and probing each hand a
 * base-class helper a small function that reads or writes the value under the owner's class,
 * instance and attribute number. Entered text is scanned first and then takes the same path as a
 * number.
 */
#include "framework/model/TzFloatAttribute.h"

#include "framework/model/TzStorage.h"
#include "platform/CText.h"

#include <cmath>
#include <typeinfo>

TzFloatAttribute::TzFloatAttribute(TzDevice*& device) : TzAttribute(device) {}

TzFloatAttribute::~TzFloatAttribute()
{
    // Sent here because the object is still a whole float attribute; in the base destructor,
    // virtual calls would no longer reach this class's overrides.
    UpdateAllObservers(TzUpdate::Destroying);
}

bool TzFloatAttribute::SetValue(float value, TzValueOrigin)
{
    return SetValueProtocol(m_value, value, [this](float newValue) {
        return GetStorage()->WriteFloat(OwnerClass(), OwnerInstance(), GetAttribute(), newValue);
    });
}

bool TzFloatAttribute::TakeOwnValueOf(TzAttribute& source)
{
    // The types must match exactly, so a derived class is refused too; this is what makes the cast
    // below valid.
    if (typeid(source) != typeid(*this))
        return false;
    SetValue(static_cast<TzFloatAttribute&>(source).m_value, TzValueOrigin::Held);
    return true;
}

std::string TzFloatAttribute::GetAsString()
{
    // %G keeps six significant digits, so 1234567 shows as 1.23457E+06 and the text may not give
    // back the exact value.
    return platform::FormatC("%G", static_cast<double>(m_value));
}

bool TzFloatAttribute::ReadNumber(const std::string& text, float& value)
{
    return platform::ScanC(text, "%f", &value) == 1;
}

bool TzFloatAttribute::ReadNumber(const std::string& text, double& value)
{
    return platform::ScanC(text, "%lf", &value) == 1;
}

bool TzFloatAttribute::SetGivenAsString(const std::string& text)
{
    float value = 0;
    if (!ReadNumber(text, value)) {
        ShowInvalidEntry();
        return false;
    }
    return SetValue(value, TzValueOrigin::Given);
}

bool TzFloatAttribute::CheckFileValue(const std::string& text, bool, std::string& message)
{
    float value = 0;
    if (ReadNumber(text, value))
        return true;
    message = "Invalid Entry";
    return false;
}

std::uint32_t TzFloatAttribute::TruncatedLow32(double value)
{
    // Tested first because NaN fails both comparisons below, and converting it to an integer is
    // undefined.
    if (std::isnan(value))
        return 0;
    // As a double this constant rounds up to 2^63, which no longer fits a signed 64-bit integer,
    // hence >= in the test. Within the limits, 4294967297.0 gives 1 and -1.5 gives 0xFFFFFFFF.
    constexpr double kLimit = 9223372036854775807.0;
    if (value >= kLimit)
        return 0xFFFFFFFF;
    if (value <= -kLimit)
        return 0;
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(value));
}

std::string TzFloatAttribute::SaveQuestion()
{
    return "Do you want to save this parameter?";
}

std::uint32_t TzFloatAttribute::GetInternalAsUINT()
{
    return TruncatedLow32(m_value);
}

bool TzFloatAttribute::Exists()
{
    return ExistsBy([this] {
        // The probe reads into a scratch variable, so asking whether the attribute exists leaves
        // the held value alone.
        float scratch = 0;
        GetStorage()->ReadFloat(OwnerClass(), OwnerInstance(), GetAttribute(), scratch);
    });
}

bool TzFloatAttribute::Refresh(bool force)
{
    return RefreshValue(m_value, force, [this](float& value) {
        return GetStorage()->ReadFloat(OwnerClass(), OwnerInstance(), GetAttribute(), value);
    });
}

bool TzFloatAttribute::Save()
{
    return SaveValue([this] { return GetStorage()->WriteFloat(OwnerClass(), OwnerInstance(), GetAttribute(), m_value); });
}
