#pragma once
// The 0x6800 object dictionary page of a Quen drive (CiA 402 objects of axis B) and its node.

#include "drives/pdo/QuenPdoFamily.h"
#include "drives/pdo/TzDictionaryNodeMgr.h"
#include "drives/pdo/TzDictionaryPage.h"

class QuenPDOMap6ex final : public TzFamilyDictionaryPage<QuenPdo, 6> {
public:
    static constexpr int kClassId = -955;
};

class QuenPDOMap6exNodeMgr final : public TzRangeNodeMgr<6> {
public:
    using TzRangeNodeMgr::TzRangeNodeMgr;
};
