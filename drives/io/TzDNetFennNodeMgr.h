#pragma once
// The "DeviceNet" node of a Fenn drive with the DeviceNet option: the option's settings
// and the logic command the drive receives over DeviceNet ("Software Input").

#include "drives/models/TzPageNodeMgr.h"

class TzDeviceNetFenn;

class TzDNetFennNodeMgr : public TzPageNodeMgr {
public:
    static constexpr unsigned kMenu = 251;
    static constexpr int kMenuSub = 21;

    TzDNetFennNodeMgr(TzDeviceNetFenn* page, TzTreeItem* item, TzWorkspaceView* tree);
    void SetupNode() override;

private:
    TzDeviceNetFenn* m_pPage;
};
