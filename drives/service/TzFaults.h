#pragma once
// Fault page of a Fenn drive.

#include "drives/models/LegacyPage.h"

class TzFaults : public LegacyPage<-165, legacy::kFennVersion> {};
