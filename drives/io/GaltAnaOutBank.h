#pragma once
// Analog output bank of a Galt drive.

#include "drives/models/LegacyPage.h"

class GaltAnaOutBank : public LegacyPage<-191, legacy::kGaltVersion> {};
