#pragma once
// The "Oscilloscope" node of a Fenn drive: the legacy scope node over the drive's
// TzKestScope, with the rows its firmware supports and the tuning page's velocity and
// position regulator gains and low-pass filter beside the settings.

#include "drives/scope/LegacyScopeNodeMgr.h"

class TzKestScope;

class TzScopeNodeMgr : public LegacyScopeNodeMgr {
public:
    static const Record kRecord;

    TzScopeNodeMgr(TzKestScope* scope, QTreeWidgetItem* item, TzWorkspaceView* tree);

protected:
    void BuildGroups() override;

private:
    TzKestScope* m_pKestScope;
};
