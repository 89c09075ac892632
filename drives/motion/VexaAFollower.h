#pragma once
// The follower pages below the "Mode Configuration" of the Vexa analog variants and their
// "Follower" nodes: the follower engine and node under each family's record.

#include "drives/io/VexaAAnalog.h"
#include "drives/motion/FollowerNodeMgr.h"
#include "drives/motion/FollowerPage.h"

TZ_MODE_PAGE(VexaAFollower, motion::FollowerPage, VexaA, follower, -596);
TZ_MODE_PAGE(VexaABFollower, motion::FollowerPage, VexaAB, follower, -896);
TZ_MODE_PAGE(VexaADFollower, motion::FollowerPage, VexaAD, follower, -1296);
TZ_MODE_PAGE(VexaTFollower, motion::FollowerPage, VexaT, follower, -696);
TZ_FOLLOWER_NODE(VexaAFollowerNodeMgr, VexaAFollowerNode);
TZ_FOLLOWER_NODE(VexaABFollowerNodeMgr, VexaABFollowerNode);
TZ_FOLLOWER_NODE(VexaADFollowerNodeMgr, VexaADFollowerNode);
TZ_FOLLOWER_NODE(VexaTFollowerNodeMgr, VexaTFollowerNode);
