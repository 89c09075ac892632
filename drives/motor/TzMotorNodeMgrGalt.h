#pragma once
// The tree node of a Galt drive's motor object: its property group with the self-sensing
// start-up settings of the axis current regulator, five status sub-groups, "Refresh
// Data", and a report that reads the motor values from the drive first.

#include "drives/motor/TzLegacyMotorNodeMgr.h"

class TzMotorGalt;

class TzMotorNodeMgrGalt : public TzLegacyMotorNodeMgr {
public:
    static constexpr unsigned kMenu = 250;
    static constexpr int kMenuSub = 23;

    TzMotorNodeMgrGalt(TzMotorGalt* motor, TzTreeItem* item, TzWorkspaceView* tree);

    void SetupNode() override;
    void Report(std::string& text) override;
};
