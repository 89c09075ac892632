#pragma once
// The VexaAD boot-mode drive object and its tree node (VexaADBrokenNodeMgr).

#include "drives/models/TzBootModePair.h"

TZ_BOOT_MODE_PAIR(VexaAD, TzBlockDownloadNodeMgr);
