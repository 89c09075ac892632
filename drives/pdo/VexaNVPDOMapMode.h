#pragma once
// The EtherCAT objects folder of a VexaNV drive ("ECAT Objects") and its node: the VexaNV
// mapping object, dictionary pages and test panel, copied as deep as the copy depth option
// says.

#include "drives/pdo/TzPdoFolder.h"
#include "drives/pdo/TzPdoFolderNodeMgr.h"

class VexaNVPDOMapMode final : public TzPdoFolder {
public:
    static constexpr int kClassId = -1464;
    VexaNVPDOMapMode();
};

class VexaNVPDOMapModeNodeMgr final : public TzPdoFolderNodeMgr {
public:
    VexaNVPDOMapModeNodeMgr(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree);
};
