/*
 * Defines the auto-setup windows of six families as thin constructors over one shared base, which
 * receives the drive and a record. The families differ here only in the record chosen.
 */
#include "drives/tuning/VexaATuningAutoSetup.h"

#include "drives/tuning/VexaABTuningTables.h"
#include "drives/tuning/VexaADTuningAutoSetup.h"
#include "drives/tuning/VexaATuninglessTables.h"
#include "drives/tuning/VexaNBTuningAutoSetup.h"
#include "drives/tuning/VexaNDTuningAutoSetup.h"
#include "drives/tuning/VexaNTuningAutoSetup.h"
#include "drives/tuning/VexaNVTuningAutoSetup.h"

// The record argument is pasted as an expression, so its function is called whenever a window is
// constructed.
#define TZ_AUTO_SETUP(Family, record)                                                                          \
    Family##TuningAutoSetup::Family##TuningAutoSetup(TzObject* drive) : VexaABTuningAutoSetup(drive, record) {}
// VexaA and VexaAD pass the same VexaAB record.
TZ_AUTO_SETUP(VexaA, vexaab_tuning::AutoSetupRecord())
TZ_AUTO_SETUP(VexaAD, vexaab_tuning::AutoSetupRecord())
// The network windows share the VexaNB record.
TZ_AUTO_SETUP(VexaNB, vexaa_tuning::VexaNBAutoSetupRecord())
TZ_AUTO_SETUP(VexaN, vexaa_tuning::VexaNBAutoSetupRecord())
TZ_AUTO_SETUP(VexaND, vexaa_tuning::VexaNBAutoSetupRecord())
TZ_AUTO_SETUP(VexaNV, vexaa_tuning::VexaNBAutoSetupRecord())
#undef TZ_AUTO_SETUP
