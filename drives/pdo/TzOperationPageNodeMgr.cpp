#include "drives/pdo/TzOperationPageNodeMgr.h"

#include "drives/models/DriveNodeHandlers.h"
#include "drives/pdo/TzDictionaryPage.h"
#include "drives/pdo/TzOperationMode.h"
#include "drives/pdo/TzPdoFolder.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzPropertyGroup.h"
#include "platform/CText.h"

#include <algorithm>

namespace {

// The drive's EtherCAT objects folder, a sibling of the configuration.
TzPdoFolder* FolderOf(TzOperationMode* configuration)
{
    TzObject* drive = configuration ? configuration->GetParent() : nullptr;
    if (!drive)
        return nullptr;
    for (TzObject* child : drive->GetChildren())
        if (auto* folder = dynamic_cast<TzPdoFolder*>(child))
            return folder;
    return nullptr;
}

} // namespace

TzOperationPageNodeMgr::TzOperationPageNodeMgr(TzOperationMode* configuration, TzTreeItem* item,
                                               TzWorkspaceView* tree, std::size_t page)
    : TzPdoNodeMgr(configuration, FolderOf(configuration), item, tree), m_configuration(configuration),
      m_page(page)
{
    if (TzObject* mode = configuration ? configuration->GetMode(page) : nullptr) {
        const TzOperationModeFamily& family = configuration->Family();
        mode->SetClass(family.modeClasses[page]);
        mode->SetVersion(family.version);
        mode->GetName()->SetValue(operation_mode::Pages()[page].name, TzValueOrigin::Own);
    }
    SetHasPDOMaps(true);
}

TzDictionaryPage* TzOperationPageNodeMgr::GetProfilePage() const
{
    return GetPageNamed("0x6000");
}

TzDictionaryPage* TzOperationPageNodeMgr::GetPageNamed(const std::string& name) const
{
    TzPdoFolder* folder = GetFolder();
    if (!folder)
        return nullptr;
    for (std::size_t range = 0; TzDictionaryPage* page = folder->GetPage(range); ++range)
        if (page->Range().name == name)
            return page;
    return nullptr;
}

TzDictionaryPage* TzOperationPageNodeMgr::GetEntryPage(int attributeId) const
{
    const int index = attributeId & 0xFFFF;
    if (!m_configuration || !m_configuration->Family().axisStep)
        return index >= 0x6000 && index <= 0x6FFF ? GetProfilePage() : nullptr;
    // The CiA 402 page of each axis is named after its first index: 0x6000, 0x6800, 0x7000.
    const int first = index & 0xFF00;
    return first >= 0x6000 ? GetPageNamed(platform::FormatC("0x%04X", first)) : nullptr;
}

void TzOperationPageNodeMgr::SetupNode()
{
    if (!m_configuration || !GetFolder())
        return;
    const TzOperationPage& page = operation_mode::Pages()[m_page];
    const TzOperationModeFamily& family = m_configuration->Family();
    SetupView({page.titleId, page.title, page.icon, family.pageHelpTopic, family.pagePropsHelp});
    SetHasCommands(true);
    SetHasPDOMaps(true);
    GetProperties()->SetName(page.group);
    // A drive of several axes shows its own axis's objects (axis 1 is A). A drive of the
    // off-line database has no node number (0): it shows axis A's.
    TzObject* drive = m_configuration->GetParent();
    const int node = drive ? drive->GetNodeNum() : 0;
    const int moved = family.axisStep ? ((node == 0 ? 1 : node) - 1) * family.axisStep : 0;
    for (const TzOperationEntry& entry : operation_mode::Entries())
        if (entry.shown[m_page] && std::ranges::find(family.leftOut, entry.id) == family.leftOut.end())
            AddObjectProperty(entry.id + moved);
}

void TzOperationPageNodeMgr::AddObjectProperty(int attributeId)
{
    TzDictionaryPage* profile = GetEntryPage(attributeId);
    if (!profile)
        return;
    if (TzAttribute* entry = profile->FindEntry(attributeId))
        GetProperties()->AddProperty(entry);
}

void TzOperationPageNodeMgr::BuildCommandRows(RowList& rows)
{
    BuildSaveRow(rows);
}

void TzOperationPageNodeMgr::DoCommand(unsigned commandId)
{
    DoSaveCommand(commandId);
}

void TzOperationPageNodeMgr::DefaultAction()
{
    drive_node::ShowPropertiesDefault(*this);
    WidenValueColumn(GetPropsView());
}
