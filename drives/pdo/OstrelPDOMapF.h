#pragma once
// The 0xF000 object dictionary page of an Ostrel drive (modular device profile objects) and its node.

#include "drives/pdo/OstrelPdoFamily.h"
#include "drives/pdo/TzDictionaryNodeMgr.h"
#include "drives/pdo/TzDictionaryPage.h"

class OstrelPDOMapF final : public TzFamilyDictionaryPage<OstrelPdo, 8> {
public:
    static constexpr int kClassId = -1151;
};

class OstrelPDOMapFNodeMgr final : public TzRangeNodeMgr<8> {
public:
    using TzRangeNodeMgr::TzRangeNodeMgr;
};
