#pragma once
// The tuning records of the linear line's Ostrel axes and Travex drives: each family's
// table written as its differences from a Vexa family's (drives/tuning engines).

namespace tuning {
struct GainTuningRecord;
struct GainNodeCommands;
struct NodeRecord;
struct ResonantRecord;
struct ResonantNodeCommands;
} // namespace tuning

namespace linear_tuning {

const tuning::GainTuningRecord& OstrelGainRecord();
const tuning::NodeRecord& OstrelGainNode();
const tuning::GainNodeCommands& OstrelGainCommands();
const tuning::GainTuningRecord& TravexGainRecord();
const tuning::NodeRecord& TravexGainNode();
const tuning::GainNodeCommands& TravexGainCommands();

const tuning::ResonantRecord& OstrelResonantRecord();
const tuning::NodeRecord& OstrelResonantNode();
const tuning::ResonantNodeCommands& OstrelResonantCommands();
const tuning::ResonantRecord& TravexResonantRecord();
const tuning::NodeRecord& TravexResonantNode();
const tuning::ResonantNodeCommands& TravexResonantCommands();

} // namespace linear_tuning
