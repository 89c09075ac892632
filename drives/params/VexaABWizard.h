#pragma once
// The setup wizard of a VexaAB drive and its pages: the wizard engine (SetupWizard.h) under
// the VexaAB record.

#include "drives/params/SetupWizard.h"

TZ_WIZARD(VexaABWizard, VexaAB);
TZ_WIZARD_PAGE(VexaABWizardReset, ResetPage);
TZ_WIZARD_PAGE(VexaABWizardMode, ModePage);
TZ_WIZARD_PAGE(VexaABWizardValue, ValuePage);
TZ_WIZARD_PAGE(VexaABWizardSelect, SelectPage);
TZ_WIZARD_PAGE(VexaABWizardPresets, PresetsPage);
TZ_WIZARD_PAGE(VexaABWizardInputs, InputsPage);
TZ_WIZARD_PAGE(VexaABWizardAutoMotor, AutoMotorPage);
TZ_WIZARD_PAGE(VexaABWizardAutotune, AutotunePage);
TZ_WIZARD_PAGE(VexaABWizardFinish, FinishPage);
