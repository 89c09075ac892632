#pragma once
// The "Mode Configuration" object of a Solt drive (analog inputs, presets, follower) and its
// tree node: the mode engine under the Solt records.

#include "drives/params/VexaAOperMode.h"

class SoltOperMode final : public mode_config::ModeConfiguration {
public:
    static constexpr int kClassId = -150;

    SoltOperMode() : ModeConfiguration(mode_tables::Solt().mode) {}
};

TZ_MODE_NODE(SoltOperModeNodeMgr, mode_config::ModeConfigurationNodeMgr, SoltNode);
