#pragma once
// The "ECAT Homing" page of a VexaND drive (a child of the drive object) and its node: the
// EtherCAT homing engine and node under the family's record.

#include "drives/motion/EcatHoming.h"
#include "drives/motion/HomingNodeMgr.h"

class VexaNDHoming final : public motion::EcatHoming {
public:
    static constexpr int kClassId = -1253;
    VexaNDHoming() : EcatHoming(kClassId) {}
};

class VexaNDHomingNodeMgr final : public motion::HomingNodeMgr {
public:
    VexaNDHomingNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
        : HomingNodeMgr(page, item, tree, motion::EcatHomingNode(VexaNDHoming::kClassId))
    {
    }
};
