#pragma once
// The 0x3000 object dictionary page of an Ostrel drive (manufacturer objects of axis B) and its node.

#include "drives/pdo/OstrelPdoFamily.h"
#include "drives/pdo/TzDictionaryNodeMgr.h"
#include "drives/pdo/TzDictionaryPage.h"

class OstrelPDOMap3 final : public TzFamilyDictionaryPage<OstrelPdo, 2> {
public:
    static constexpr int kClassId = -1159;
};

class OstrelPDOMap3NodeMgr final : public TzRangeNodeMgr<2> {
public:
    using TzRangeNodeMgr::TzRangeNodeMgr;
};
