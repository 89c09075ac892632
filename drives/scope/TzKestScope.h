#pragma once
// Oscilloscope page of a Fenn drive (Kest protocol).

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"

class TzKestScope : public TzDrivePage<-164, legacy::kFennVersion> {};
