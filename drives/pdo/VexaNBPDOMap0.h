#pragma once
// The PDO mapping object of a VexaNB drive and its PDO editor node ("PDOMapping").

#include "drives/pdo/TzPdoEditorNodeMgr.h"
#include "drives/pdo/TzPdoMapping.h"
#include "drives/pdo/VexaNetworkPdoFamily.h"

class VexaNBPDOMap0 final : public TzPdoMapping {
public:
    static constexpr int kClassId = -818;
    VexaNBPDOMap0() : TzPdoMapping(VexaNBPdo()) {}
};

class VexaNBPDOMap0NodeMgr final : public TzPdoEditorNodeMgr {
public:
    using TzPdoEditorNodeMgr::TzPdoEditorNodeMgr;
};
