#pragma once
// The VexaA boot-mode drive object and its tree node (VexaABrokenNodeMgr).

#include "drives/models/TzBootModePair.h"

TZ_BOOT_MODE_PAIR(VexaA, TzBlockDownloadNodeMgr);
