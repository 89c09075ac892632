#pragma once
// The 0x7000 object dictionary page of an Ostrel drive (CiA 402 objects of axis C) and its node.

#include "drives/pdo/OstrelPdoFamily.h"
#include "drives/pdo/TzDictionaryNodeMgr.h"
#include "drives/pdo/TzDictionaryPage.h"

class OstrelPDOMap7 final : public TzFamilyDictionaryPage<OstrelPdo, 7> {
public:
    static constexpr int kClassId = -1154;
};

class OstrelPDOMap7NodeMgr final : public TzRangeNodeMgr<7> {
public:
    using TzRangeNodeMgr::TzRangeNodeMgr;
};
