#pragma once
// The 0x1000 object dictionary page of a VexaND drive (communication objects) and its node.

#include "drives/pdo/TzDictionaryNodeMgr.h"
#include "drives/pdo/TzDictionaryPage.h"
#include "drives/pdo/VexaNetworkPdoFamily.h"

class VexaNDPDOMap1 final : public TzFamilyDictionaryPage<VexaNDPdo, 0> {
public:
    static constexpr int kClassId = -1217;
};

class VexaNDPDOMap1NodeMgr final : public TzRangeNodeMgr<0> {
public:
    using TzRangeNodeMgr::TzRangeNodeMgr;
};
