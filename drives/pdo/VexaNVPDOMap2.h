#pragma once
// The 0x2000 object dictionary page of a VexaNV drive (manufacturer objects) and its node; entries newer than the drive's firmware are hidden.

#include "drives/pdo/TzDictionaryNodeMgr.h"
#include "drives/pdo/TzDictionaryPage.h"
#include "drives/pdo/VexaNetworkPdoFamily.h"

class VexaNVPDOMap2 final : public TzFamilyDictionaryPage<VexaNVPdo, 1> {
public:
    static constexpr int kClassId = -1461;
};

class VexaNVPDOMap2NodeMgr final : public TzRangeNodeMgr<1> {
public:
    using TzRangeNodeMgr::TzRangeNodeMgr;
};
