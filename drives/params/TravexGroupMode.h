#pragma once
// The "Group Mode Configuration" folder of a Travex drive with its six group objects and tree
// nodes: the group mode engine (GroupMode, GroupModeNodes) under the Travex record.

#include "drives/params/GroupMode.h"
#include "drives/params/GroupModeNodes.h"

class TravexGroup final : public group_mode::Group {
public:
    using Group::Group;
};

class TravexGroupMode final : public group_mode::Folder {
public:
    static constexpr int kClassId = -779;

    TravexGroupMode() : Folder(group_mode::Travex(), &group_mode::Make<TravexGroup>) {}
};

TZ_GROUP_MODE_NODES(Travex);
