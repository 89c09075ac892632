#pragma once
// The tree nodes of a Galt drive's move, jog and gear objects: rows of the Galt motion
// node engine (GaltMotionNodeMgr) over their tables.

#include "drives/motion/GaltMotionNodeMgr.h"

class TzMoveNodeMgrGalt : public galt_motion::GaltMotionNodeMgr {
public:
    enum : unsigned { kStart = 32796, kStop = 32797, kAbort = 32798, kFifth = 32799 };
    static const galt_motion::NodeLook kLook;
    TzMoveNodeMgrGalt(TzObject* move, TzTreeItem* item, TzWorkspaceView* tree)
        : GaltMotionNodeMgr(move, item, tree, kLook)
    {
    }
};

class TzJogNodeMgrGalt : public galt_motion::GaltMotionNodeMgr {
public:
    // "Test Run" (42516) is in the menu and has no handler here.
    enum : unsigned { kJogForward = 32812, kJogReverse = 32813, kTestRun = 42516, kStop = 32814, kAbort = 32815 };
    static const galt_motion::NodeLook kLook;
    TzJogNodeMgrGalt(TzObject* jog, TzTreeItem* item, TzWorkspaceView* tree)
        : GaltMotionNodeMgr(jog, item, tree, kLook)
    {
    }
};

class TzGearNodeMgrGalt : public galt_motion::GaltMotionNodeMgr {
public:
    enum : unsigned { kEnableGear = 32816, kDisableGear = 32817 };
    static const galt_motion::NodeLook kLook;
    TzGearNodeMgrGalt(TzObject* gear, TzTreeItem* item, TzWorkspaceView* tree)
        : GaltMotionNodeMgr(gear, item, tree, kLook)
    {
    }
};

// The context menus of the motion folder and of these nodes (menu 250).
void RegisterGaltMotionMenus();
