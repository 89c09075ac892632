#pragma once
// The tuningless records of the linear line's Ostrel axes: the page's table written as its
// differences from the VexaAD one, its lists, attach rule and node (drives/tuning engines).

namespace tuning {
struct TuninglessRecord;
struct TuninglessNodeCommands;
struct NodeRecord;
} // namespace tuning

namespace linear_tuning {

const tuning::TuninglessRecord& OstrelTuninglessRecord();
const tuning::NodeRecord& OstrelTuninglessNode();
const tuning::TuninglessNodeCommands& OstrelTuninglessCommands();

} // namespace linear_tuning
