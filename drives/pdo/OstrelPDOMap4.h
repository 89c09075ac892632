#pragma once
// The 0x4000 object dictionary page of an Ostrel drive (manufacturer objects of axis C) and its node.

#include "drives/pdo/OstrelPdoFamily.h"
#include "drives/pdo/TzDictionaryNodeMgr.h"
#include "drives/pdo/TzDictionaryPage.h"

class OstrelPDOMap4 final : public TzFamilyDictionaryPage<OstrelPdo, 3> {
public:
    static constexpr int kClassId = -1158;
};

class OstrelPDOMap4NodeMgr final : public TzRangeNodeMgr<3> {
public:
    using TzRangeNodeMgr::TzRangeNodeMgr;
};
