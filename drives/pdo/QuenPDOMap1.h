#pragma once
// The 0x1000 object dictionary page of a Quen drive (communication objects) and its node.

#include "drives/pdo/QuenPdoFamily.h"
#include "drives/pdo/TzDictionaryNodeMgr.h"
#include "drives/pdo/TzDictionaryPage.h"

class QuenPDOMap1 final : public TzFamilyDictionaryPage<QuenPdo, 0> {
public:
    static constexpr int kClassId = -961;
};

class QuenPDOMap1NodeMgr final : public TzRangeNodeMgr<0> {
public:
    using TzRangeNodeMgr::TzRangeNodeMgr;
};
