#pragma once
// Analog output page of a Fenn drive.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"

class FennAnalogOut : public TzDrivePage<-166, legacy::kFennVersion> {};
