#pragma once
// The Pramo drive-level definitions as data tables: the parameters and settings (the motor
// model list comes from the Pramo motor model catalogue), the status text with its fields,
// the monitor values and status bit words; the property, status and command lists. What the
// Pramo drive shares with the Brenn drive is taken from the Brenn tables by name.

#include "drives/models/DriveParameterBuilder.h"

#include <span>
#include <vector>

namespace pramo {

std::vector<drive_param::Def> SettingsTable();
std::vector<drive_param::Def> StatusTable();

std::span<const char* const> PropertyOrder();
std::span<const char* const> StatusOrder();

// The ten commands in the command list's order.
std::span<const drive_param::Command> Commands();

} // namespace pramo
