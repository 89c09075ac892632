#pragma once
// Oscilloscope object of a Galt drive (instance -1 when the drive has none).

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"

class TzScopeGalt : public TzDrivePage<4, legacy::kGaltVersion> {};
