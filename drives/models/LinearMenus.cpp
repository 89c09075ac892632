#include "drives/models/LinearMenus.h"

#include "app/shell/TzAppMenus.h"
#include "drives/models/LinearNodeMgr.h"
#include "drives/models/VexaAnalogMenus.h"
#include "drives/pdo/OstrelPdoFamily.h"
#include "drives/pdo/QuenPdoFamily.h"
#include "drives/pdo/TzPdoNodeMgr.h"
#include "framework/views/TzMenuTable.h"

void RegisterLinearMenus()
{
    for (const LinearNodeMgr::Family* family : {&LinearNodeMgr::Ostrel(), &LinearNodeMgr::Quen(), &LinearNodeMgr::Travex()})
        TzMenuTable::SetPopup(family->node.menu, 0,
                              {TzAppMenus::Title(TzAppMenus::kTitleDrive), VexaAnalogRootPopup(family->node, false)});
    // The page menus of the Ostrel and Quen EtherCAT object pages.
    for (const TzPdoFamily* pdo : {&OstrelPdo(), &QuenPdo()})
        TzMenuTable::SetPopup(pdo->menu, static_cast<unsigned>(pdo->subMenu),
                              {TzAppMenus::Title(TzAppMenus::kTitleGroup), {TzAppMenus::Command(TzPdoNodeMgr::kProperties)}});
}
