#pragma once
// The PDO mapping object of a VexaNV drive and its PDO editor node ("PDOMapping").

#include "drives/pdo/TzPdoEditorNodeMgr.h"
#include "drives/pdo/TzPdoMapping.h"
#include "drives/pdo/VexaNetworkPdoFamily.h"

class VexaNVPDOMap0 final : public TzPdoMapping {
public:
    static constexpr int kClassId = -1463;
    VexaNVPDOMap0() : TzPdoMapping(VexaNVPdo()) {}
};

class VexaNVPDOMap0NodeMgr final : public TzPdoEditorNodeMgr {
public:
    using TzPdoEditorNodeMgr::TzPdoEditorNodeMgr;
};
