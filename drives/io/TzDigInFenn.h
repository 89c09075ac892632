#pragma once
// Digital inputs page of a Fenn drive.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"

class TzDigInFenn : public TzDrivePage<-168, legacy::kFennVersion> {};
