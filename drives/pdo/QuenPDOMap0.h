#pragma once
// The PDO mapping object of a Quen drive (the maps and assignments of its three axes) and its
// PDO editor node ("PDOMapping").

#include "drives/pdo/QuenPdoFamily.h"
#include "drives/pdo/TzPdoEditorNodeMgr.h"
#include "drives/pdo/TzPdoMapping.h"

class QuenPDOMap0 final : public TzPdoMapping {
public:
    static constexpr int kClassId = -962;
    QuenPDOMap0() : TzPdoMapping(QuenPdo()) {}
};

class QuenPDOMap0NodeMgr final : public TzPdoEditorNodeMgr {
public:
    using TzPdoEditorNodeMgr::TzPdoEditorNodeMgr;
};
