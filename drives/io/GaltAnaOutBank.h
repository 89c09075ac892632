#pragma once
// Analog output bank of a Galt drive.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"

class GaltAnaOutBank : public TzDrivePage<-191, legacy::kGaltVersion> {};
