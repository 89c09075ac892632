#pragma once
// Presets page of a Fenn drive, under its Mode Configuration.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"

class TzPreset : public TzDrivePage<-175, legacy::kFennVersion> {};
