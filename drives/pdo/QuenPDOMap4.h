#pragma once
// The 0x4000 object dictionary page of a Quen drive (manufacturer objects of axis C) and its node.

#include "drives/pdo/QuenPdoFamily.h"
#include "drives/pdo/TzDictionaryNodeMgr.h"
#include "drives/pdo/TzDictionaryPage.h"

class QuenPDOMap4 final : public TzFamilyDictionaryPage<QuenPdo, 3> {
public:
    static constexpr int kClassId = -958;
};

class QuenPDOMap4NodeMgr final : public TzRangeNodeMgr<3> {
public:
    using TzRangeNodeMgr::TzRangeNodeMgr;
};
