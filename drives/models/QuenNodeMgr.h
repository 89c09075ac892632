#pragma once
// The tree node of a Quen drive: the linear drive node with the Quen family record (its
// children, property groups, monitor tree, context menu, command ids and help topics).

#include "drives/models/LinearNodeMgr.h"

class QuenNodeMgr final : public LinearNodeMgr {
public:
    QuenNodeMgr(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree)
        : LinearNodeMgr(drive, item, tree, Quen())
    {
    }
};
