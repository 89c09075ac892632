#pragma once
// The report block of a motor node, as every family's motor node writes it: the property
// block, then each status sub-group's block one step in (the motor data lie there), then
// a blank line. `build` is the node's own block writer.

#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertyGroup.h"

#include <string>

namespace motor_report {

template <class BuildBlock>
void Append(TzNodeMgr& node, std::string& text, BuildBlock build)
{
    std::string block;
    if (build(node.GetProperties(), block))
        text += block;
    TzNodeMgr::s_Indent = static_cast<short>(TzNodeMgr::s_Indent + 3);
    for (const auto& group : node.GetStatuses()->GetGroups()) {
        block.clear();
        if (build(group.get(), block))
            text += block;
    }
    TzNodeMgr::s_Indent = static_cast<short>(TzNodeMgr::s_Indent - 3);
    text += "\r\n";
}

} // namespace motor_report
