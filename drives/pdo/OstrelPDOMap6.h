#pragma once
// The 0x6000 object dictionary page of an Ostrel drive (CiA 402 objects of axis A) and its node.

#include "drives/pdo/OstrelPdoFamily.h"
#include "drives/pdo/TzDictionaryNodeMgr.h"
#include "drives/pdo/TzDictionaryPage.h"

class OstrelPDOMap6 final : public TzFamilyDictionaryPage<OstrelPdo, 5> {
public:
    static constexpr int kClassId = -1156;
};

class OstrelPDOMap6NodeMgr final : public TzRangeNodeMgr<5> {
public:
    using TzRangeNodeMgr::TzRangeNodeMgr;
};
