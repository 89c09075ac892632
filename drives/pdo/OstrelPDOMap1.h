#pragma once
// The 0x1000 object dictionary page of an Ostrel drive (communication objects) and its node.

#include "drives/pdo/OstrelPdoFamily.h"
#include "drives/pdo/TzDictionaryNodeMgr.h"
#include "drives/pdo/TzDictionaryPage.h"

class OstrelPDOMap1 final : public TzFamilyDictionaryPage<OstrelPdo, 0> {
public:
    static constexpr int kClassId = -1161;
};

class OstrelPDOMap1NodeMgr final : public TzRangeNodeMgr<0> {
public:
    using TzRangeNodeMgr::TzRangeNodeMgr;
};
