#pragma once
// The drive-level tables of the VexaAB, VexaAD and VexaT drives, each written as VexaA's
// tables with the variant's differences, and the VexaT drive's Modbus register map.

#include "drives/models/DriveParameterBuilder.h"
#include "drives/models/VexaAStatusText.h"

#include <span>
#include <string>

namespace vexaab {
std::span<const drive_param::Def> SettingsTable();
std::span<const char* const> PropertyOrder();
const vexaa::StatusTables& StatusTables();
} // namespace vexaab

namespace vexaad {
std::span<const drive_param::Def> SettingsTable();
std::span<const char* const> PropertyOrder();
const vexaa::StatusTables& StatusTables();
} // namespace vexaad

namespace vexat {
std::span<const drive_param::Def> SettingsTable();
std::span<const drive_param::Def> StatusTable();
std::span<const char* const> PropertyOrder();
std::span<const char* const> StatusOrder();
const vexaa::StatusTables& StatusTables();
// Parameter id, first register and byte size; the object name (951) included.
std::span<const drive_param::ModbusAddress> ModbusMap();
} // namespace vexat
