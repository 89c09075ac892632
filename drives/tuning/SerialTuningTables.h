#pragma once
// The records of the tuning pages of the serial drives (Solt, Pramo, Brenn) and their tree
// nodes, read by the gain tuning engines of drives/tuning.

#include "drives/tuning/TzTuningRecord.h"

namespace tuning {
struct GainTuningRecord;
struct GainNodeCommands;
} // namespace tuning

namespace serial_tuning {

const tuning::GainTuningRecord& SoltRecord();
const tuning::NodeRecord& SoltNode();
const tuning::GainNodeCommands& SoltCommands();

const tuning::GainTuningRecord& PramoRecord();
const tuning::NodeRecord& PramoNode();
const tuning::GainNodeCommands& PramoCommands();

const tuning::GainTuningRecord& BrennRecord();
const tuning::NodeRecord& BrennNode();
const tuning::GainNodeCommands& BrennCommands();

} // namespace serial_tuning
