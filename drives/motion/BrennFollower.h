#pragma once
// The follower, index and homing pages below the "Mode Configuration" of the Brenn and
// Pramo drives and their tree nodes. The followers are the follower engine's, the homing
// pages the serial homing engine's; the Brenn index table holds what an analog Vexa drive
// copies of it; the other parameters come with the motion pages.

#include "drives/io/VexaAAnalog.h"
#include "drives/motion/FollowerNodeMgr.h"
#include "drives/motion/FollowerPage.h"
#include "drives/motion/HomingNodeMgr.h"
#include "drives/motion/IndexTable.h"
#include "drives/motion/SerialHoming.h"

TZ_MODE_PAGE(BrennFollower, motion::FollowerPage, Brenn, follower, -115);
TZ_MODE_PAGE(BrennIndex, motion::IndexTable, Brenn, index, -114);
TZ_MODE_PAGE(BrennHoming, motion::SerialHoming, Brenn, homing, -103);
TZ_MODE_PAGE(PramoFollower, motion::FollowerPage, Pramo, follower, -132);
TZ_MODE_PAGE(PramoIndex, mode_config::ModePage, Pramo, index, -131);
TZ_MODE_PAGE(PramoHoming, motion::SerialHoming, Pramo, homing, -120);
TZ_FOLLOWER_NODE(BrennFollowerNodeMgr, BrennFollowerNode);
TZ_MODE_PAGE_NODE(BrennIndexNodeMgr);
TZ_HOMING_NODE(BrennHomingNodeMgr, BrennHomingNode);
TZ_FOLLOWER_NODE(PramoFollowerNodeMgr, PramoFollowerNode);
TZ_MODE_PAGE_NODE(PramoIndexNodeMgr);
TZ_HOMING_NODE(PramoHomingNodeMgr, PramoHomingNode);
