#include "drives/pdo/VexaNBPDOMapMode.h"

#include "drives/pdo/VexaNBPDOCommand.h"
#include "drives/pdo/VexaNBPDOMap0.h"
#include "drives/pdo/VexaNBPDOMap1.h"
#include "drives/pdo/VexaNBPDOMap2.h"
#include "drives/pdo/VexaNBPDOMap3.h"
#include "drives/pdo/VexaNBPDOMap4.h"
#include "drives/pdo/VexaNBPDOMap5.h"
#include "drives/pdo/VexaNBPDOMap6.h"
#include "drives/pdo/VexaNetworkPdoFamily.h"

VexaNBPDOMapMode::VexaNBPDOMapMode() : TzPdoFolder(VexaNBPdo())
{
    Make<VexaNBPDOMap0, VexaNBPDOCommand, VexaNBPDOMap1, VexaNBPDOMap2, VexaNBPDOMap3, VexaNBPDOMap4, VexaNBPDOMap5,
         VexaNBPDOMap6>();
}

VexaNBPDOMapModeNodeMgr::VexaNBPDOMapModeNodeMgr(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree)
    : TzPdoFolderNodeMgr(folder, item, tree,
                         NetworkItems<VexaNBPDOMap0NodeMgr, VexaNBPDOMap1NodeMgr, VexaNBPDOMap2NodeMgr,
                                      VexaNBPDOMap3NodeMgr, VexaNBPDOMap5NodeMgr, VexaNBPDOMap6NodeMgr,
                                      VexaNBPDOCommandNodeMgr>())
{
}
