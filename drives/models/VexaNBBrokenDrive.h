#pragma once
// The VexaNB boot-mode drive object and its tree node (VexaNBBrokenNodeMgr).

#include "drives/models/TzBootModePair.h"

TZ_BOOT_MODE_PAIR(VexaNB, TzBlockDownloadNodeMgr);
