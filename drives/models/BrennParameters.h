#pragma once
// The Brenn drive-level definitions as data tables: the parameters and settings (the motor
// model list comes from the motor model catalogue), the status text with its fields, the
// monitor values and status bit words, the software limits and the two version attributes;
// the property, status and command lists.

#include "drives/models/DriveParameterBuilder.h"

#include <span>
#include <vector>

namespace brenn {

// The parameters (with "QXK Motor Model" over the catalogue), then the status side.
std::vector<drive_param::Def> SettingsTable();
std::span<const drive_param::Def> StatusTable();

std::span<const char* const> PropertyOrder();
std::span<const char* const> StatusOrder();

// The ten commands in the command list's order.
std::span<const drive_param::Command> Commands();

// "MODBUS Input Function Control" before firmware 1.20.0: "Disable" and "Enable" only.
const drive_param::OptionList& ReducedModbusInputOptions();

} // namespace brenn
