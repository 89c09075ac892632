#pragma once
// The tuning records of the Quen axes (and the Travex vibration page): each page's table
// written as its differences from the Ostrel one (drives/tuning engines), with the rows
// of the customer's special firmware.

namespace tuning {
struct GainTuningRecord;
struct GainNodeCommands;
struct NodeRecord;
struct TuninglessRecord;
struct ResonantRecord;
struct ResonantNodeCommands;
struct BodePlotRecord;
struct BodePlotNodeCommands;
struct TuninglessNodeCommands;
} // namespace tuning

namespace quen_tuning {

const tuning::GainTuningRecord& QuenGainRecord();
const tuning::NodeRecord& QuenGainNode();
const tuning::GainNodeCommands& QuenGainCommands();

const tuning::ResonantRecord& QuenResonantRecord();
const tuning::NodeRecord& QuenResonantNode();
const tuning::ResonantNodeCommands& QuenResonantCommands();

const tuning::BodePlotRecord& QuenBodePlotRecord();
const tuning::NodeRecord& QuenBodePlotNode();
const tuning::BodePlotNodeCommands& QuenBodePlotCommands();

const tuning::TuninglessRecord& QuenTuninglessRecord();
const tuning::NodeRecord& QuenTuninglessNode();
const tuning::TuninglessNodeCommands& QuenTuninglessCommands();

} // namespace quen_tuning
