#pragma once
// Oscilloscope page of a Fenn drive (Kest protocol).

#include "drives/models/LegacyPage.h"

class TzKestScope : public LegacyPage<-164, legacy::kFennVersion> {};
