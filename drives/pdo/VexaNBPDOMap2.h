#pragma once
// The 0x2000 object dictionary page of a VexaNB drive (manufacturer objects) and its node.

#include "drives/pdo/TzDictionaryNodeMgr.h"
#include "drives/pdo/TzDictionaryPage.h"
#include "drives/pdo/VexaNetworkPdoFamily.h"

class VexaNBPDOMap2 final : public TzFamilyDictionaryPage<VexaNBPdo, 1> {
public:
    static constexpr int kClassId = -816;
};

class VexaNBPDOMap2NodeMgr final : public TzRangeNodeMgr<1> {
public:
    using TzRangeNodeMgr::TzRangeNodeMgr;
};
