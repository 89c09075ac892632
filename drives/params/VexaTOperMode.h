#pragma once
// The "Mode Configuration" object of a VexaT drive and its tree node: the VexaA object and
// node under the VexaT records.

#include "drives/params/VexaAOperMode.h"

class VexaTOperMode final : public VexaAOperMode {
public:
    static constexpr int kClassId = -699;

    VexaTOperMode() : VexaAOperMode(mode_tables::VexaT()) {}
};

TZ_MODE_NODE(VexaTOperModeNodeMgr, mode_config::ModeConfigurationNodeMgr, VexaTNode);
