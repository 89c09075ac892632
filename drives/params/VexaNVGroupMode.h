#pragma once
// The "Group Mode Configuration" folder of a VexaNV drive with its six group objects and tree
// nodes: the group mode engine (GroupMode, GroupModeNodes) under the VexaNV record.

#include "drives/params/GroupMode.h"
#include "drives/params/GroupModeNodes.h"

class VexaNVGroup final : public group_mode::Group {
public:
    using Group::Group;
};

class VexaNVGroupMode final : public group_mode::Folder {
public:
    static constexpr int kClassId = -1482;

    VexaNVGroupMode() : Folder(group_mode::VexaNV(), &group_mode::Make<VexaNVGroup>) {}
};

TZ_GROUP_MODE_NODES(VexaNV);
