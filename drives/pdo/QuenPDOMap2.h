#pragma once
// The 0x2000 object dictionary page of a Quen drive (manufacturer objects of axis A; no rows yet) and its plain node.

#include "drives/pdo/QuenPdoFamily.h"
#include "drives/pdo/TzPdoMemberNodeMgr.h"
#include "drives/pdo/TzDictionaryPage.h"

class QuenPDOMap2 final : public TzFamilyDictionaryPage<QuenPdo, 1> {
public:
    static constexpr int kClassId = -960;
};

class QuenPDOMap2NodeMgr final : public TzPdoMemberNodeMgr<-960> {
public:
    using TzPdoMemberNodeMgr::TzPdoMemberNodeMgr;
};
