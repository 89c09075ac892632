#pragma once
// The "Group Mode Configuration" folder of the Vexa analog drives (VexaA; VexaAB and
// VexaAD derive from it) with its six group objects and tree nodes: the group mode engine
// (GroupMode, GroupModeNodes) under each family's record.

#include "drives/params/GroupMode.h"
#include "drives/params/GroupModeNodes.h"

class VexaAGroup final : public group_mode::Group {
public:
    using Group::Group;
};

class VexaAGroupMode : public group_mode::Folder {
public:
    static constexpr int kClassId = -579;

    VexaAGroupMode() : Folder(group_mode::VexaA(), &group_mode::Make<VexaAGroup>) {}

protected:
    VexaAGroupMode(const group_mode::Family& family, group_mode::Group* (*make)(int, std::uint32_t))
        : Folder(family, make)
    {
    }
};

TZ_GROUP_MODE_NODES(VexaA);
