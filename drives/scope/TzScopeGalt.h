#pragma once
// Oscilloscope object of a Galt drive (instance -1 when the drive has none).

#include "drives/models/LegacyPage.h"

class TzScopeGalt : public LegacyPage<4, legacy::kGaltVersion> {};
