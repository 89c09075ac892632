#pragma once
// The seven preset velocities of the Brenn and Pramo drives and their tree nodes.

#include "drives/params/VexaAOperMode.h"

TZ_MODE_PAGE(BrennPreset, mode_config::PresetVelocities, Brenn, presets, -117);
TZ_MODE_PAGE(PramoPreset, mode_config::PresetVelocities, Pramo, presets, -134);
TZ_MODE_NODE(BrennPresetNodeMgr, mode_config::PresetNodeMgr, BrennPresetNode);
TZ_MODE_NODE(PramoPresetNodeMgr, mode_config::PresetNodeMgr, PramoPresetNode);
