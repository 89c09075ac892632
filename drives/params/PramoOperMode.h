#pragma once
// The "Mode Configuration" object of a Pramo drive and its tree node: the mode engine
// under the Pramo records.

#include "drives/params/VexaAOperMode.h"

class PramoOperMode final : public mode_config::ModeConfiguration {
public:
    static constexpr int kClassId = -135;

    PramoOperMode() : ModeConfiguration(mode_tables::Pramo().mode) {}
};

TZ_MODE_NODE(PramoOperModeNodeMgr, mode_config::ModeConfigurationNodeMgr, PramoNode);
