#pragma once
// The 0x2000 object dictionary page of a VexaN drive (manufacturer objects) and its node.

#include "drives/pdo/TzDictionaryNodeMgr.h"
#include "drives/pdo/TzDictionaryPage.h"
#include "drives/pdo/VexaNetworkPdoFamily.h"

class VexaNPDOMap2 final : public TzFamilyDictionaryPage<VexaNPdo, 1> {
public:
    static constexpr int kClassId = -516;
};

class VexaNPDOMap2NodeMgr final : public TzRangeNodeMgr<1> {
public:
    using TzRangeNodeMgr::TzRangeNodeMgr;
};
