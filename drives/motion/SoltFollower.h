#pragma once
// The follower page below the "Mode Configuration" of a Solt drive ("Command Type", a
// digit of the drive's "Pr-3.00", and "Gear Ratio") and its tree node.

#include "drives/io/VexaAAnalog.h"

TZ_MODE_PAGE(SoltFollower, mode_config::ModePage, Solt, follower, -147);
TZ_MODE_PAGE_NODE(SoltFollowerNodeMgr);
