#pragma once
// The tree nodes of a Fenn drive's "Mode Configuration" branch: the branch node over the
// analog, preset and follower pages (and the indexing and homing pages of the drive with
// indexing) and the presets node, whose page shows the preset velocities, their limits,
// the preset currents and, with indexing, one group per preset position.

#include "drives/params/ModeNodes.h"

class TzOperModeNodeMgr final : public mode_config::ModeConfigurationNodeMgr {
public:
    TzOperModeNodeMgr(TzObject* mode, TzTreeItem* item, TzWorkspaceView* tree);
};

class TzPresetNodeMgr final : public mode_config::PresetNodeMgr {
public:
    TzPresetNodeMgr(TzObject* presets, TzTreeItem* item, TzWorkspaceView* tree);

    void SetupNode() override;
    // The page has no command rows.
    void BuildCommandRows(RowList&) override {}
};
