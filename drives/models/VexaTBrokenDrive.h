#pragma once
// The VexaT boot-mode drive object and its tree node (VexaTBrokenNodeMgr).

#include "drives/models/TzBootModePair.h"

TZ_BOOT_MODE_PAIR(VexaT, TzBlockDownloadNodeMgr);
