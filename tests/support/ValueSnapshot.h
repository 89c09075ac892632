#pragma once
// Moving every value of an object tree off where it stands, and the texts of its values
// before and after a step, so that a test sees which pages the step changed.

#include "framework/model/TzAttribute.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzOptions.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzValAttribute.h"

#include <cctype>
#include <map>
#include <set>
#include <string>

namespace tztest {

// The settings that change other values' shown units: kept, so that a page shows a change
// only where its copy took a value.
inline bool ScalesOthers(const TzAttribute& attribute)
{
    const std::string name = attribute.GetName();
    for (const char* kind : {"Position ", "Velocity ", "Acceleration "})
        for (const char* what : {"Scaling Label", "Scaling Data", "Label", "Scale"})
            if (name == std::string(kind) + what)
                return true;
    return name == "Displayed Units" || name == "Motor Type";
}

// Moves every property of the object and its descendants off its value by `step`: a
// number by that many shown units (down when up is refused), a choice by that many
// positions, a bool turned when the step is odd, a text of digits with its last digit
// changed. The versions the program keeps (ids -997, -996) stay.
inline void Perturb(TzObject& object, int step)
{
    for (TzAttribute* attribute : object.GetProperties()) {
        if (attribute->GetAttribute() == -997 || attribute->GetAttribute() == -996 || ScalesOthers(*attribute))
            continue;
        if (auto* choice = dynamic_cast<TzIndexSelection*>(attribute)) {
            const int count = choice->GetOptions() ? choice->GetOptions()->GetCount() : 0;
            if (count > 1)
                choice->SetValue((choice->GetValue() + step) % count, TzValueOrigin::Given);
        } else if (auto* flag = dynamic_cast<TzBoolAttribute*>(attribute)) {
            if (step % 2)
                flag->SetValue(!flag->GetValue(), TzValueOrigin::Given);
        } else if (auto* number = dynamic_cast<TzValAttribute*>(attribute)) {
            const double value = number->GetValue();
            if (!number->SetValue(value + step, TzValueOrigin::Given))
                number->SetValue(value - step, TzValueOrigin::Given);
        } else if (auto* text = dynamic_cast<TzStringAttribute*>(attribute)) {
            std::string value = text->GetAsString();
            if (!value.empty() && std::isxdigit(static_cast<unsigned char>(value.back()))) {
                const char digit = static_cast<char>('0' + step % 8);
                value.back() = value.back() == digit ? static_cast<char>(digit + 1) : digit;
                text->SetAsString(value, TzValueOrigin::Given);
            }
        }
    }
    for (TzObject* child : object.GetChildren())
        Perturb(*child, step);
}

// The text of every property of the object and its descendants, by page class and name.
using Snapshot = std::map<std::string, std::string>;
inline void Take(TzObject& object, int page, Snapshot& snapshot)
{
    int position = 0;
    for (TzAttribute* attribute : object.GetProperties())
        snapshot[std::to_string(page) + "/" + std::to_string(object.GetClass()) + "/" + attribute->GetName() + "#" +
                 std::to_string(position++)] = attribute->GetAsString();
    for (TzObject* child : object.GetChildren())
        Take(*child, page, snapshot);
}
// The page classes (the first part of a snapshot's keys) whose texts differ.
inline std::set<int> Changed(const Snapshot& before, const Snapshot& after)
{
    std::set<int> pages;
    for (const auto& [key, text] : after) {
        const auto old = before.find(key);
        if (old == before.end() || old->second != text)
            pages.insert(std::stoi(key.substr(0, key.find('/'))));
    }
    return pages;
}

} // namespace tztest
