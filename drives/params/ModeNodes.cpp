/*
 * Builds the mode configuration branch of the tree from a family record and carries out the
 * commands of its presets node. The branch node's SetupNode finds each page, gives it a tree item
 * and a manager, and then runs that manager's own SetupNode, so the branch is filled from the top
 * down. Both nodes reach the drive through parent links: its name goes into the view titles, and
 * the presets node saves through the hooks in its page's record.
 */
#include "drives/params/ModeNodes.h"

#include "app/shell/TzAppMenus.h"
#include "app/shell/TzAppStrings.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/DriveNodeHandlers.h"
#include "drives/params/ModePage.h"
#include "drives/params/PresetVelocities.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzMenuTable.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzWorkspaceView.h"

#include <QTreeWidgetItem>

namespace mode_config {

namespace {

// Expects the object directly below the drive. Null at either level gives null, and the callers
// then leave the view title unset.
TzStringAttribute* DriveNameOf(TzObject* mode)
{
    TzObject* drive = mode ? mode->GetParent() : nullptr;
    return drive ? drive->GetName() : nullptr;
}

} // namespace

ModeConfigurationNodeMgr::ModeConfigurationNodeMgr(TzObject* mode, TzTreeItem* item, TzWorkspaceView* tree,
                                                   const ModeNodeRecord& record)
    : TzNodeMgr(item, mode, tree), m_record(record)
{
}

void ModeConfigurationNodeMgr::SetupNode()
{
    auto* mode = dynamic_cast<ModeConfiguration*>(GetObject());
    for (const ModeNodeChild& child : m_record.children) {
        // A row with a class id works for any mode object through GetChild. A row without one
        // needs a ModeConfiguration, because the cast above is null for other types and the row is
        // then skipped.
        TzObject* page = child.pageClassId != 0 ? (GetObject() ? GetObject()->GetChild(child.pageClassId) : nullptr)
                                                : (mode ? mode->Page(child.kind) : nullptr);
        if (!page)
            continue;
        auto* item =
            new QTreeWidgetItem(GetNode(), {QString::fromStdString(TzAppStrings::LoadOr(child.captionId, child.caption))});
        item->setData(0, TzOffLineDBNodeMgr::kImageRole, child.image);
        TzNodeMgr* manager = child.make(page, item, GetTree());
        TzWorkspaceView::SetNodeMgr(item, manager);
        manager->SetupNode();
    }
    if (TzStringAttribute* name = DriveNameOf(GetObject()))
        SetViewTitle(TzAppStrings::LoadOr(m_record.titleId, m_record.title), name);
    SetIconID(kIcon);
    SetHelpTopic(m_record.helpTopic);
}

void ModeConfigurationNodeMgr::Report(std::string& text)
{
    // A negative indent is raised to 0 first: -1 converted to size_t would ask for an enormous
    // string and throw. An indent of 4 gives four spaces before the text.
    text += std::string(static_cast<std::size_t>(std::max<short>(s_Indent, 0)), ' ') + "Mode Configuration\r\n";
}

void ModeConfigurationNodeMgr::ReportDiffDefaultParam(std::string& text)
{
    Report(text);
}

PresetNodeMgr::PresetNodeMgr(TzObject* presets, TzTreeItem* item, TzWorkspaceView* tree,
                             const PresetNodeRecord& record)
    : TzNodeMgr(item, presets, tree), m_record(record)
{
}

std::string PresetNodeMgr::Text(int id, const char* english) const
{
    return m_record.fixedTexts ? std::string(english) : TzAppStrings::LoadOr(id, english);
}

void PresetNodeMgr::SetupNode()
{
    SetMenu(kMenu, kMenuSub);
    TzObject* presets = GetObject();
    // The presets page is two levels below the drive, so its parent, the mode object, is what
    // DriveNameOf needs.
    if (TzStringAttribute* name = DriveNameOf(presets ? presets->GetParent() : nullptr))
        SetViewTitle(Text(4707, "%s - Preset"), name);
    SetIconID(kIcon);
    SetPropsHelpTopic(m_record.propsHelpTopic);
    SetHelpTopic(m_record.helpTopic);
    SetHasCommands(true);
    SetHasTooltips(m_record.tooltips);
    auto* group = new TzPropertyGroup;
    group->SetName(Text(40401, "Preset"));
    // Velocities are numbered from 1 up to and including kCount. For a page of another type the
    // group is still added, but empty.
    if (auto* page = dynamic_cast<PresetVelocities*>(presets))
        for (int k = 1; k <= PresetVelocities::kCount; ++k)
            group->AddProperty(&page->Velocity(k));
    GetProperties()->AddGroup(group);
}

void PresetNodeMgr::BuildCommandRows(RowList& rows)
{
    rows.push_back(new TzCommandRow(Text(4810, "Save Parameters"), m_record.saveCommand, this, kCommandIcon));
}

void PresetNodeMgr::DoCommand(unsigned commandId)
{
    if (commandId != m_record.saveCommand)
        return;
    auto* page = dynamic_cast<ModePage*>(GetObject());
    TzObject* drive = page ? DriveOf(*page) : nullptr;
    // Without a drive, a hook table or a save hook, the command does nothing and shows no message.
    if (drive && page->Record().drive && page->Record().drive->save)
        page->Record().drive->save(*drive);
}

void PresetNodeMgr::DefaultAction()
{
    if (m_record.showsProperties)
        drive_node::ShowPropertiesDefault(*this);
    else
        TzNodeMgr::DefaultAction();
}

TzModelDoc* PresetNodeMgr::BuildPropsDoc()
{
    return drive_node::OpenPropertiesDocument();
}

bool PresetNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    // The base class sees the command only when the properties handler returns false.
    return drive_node::OnPropertiesCommand(*this, commandId, ui) || TzNodeMgr::OnCmdMsg(commandId, ui);
}

} // namespace mode_config

void RegisterModeMenus()
{
    using mode_config::PresetNodeMgr;
    // The same menu and submenu numbers that SetupNode passes to SetMenu; the two must stay equal
    // for the node to find this popup.
    TzMenuTable::SetPopup(PresetNodeMgr::kMenu, static_cast<unsigned>(PresetNodeMgr::kMenuSub),
                          {TzAppMenus::Title(TzAppMenus::kTitleGroup), {TzAppMenus::Command(PresetNodeMgr::kProperties)}});
}
