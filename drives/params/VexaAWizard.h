#pragma once
// The setup wizard of a VexaA drive and its pages: the wizard engine (SetupWizard.h) under
// the VexaA record.

#include "drives/params/SetupWizard.h"

TZ_WIZARD(VexaAWizard, VexaA);
TZ_WIZARD_PAGE(VexaAWizardReset, ResetPage);
TZ_WIZARD_PAGE(VexaAWizardMode, ModePage);
TZ_WIZARD_PAGE(VexaAWizardValue, ValuePage);
TZ_WIZARD_PAGE(VexaAWizardSelect, SelectPage);
TZ_WIZARD_PAGE(VexaAWizardPresets, PresetsPage);
TZ_WIZARD_PAGE(VexaAWizardInputs, InputsPage);
TZ_WIZARD_PAGE(VexaAWizardAutoMotor, AutoMotorPage);
TZ_WIZARD_PAGE(VexaAWizardAutotune, AutotunePage);
TZ_WIZARD_PAGE(VexaAWizardFinish, FinishPage);
