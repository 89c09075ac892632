#include "drives/pdo/VexaNVPDOMapMode.h"

#include "drives/pdo/VexaNVPDOCommand.h"
#include "drives/pdo/VexaNVPDOMap0.h"
#include "drives/pdo/VexaNVPDOMap1.h"
#include "drives/pdo/VexaNVPDOMap2.h"
#include "drives/pdo/VexaNVPDOMap3.h"
#include "drives/pdo/VexaNVPDOMap4.h"
#include "drives/pdo/VexaNVPDOMap5.h"
#include "drives/pdo/VexaNVPDOMap6.h"
#include "drives/pdo/VexaNetworkPdoFamily.h"

VexaNVPDOMapMode::VexaNVPDOMapMode() : TzPdoFolder(VexaNVPdo())
{
    Make<VexaNVPDOMap0, VexaNVPDOCommand, VexaNVPDOMap1, VexaNVPDOMap2, VexaNVPDOMap3, VexaNVPDOMap4, VexaNVPDOMap5,
         VexaNVPDOMap6>();
}

VexaNVPDOMapModeNodeMgr::VexaNVPDOMapModeNodeMgr(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree)
    : TzPdoFolderNodeMgr(folder, item, tree,
                         NetworkItems<VexaNVPDOMap0NodeMgr, VexaNVPDOMap1NodeMgr, VexaNVPDOMap2NodeMgr,
                                      VexaNVPDOMap3NodeMgr, VexaNVPDOMap5NodeMgr, VexaNVPDOMap6NodeMgr,
                                      VexaNVPDOCommandNodeMgr>())
{
}
