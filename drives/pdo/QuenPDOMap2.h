#pragma once
// The 0x2000 object dictionary page of a Quen drive (manufacturer objects of axis A, rebuilt
// at every attach for the drive's special firmware flag; no "Name" among its properties) and
// its node.

#include "drives/pdo/QuenPdoFamily.h"
#include "drives/pdo/TzDictionaryNodeMgr.h"
#include "drives/pdo/TzDictionaryPage.h"

class QuenPDOMap2 final : public TzFamilyDictionaryPage<QuenPdo, 1> {
public:
    static constexpr int kClassId = -960;
};

class QuenPDOMap2NodeMgr final : public TzRangeNodeMgr<1> {
public:
    using TzRangeNodeMgr::TzRangeNodeMgr;
};
