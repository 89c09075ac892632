#pragma once
// The "Group Mode Configuration" folder of a Quen drive with its six group objects and tree
// nodes: the group mode engine (GroupMode, GroupModeNodes) under the Quen record.

#include "drives/params/GroupMode.h"
#include "drives/params/GroupModeNodes.h"

class QuenGroup final : public group_mode::Group {
public:
    using Group::Group;
};

class QuenGroupMode final : public group_mode::Folder {
public:
    static constexpr int kClassId = -982;

    QuenGroupMode() : Folder(group_mode::Quen(), &group_mode::Make<QuenGroup>) {}
};

TZ_GROUP_MODE_NODES(Quen);
