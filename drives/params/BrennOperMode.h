#pragma once
// The "Mode Configuration" object of a Brenn drive (analog inputs, presets, follower,
// indexing, homing) and its tree node: the mode engine under the Brenn records. It also
// copies from a Pramo drive.

#include "drives/params/VexaAOperMode.h"

class BrennOperMode final : public mode_config::ModeConfiguration {
public:
    static constexpr int kClassId = -118;

    BrennOperMode() : ModeConfiguration(mode_tables::Brenn().mode) {}
};

TZ_MODE_NODE(BrennOperModeNodeMgr, mode_config::ModeConfigurationNodeMgr, BrennNode);
