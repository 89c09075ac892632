#pragma once
// The "Group" folder of a VexaT drive with its six group objects and tree
// nodes: the group mode engine (GroupMode, GroupModeNodes) under the VexaT record.

#include "drives/params/GroupMode.h"
#include "drives/params/GroupModeNodes.h"

class VexaTGroup final : public group_mode::Group {
public:
    using Group::Group;
};

class VexaTGroupMode final : public group_mode::Folder {
public:
    static constexpr int kClassId = -679;

    VexaTGroupMode() : Folder(group_mode::VexaT(), &group_mode::Make<VexaTGroup>) {}
};

TZ_GROUP_MODE_NODES(VexaT);
