#pragma once
// The Travex boot-mode drive object and its tree node (TravexBrokenNodeMgr).

#include "drives/models/TzBootModePair.h"

TZ_BOOT_MODE_PAIR(Travex, TzBlockDownloadNodeMgr);
