#pragma once
// The "Group Mode Configuration" folder of a VexaNB drive with its six group objects and tree
// nodes: the group mode engine (GroupMode, GroupModeNodes) under the VexaNB record.

#include "drives/params/GroupMode.h"
#include "drives/params/GroupModeNodes.h"

class VexaNBGroup final : public group_mode::Group {
public:
    using Group::Group;
};

class VexaNBGroupMode final : public group_mode::Folder {
public:
    static constexpr int kClassId = -841;

    VexaNBGroupMode() : Folder(group_mode::VexaNB(), &group_mode::Make<VexaNBGroup>) {}
};

TZ_GROUP_MODE_NODES(VexaNB);
