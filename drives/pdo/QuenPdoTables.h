#pragma once
// The rows of the Quen dictionary pages that are the Quen drive's own: the manufacturer
// objects of axis B (0x3000, with the special-firmware rows), those of axis C (0x4000: axis
// B's moved, without the special rows) and the CiA 402 objects of the three axes (the Ostrel
// table edited, moved by 0x800 per axis). 0x5000, 0xF000 and the CiA 402 copy sets are the
// Ostrel drive's.

#include "drives/pdo/TzPdoFamily.h"

#include <span>

namespace quen_pdo {

std::span<const TzDictionaryEntry> ManufacturerB();
std::span<const TzDictionaryEntry> ManufacturerC();
std::span<const TzDictionaryEntry> Profile(int axis);

} // namespace quen_pdo
