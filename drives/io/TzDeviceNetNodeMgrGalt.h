#pragma once
// The "Device Net" node of a Galt drive with its DeviceNet configuration array.

#include "drives/models/TzPageNodeMgr.h"

class TzDeviceNetGalt;

class TzDeviceNetNodeMgrGalt : public TzPageNodeMgr {
public:
    static constexpr unsigned kMenu = 250;
    static constexpr int kMenuSub = 30;

    TzDeviceNetNodeMgrGalt(TzDeviceNetGalt* page, TzTreeItem* item, TzWorkspaceView* tree);
    void SetupNode() override;

private:
    TzDeviceNetGalt* m_pPage;
};
