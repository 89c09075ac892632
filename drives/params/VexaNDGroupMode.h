#pragma once
// The "Group Mode Configuration" folder of a VexaND drive with its six group objects and tree
// nodes: the group mode engine (GroupMode, GroupModeNodes) under the VexaND record.

#include "drives/params/GroupMode.h"
#include "drives/params/GroupModeNodes.h"

class VexaNDGroup final : public group_mode::Group {
public:
    using Group::Group;
};

class VexaNDGroupMode final : public group_mode::Folder {
public:
    static constexpr int kClassId = -1241;

    VexaNDGroupMode() : Folder(group_mode::VexaND(), &group_mode::Make<VexaNDGroup>) {}
};

TZ_GROUP_MODE_NODES(VexaND);
