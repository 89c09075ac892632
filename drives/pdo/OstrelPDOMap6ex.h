#pragma once
// The 0x6800 object dictionary page of an Ostrel drive (CiA 402 objects of axis B) and its node.

#include "drives/pdo/OstrelPdoFamily.h"
#include "drives/pdo/TzDictionaryNodeMgr.h"
#include "drives/pdo/TzDictionaryPage.h"

class OstrelPDOMap6ex final : public TzFamilyDictionaryPage<OstrelPdo, 6> {
public:
    static constexpr int kClassId = -1155;
};

class OstrelPDOMap6exNodeMgr final : public TzRangeNodeMgr<6> {
public:
    using TzRangeNodeMgr::TzRangeNodeMgr;
};
