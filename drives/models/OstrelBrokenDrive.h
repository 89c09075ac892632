#pragma once
// The Ostrel boot-mode drive object and its tree node (OstrelBrokenNodeMgr).

#include "drives/models/TzBootModePair.h"

TZ_BOOT_MODE_PAIR(Ostrel, TzBlockDownloadNodeMgr);
