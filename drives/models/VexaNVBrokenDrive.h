#pragma once
// The VexaNV boot-mode drive object and its tree node (VexaNVBrokenNodeMgr).

#include "drives/models/TzBootModePair.h"

TZ_BOOT_MODE_PAIR(VexaNV, TzBlockDownloadNodeMgr);
