#pragma once
// The PDO mapping object of a Quen drive, for now its EtherCAT state only (no PDO texts
// yet), and its plain node ("PDOMapping").

#include "drives/pdo/QuenPdoFamily.h"
#include "drives/pdo/TzPdoMapping.h"
#include "drives/pdo/TzPdoMemberNodeMgr.h"

class QuenPDOMap0 final : public TzPdoMapping {
public:
    static constexpr int kClassId = -962;
    QuenPDOMap0() : TzPdoMapping(QuenPdo()) {}
};

class QuenPDOMap0NodeMgr final : public TzPdoMemberNodeMgr<QuenPDOMap0::kClassId> {
public:
    using TzPdoMemberNodeMgr::TzPdoMemberNodeMgr;
};
