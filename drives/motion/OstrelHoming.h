#pragma once
// The "ECAT Homing" page of an Ostrel drive (a child of the drive object) and its node: the
// EtherCAT homing engine and node under the family's record.

#include "drives/motion/EcatHoming.h"
#include "drives/motion/HomingNodeMgr.h"

class OstrelHoming final : public motion::EcatHoming {
public:
    static constexpr int kClassId = -1194;
    OstrelHoming() : EcatHoming(kClassId) {}
};

class OstrelHomingNodeMgr final : public motion::HomingNodeMgr {
public:
    OstrelHomingNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
        : HomingNodeMgr(page, item, tree, motion::EcatHomingNode(OstrelHoming::kClassId))
    {
    }
};
