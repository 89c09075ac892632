#pragma once
// The setup wizard of a VexaAD drive and its pages: the wizard engine (SetupWizard.h) under
// the VexaAD record.

#include "drives/params/SetupWizard.h"

TZ_WIZARD(VexaADWizard, VexaAD);
TZ_WIZARD_PAGE(VexaADWizardReset, ResetPage);
TZ_WIZARD_PAGE(VexaADWizardMode, ModePage);
TZ_WIZARD_PAGE(VexaADWizardValue, ValuePage);
TZ_WIZARD_PAGE(VexaADWizardSelect, SelectPage);
TZ_WIZARD_PAGE(VexaADWizardPresets, PresetsPage);
TZ_WIZARD_PAGE(VexaADWizardInputs, InputsPage);
TZ_WIZARD_PAGE(VexaADWizardAutoMotor, AutoMotorPage);
TZ_WIZARD_PAGE(VexaADWizardAutotune, AutotunePage);
TZ_WIZARD_PAGE(VexaADWizardFinish, FinishPage);
