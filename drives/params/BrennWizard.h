#pragma once
// The setup wizards of the Brenn and Pramo drives and their pages: the wizard engine
// (SetupWizard.h) under the Brenn and Pramo records. Brenn has a Select page and assigns
// the preset inputs by function; Pramo writes them as one parameter and has no Select page.

#include "drives/params/SetupWizard.h"

TZ_WIZARD(BrennWizard, Brenn);
TZ_WIZARD_PAGE(BrennWizardReset, ResetPage);
TZ_WIZARD_PAGE(BrennWizardMode, ModePage);
TZ_WIZARD_PAGE(BrennWizardValue, ValuePage);
TZ_WIZARD_PAGE(BrennWizardSelect, SelectPage);
TZ_WIZARD_PAGE(BrennWizardPresets, PresetsPage);
TZ_WIZARD_PAGE(BrennWizardInputs, InputsPage);
TZ_WIZARD_PAGE(BrennWizardAutoMotor, AutoMotorPage);
TZ_WIZARD_PAGE(BrennWizardMotor, MotorPage);
TZ_WIZARD_PAGE(BrennWizardAutotune, AutotunePage);
TZ_WIZARD_PAGE(BrennWizardFinish, FinishPage);

TZ_WIZARD(PramoWizard, Pramo);
TZ_WIZARD_PAGE(PramoWizardReset, ResetPage);
TZ_WIZARD_PAGE(PramoWizardMode, ModePage);
TZ_WIZARD_PAGE(PramoWizardValue, ValuePage);
TZ_WIZARD_PAGE(PramoWizardPresets, PresetsPage);
TZ_WIZARD_PAGE(PramoWizardInputs, InputsPage);
TZ_WIZARD_PAGE(PramoWizardAutoMotor, AutoMotorPage);
TZ_WIZARD_PAGE(PramoWizardMotor, MotorPage);
TZ_WIZARD_PAGE(PramoWizardAutotune, AutotunePage);
TZ_WIZARD_PAGE(PramoWizardFinish, FinishPage);
