#pragma once
// The 0x3000 object dictionary page of a VexaNB drive (command objects) and its node.

#include "drives/pdo/TzDictionaryNodeMgr.h"
#include "drives/pdo/TzDictionaryPage.h"
#include "drives/pdo/VexaNetworkPdoFamily.h"

class VexaNBPDOMap3 final : public TzFamilyDictionaryPage<VexaNBPdo, 2> {
public:
    static constexpr int kClassId = -815;
};

class VexaNBPDOMap3NodeMgr final : public TzRangeNodeMgr<2> {
public:
    using TzRangeNodeMgr::TzRangeNodeMgr;
};
