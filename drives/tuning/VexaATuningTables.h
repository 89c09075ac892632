#pragma once
// The gain tuning and resonance suppression records of the VexaA, VexaAD, VexaT, VexaNB,
// VexaNV, VexaN and VexaND pages: each family's table written as its differences from
// another's (drives/tuning engines).

namespace tuning {
struct GainTuningRecord;
struct ResonantRecord;
struct ResonantNodeCommands;
struct NodeRecord;
struct GainNodeCommands;
struct VibrationRecord;
struct VibrationNodeCommands;
struct BodePlotRecord;
struct BodePlotNodeCommands;
} // namespace tuning

namespace vexaa_tuning {

const tuning::GainTuningRecord& VexaAGainRecord();
const tuning::GainTuningRecord& VexaADGainRecord();
const tuning::GainTuningRecord& VexaTGainRecord();
const tuning::GainTuningRecord& VexaNBGainRecord();
const tuning::GainTuningRecord& VexaNVGainRecord();
const tuning::GainTuningRecord& VexaNGainRecord();
const tuning::GainTuningRecord& VexaNDGainRecord();

const tuning::NodeRecord& VexaAGainNode();
const tuning::NodeRecord& VexaADGainNode();
const tuning::NodeRecord& VexaTGainNode();
const tuning::NodeRecord& VexaNBGainNode();
const tuning::GainNodeCommands& VexaAGainCommands();
const tuning::GainNodeCommands& VexaADGainCommands();
const tuning::GainNodeCommands& VexaTGainCommands();
const tuning::GainNodeCommands& VexaNBGainCommands();
const tuning::NodeRecord& VexaNGainNode();
const tuning::NodeRecord& VexaNDGainNode();
const tuning::NodeRecord& VexaNVGainNode();
const tuning::GainNodeCommands& VexaNGainCommands();
const tuning::GainNodeCommands& VexaNDGainCommands();
const tuning::GainNodeCommands& VexaNVGainCommands();

const tuning::ResonantRecord& VexaAResonantRecord();
const tuning::ResonantRecord& VexaADResonantRecord();
const tuning::ResonantRecord& VexaTResonantRecord();
const tuning::ResonantRecord& VexaNBResonantRecord();
const tuning::ResonantRecord& VexaNVResonantRecord();
const tuning::ResonantRecord& VexaNResonantRecord();
const tuning::ResonantRecord& VexaNDResonantRecord();
const tuning::NodeRecord& VexaNResonantNode();
const tuning::NodeRecord& VexaNDResonantNode();
const tuning::ResonantNodeCommands& VexaNResonantCommands();
const tuning::ResonantNodeCommands& VexaNDResonantCommands();
const tuning::NodeRecord& VexaAResonantNode();
const tuning::NodeRecord& VexaADResonantNode();
const tuning::NodeRecord& VexaTResonantNode();
const tuning::NodeRecord& VexaNBResonantNode();
const tuning::NodeRecord& VexaNVResonantNode();
const tuning::ResonantNodeCommands& VexaAResonantCommands();
const tuning::ResonantNodeCommands& VexaADResonantCommands();
const tuning::ResonantNodeCommands& VexaTResonantCommands();
const tuning::ResonantNodeCommands& VexaNBResonantCommands();
const tuning::ResonantNodeCommands& VexaNVResonantCommands();

const tuning::VibrationRecord& VexaAVibrationRecord();
const tuning::VibrationRecord& VexaADVibrationRecord();
const tuning::VibrationRecord& VexaTVibrationRecord();
const tuning::VibrationRecord& VexaNBVibrationRecord();
const tuning::NodeRecord& VexaAVibrationNode();
const tuning::NodeRecord& VexaADVibrationNode();
const tuning::NodeRecord& VexaTVibrationNode();
const tuning::NodeRecord& VexaNBVibrationNode();
const tuning::VibrationNodeCommands& VexaAVibrationCommands();
const tuning::VibrationNodeCommands& VexaADVibrationCommands();
const tuning::VibrationNodeCommands& VexaTVibrationCommands();
const tuning::VibrationNodeCommands& VexaNBVibrationCommands();
// The network families' and the linear line's vibration records.
#define TZ_VIBRATION_RECORDS(Family)                                                                           \
    const tuning::VibrationRecord& Family##VibrationRecord();                                                  \
    const tuning::NodeRecord& Family##VibrationNode();                                                         \
    const tuning::VibrationNodeCommands& Family##VibrationCommands();
TZ_VIBRATION_RECORDS(VexaN)
TZ_VIBRATION_RECORDS(VexaND)
TZ_VIBRATION_RECORDS(VexaNV)
TZ_VIBRATION_RECORDS(Ostrel)
TZ_VIBRATION_RECORDS(Quen)
TZ_VIBRATION_RECORDS(Travex)
#undef TZ_VIBRATION_RECORDS

#define TZ_BODE_RECORDS(Family)                                                                                \
    const tuning::BodePlotRecord& Family##BodePlotRecord();                                                    \
    const tuning::NodeRecord& Family##BodePlotNode();                                                          \
    const tuning::BodePlotNodeCommands& Family##BodePlotCommands();
TZ_BODE_RECORDS(VexaA)
TZ_BODE_RECORDS(VexaAD)
TZ_BODE_RECORDS(VexaT)
TZ_BODE_RECORDS(VexaNB)
TZ_BODE_RECORDS(VexaNV)
TZ_BODE_RECORDS(VexaN)
TZ_BODE_RECORDS(VexaND)
#undef TZ_BODE_RECORDS

} // namespace vexaa_tuning
