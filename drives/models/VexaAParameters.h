#pragma once
// The VexaA drive-level parameter, status and monitor definitions as data tables, with
// the property and status list orders and the drive commands.

#include "drives/models/DriveParameterBuilder.h"

#include <span>

namespace vexaa {

// The settings parameters, then the status and monitor values, each in definition order.
std::span<const drive_param::Def> SettingsTable();
std::span<const drive_param::Def> StatusTable();

// Names of the properties after the name attribute, and of the status list, in order.
std::span<const char* const> PropertyOrder();
std::span<const char* const> StatusOrder();

// Before firmware 512 "Statuses" is the "STS" reply, with "Soft Enabled" at character 10.
void DefineStatusesBefore512(const drive_param::Builder& params);

using CommandDef = drive_param::Command;
std::span<const CommandDef> Commands();

} // namespace vexaa
