#pragma once
// The "Group Mode Configuration" folder of a VexaAB drive and its nodes: the VexaA folder
// under the VexaAB record (its own class ids, lists and commands).

#include "drives/params/VexaAGroupMode.h"

class VexaABGroup final : public group_mode::Group {
public:
    using Group::Group;
};

class VexaABGroupMode final : public VexaAGroupMode {
public:
    static constexpr int kClassId = -879;

    VexaABGroupMode() : VexaAGroupMode(group_mode::VexaAB(), &group_mode::Make<VexaABGroup>) {}
};

TZ_GROUP_MODE_NODES(VexaAB);
