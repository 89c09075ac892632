#pragma once
// The EtherCAT objects folder of a Quen drive ("ECAT Objects") and its node: the mapping
// object, the nine dictionary pages and the test panel, copied as deep as the copy depth
// option says.

#include "drives/pdo/TzPdoFolder.h"
#include "drives/pdo/TzPdoFolderNodeMgr.h"

class QuenPDOMapMode final : public TzPdoFolder {
public:
    static constexpr int kClassId = -963;
    QuenPDOMapMode();
};

class QuenPDOMapModeNodeMgr final : public TzPdoFolderNodeMgr {
public:
    QuenPDOMapModeNodeMgr(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree);
};
