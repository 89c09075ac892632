#pragma once
// The "ECAT Homing" page of a VexaNV drive (a child of the drive object) and its node: the
// EtherCAT homing engine and node under the family's records.

#include "drives/motion/HomingNodeMgr.h"

TZ_ECAT_HOMING(VexaNVHoming, -1494);
