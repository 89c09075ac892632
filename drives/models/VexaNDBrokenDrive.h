#pragma once
// The VexaND boot-mode drive object and its tree node (VexaNDBrokenNodeMgr).

#include "drives/models/TzBootModePair.h"

TZ_BOOT_MODE_PAIR(VexaND, TzBlockDownloadNodeMgr);
