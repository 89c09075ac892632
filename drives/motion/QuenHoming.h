#pragma once
// The "ECAT Homing" page of a Quen axis (a child of the axis's drive object) and its node:
// the EtherCAT homing engine and node under the Quen records.

#include "drives/motion/HomingNodeMgr.h"

TZ_ECAT_HOMING(QuenHoming, -994);
