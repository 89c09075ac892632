#pragma once
// Analog input page of a Fenn drive, under its Mode Configuration.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"

class FennAnalog : public TzDrivePage<-176, legacy::kFennVersion> {};
