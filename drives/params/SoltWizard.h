#pragma once
// The setup wizard of a Solt drive and its pages: the wizard engine (SetupWizard.h) under
// the Solt record. It has a Select Motor page and no Select page.

#include "drives/params/SetupWizard.h"

TZ_WIZARD(SoltWizard, Solt);
TZ_WIZARD_PAGE(SoltWizardReset, ResetPage);
TZ_WIZARD_PAGE(SoltWizardMode, ModePage);
TZ_WIZARD_PAGE(SoltWizardValue, ValuePage);
TZ_WIZARD_PAGE(SoltWizardPresets, PresetsPage);
TZ_WIZARD_PAGE(SoltWizardInputs, InputsPage);
TZ_WIZARD_PAGE(SoltWizardAutoMotor, AutoMotorPage);
TZ_WIZARD_PAGE(SoltWizardMotor, MotorPage);
TZ_WIZARD_PAGE(SoltWizardAutotune, AutotunePage);
TZ_WIZARD_PAGE(SoltWizardFinish, FinishPage);
