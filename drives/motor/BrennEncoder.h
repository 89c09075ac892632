#pragma once
// The encoder page of a Brenn drive (a child of the drive object): its output ratio with
// the Brenn gear-ratio update manager.

#include "drives/models/BrennGearUpdateMgr.h"
#include "drives/motor/TzGearEncoderPage.h"

class BrennEncoder final : public TzGearEncoderPage<-109, BrennGearUpdateMgr> {};
