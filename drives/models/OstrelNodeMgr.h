#pragma once
// The tree node of a Ostrel drive: the linear drive node with the Ostrel family record (its
// children, property groups, monitor tree, context menu, command ids and help topics).

#include "drives/models/LinearNodeMgr.h"

class OstrelNodeMgr final : public LinearNodeMgr {
public:
    OstrelNodeMgr(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree)
        : LinearNodeMgr(drive, item, tree, Ostrel())
    {
    }
};
