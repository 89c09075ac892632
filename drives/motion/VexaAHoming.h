#pragma once
// The homing page below the "Mode Configuration" of the Vexa analog variants and its tree
// nodes. Its parameters come with the motion pages; until then it carries none.

#include "drives/io/VexaAAnalog.h"

TZ_MODE_PAGE(VexaAHoming, mode_config::ModePage, VexaA, homing, -594);
TZ_MODE_PAGE(VexaABHoming, mode_config::ModePage, VexaAB, homing, -894);
TZ_MODE_PAGE(VexaADHoming, mode_config::ModePage, VexaAD, homing, -1294);
TZ_MODE_PAGE(VexaTHoming, mode_config::ModePage, VexaT, homing, -694);
TZ_MODE_PAGE_NODE(VexaAHomingNodeMgr);
TZ_MODE_PAGE_NODE(VexaABHomingNodeMgr);
TZ_MODE_PAGE_NODE(VexaADHomingNodeMgr);
TZ_MODE_PAGE_NODE(VexaTHomingNodeMgr);
