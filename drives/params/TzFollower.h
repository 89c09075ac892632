#pragma once
// Follower page of a Fenn drive, under its Mode Configuration.

#include "drives/models/LegacyPage.h"

class TzFollower : public LegacyPage<-174, legacy::kFennVersion> {};
