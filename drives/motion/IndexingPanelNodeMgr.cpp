#include "drives/motion/IndexingPanelNodeMgr.h"

#include "app/shell/TzAppStrings.h"
#include "drives/models/DriveNodeHandlers.h"
#include "drives/motion/ControlPanelFolder.h"
#include "drives/motion/IndexTable.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzValAttribute.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzPropertyGroup.h"

namespace motion {

namespace {

constexpr unsigned kPanelPopup = 18;
constexpr std::uint16_t kPanelIcon = 19731;

constexpr CommandText kControlRows[] = {
    {4866, "Start Index", MotionNodeMgr::kStartIndex},     {4867, "Stop Index", MotionNodeMgr::kStopIndex},
    {4868, "Start Homing", MotionNodeMgr::kStartHoming},   {4869, "Stop Homing", MotionNodeMgr::kStopHoming},
    {4870, "Enable Drive", MotionNodeMgr::kEnableDrive},   {4871, "Disable Drive", MotionNodeMgr::kDisableDrive},
    {4812, "Clear Faults", MotionNodeMgr::kClearFaults},
};

constexpr CommandText kTeachingRows[] = {
    {4873, "Jog Forward", jog::kJogForward},
    {4874, "Jog Reverse", jog::kJogReverse},
    {4875, "Jog Enable", jog::kJogEnable},
    {4876, "Jog Disable", jog::kJogDisable},
    {4810, "Save Parameters", MotionNodeMgr::kTeachPositions},
};

// The drive of a panel: its folder's parent.
TzObject* DriveOfPanel(TzObject* panel)
{
    TzObject* folder = panel ? panel->GetParent() : nullptr;
    return folder ? folder->GetParent() : nullptr;
}

void NamePanel(TzObject* panel, int textId, const char* text)
{
    if (panel && panel->GetName())
        panel->GetName()->SetValue(TzAppStrings::LoadOr(textId, text));
}

} // namespace

IndexingControlPanelNodeMgr::IndexingControlPanelNodeMgr(TzObject* panel, TzTreeItem* item, TzWorkspaceView* tree,
                                                         const PanelFamily& family)
    : MotionNodeMgr(item, panel, tree, DriveOfPanel(panel)), m_family(family), m_pIndex(IndexOf(m_pDrive))
{
    NamePanel(panel, 4466, "Indexing Control");
    SetHasIndexing(true);
}

void IndexingControlPanelNodeMgr::SetupNode()
{
    SetMenu(m_family.menu, kPanelPopup);
    if (m_pDrive)
        SetViewTitle(TzAppStrings::LoadOr(4732, "%s - Indexing Control"), m_pDrive->GetName());
    SetIconID(kPanelIcon);
    SetHelpTopic(m_family.controlHelp);
    SetPropsHelpTopic(m_family.controlPropsHelp);
    if (m_pIndex) {
        auto* group = new TzPropertyGroup;
        group->SetName(TzAppStrings::LoadOr(4821, "Indexing Control Panel..."));
        group->AddProperty(&m_pIndex->IndexNumber());
        GetProperties()->AddGroup(group);
    }
    SetHasCommands(true);
}

void IndexingControlPanelNodeMgr::BuildCommandRows(RowList& rows)
{
    AppendCommandRows(rows, kControlRows);
}

void IndexingControlPanelNodeMgr::DoCommand(unsigned commandId)
{
    if (m_pIndex && m_pDrive)
        RunIndexCommand(commandId, m_pIndex);
}

void IndexingControlPanelNodeMgr::DefaultAction()
{
    drive_node::ShowPropertiesDefault(*this);
}

TzModelDoc* IndexingControlPanelNodeMgr::BuildPropsDoc()
{
    return drive_node::OpenPropertiesDocument();
}

bool IndexingControlPanelNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    switch (commandId) {
    case kStartIndex:
    case kStopIndex:
    case kStartHoming:
    case kStopHoming:
    case kEnableDrive:
    case kDisableDrive:
    case kClearFaults:
        if (ui)
            ui->Enable(true);
        else
            DoCommand(commandId);
        return true;
    default:
        return drive_node::OnPropertiesCommand(*this, commandId, ui) || TzNodeMgr::OnCmdMsg(commandId, ui);
    }
}

IndexingTeachingPanelNodeMgr::IndexingTeachingPanelNodeMgr(TzObject* panel, TzTreeItem* item, TzWorkspaceView* tree,
                                                           const PanelFamily& family)
    : MotionNodeMgr(item, panel, tree, DriveOfPanel(panel)), m_family(family), m_pIndex(IndexOf(m_pDrive))
{
    NamePanel(panel, 4467, "Indexing Teaching");
    SetHasIndexing(true);
}

void IndexingTeachingPanelNodeMgr::SetupNode()
{
    SetMenu(m_family.menu, kPanelPopup);
    if (m_pDrive)
        SetViewTitle(TzAppStrings::LoadOr(4733, "%s - Indexing Teaching"), m_pDrive->GetName());
    SetIconID(kPanelIcon);
    SetHelpTopic(m_family.teachingHelp);
    SetPropsHelpTopic(m_family.teachingPropsHelp);
    if (m_pIndex) {
        auto* group = new TzPropertyGroup;
        group->SetName(m_family.teachingGroupFromTable ? TzAppStrings::LoadOr(4467, "Indexing Teaching")
                                                       : std::string("Indexing Teaching Panel"));
        if (TzAttribute* velocity = DriveAttribute(m_pDrive, "Jog Velocity Command"))
            group->AddProperty(velocity);
        for (int i = 0; i < m_pIndex->EntryCount(); ++i) {
            const IndexTable::Entry& e = m_pIndex->At(i);
            group->AddProperty(e.positionDisplay);
            // The value held in memory; locked until the user unlocks it.
            if (auto* shown = dynamic_cast<TzValAttribute*>(e.positionDisplay))
                if (auto* stored = dynamic_cast<TzValAttribute*>(e.position))
                    shown->SetValue(stored->GetValue());
            e.positionDisplay->SetEnabled(false);
        }
        GetProperties()->AddGroup(group);
        if (TzAttribute* follower = m_pIndex->FollowerPosition())
            GetStatuses()->AddProperty(follower);
    }
    SetHasCommands(true);
}

void IndexingTeachingPanelNodeMgr::BuildCommandRows(RowList& rows)
{
    AppendCommandRows(rows, kTeachingRows);
}

void IndexingTeachingPanelNodeMgr::DoCommand(unsigned commandId)
{
    if (commandId == kTeachPositions && m_pIndex && m_pDrive)
        TeachPositions(*m_pIndex);
}

void IndexingTeachingPanelNodeMgr::DoCommand2(unsigned commandId, unsigned phase)
{
    JogBy(jog::TeachingPanelRules(), commandId, phase);
}

void IndexingTeachingPanelNodeMgr::DefaultAction()
{
    drive_node::ShowPropertiesDefault(*this);
}

TzModelDoc* IndexingTeachingPanelNodeMgr::BuildPropsDoc()
{
    return drive_node::OpenPropertiesDocument();
}

bool IndexingTeachingPanelNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    switch (commandId) {
    case jog::kJogForward:
    case jog::kJogReverse:
    case jog::kJogEnable:
    case kTeachPositions:
        if (ui) {
            ui->Enable(true);
            return true;
        }
        break;
    default:
        return drive_node::OnPropertiesCommand(*this, commandId, ui) || TzNodeMgr::OnCmdMsg(commandId, ui);
    }
    // The menu's jogs act at once, without the enable test of a held row.
    switch (commandId) {
    case jog::kJogForward: Jog(jog::JogForward); break;
    case jog::kJogReverse: Jog(jog::JogReverse); break;
    case jog::kJogEnable: Jog(jog::JogStop); break;
    default: DoCommand(commandId); break;
    }
    return true;
}

} // namespace motion
