#pragma once
// The 0x1000 object dictionary page of a Quen drive (communication objects; no rows yet) and its plain node.

#include "drives/pdo/QuenPdoFamily.h"
#include "drives/pdo/TzPdoMemberNodeMgr.h"
#include "drives/pdo/TzDictionaryPage.h"

class QuenPDOMap1 final : public TzFamilyDictionaryPage<QuenPdo, 0> {
public:
    static constexpr int kClassId = -961;
};

class QuenPDOMap1NodeMgr final : public TzPdoMemberNodeMgr<-961> {
public:
    using TzPdoMemberNodeMgr::TzPdoMemberNodeMgr;
};
