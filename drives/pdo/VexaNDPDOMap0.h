#pragma once
// The PDO mapping object of a VexaND drive and its PDO editor node ("PDOMapping").

#include "drives/pdo/TzPdoEditorNodeMgr.h"
#include "drives/pdo/TzPdoMapping.h"
#include "drives/pdo/VexaNetworkPdoFamily.h"

class VexaNDPDOMap0 final : public TzPdoMapping {
public:
    static constexpr int kClassId = -1218;
    VexaNDPDOMap0() : TzPdoMapping(VexaNDPdo()) {}
};

class VexaNDPDOMap0NodeMgr final : public TzPdoEditorNodeMgr {
public:
    using TzPdoEditorNodeMgr::TzPdoEditorNodeMgr;
};
