#pragma once
// The 0x5000 object dictionary page of an Ostrel drive (diagnostic objects) and its node.

#include "drives/pdo/OstrelPdoFamily.h"
#include "drives/pdo/TzDictionaryNodeMgr.h"
#include "drives/pdo/TzDictionaryPage.h"

class OstrelPDOMap5 final : public TzFamilyDictionaryPage<OstrelPdo, 4> {
public:
    static constexpr int kClassId = -1157;
};

class OstrelPDOMap5NodeMgr final : public TzRangeNodeMgr<4> {
public:
    using TzRangeNodeMgr::TzRangeNodeMgr;
};
