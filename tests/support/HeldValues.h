#pragma once
// The values a drive's attributes hold, exactly (no text between): a whole number as it is
// stored, a floating value in hexadecimal notation, a fixed-point value by its two parts. For
// tests that compare two drives' values after a copy.

#include "framework/model/Tz3232Attribute.h"
#include "framework/model/TzDoubleAttribute.h"
#include "framework/model/TzFloatAttribute.h"
#include "framework/model/TzGearAttribute.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzUlongAttribute.h"
#include "platform/CText.h"

#include <map>
#include <string>

namespace tztest {

// The value an attribute holds, exactly; false for a kind that holds its text.
inline bool Held(TzAttribute& attribute, std::string& held)
{
    if (auto* value = dynamic_cast<TzLongAttribute*>(&attribute))
        held = std::to_string(value->GetInternalValue());
    else if (auto* value = dynamic_cast<TzUlongAttribute*>(&attribute))
        held = std::to_string(value->GetInternalValue());
    else if (auto* value = dynamic_cast<TzFloatAttribute*>(&attribute))
        held = platform::FormatC("%a", static_cast<double>(value->GetValue()));
    else if (auto* value = dynamic_cast<TzDoubleAttribute*>(&attribute))
        held = platform::FormatC("%a", value->GetValue());
    else if (auto* value = dynamic_cast<Tz3232Attribute*>(&attribute))
        held = std::to_string(value->GetIntegerPart()) + "+" + std::to_string(value->GetFraction());
    else if (auto* value = dynamic_cast<TzGearAttribute*>(&attribute))
        held = std::to_string(value->GetInternalValue());
    else
        return false;
    return true;
}

inline bool IsVersion(const TzAttribute& attribute)
{
    return attribute.GetAttribute() == -997 || attribute.GetAttribute() == -996;
}

// Every held value of the object and its descendants, by page class, name and position.
using HeldValues = std::map<std::string, std::string>;
inline void TakeHeld(TzObject& object, const std::string& path, HeldValues& values)
{
    const std::string own = path + "/" + std::to_string(object.GetClass());
    int position = 0;
    for (TzAttribute* attribute : object.GetProperties()) {
        std::string held;
        if (!IsVersion(*attribute) && Held(*attribute, held))
            values[own + "/" + attribute->GetName() + "#" + std::to_string(position)] = held;
        ++position;
    }
    for (TzObject* child : object.GetChildren())
        TakeHeld(*child, own, values);
}
inline HeldValues TakeHeld(TzObject& drive)
{
    HeldValues values;
    TakeHeld(drive, "", values);
    return values;
}

} // namespace tztest
