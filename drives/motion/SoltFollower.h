#pragma once
// The follower page below the "Mode Configuration" of a Solt drive and its "Follower" node:
// the follower engine and node under the family's record.

#include "drives/io/VexaAAnalog.h"
#include "drives/motion/FollowerNodeMgr.h"
#include "drives/motion/FollowerPage.h"

TZ_MODE_PAGE(SoltFollower, motion::FollowerPage, Solt, follower, -147);
TZ_FOLLOWER_NODE(SoltFollowerNodeMgr, SoltFollowerNode);
