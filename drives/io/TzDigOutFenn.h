#pragma once
// Digital outputs page of a Fenn drive.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"

class TzDigOutFenn : public TzDrivePage<-167, legacy::kFennVersion> {};
