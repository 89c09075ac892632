#pragma once
// The plain tree node of a folder member whose own node is not built yet: made on the
// folder like the other member nodes, it shows the member of its class as a drive page.

#include "drives/models/TzPageNodeMgr.h"
#include "framework/model/TzObject.h"

template <int ClassId>
class TzPdoMemberNodeMgr : public TzPageNodeMgr {
public:
    TzPdoMemberNodeMgr(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree)
        : TzPageNodeMgr(item, folder ? folder->GetChild(ClassId) : nullptr, tree)
    {
    }
};
