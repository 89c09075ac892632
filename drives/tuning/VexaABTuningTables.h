#pragma once
// The records of the VexaAB tuning pages and their tree nodes (drives/tuning engines).

#include "drives/tuning/TzTuningRecord.h"

namespace tuning {
struct GainTuningRecord;
struct GainNodeCommands;
struct TuninglessRecord;
struct TuninglessNodeCommands;
struct AutoSetupRecord;
struct ResonantRecord;
struct ResonantNodeCommands;
struct VibrationRecord;
struct VibrationNodeCommands;
struct BodePlotRecord;
struct BodePlotNodeCommands;
} // namespace tuning

namespace vexaab_tuning {

// The drives and pages the copies read: a Brenn drive and its tuning page, a VexaN drive
// and its tuning, resonance and vibration pages.
inline constexpr int kBrennDrive = -119;
inline constexpr int kBrennTuning = -108;
inline constexpr int kVexaNDrive = -559;
inline constexpr int kVexaNTuning = -547;
inline constexpr int kVexaNResonant = -529;
inline constexpr int kVexaNVibration = -522;

const tuning::GainTuningRecord& GainRecord();
// The pieces of the VexaAB gain record the other families' records edit.
std::span<const drive_param::Def> GainTable();
std::span<const tuning::CopyRow> GainFromBrenn();
std::span<const tuning::CopyRow> GainFromVexaN();
const tuning::NodeRecord& GainNode();
const tuning::GainNodeCommands& GainCommands();
const tuning::TuninglessRecord& TuninglessRecord();
const tuning::NodeRecord& TuninglessNode();
const tuning::TuninglessNodeCommands& TuninglessCommands();
const tuning::AutoSetupRecord& AutoSetupRecord();
const tuning::ResonantRecord& ResonantRecord();
std::span<const drive_param::Def> ResonantTable();
std::span<const tuning::CopyRow> ResonantFromBrenn();
std::span<const tuning::CopyRow> ResonantFromVexaN();
const tuning::NodeRecord& ResonantNode();
const tuning::ResonantNodeCommands& ResonantCommands();
const tuning::VibrationRecord& VibrationRecord();
// The pieces of the VexaAB vibration record the other families' records edit.
std::span<const drive_param::Def> VibrationTable();
std::span<const tuning::CopyRow> VibrationFromBrenn();
std::span<const tuning::CopyRow> VibrationFromNetwork();
const tuning::NodeRecord& VibrationNode();
const tuning::VibrationNodeCommands& VibrationCommands();
const tuning::BodePlotRecord& BodePlotRecord();
std::span<const drive_param::Def> BodePlotTable();
const tuning::NodeRecord& BodePlotNode();
const tuning::BodePlotNodeCommands& BodePlotCommands();

} // namespace vexaab_tuning
