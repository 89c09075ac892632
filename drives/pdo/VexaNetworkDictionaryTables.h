#pragma once
// The rows of the network drives' object dictionary pages, one table per index range, in
// the order the pages build them: the communication objects (0x1000), the command objects
// (0x3000), the EtherCAT diagnostics (0x5000), the CiA 402 drive profile (0x6000) and the
// manufacturer objects (0x2000, which mirror the drive parameters; the VexaN and VexaNV
// tables are the VexaNB one with their differences, the VexaND table the VexaNV one with
// its own, and each has its first firmware versions). A family gives the other ranges
// their first versions with WithVersions.

#include "drives/pdo/TzPdoFamily.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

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
std::span<const TzDictionaryEntry> VexaNVManufacturer();
std::span<const TzDictionaryEntry> VexaNDManufacturer();

// The index text of a row: "%X" of the object, or "%X:%02X" with the subindex.
std::string IndexText(const TzDictionaryEntry& entry);
// The same as the key of a table's edits (drive_param::EditedBy): it lives until the next call.
const char* IndexKey(const TzDictionaryEntry& entry);

// A run of rows, from the row of index text `first` to that of `last` in table order, with
// its first firmware version.
struct VersionRun {
    const char* first;
    const char* last;
    std::uint32_t version;
};

// The rows with `version` as their first version but where a run says otherwise. A run
// whose ends are not rows of the table is a mistake in the runs and throws std::logic_error.
std::vector<TzDictionaryEntry> WithVersions(std::span<const TzDictionaryEntry> rows, std::uint32_t version,
                                            std::span<const VersionRun> runs = {});

// The objects a copy of a 0x2000 page into a connected drive leaves unwritten besides the
// "ro" ones: the four current offsets.
std::span<const int> CurrentOffsets();

} // namespace vexan_pdo
