#pragma once
// The 0x3000 object dictionary page of a Quen drive (manufacturer objects of axis B, with the special-firmware rows) and its node.

#include "drives/pdo/QuenPdoFamily.h"
#include "drives/pdo/TzDictionaryNodeMgr.h"
#include "drives/pdo/TzDictionaryPage.h"

class QuenPDOMap3 final : public TzFamilyDictionaryPage<QuenPdo, 2> {
public:
    static constexpr int kClassId = -959;
};

class QuenPDOMap3NodeMgr final : public TzRangeNodeMgr<2> {
public:
    using TzRangeNodeMgr::TzRangeNodeMgr;
};
