#pragma once
// The 0x7000 object dictionary page of a Quen drive (CiA 402 objects of axis C) and its node.

#include "drives/pdo/QuenPdoFamily.h"
#include "drives/pdo/TzDictionaryNodeMgr.h"
#include "drives/pdo/TzDictionaryPage.h"

class QuenPDOMap7 final : public TzFamilyDictionaryPage<QuenPdo, 7> {
public:
    static constexpr int kClassId = -954;
};

class QuenPDOMap7NodeMgr final : public TzRangeNodeMgr<7> {
public:
    using TzRangeNodeMgr::TzRangeNodeMgr;
};
