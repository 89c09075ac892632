#pragma once
// The VexaAB boot-mode drive object and its tree node (VexaABBrokenNodeMgr).

#include "drives/models/TzBootModePair.h"

TZ_BOOT_MODE_PAIR(VexaAB, TzBlockDownloadNodeMgr);
