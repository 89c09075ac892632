#pragma once
// The EtherCAT objects folder of a VexaN drive ("ECAT Objects") and its node: the
// VexaN mapping object, dictionary pages and test panel.

#include "drives/pdo/TzPdoFolder.h"
#include "drives/pdo/TzPdoFolderNodeMgr.h"

class VexaNPDOMapMode final : public TzPdoFolder {
public:
    static constexpr int kClassId = -519;
    VexaNPDOMapMode();
};

class VexaNPDOMapModeNodeMgr final : public TzPdoFolderNodeMgr {
public:
    VexaNPDOMapModeNodeMgr(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree);
};
