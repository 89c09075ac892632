#pragma once
// The storage of a connected Brenn drive: the drive storage of the ASCII-protocol families
// with the serial line's data classes (parameters "SET%03d"/"CHP%03d", status "STS", type
// "TYP", version "VER", monitor values "MDM%02d", the saved parameters written with "STR"
// until "TOK", the extended parameters "XET%04d"/"XHP%04d" and "XTR"), up to four attempts
// while the drive refuses, and the version "VER" as major.minor.patch. A value class that no
// command serves is an error; doubles travel as floats.

#include "app/online/TzDriveStorage.h"

#include <span>

namespace serial_line {

// The data classes 0 to 7 of the Brenn and Pramo drives.
std::span<const TzDriveDataClass> DataClasses();

} // namespace serial_line

class BrennStorage final : public TzDriveStorage {
public:
    static const Family& Brenn();

    BrennStorage(DriveComm* comm, int node) : TzDriveStorage(comm, node, Brenn()) {}

    // The drive's hardware (CPLD) value, "MDM31"; false, with the error shown, when it fails.
    bool ReadMonitor31(std::uint32_t& value) { return GetHardwareVersion(0, 0, value); }
};
