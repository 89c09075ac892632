#pragma once
// The rows of the VexaNB and VexaN object dictionary pages, one table per index range, in
// the order the pages build them: the communication objects (0x1000), the command objects
// (0x3000), the EtherCAT diagnostics (0x5000), the CiA 402 drive profile (0x6000) and the
// manufacturer objects (0x2000, which mirror the drive parameters; the VexaN table is the
// VexaNB one with its few differences, and each has its first firmware versions).

#include "drives/pdo/TzPdoFamily.h"

#include <span>

namespace vexan_pdo {

// The default of 1018:01 "Vendor ID" (a decimal text): the makers' EtherCAT vendor number
// is not known yet.
inline constexpr const char* kVendorId = "0";

std::span<const TzDictionaryEntry> Communication();
std::span<const TzDictionaryEntry> Commands();
std::span<const TzDictionaryEntry> Diagnostics();
std::span<const TzDictionaryEntry> Profile();
std::span<const TzDictionaryEntry> VexaNBManufacturer();
std::span<const TzDictionaryEntry> VexaNManufacturer();

// The objects a copy of a 0x2000 page into a connected drive leaves unwritten besides the
// "ro" ones: the four current offsets.
std::span<const int> CurrentOffsets();

} // namespace vexan_pdo
