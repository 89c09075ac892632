#pragma once
// The PDO mapping object of a VexaN drive and its PDO editor node ("PDOMapping").

#include "drives/pdo/TzPdoEditorNodeMgr.h"
#include "drives/pdo/TzPdoMapping.h"
#include "drives/pdo/VexaNetworkPdoFamily.h"

class VexaNPDOMap0 final : public TzPdoMapping {
public:
    static constexpr int kClassId = -518;
    VexaNPDOMap0() : TzPdoMapping(VexaNPdo()) {}
};

class VexaNPDOMap0NodeMgr final : public TzPdoEditorNodeMgr {
public:
    using TzPdoEditorNodeMgr::TzPdoEditorNodeMgr;
};
