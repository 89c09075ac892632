#pragma once
// The "ECAT Homing" page of a VexaN drive (a child of the drive object) and its node: the
// EtherCAT homing engine and node under the family's record.

#include "drives/motion/EcatHoming.h"
#include "drives/motion/HomingNodeMgr.h"

class VexaNHoming final : public motion::EcatHoming {
public:
    static constexpr int kClassId = -553;
    VexaNHoming() : EcatHoming(kClassId) {}
};

class VexaNHomingNodeMgr final : public motion::HomingNodeMgr {
public:
    VexaNHomingNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
        : HomingNodeMgr(page, item, tree, motion::EcatHomingNode(VexaNHoming::kClassId))
    {
    }
};
