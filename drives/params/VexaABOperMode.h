#pragma once
// The "Mode Configuration" object of a VexaAB drive and its tree node: the VexaA object
// and node under the VexaAB records.

#include "drives/params/VexaAOperMode.h"

class VexaABOperMode final : public VexaAOperMode {
public:
    static constexpr int kClassId = -899;

    VexaABOperMode() : VexaAOperMode(mode_tables::VexaAB()) {}
};

TZ_MODE_NODE(VexaABOperModeNodeMgr, mode_config::ModeConfigurationNodeMgr, VexaABNode);
