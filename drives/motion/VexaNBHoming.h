#pragma once
// The "ECAT Homing" page of a VexaNB drive (a child of the drive object) and its node: the
// EtherCAT homing engine and node under the family's records.

#include "drives/motion/HomingNodeMgr.h"

TZ_ECAT_HOMING(VexaNBHoming, -853);
