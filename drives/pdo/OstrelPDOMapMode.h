#pragma once
// The EtherCAT objects folder of an Ostrel drive ("ECAT Objects") and its node: the Ostrel
// mapping object, the nine dictionary pages and the test panel, copied as deep as the copy
// depth option says.

#include "drives/pdo/TzPdoFolder.h"
#include "drives/pdo/TzPdoFolderNodeMgr.h"

class OstrelPDOMapMode final : public TzPdoFolder {
public:
    static constexpr int kClassId = -1163;
    OstrelPDOMapMode();
};

class OstrelPDOMapModeNodeMgr final : public TzPdoFolderNodeMgr {
public:
    OstrelPDOMapModeNodeMgr(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree);
};
