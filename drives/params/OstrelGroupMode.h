#pragma once
// The "Group Mode Configuration" folder of an Ostrel drive with its six group objects and tree
// nodes: the group mode engine (GroupMode, GroupModeNodes) under the Ostrel record.

#include "drives/params/GroupMode.h"
#include "drives/params/GroupModeNodes.h"

class OstrelGroup final : public group_mode::Group {
public:
    using Group::Group;
};

class OstrelGroupMode final : public group_mode::Folder {
public:
    static constexpr int kClassId = -1182;

    OstrelGroupMode() : Folder(group_mode::Ostrel(), &group_mode::Make<OstrelGroup>) {}
};

TZ_GROUP_MODE_NODES(Ostrel);
