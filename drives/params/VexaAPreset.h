#pragma once
// The preset velocities of the Vexa analog variants and VexaT and their tree nodes: the preset
// engine (PresetVelocities) and its node under each variant's records.

#include "drives/params/VexaAOperMode.h"

TZ_MODE_PAGE(VexaAPreset, mode_config::PresetVelocities, VexaA, presets, -598);
TZ_MODE_PAGE(VexaABPreset, mode_config::PresetVelocities, VexaAB, presets, -898);
TZ_MODE_PAGE(VexaADPreset, mode_config::PresetVelocities, VexaAD, presets, -1298);
TZ_MODE_PAGE(VexaTPreset, mode_config::PresetVelocities, VexaT, presets, -698);

TZ_MODE_NODE(VexaAPresetNodeMgr, mode_config::PresetNodeMgr, VexaAPresetNode);
TZ_MODE_NODE(VexaABPresetNodeMgr, mode_config::PresetNodeMgr, VexaABPresetNode);
TZ_MODE_NODE(VexaADPresetNodeMgr, mode_config::PresetNodeMgr, VexaADPresetNode);
TZ_MODE_NODE(VexaTPresetNodeMgr, mode_config::PresetNodeMgr, VexaTPresetNode);
