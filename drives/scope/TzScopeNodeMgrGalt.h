#pragma once
// The "Oscilloscope" node of a Galt drive: the legacy scope node over the drive's
// TzScopeGalt, with the axis's velocity and position regulator gains beside the settings;
// its commands do nothing off line, and closing the window saves the drive's power-up
// values (on line).

#include "drives/scope/LegacyScopeNodeMgr.h"

class TzScopeGalt;

class TzScopeNodeMgrGalt : public LegacyScopeNodeMgr {
public:
    static const Record kRecord;

    TzScopeNodeMgrGalt(TzScopeGalt* scope, QTreeWidgetItem* item, TzWorkspaceView* tree);

protected:
    void BuildGroups() override;

private:
    TzScopeGalt* m_pGaltScope;
};
