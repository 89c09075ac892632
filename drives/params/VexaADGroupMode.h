#pragma once
// The "Group Mode Configuration" folder of a VexaAD drive and its nodes: the VexaA folder
// under the VexaAD record (its own class ids, lists and commands).

#include "drives/params/VexaAGroupMode.h"

class VexaADGroup final : public group_mode::Group {
public:
    using Group::Group;
};

class VexaADGroupMode final : public VexaAGroupMode {
public:
    static constexpr int kClassId = -1279;

    VexaADGroupMode() : VexaAGroupMode(group_mode::VexaAD(), &group_mode::Make<VexaADGroup>) {}
};

TZ_GROUP_MODE_NODES(VexaAD);
