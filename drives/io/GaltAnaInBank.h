#pragma once
// Analog input bank of a Galt drive.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"

class GaltAnaInBank : public TzDrivePage<-192, legacy::kGaltVersion> {};
