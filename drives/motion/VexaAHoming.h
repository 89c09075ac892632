#pragma once
// The homing pages below the "Mode Configuration" of the Vexa analog variants and their
// "Homing" nodes: the homing engine and node under each family's record.

#include "drives/io/VexaAAnalog.h"
#include "drives/motion/AnalogHoming.h"
#include "drives/motion/HomingNodeMgr.h"

TZ_MODE_PAGE(VexaAHoming, motion::AnalogHoming, VexaA, homing, -594);
TZ_MODE_PAGE(VexaABHoming, motion::AnalogHoming, VexaAB, homing, -894);
TZ_MODE_PAGE(VexaADHoming, motion::AnalogHoming, VexaAD, homing, -1294);
TZ_MODE_PAGE(VexaTHoming, motion::AnalogHoming, VexaT, homing, -694);
TZ_HOMING_NODE(VexaAHomingNodeMgr, VexaAHomingNode);
TZ_HOMING_NODE(VexaABHomingNodeMgr, VexaABHomingNode);
TZ_HOMING_NODE(VexaADHomingNodeMgr, VexaADHomingNode);
TZ_HOMING_NODE(VexaTHomingNodeMgr, VexaTHomingNode);
