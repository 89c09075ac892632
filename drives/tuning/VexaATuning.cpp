#include "drives/tuning/VexaATuning.h"

#include "drives/tuning/VexaADTuning.h"
#include "drives/tuning/VexaATuningTables.h"
#include "drives/tuning/VexaNBTuning.h"
#include "drives/tuning/VexaNVTuning.h"
#include "drives/tuning/VexaTTuning.h"

VexaATuning::VexaATuning() : TzGainTuning(vexaa_tuning::VexaAGainRecord()) {}
VexaADTuning::VexaADTuning() : TzGainTuning(vexaa_tuning::VexaADGainRecord()) {}
VexaTTuning::VexaTTuning() : TzGainTuning(vexaa_tuning::VexaTGainRecord()) {}
VexaNBTuning::VexaNBTuning() : TzGainTuning(vexaa_tuning::VexaNBGainRecord()) {}
VexaNVTuning::VexaNVTuning() : TzGainTuning(vexaa_tuning::VexaNVGainRecord()) {}
