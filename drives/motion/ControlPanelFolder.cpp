/*
 * Collects a drive's operating panels under one folder object and builds their tree nodes. Panels
 * gathered through AddPanel sit in m_panels until the first Init hands them to the child list, and
 * m_added records that handover for both later Init calls and the destructor. The node manager
 * walks the same vector by position, so the order in which panels were added decides which caption
 * and node maker each one gets. What differs between drive families is read from the PanelFamily
 * record.
 */
#include "drives/motion/ControlPanelFolder.h"

#include "app/shell/TzAppStrings.h"
#include "drives/models/StoredChildren.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzCommandTarget.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"

#include <QTreeWidgetItem>

#include <algorithm>

namespace motion {

ControlPanelPage::ControlPanelPage(int classId, std::uint32_t version) : m_classId(classId), m_version(version)
{
    SetClass(classId);
}

void ControlPanelPage::Init()
{
    TzObject::Init();
    // Set again after the base Init, so the id given at construction holds whatever that call
    // leaves behind.
    SetClass(m_classId);
    // A version of 0 means the page carries none of its own, and the object's version is left
    // alone.
    if (m_version)
        SetVersion(m_version);
}

ControlPanelFolder::ControlPanelFolder(const PanelFamily& family) : m_family(family)
{
    SetClass(family.folderClassId);
    SetVersion(family.version);
}

ControlPanelFolder::~ControlPanelFolder()
{
    // Once added, the panels go with the children.
    if (!m_added)
        for (TzObject* panel : m_panels)
            delete panel;
}

void ControlPanelFolder::Init()
{
    TzObject::Init();
    SetClass(m_family.folderClassId);
    GetName()->SetValue(TzAppStrings::LoadOr(4464, "Control Panel"), TzValueOrigin::Own);
    if (!m_added)
        for (TzObject* panel : m_panels)
            AddChild(panel, false);
    // From here on the child list owns the panels, so AddPanel has to be finished before the first
    // Init. A repeated Init skips the adding but still initialises each panel again.
    m_added = true;
    for (TzObject* panel : m_panels)
        panel->Init();
}

TzObject* ControlPanelFolder::GetChild(int classId)
{
    const auto panel = std::find_if(m_panels.begin(), m_panels.end(),
                                    [&](TzObject* p) { return p->GetClass() == classId; });
    return panel == m_panels.end() ? nullptr : *panel;
}

void ControlPanelFolder::AttachDBChildren()
{
    stored_children::ForEach(
        *this, "Corrupted project database. Data may have been lost.",
        [this](int classId) { return GetChild(classId); }, m_panels.size());
}

void ControlPanelFolder::AttachOnLineChildren()
{
    // The panels attach with the parent's version, or 0 for a folder without a parent.
    const std::uint32_t version = GetParent() ? GetParent()->GetVersion() : 0;
    for (TzObject* panel : m_panels)
        panel->Attach(GetDevice(), 1, version);
}

void ControlPanelFolder::Copy(TzObject*, bool)
{
}

// The family stays null for a null folder or a class in no family. SetupNode then adds nothing and
// OnCmdMsg leaves every command to the base.
ControlPanelFolderNodeMgr::ControlPanelFolderNodeMgr(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree)
    : MotionNodeMgr(item, folder, tree, folder ? folder->GetParent() : nullptr),
      m_family(folder ? PanelFamilyOf(folder->GetClass()) : nullptr)
{
}

ControlPanelFolderNodeMgr::~ControlPanelFolderNodeMgr() = default;

void ControlPanelFolderNodeMgr::SetupNode()
{
    auto* folder = dynamic_cast<ControlPanelFolder*>(GetObject());
    if (!folder || !m_family)
        return;
    const struct {
        int textId;
        const char* text;
        PanelFamily::MakeNode make;
    } captions[] = {
        {4465, "Velocity Control", m_family->velocityNode},
        {4466, "Indexing Control", m_family->controlNode},
        {4467, "Indexing Teaching", m_family->teachingNode},
    };
    // Bounded by both lists: a network folder with one panel gets "Velocity Control" and stops,
    // and a fourth panel would get no node.
    for (std::size_t i = 0; i < folder->Panels().size() && i < std::size(captions); ++i) {
        if (!captions[i].make)
            continue;
        auto* item = new QTreeWidgetItem(GetNode(), {QString::fromStdString(
                                                        TzAppStrings::LoadOr(captions[i].textId, captions[i].text))});
        item->setData(0, TzOffLineDBNodeMgr::kImageRole, 41);
        TzNodeMgr* manager = captions[i].make(folder->Panels()[i], item, GetTree());
        // The manager is tied to its tree item before its own SetupNode runs.
        TzWorkspaceView::SetNodeMgr(item, manager);
        manager->SetupNode();
    }
    if (m_pDrive)
        SetViewTitle(TzAppStrings::LoadOr(4730, "%s - Control Panel"), m_pDrive->GetName());
    SetIconID(19730);
    SetHelpTopic(m_family->folderHelp);
}

void ControlPanelFolderNodeMgr::Report(std::string& text)
{
    // A negative indent counts as 0; cast straight to size_t it would ask for an enormous string.
    text += std::string(static_cast<std::size_t>(std::max<short>(s_Indent, 0)), ' ') + "Control Panel\r\n";
}

void ControlPanelFolderNodeMgr::ReportDiffDefaultParam(std::string& text)
{
    Report(text);
}

bool ControlPanelFolderNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    // For example, a VexaN folder greys both commands, while a Travex folder greys kEnableToggle
    // and passes kDisableAll on. With a null ui nothing is greyed and the base decides.
    if (ui && m_family && !m_family->analog() &&
        (commandId == kEnableToggle || (commandId == kDisableAll && !m_family->linear))) {
        ui->Grey();
        return true;
    }
    return TzNodeMgr::OnCmdMsg(commandId, ui);
}

TzObject* DriveOfPanel(TzObject* panel)
{
    TzObject* folder = panel ? panel->GetParent() : nullptr;
    return folder ? folder->GetParent() : nullptr;
}

void NamePanel(TzObject* panel, int textId, const char* text)
{
    if (panel && panel->GetName())
        panel->GetName()->SetValue(TzAppStrings::LoadOr(textId, text), TzValueOrigin::Own);
}

TzNodeMgr* MakeFolderNode(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
{
    if (!dynamic_cast<ControlPanelFolder*>(page))
        return nullptr;
    return new ControlPanelFolderNodeMgr(page, item, tree);
}

} // namespace motion
