#pragma once
// The gain tuning records of the VexaA, VexaAD, VexaT, VexaNB and VexaNV pages: each
// family's table written as its differences from another's (drives/tuning engines).

namespace tuning {
struct GainTuningRecord;
} // namespace tuning

namespace vexaa_tuning {

const tuning::GainTuningRecord& VexaAGainRecord();
const tuning::GainTuningRecord& VexaADGainRecord();
const tuning::GainTuningRecord& VexaTGainRecord();
const tuning::GainTuningRecord& VexaNBGainRecord();
const tuning::GainTuningRecord& VexaNVGainRecord();

} // namespace vexaa_tuning
