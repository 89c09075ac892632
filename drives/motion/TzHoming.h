#pragma once
// Homing page of a Fenn indexing drive (type -178), under its Mode Configuration.

#include "drives/models/LegacyPage.h"

class TzHoming : public LegacyPage<-172, legacy::kFennVersion> {};
