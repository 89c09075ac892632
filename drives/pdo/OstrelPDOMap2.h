#pragma once
// The 0x2000 object dictionary page of an Ostrel drive (manufacturer objects of axis A) and its node.

#include "drives/pdo/OstrelPdoFamily.h"
#include "drives/pdo/TzDictionaryNodeMgr.h"
#include "drives/pdo/TzDictionaryPage.h"

class OstrelPDOMap2 final : public TzFamilyDictionaryPage<OstrelPdo, 1> {
public:
    static constexpr int kClassId = -1160;
};

class OstrelPDOMap2NodeMgr final : public TzRangeNodeMgr<1> {
public:
    using TzRangeNodeMgr::TzRangeNodeMgr;
};
