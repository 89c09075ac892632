#pragma once
// The 0x6000 object dictionary page of a Quen drive (CiA 402 objects of axis A) and its node.

#include "drives/pdo/QuenPdoFamily.h"
#include "drives/pdo/TzDictionaryNodeMgr.h"
#include "drives/pdo/TzDictionaryPage.h"

class QuenPDOMap6 final : public TzFamilyDictionaryPage<QuenPdo, 5> {
public:
    static constexpr int kClassId = -956;
};

class QuenPDOMap6NodeMgr final : public TzRangeNodeMgr<5> {
public:
    using TzRangeNodeMgr::TzRangeNodeMgr;
};
