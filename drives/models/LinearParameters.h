#pragma once
// The drive-level parameter, status and monitor definitions of the linear drives (Ostrel,
// Quen, Travex) as data: the records they share with VexaA taken from its tables, their
// own records, the property and status list orders and the drive commands. The Quen and
// Travex tables are the Ostrel ones with their differences.

#include "drives/models/VexaAParameters.h"
#include "drives/models/VexaNetworkParameters.h"

#include <span>

namespace linear_param {

const vexan::Tables& OstrelTables();
const vexan::Tables& QuenTables();
const vexan::Tables& TravexTables();

// The drive commands in command-list order: the first thirteen are listed, "SF1" and
// "SF2" (Ostrel and Quen only) follow unlisted.
std::span<const vexaa::CommandDef> OstrelCommands();  // also Quen's
std::span<const vexaa::CommandDef> TravexCommands();
constexpr std::size_t kListedCommands = 13;

// The Quen parameters shown only with the collision-detection firmware.
std::span<const char* const> QuenCollisionParameters();

} // namespace linear_param
