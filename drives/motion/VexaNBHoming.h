#pragma once
// The "ECAT Homing" page of a VexaNB drive (a child of the drive object) and its node: the
// EtherCAT homing engine and node under the family's record.

#include "drives/motion/EcatHoming.h"
#include "drives/motion/HomingNodeMgr.h"

class VexaNBHoming final : public motion::EcatHoming {
public:
    static constexpr int kClassId = -853;
    VexaNBHoming() : EcatHoming(kClassId) {}
};

class VexaNBHomingNodeMgr final : public motion::HomingNodeMgr {
public:
    VexaNBHomingNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
        : HomingNodeMgr(page, item, tree, motion::EcatHomingNode(VexaNBHoming::kClassId))
    {
    }
};
