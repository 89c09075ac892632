#pragma once
// What the feedback node tests share: a node class's record (a missing one fails the test
// and yields the fallback), the names of a group's sub-groups, a sub-group by name, the
// names of a group's rows, whether a group shows a row, a menu pop-up's commands, an encoder node's command rows, and what the tuning page tests ask of a node (its command rows).

#include "drives/motor/TzFeedbackNodeMgr.h"
#include "framework/views/TzMenuTable.h"
#include "tests/drives/tuning/TuningTestSupport.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tztest {

inline const feedback_node::Record& RecordOf(const char* nodeClass, const feedback_node::Record& fallback)
{
    const feedback_node::Record* record = feedback_node::RecordOf(nodeClass);
    EXPECT_NE(record, nullptr) << nodeClass;
    return record ? *record : fallback;
}

// The names of the group's sub-groups, in order.
inline std::vector<std::string> GroupNames(const TzPropertyGroup& root)
{
    std::vector<std::string> names;
    for (const auto& group : root.GetGroups())
        names.push_back(group->GetName());
    return names;
}

// The sub-group of that name, or null.
inline const TzPropertyGroup* SubGroup(const TzPropertyGroup& root, const std::string& name)
{
    for (const auto& group : root.GetGroups())
        if (group->GetName() == name)
            return group.get();
    return nullptr;
}

// The names of the group's rows; none without a group.
inline std::vector<std::string> RowNames(const TzPropertyGroup* group)
{
    std::vector<std::string> names;
    for (TzAttribute* attribute : group ? group->GetProperties() : std::vector<TzAttribute*>{})
        names.push_back(attribute->GetName());
    return names;
}

// Whether the group or one of its sub-groups shows a row of that name.
inline bool Shows(const TzPropertyGroup& group, const std::string& name)
{
    for (TzAttribute* attribute : group.GetProperties())
        if (attribute->GetName() == name)
            return true;
    for (const auto& sub : group.GetGroups())
        if (Shows(*sub, name))
            return true;
    return false;
}

// The command ids of a menu's pop-up, its sub-menus' entries included; none for a menu or
// pop-up nobody registered.
inline std::vector<unsigned> MenuPopupCommands(unsigned menuId, int popup)
{
    std::vector<unsigned> ids;
    std::unique_ptr<QMenu> menu(TzMenuTable::Build(menuId));
    if (!menu || menu->actions().size() <= popup || !menu->actions().at(popup)->menu())
        return ids;
    const std::function<void(QMenu*)> walk = [&](QMenu* from) {
        for (QAction* action : from->actions())
            if (action->menu())
                walk(action->menu());
            else if (!action->isSeparator())
                ids.push_back(action->data().toUInt());
    };
    walk(menu->actions().at(popup)->menu());
    return ids;
}

// The command rows of an encoder node: the reset, "Program Encoder..." with the "Blob"
// option, and the save.
inline std::vector<std::pair<std::string, unsigned>> EncoderNodeRows(unsigned reset, unsigned save, bool blob)
{
    std::vector<std::pair<std::string, unsigned>> rows{{"Absolute Encoder Reset", reset}, {"Save Parameters", save}};
    if (blob)
        rows.insert(rows.begin() + 1, {"Program Encoder...", 32941});
    return rows;
}

} // namespace tztest
