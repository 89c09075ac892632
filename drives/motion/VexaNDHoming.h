#pragma once
// The "ECAT Homing" page of a VexaND drive (a child of the drive object) and its node: the
// EtherCAT homing engine and node under the family's records.

#include "drives/motion/HomingNodeMgr.h"

TZ_ECAT_HOMING(VexaNDHoming, -1253);
