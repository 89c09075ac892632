#include "drives/models/VexaTouchProbe.h"

#include "framework/model/TzDerivedWrite.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzStringAttribute.h"

#include <cstdio>
#include <vector>

namespace vexa_touch_probe {

namespace {

constexpr Bit kBits[] = {
    {"Touch Probe 1 Enable", 0},
    {"Touch Probe 2 Enable", 1},
    {"Touch Probe 1 Trigger Event Mode", 4},
    {"Touch Probe 2 Trigger Event Mode", 5},
    {"Touch probe 1 Source", 8},
    {"Touch probe 2 Source", 9},
    {"Sampling at Positive Edge of Touch Probe 1", 12},
    {"Sampling at Negative Edge of Touch Probe 1", 13},
    {"Sampling at Positive Edge of Touch Probe 2", 14},
    {"Sampling at Negative Edge of Touch Probe 2", 15},
};

TzIndexSelection* Choice(const Lookup& find, const Bit& bit)
{
    return dynamic_cast<TzIndexSelection*>(find(bit.name));
}

// The bits of the composite's hexadecimal text.
unsigned FunctionValue(const std::string& function)
{
    unsigned value = 0;
    for (char c : function)
        value = value * 16 + static_cast<unsigned>(TzStringAttribute::ToHexVal(c));
    return value;
}

} // namespace

std::span<const Bit> Bits()
{
    return kBits;
}

bool IsBitChoice(const platform::Subject* subject, const Lookup& find)
{
    for (const Bit& bit : kBits)
        if (TzAttribute* choice = find(bit.name); choice && static_cast<const platform::Subject*>(choice) == subject)
            return true;
    return false;
}

void ApplyFunction(const std::string& function, const Lookup& find)
{
    const unsigned value = FunctionValue(function);
    for (const Bit& bit : kBits)
        if (TzIndexSelection* choice = Choice(find, bit))
            choice->SetValue((value >> bit.bit) & 1u, TzValueOrigin::Own);
}

std::string FunctionText(const Lookup& find)
{
    unsigned value = 0;
    for (const Bit& bit : kBits)
        if (TzIndexSelection* choice = Choice(find, bit); choice && choice->GetValue() == 1)
            value |= 1u << bit.bit;
    char text[8];
    std::snprintf(text, sizeof text, "%04X", value & 0xFFFFu);
    return text;
}

void WriteFunction(TzAttribute& composite, const Lookup& find)
{
    // A choice showing the composite's bit is the drive's when the composite is (a read
    // that found the composite unchanged set no choice).
    const unsigned held = FunctionValue(composite.GetAsString());
    std::vector<const TzAttribute*> choices;
    for (const Bit& bit : kBits) {
        TzIndexSelection* choice = Choice(find, bit);
        if (choice && static_cast<unsigned>(choice->GetValue()) == ((held >> bit.bit) & 1u))
            choice->AgreesWith(composite);
        choices.push_back(choice);
    }
    const TzDerivedWrite fromChoices(choices);
    // Not taken (the other bits are no value of the drive): the choices show the composite
    // as it is held.
    if (!composite.SetAsString(FunctionText(find), TzValueOrigin::Own))
        ApplyFunction(composite.GetAsString(), find);
}

} // namespace vexa_touch_probe
