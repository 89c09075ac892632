#pragma once
// The follower page below the "Mode Configuration" of the Vexa analog variants ("Command
// Type", a digit of the drive's "Follower") and its tree nodes.

#include "drives/io/VexaAAnalog.h"

TZ_MODE_PAGE(VexaAFollower, mode_config::ModePage, VexaA, follower, -596);
TZ_MODE_PAGE(VexaABFollower, mode_config::ModePage, VexaAB, follower, -896);
TZ_MODE_PAGE(VexaADFollower, mode_config::ModePage, VexaAD, follower, -1296);
TZ_MODE_PAGE(VexaTFollower, mode_config::ModePage, VexaT, follower, -696);
TZ_MODE_PAGE_NODE(VexaAFollowerNodeMgr);
TZ_MODE_PAGE_NODE(VexaABFollowerNodeMgr);
TZ_MODE_PAGE_NODE(VexaADFollowerNodeMgr);
TZ_MODE_PAGE_NODE(VexaTFollowerNodeMgr);
