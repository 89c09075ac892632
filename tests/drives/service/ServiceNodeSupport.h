#pragma once
// The mode options of the command line for a test's life, and a service page's node set
// up under them in a workspace tree of its own.

#include "app/shell/TzMorvaneApp.h"
#include "drives/models/TzBootDrive.h"
#include "drives/service/VexaAServiceInfo.h"
#include "drives/service/VexaServiceInfoNodeMgr.h"
#include "framework/model/TzAttribute.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzWorkspaceView.h"

#include <QTreeWidgetItem>

#include <memory>
#include <string>
#include <vector>

namespace tztest {

// Row names, commands and message texts, in order.
using NameList = std::vector<std::string>;

// The options of the command line for the life of the object.
struct ModeScope {
    TzMorvaneApp app;
    explicit ModeScope(const service_node::Modes& modes)
    {
        boot_mode::SetManufacturingMode(modes.mfg ? 1 : 0);
        boot_mode::SetEngineeringMode(modes.eng ? 1 : 0);
        app.m_bZyn = modes.zyn;
        app.m_bDravo = modes.dravo;
    }
    ~ModeScope()
    {
        boot_mode::SetManufacturingMode(-1);
        boot_mode::SetEngineeringMode(-1);
    }
};

inline VexaAServiceInfo* ServiceOf(TzObject& drive)
{
    for (TzObject* child : drive.GetChildren())
        if (auto* page = dynamic_cast<VexaAServiceInfo*>(child))
            return page;
    return nullptr;
}

inline NameList NamesOf(const TzPropertyGroup& group)
{
    NameList names;
    for (TzAttribute* attribute : group.GetProperties())
        names.push_back(attribute->GetName());
    return names;
}

// The commands of a node's service rows, in order.
inline std::vector<unsigned> CommandIds(TzNodeMgr& node)
{
    TzNodeMgr::RowList rows;
    node.BuildCommandRows(rows);
    std::vector<unsigned> ids;
    for (TzGridRow* row : rows) {
        if (auto* command = dynamic_cast<TzCommandRow*>(row))
            ids.push_back(command->GetCommand());
        delete row;
    }
    return ids;
}

// The node of a drive's service page, set up under the options in force.
struct ServiceNode {
    TzWorkspaceView tree;
    std::unique_ptr<TzNodeMgr> owned; // the tree leaves its node managers to their owner
    VexaServiceInfoNodeMgr* node = nullptr;

    explicit ServiceNode(TzObject& drive)
    {
        auto* driveItem = new QTreeWidgetItem(&tree, {QStringLiteral("Drive")});
        auto* item = new QTreeWidgetItem(driveItem, {QStringLiteral("ServiceInfo")});
        owned.reset(service_node::MakeNode(ServiceOf(drive), item, &tree));
        node = dynamic_cast<VexaServiceInfoNodeMgr*>(owned.get());
        if (node) {
            TzWorkspaceView::SetNodeMgr(item, node);
            node->SetupNode();
        }
    }
    std::vector<unsigned> Rows() { return CommandIds(*node); }
    // The rows of the "Calibration" sub-group; "none" when there is no such group.
    NameList Calibration() const
    {
        if (!node->GetCalibration())
            return {"none"};
        return NamesOf(*node->GetCalibration());
    }
};

} // namespace tztest
