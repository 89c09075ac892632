#pragma once
// The follower, index and homing pages below the "Mode Configuration" of the Brenn and
// Pramo drives and their tree nodes. The followers are the follower engine's, the homing
// pages the serial homing engine's, the index tables and nodes the index engines'.

#include "drives/io/VexaAAnalog.h"
#include "drives/motion/FollowerNodeMgr.h"
#include "drives/motion/FollowerPage.h"
#include "drives/motion/HomingNodeMgr.h"
#include "drives/motion/IndexNodeMgr.h"
#include "drives/motion/IndexTable.h"
#include "drives/motion/SerialHoming.h"

TZ_MODE_PAGE(BrennFollower, motion::FollowerPage, Brenn, follower, -115);
TZ_MODE_PAGE(BrennIndex, motion::IndexTable, Brenn, index, -114);
TZ_MODE_PAGE(BrennHoming, motion::SerialHoming, Brenn, homing, -103);
TZ_MODE_PAGE(PramoFollower, motion::FollowerPage, Pramo, follower, -132);
TZ_MODE_PAGE(PramoIndex, motion::IndexTable, Pramo, index, -131);
TZ_MODE_PAGE(PramoHoming, motion::SerialHoming, Pramo, homing, -120);
TZ_FOLLOWER_NODE(BrennFollowerNodeMgr, BrennFollowerNode);
TZ_INDEX_NODE(BrennIndexNodeMgr, BrennIndexNode);
TZ_HOMING_NODE(BrennHomingNodeMgr, BrennHomingNode);
TZ_FOLLOWER_NODE(PramoFollowerNodeMgr, PramoFollowerNode);
TZ_INDEX_NODE(PramoIndexNodeMgr, PramoIndexNode);
TZ_HOMING_NODE(PramoHomingNodeMgr, PramoHomingNode);
