#pragma once
// Digital inputs page of a Fenn drive.

#include "drives/models/LegacyPage.h"

class TzDigInFenn : public LegacyPage<-168, legacy::kFennVersion> {};
