#pragma once
// The 0x3000 object dictionary page of a VexaND drive (command objects) and its node; entries newer than the drive's firmware are hidden.

#include "drives/pdo/TzDictionaryNodeMgr.h"
#include "drives/pdo/TzDictionaryPage.h"
#include "drives/pdo/VexaNetworkPdoFamily.h"

class VexaNDPDOMap3 final : public TzFamilyDictionaryPage<VexaNDPdo, 2> {
public:
    static constexpr int kClassId = -1215;
};

class VexaNDPDOMap3NodeMgr final : public TzRangeNodeMgr<2> {
public:
    using TzRangeNodeMgr::TzRangeNodeMgr;
};
