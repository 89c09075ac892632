#pragma once
// The "Mode Configuration" object of a VexaAD drive and its tree node: the VexaA object
// and node under the VexaAD records.

#include "drives/params/VexaAOperMode.h"

class VexaADOperMode final : public VexaAOperMode {
public:
    static constexpr int kClassId = -1299;

    VexaADOperMode() : VexaAOperMode(mode_tables::VexaAD()) {}
};

TZ_MODE_NODE(VexaADOperModeNodeMgr, mode_config::ModeConfigurationNodeMgr, VexaADNode);
