#pragma once
// The 0x6000 object dictionary page of a VexaND drive (CiA 402 drive profile objects) and its node; entries newer than the drive's firmware are hidden.

#include "drives/pdo/TzDictionaryNodeMgr.h"
#include "drives/pdo/TzDictionaryPage.h"
#include "drives/pdo/VexaNetworkPdoFamily.h"

class VexaNDPDOMap6 final : public TzFamilyDictionaryPage<VexaNDPdo, 5> {
public:
    static constexpr int kClassId = -1212;
};

class VexaNDPDOMap6NodeMgr final : public TzRangeNodeMgr<5> {
public:
    using TzRangeNodeMgr::TzRangeNodeMgr;
};
