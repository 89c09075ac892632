#pragma once
// The Solt boot-mode drive object and its tree node (SoltBrokenNodeMgr).

#include "drives/models/TzBootModePair.h"

TZ_BOOT_MODE_PAIR(Solt, TzLineDownloadNodeMgr);
