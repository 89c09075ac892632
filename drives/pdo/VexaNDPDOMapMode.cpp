#include "drives/pdo/VexaNDPDOMapMode.h"

#include "drives/pdo/VexaNDPDOCommand.h"
#include "drives/pdo/VexaNDPDOMap0.h"
#include "drives/pdo/VexaNDPDOMap1.h"
#include "drives/pdo/VexaNDPDOMap2.h"
#include "drives/pdo/VexaNDPDOMap3.h"
#include "drives/pdo/VexaNDPDOMap4.h"
#include "drives/pdo/VexaNDPDOMap5.h"
#include "drives/pdo/VexaNDPDOMap6.h"
#include "drives/pdo/VexaNetworkPdoFamily.h"

VexaNDPDOMapMode::VexaNDPDOMapMode() : TzPdoFolder(VexaNDPdo())
{
    Make<VexaNDPDOMap0, VexaNDPDOCommand, VexaNDPDOMap1, VexaNDPDOMap2, VexaNDPDOMap3, VexaNDPDOMap4, VexaNDPDOMap5,
         VexaNDPDOMap6>();
}

VexaNDPDOMapModeNodeMgr::VexaNDPDOMapModeNodeMgr(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree)
    : TzPdoFolderNodeMgr(folder, item, tree,
                         NetworkItems<VexaNDPDOMap0NodeMgr, VexaNDPDOMap1NodeMgr, VexaNDPDOMap2NodeMgr,
                                      VexaNDPDOMap3NodeMgr, VexaNDPDOMap5NodeMgr, VexaNDPDOMap6NodeMgr,
                                      VexaNDPDOCommandNodeMgr>())
{
}
