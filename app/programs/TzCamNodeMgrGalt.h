#pragma once
// The tree node of a Galt drive's cam folder ("Cam", under "Motion"): the cam's status in
// a properties view, and the overwrite of the cam with another drive's cam (a paste or a
// drop on the motion folder).

#include "drives/models/TzPageNodeMgr.h"

class TzCamNodeMgrGalt : public TzPageNodeMgr {
public:
    TzCamNodeMgrGalt(TzObject* cam, TzTreeItem* item, TzWorkspaceView* tree);
    void SetupNode() override;
    // Replaces the cam's contents with those of the given cam (class 18); false for any
    // other object, for the node's own cam and without a cam.
    bool Overwrite(TzObject* source) override;
};
