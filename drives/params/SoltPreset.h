#pragma once
// The preset velocities of a Solt drive and their tree node.

#include "drives/params/VexaAOperMode.h"

TZ_MODE_PAGE(SoltPreset, mode_config::PresetVelocities, Solt, presets, -149);
TZ_MODE_NODE(SoltPresetNodeMgr, mode_config::PresetNodeMgr, SoltPresetNode);
