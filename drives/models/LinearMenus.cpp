#include "drives/models/LinearMenus.h"

#include "app/shell/TzAppMenus.h"
#include "drives/models/LinearNodeMgr.h"
#include "drives/models/VexaAnalogMenus.h"

void RegisterLinearMenus()
{
    for (const LinearNodeMgr::Family* family : {&LinearNodeMgr::Ostrel(), &LinearNodeMgr::Quen(), &LinearNodeMgr::Travex()})
        TzMenuTable::SetPopup(family->node.menu, 0,
                              {TzAppMenus::Title(TzAppMenus::kTitleDrive), VexaAnalogRootPopup(family->node, false)});
}
