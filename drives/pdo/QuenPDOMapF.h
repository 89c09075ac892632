#pragma once
// The 0xF000 object dictionary page of a Quen drive (modular device profile objects) and its node.

#include "drives/pdo/QuenPdoFamily.h"
#include "drives/pdo/TzDictionaryNodeMgr.h"
#include "drives/pdo/TzDictionaryPage.h"

class QuenPDOMapF final : public TzFamilyDictionaryPage<QuenPdo, 8> {
public:
    static constexpr int kClassId = -951;
};

class QuenPDOMapFNodeMgr final : public TzRangeNodeMgr<8> {
public:
    using TzRangeNodeMgr::TzRangeNodeMgr;
};
