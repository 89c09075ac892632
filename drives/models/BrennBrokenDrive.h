#pragma once
// The Brenn boot-mode drive object and its tree node (BrennBrokenNodeMgr).

#include "drives/models/TzBootModePair.h"

TZ_BOOT_MODE_PAIR(Brenn, TzLineDownloadNodeMgr);
