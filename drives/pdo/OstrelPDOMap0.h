#pragma once
// The PDO mapping object of an Ostrel drive (the maps and assignments of its three axes) and
// its PDO editor node ("PDOMapping").

#include "drives/pdo/OstrelPdoFamily.h"
#include "drives/pdo/TzPdoEditorNodeMgr.h"
#include "drives/pdo/TzPdoMapping.h"

class OstrelPDOMap0 final : public TzPdoMapping {
public:
    static constexpr int kClassId = -1162;
    OstrelPDOMap0() : TzPdoMapping(OstrelPdo()) {}
};

class OstrelPDOMap0NodeMgr final : public TzPdoEditorNodeMgr {
public:
    using TzPdoEditorNodeMgr::TzPdoEditorNodeMgr;
};
