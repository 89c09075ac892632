#pragma once
// The 0x1000 object dictionary page of a VexaNB drive (communication objects) and its node.

#include "drives/pdo/TzDictionaryNodeMgr.h"
#include "drives/pdo/TzDictionaryPage.h"
#include "drives/pdo/VexaNetworkPdoFamily.h"

class VexaNBPDOMap1 final : public TzFamilyDictionaryPage<VexaNBPdo, 0> {
public:
    static constexpr int kClassId = -817;
};

class VexaNBPDOMap1NodeMgr final : public TzRangeNodeMgr<0> {
public:
    using TzRangeNodeMgr::TzRangeNodeMgr;
};
