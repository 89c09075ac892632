#pragma once
// The 0x5000 object dictionary page of a Quen drive (EtherCAT diagnostic objects) and its node.

#include "drives/pdo/QuenPdoFamily.h"
#include "drives/pdo/TzDictionaryNodeMgr.h"
#include "drives/pdo/TzDictionaryPage.h"

class QuenPDOMap5 final : public TzFamilyDictionaryPage<QuenPdo, 4> {
public:
    static constexpr int kClassId = -957;
};

class QuenPDOMap5NodeMgr final : public TzRangeNodeMgr<4> {
public:
    using TzRangeNodeMgr::TzRangeNodeMgr;
};
