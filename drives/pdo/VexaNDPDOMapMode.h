#pragma once
// The EtherCAT objects folder of a VexaND drive ("ECAT Objects") and its node: the VexaND
// mapping object, dictionary pages and test panel, copied as deep as the copy depth option
// says. The test panel's
// node "Online" shows only in engineering mode.

#include "drives/pdo/TzPdoFolder.h"
#include "drives/pdo/TzPdoFolderNodeMgr.h"

class VexaNDPDOMapMode final : public TzPdoFolder {
public:
    static constexpr int kClassId = -1219;
    VexaNDPDOMapMode();
};

class VexaNDPDOMapModeNodeMgr final : public TzPdoFolderNodeMgr {
public:
    VexaNDPDOMapModeNodeMgr(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree);
};
