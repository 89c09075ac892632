#pragma once
// Follower page of a Fenn drive, under its Mode Configuration.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"

class TzFollower : public TzDrivePage<-174, legacy::kFennVersion> {};
