#pragma once
// Analog output page of a Fenn drive.

#include "drives/models/LegacyPage.h"

class FennAnalogOut : public LegacyPage<-166, legacy::kFennVersion> {};
