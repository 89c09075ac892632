#pragma once
// The 0x6000 object dictionary page of a VexaNB drive (CiA 402 drive profile objects) and its node.

#include "drives/pdo/TzDictionaryNodeMgr.h"
#include "drives/pdo/TzDictionaryPage.h"
#include "drives/pdo/VexaNetworkPdoFamily.h"

class VexaNBPDOMap6 final : public TzFamilyDictionaryPage<VexaNBPdo, 5> {
public:
    static constexpr int kClassId = -812;
};

class VexaNBPDOMap6NodeMgr final : public TzRangeNodeMgr<5> {
public:
    using TzRangeNodeMgr::TzRangeNodeMgr;
};
