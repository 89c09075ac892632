#include "app/programs/TzCamNodeMgrGalt.h"

#include "app/programs/TzCamGalt.h"
#include "framework/views/TzPropertyGroup.h"

TzCamNodeMgrGalt::TzCamNodeMgrGalt(TzObject* cam, TzTreeItem* item, TzWorkspaceView* tree)
    : TzPageNodeMgr(item, cam, tree)
{
}

void TzCamNodeMgrGalt::SetupNode()
{
    TzPageNodeMgr::SetupNode();
    GetProperties()->SetName("Cam");
    GetStatuses()->SetName("Cam");
}

bool TzCamNodeMgrGalt::Overwrite(TzObject* source)
{
    TzObject* cam = GetObject();
    if (!cam || !source || source == cam || source->GetClass() != TzCamGalt::kClassId)
        return false;
    cam->Copy(source, true);
    return true;
}
