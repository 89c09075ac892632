#pragma once
// Analog input bank of a Galt drive.

#include "drives/models/LegacyPage.h"

class GaltAnaInBank : public LegacyPage<-192, legacy::kGaltVersion> {};
