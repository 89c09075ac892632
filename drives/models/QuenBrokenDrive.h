#pragma once
// The Quen boot-mode drive object and its tree node (QuenBrokenNodeMgr).

#include "drives/models/TzBootModePair.h"

TZ_BOOT_MODE_PAIR(Quen, TzBlockDownloadNodeMgr);
