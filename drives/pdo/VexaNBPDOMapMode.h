#pragma once
// The EtherCAT objects folder of a VexaNB drive ("ECAT Objects") and its node: the
// VexaNB mapping object, dictionary pages and test panel.

#include "drives/pdo/TzPdoFolder.h"
#include "drives/pdo/TzPdoFolderNodeMgr.h"

class VexaNBPDOMapMode final : public TzPdoFolder {
public:
    static constexpr int kClassId = -819;
    VexaNBPDOMapMode();
};

class VexaNBPDOMapModeNodeMgr final : public TzPdoFolderNodeMgr {
public:
    VexaNBPDOMapModeNodeMgr(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree);
};
