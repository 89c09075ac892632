#pragma once
// The 0x1000 object dictionary page of a VexaNV drive (communication objects) and its node.

#include "drives/pdo/TzDictionaryNodeMgr.h"
#include "drives/pdo/TzDictionaryPage.h"
#include "drives/pdo/VexaNetworkPdoFamily.h"

class VexaNVPDOMap1 final : public TzFamilyDictionaryPage<VexaNVPdo, 0> {
public:
    static constexpr int kClassId = -1462;
};

class VexaNVPDOMap1NodeMgr final : public TzRangeNodeMgr<0> {
public:
    using TzRangeNodeMgr::TzRangeNodeMgr;
};
