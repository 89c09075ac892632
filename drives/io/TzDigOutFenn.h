#pragma once
// Digital outputs page of a Fenn drive.

#include "drives/models/LegacyPage.h"

class TzDigOutFenn : public LegacyPage<-167, legacy::kFennVersion> {};
