#pragma once
// Homing page of a Fenn indexing drive (type -178), under its Mode Configuration.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"

class TzHoming : public TzDrivePage<-172, legacy::kFennVersion> {};
