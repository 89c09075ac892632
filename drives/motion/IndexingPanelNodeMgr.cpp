#include "drives/motion/IndexingPanelNodeMgr.h"

#include "app/shell/TzAppStrings.h"
#include "drives/motion/ControlPanelFolder.h"
#include "drives/motion/IndexTable.h"
#include "drives/motion/RunningMotions.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzPropertyGroup.h"

namespace motion {

namespace {

constexpr unsigned kPanelPopup = 18;
constexpr std::uint16_t kPanelIcon = 19731;

} // namespace

IndexingControlPanelNodeMgr::IndexingControlPanelNodeMgr(TzObject* panel, TzTreeItem* item, TzWorkspaceView* tree,
                                                         const PanelFamily& family)
    : MotionPageNodeMgr(item, panel, tree, DriveOfPanel(panel)), m_family(family), m_pIndex(IndexOf(m_pDrive))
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
    AppendCommandRows(rows, kIndexControlRows);
}

void IndexingControlPanelNodeMgr::DoCommand(unsigned commandId)
{
    if (m_pIndex && m_pDrive)
        RunIndexCommand(commandId, m_pIndex);
}

bool IndexingControlPanelNodeMgr::CanClose(CSizableChildFrame* frame)
{
    for (const char* motion : {kIndexMotion, kHomingMotion})
        RunningMotions::Stop(GetDrive(), motion);
    return MotionPageNodeMgr::CanClose(frame);
}

std::span<const unsigned> IndexingControlPanelNodeMgr::ListedCommands() const
{
    return kIndexCommands;
}

IndexingTeachingPanelNodeMgr::IndexingTeachingPanelNodeMgr(TzObject* panel, TzTreeItem* item, TzWorkspaceView* tree,
                                                           const PanelFamily& family)
    : MotionPageNodeMgr(item, panel, tree, DriveOfPanel(panel)), m_family(family), m_pIndex(IndexOf(m_pDrive))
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
            m_pIndex->ShowPosition(e);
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
    AppendCommandRows(rows, kIndexTeachingRows);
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

std::span<const unsigned> IndexingTeachingPanelNodeMgr::ListedCommands() const
{
    static constexpr unsigned kListed[] = {jog::kJogForward, jog::kJogReverse, jog::kJogEnable, kTeachPositions};
    return kListed;
}

} // namespace motion
