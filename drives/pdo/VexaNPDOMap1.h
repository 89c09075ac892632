#pragma once
// The 0x1000 object dictionary page of a VexaN drive (communication objects) and its node.

#include "drives/pdo/TzDictionaryNodeMgr.h"
#include "drives/pdo/TzDictionaryPage.h"
#include "drives/pdo/VexaNetworkPdoFamily.h"

class VexaNPDOMap1 final : public TzFamilyDictionaryPage<VexaNPdo, 0> {
public:
    static constexpr int kClassId = -517;
};

class VexaNPDOMap1NodeMgr final : public TzRangeNodeMgr<0> {
public:
    using TzRangeNodeMgr::TzRangeNodeMgr;
};
