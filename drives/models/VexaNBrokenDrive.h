#pragma once
// The VexaN boot-mode drive object and its tree node (VexaNBrokenNodeMgr).

#include "drives/models/TzBootModePair.h"

TZ_BOOT_MODE_PAIR(VexaN, TzBlockDownloadNodeMgr);
