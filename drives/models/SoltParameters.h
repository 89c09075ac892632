#pragma once
// The Solt drive-level parameter, status and monitor definitions as data tables, with the
// property and status list orders, the drive commands and the fault table. Parameter
// numbers are those of the drive, which the Solt storage writes in hexadecimal.

#include "drives/models/DriveParameterBuilder.h"

#include <span>

namespace solt {

// The parameters, then the status and monitor values, each in definition order.
std::span<const drive_param::Def> SettingsTable();
std::span<const drive_param::Def> StatusTable();

// Names of the properties after "Name", and of the status list, in order.
std::span<const char* const> PropertyOrder();
std::span<const char* const> StatusOrder();

// "ETC" (factory settings), "HWR", "JOG", "SVROF", "SVRON", in the command list's order.
std::span<const drive_param::Command> Commands();

} // namespace solt
