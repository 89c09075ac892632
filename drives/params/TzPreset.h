#pragma once
// Presets page of a Fenn drive, under its Mode Configuration.

#include "drives/models/LegacyPage.h"

class TzPreset : public LegacyPage<-175, legacy::kFennVersion> {};
