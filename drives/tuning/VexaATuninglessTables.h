#pragma once
// The tuningless records of the VexaA, VexaAD, VexaT, VexaNB, VexaN, VexaND and VexaNV pages and nodes: each
// family's table written as its differences from another's (drives/tuning engines).

namespace tuning {
struct AutoSetupRecord;
struct TuninglessRecord;
struct TuninglessNodeCommands;
struct NodeRecord;
} // namespace tuning

namespace vexaa_tuning {

const tuning::TuninglessRecord& VexaATuninglessRecord();
const tuning::TuninglessRecord& VexaADTuninglessRecord();
const tuning::TuninglessRecord& VexaTTuninglessRecord();
const tuning::TuninglessRecord& VexaNBTuninglessRecord();
const tuning::TuninglessRecord& VexaNTuninglessRecord();
const tuning::TuninglessRecord& VexaNDTuninglessRecord();
const tuning::TuninglessRecord& VexaNVTuninglessRecord();

const tuning::NodeRecord& VexaATuninglessNode();
const tuning::NodeRecord& VexaADTuninglessNode();
const tuning::NodeRecord& VexaTTuninglessNode();
const tuning::NodeRecord& VexaNBTuninglessNode();
const tuning::NodeRecord& VexaNTuninglessNode();
const tuning::NodeRecord& VexaNDTuninglessNode();
const tuning::NodeRecord& VexaNVTuninglessNode();
const tuning::TuninglessNodeCommands& VexaATuninglessCommands();
const tuning::TuninglessNodeCommands& VexaADTuninglessCommands();
const tuning::TuninglessNodeCommands& VexaTTuninglessCommands();
const tuning::TuninglessNodeCommands& VexaNBTuninglessCommands();
// The VexaNB auto-setup window reads "Acc/Dec Time" as a real number.
const tuning::AutoSetupRecord& VexaNBAutoSetupRecord();
const tuning::TuninglessNodeCommands& VexaNTuninglessCommands();
const tuning::TuninglessNodeCommands& VexaNDTuninglessCommands();
const tuning::TuninglessNodeCommands& VexaNVTuninglessCommands();

} // namespace vexaa_tuning
