#pragma once
// The records of the VexaAB tuning pages and their tree nodes (drives/tuning engines).

#include "drives/tuning/TzTuningRecord.h"

namespace tuning {
struct GainTuningRecord;
struct GainNodeCommands;
} // namespace tuning

namespace vexaab_tuning {

const tuning::GainTuningRecord& GainRecord();
const tuning::NodeRecord& GainNode();
const tuning::GainNodeCommands& GainCommands();

} // namespace vexaab_tuning
