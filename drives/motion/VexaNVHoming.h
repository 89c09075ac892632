#pragma once
// The "ECAT Homing" page of a VexaNV drive (a child of the drive object) and its node: the
// EtherCAT homing engine and node under the family's record.

#include "drives/motion/EcatHoming.h"
#include "drives/motion/HomingNodeMgr.h"

class VexaNVHoming final : public motion::EcatHoming {
public:
    static constexpr int kClassId = -1494;
    VexaNVHoming() : EcatHoming(kClassId) {}
};

class VexaNVHomingNodeMgr final : public motion::HomingNodeMgr {
public:
    VexaNVHomingNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
        : HomingNodeMgr(page, item, tree, motion::EcatHomingNode(VexaNVHoming::kClassId))
    {
    }
};
