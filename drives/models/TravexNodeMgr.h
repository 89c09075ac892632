#pragma once
// The tree node of a Travex drive: the linear drive node with the Travex family record (its
// children, property groups, monitor tree, context menu, command ids and help topics).

#include "drives/models/LinearNodeMgr.h"

class TravexNodeMgr final : public LinearNodeMgr {
public:
    TravexNodeMgr(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree)
        : LinearNodeMgr(drive, item, tree, Travex())
    {
    }
};
