#pragma once
// The Fenn drive's own parameters as data: the records of both drive types (-178 with
// indexing, -177 without), the property and status lists, and the options of the choices
// the drive's code refers to. Attribute ids: Kest parameter number in the upper 16 bits,
// the index (0xFFFF none; 0x0200 none, written with function code 1) in the lower ones;
// -1 is not stored.

#include "drives/models/DriveParameterBuilder.h"

#include <span>

namespace fenn {

constexpr int kIndexingDrive = -178;
constexpr int kDrive = -177;

// An entry of a list: the attribute of that name and id (0: the first of that name).
struct Listed {
    const char* name;
    int id = 0;
};

// The records defined before the pages' Init, and the ones defined after it, in order.
std::span<const drive_param::Def> Parameters(int driveType);
std::span<const drive_param::Def> LateParameters();
std::span<const Listed> Properties(int driveType);
std::span<const Listed> Status();

// The on-line ids of the control values (not stored off line).
struct ControlId {
    const char* name;
    int onLineId;
};
std::span<const ControlId> ControlValues();

// Ids the drive's operations use.
constexpr int kProductType = 0xFFFF;
constexpr int kInputStatus = 0xBAFFFF;      // bit 31: the enable input
constexpr int kEnableService = 0x6BFFFF;    // data "01" enables, "00" disables
constexpr int kResetService = 0x6AFFFF;
constexpr int kClearFaults = 0x6FFFFF;
constexpr int kResetEeprom = 0x04FFFF;
constexpr int kRestart = 0x1C90200;         // one byte: 2, or 1 on older drives
constexpr int kResetPeaks = 0x79FFFF;
constexpr int kDefineHome = 0x710200;
constexpr int kFirstTemperatureScale = 0x116FFFF;
constexpr int kSecondTemperatureScale = 0x117FFFF;

// The firmware from which the position compare types replace the polarity flags.
constexpr std::uint32_t kCompareTypesVersion = 0x11D00;

} // namespace fenn
