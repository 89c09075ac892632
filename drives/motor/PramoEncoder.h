#pragma once
// The encoder page of a Pramo drive (a child of the drive object): its output ratio with
// the Pramo gear-ratio update manager.

#include "drives/models/PramoGearUpdateMgr.h"
#include "drives/motor/TzGearEncoderPage.h"

class PramoEncoder final : public TzGearEncoderPage<-126, PramoGearUpdateMgr> {};
