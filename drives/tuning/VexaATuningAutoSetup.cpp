#include "drives/tuning/VexaATuningAutoSetup.h"

#include "drives/tuning/VexaABTuningTables.h"
#include "drives/tuning/VexaADTuningAutoSetup.h"
#include "drives/tuning/VexaATuninglessTables.h"
#include "drives/tuning/VexaNBTuningAutoSetup.h"

VexaATuningAutoSetup::VexaATuningAutoSetup(TzObject* drive)
    : VexaABTuningAutoSetup(drive, vexaab_tuning::AutoSetupRecord())
{
}

VexaADTuningAutoSetup::VexaADTuningAutoSetup(TzObject* drive)
    : VexaABTuningAutoSetup(drive, vexaab_tuning::AutoSetupRecord())
{
}

VexaNBTuningAutoSetup::VexaNBTuningAutoSetup(TzObject* drive)
    : VexaABTuningAutoSetup(drive, vexaa_tuning::VexaNBAutoSetupRecord())
{
}
