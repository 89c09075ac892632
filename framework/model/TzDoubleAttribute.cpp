/*
 * Keeps one double in memory and moves it to and from the storage under the attribute's owner
 * class, owner instance and id. Setting, refreshing, saving and probing hand a small read or write
 * callback to helpers of the base, which run it. Text is parsed by the float attribute's reader,
 * so both kinds accept the same entries.
 */
#include "framework/model/TzDoubleAttribute.h"

#include "framework/model/TzFloatAttribute.h"
#include "framework/model/TzStorage.h"
#include "platform/CText.h"

#include <typeinfo>

TzDoubleAttribute::TzDoubleAttribute(TzDevice*& device) : TzValAttribute(device, 4) {}

bool TzDoubleAttribute::TakeOwnValueOf(TzAttribute& source)
{
    // The types must match exactly: an object of a class derived from this one is refused too.
    if (typeid(source) != typeid(*this))
        return false;
    SetValue(static_cast<TzDoubleAttribute&>(source).m_value, TzValueOrigin::Held);
    return true;
}

bool TzDoubleAttribute::SetValue(double value, TzValueOrigin)
{
    // The callback sends the value the protocol passes in, not m_value.
    return SetValueProtocol(m_value, value, [this](double newValue) {
        return GetStorage()->WriteDouble(OwnerClass(), OwnerInstance(), GetAttribute(), newValue);
    });
}

std::string TzDoubleAttribute::GetAsString()
{
    // Six decimals: 1.5 gives "1.500000", and 0.0000001 gives "0.000000", so small values do not
    // survive a round trip through text.
    return platform::FormatC("%f", m_value);
}

bool TzDoubleAttribute::SetGivenAsString(const std::string& text)
{
    double value = 0;
    if (!TzFloatAttribute::ReadNumber(text, value)) {
        ShowInvalidEntry();
        return false;
    }
    return SetValue(value, TzValueOrigin::Given);
}

bool TzDoubleAttribute::CheckFileValue(const std::string& text, bool, std::string& message)
{
    // Parsed only to test the text; m_value stays as it is, and the message goes to the caller
    // instead of a box.
    double value = 0;
    if (TzFloatAttribute::ReadNumber(text, value))
        return true;
    message = "Invalid Entry";
    return false;
}

std::uint32_t TzDoubleAttribute::GetInternalAsUINT()
{
    return TzFloatAttribute::TruncatedLow32(m_value);
}

bool TzDoubleAttribute::Exists()
{
    return ExistsBy([this] {
        // Read into a scratch variable, so that probing leaves m_value untouched.
        double scratch = 0;
        GetStorage()->ReadDouble(OwnerClass(), OwnerInstance(), GetAttribute(), scratch);
    });
}

bool TzDoubleAttribute::Refresh(bool force)
{
    return RefreshValue(m_value, force, [this](double& value) {
        return GetStorage()->ReadDouble(OwnerClass(), OwnerInstance(), GetAttribute(), value);
    });
}

bool TzDoubleAttribute::Save()
{
    return SaveValue([this] { return GetStorage()->WriteDouble(OwnerClass(), OwnerInstance(), GetAttribute(), m_value); });
}

std::string TzDoubleAttribute::AccessQuestion() const
{
    return TzFloatAttribute::SaveQuestion();
}
