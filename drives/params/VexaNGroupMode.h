#pragma once
// The "Group Mode Configuration" folder of a VexaN drive with its six group objects and tree
// nodes: the group mode engine (GroupMode, GroupModeNodes) under the VexaN record.

#include "drives/params/GroupMode.h"
#include "drives/params/GroupModeNodes.h"

class VexaNGroup final : public group_mode::Group {
public:
    using Group::Group;
};

class VexaNGroupMode final : public group_mode::Folder {
public:
    static constexpr int kClassId = -541;

    VexaNGroupMode() : Folder(group_mode::VexaN(), &group_mode::Make<VexaNGroup>) {}
};

TZ_GROUP_MODE_NODES(VexaN);
