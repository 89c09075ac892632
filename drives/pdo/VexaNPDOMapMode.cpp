#include "drives/pdo/VexaNPDOMapMode.h"

#include "drives/pdo/VexaNPDOCommand.h"
#include "drives/pdo/VexaNPDOMap0.h"
#include "drives/pdo/VexaNPDOMap1.h"
#include "drives/pdo/VexaNPDOMap2.h"
#include "drives/pdo/VexaNPDOMap3.h"
#include "drives/pdo/VexaNPDOMap4.h"
#include "drives/pdo/VexaNPDOMap5.h"
#include "drives/pdo/VexaNPDOMap6.h"
#include "drives/pdo/VexaNetworkPdoFamily.h"

VexaNPDOMapMode::VexaNPDOMapMode() : TzPdoFolder(VexaNPdo())
{
    Make<VexaNPDOMap0, VexaNPDOCommand, VexaNPDOMap1, VexaNPDOMap2, VexaNPDOMap3, VexaNPDOMap4, VexaNPDOMap5,
         VexaNPDOMap6>();
}

VexaNPDOMapModeNodeMgr::VexaNPDOMapModeNodeMgr(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree)
    : TzPdoFolderNodeMgr(folder, item, tree,
                         NetworkItems<VexaNPDOMap0NodeMgr, VexaNPDOMap1NodeMgr, VexaNPDOMap2NodeMgr,
                                      VexaNPDOMap3NodeMgr, VexaNPDOMap5NodeMgr, VexaNPDOMap6NodeMgr,
                                      VexaNPDOCommandNodeMgr>())
{
}
