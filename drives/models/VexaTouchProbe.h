#pragma once
// The touch probe settings of the Vexa drives: the composite "Touch Probe Function"
// (parameter 3.21, four hexadecimal digits) and its ten bit choices, which the drive keeps
// in step with each other.

#include "platform/Observer.h"

#include <functional>
#include <span>
#include <string>

class TzAttribute;

namespace vexa_touch_probe {

// The composite: found by its id as well as its name, since the drive's monitors hold a
// value of the same name (the probe's function as the drive runs it, not its setting).
inline constexpr const char* kFunctionName = "Touch Probe Function";
inline constexpr int kFunctionId = 321;

struct Bit {
    const char* name;
    int bit;
};
std::span<const Bit> Bits();

// The drive's attribute of a name (null when it has none).
using Lookup = std::function<TzAttribute*(const char* name)>;

// The subject is one of the bit choices.
bool IsBitChoice(const platform::Subject* subject, const Lookup& find);
// Sets every bit choice from the composite's text.
void ApplyFunction(const std::string& function, const Lookup& find);
// The composite's text ("%04X") of the bit choices.
std::string FunctionText(const Lookup& find);
// Writes that text into the composite, a write derived from all ten choices: it goes to a
// connected drive only when every one of them is the drive's (TzDerivedWrite).
void WriteFunction(TzAttribute& composite, const Lookup& find);

} // namespace vexa_touch_probe
