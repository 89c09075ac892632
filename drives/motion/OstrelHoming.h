#pragma once
// The "ECAT Homing" page of an Ostrel drive (a child of the drive object) and its node: the
// EtherCAT homing engine and node under the family's records.

#include "drives/motion/HomingNodeMgr.h"

TZ_ECAT_HOMING(OstrelHoming, -1194);
