#pragma once
// The Pramo boot-mode drive object and its tree node (PramoBrokenNodeMgr).

#include "drives/models/TzBootModePair.h"

TZ_BOOT_MODE_PAIR(Pramo, TzLineDownloadNodeMgr);
