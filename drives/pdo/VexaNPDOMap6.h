#pragma once
// The 0x6000 object dictionary page of a VexaN drive (CiA 402 drive profile objects) and its node; entries newer than the drive's firmware are hidden.

#include "drives/pdo/TzDictionaryNodeMgr.h"
#include "drives/pdo/TzDictionaryPage.h"
#include "drives/pdo/VexaNetworkPdoFamily.h"

class VexaNPDOMap6 final : public TzFamilyDictionaryPage<VexaNPdo, 5> {
public:
    static constexpr int kClassId = -512;
};

class VexaNPDOMap6NodeMgr final : public TzRangeNodeMgr<5> {
public:
    using TzRangeNodeMgr::TzRangeNodeMgr;
};
