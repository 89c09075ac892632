#pragma once
// The fault and warning texts of the linear drives' "Statuses": the Ostrel table, and the
// Quen and Travex tables as its differences. The drive reads the reply with them
// (vexaa::ReadWideStatus).

#include "drives/models/VexaAStatusText.h"

namespace linear_status {

const vexaa::StatusTables& OstrelTables();
const vexaa::StatusTables& QuenTables();
const vexaa::StatusTables& TravexTables();

} // namespace linear_status
