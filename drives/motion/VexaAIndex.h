#pragma once
// The index page below the "Mode Configuration" of the Vexa analog variants and its tree
// nodes. Its parameters come with the motion pages; until then it carries none.

#include "drives/io/VexaAAnalog.h"

TZ_MODE_PAGE(VexaAIndex, mode_config::ModePage, VexaA, index, -595);
TZ_MODE_PAGE(VexaABIndex, mode_config::ModePage, VexaAB, index, -895);
TZ_MODE_PAGE(VexaADIndex, mode_config::ModePage, VexaAD, index, -1295);
TZ_MODE_PAGE(VexaTIndex, mode_config::ModePage, VexaT, index, -695);
TZ_MODE_PAGE_NODE(VexaAIndexNodeMgr);
TZ_MODE_PAGE_NODE(VexaABIndexNodeMgr);
TZ_MODE_PAGE_NODE(VexaADIndexNodeMgr);
TZ_MODE_PAGE_NODE(VexaTIndexNodeMgr);
