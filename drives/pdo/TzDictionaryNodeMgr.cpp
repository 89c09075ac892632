#include "drives/pdo/TzDictionaryNodeMgr.h"

#include "drives/models/DriveNodeHandlers.h"
#include "drives/pdo/TzDictionaryPage.h"
#include "drives/pdo/TzPdoFolder.h"
#include "framework/views/TzPropertyGroup.h"

TzDictionaryNodeMgr::TzDictionaryNodeMgr(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree,
                                         std::size_t range)
    : TzPdoNodeMgr(folder, item, tree), m_range(range)
{
    SetHasPDOMaps(true);
}

TzDictionaryPage* TzDictionaryNodeMgr::GetPage() const
{
    return GetFolder() ? GetFolder()->GetPage(m_range) : nullptr;
}

void TzDictionaryNodeMgr::SetupNode()
{
    TzDictionaryPage* page = GetPage();
    if (!page)
        return;
    const TzDictionaryRange& range = page->Range();
    SetupView(range.view);
    SetHasCommands(true);
    SetHasPDOMaps(true);
    GetProperties()->SetName(range.group ? range.group : "");
    LayOutRows();
    AddEcatStatusGroup(Family().ecatStatusHeading);
}

void TzDictionaryNodeMgr::LayOutRows()
{
    TzDictionaryPage* page = GetPage();
    const TzDictionaryRange& range = page->Range();
    GetProperties()->ClearGroups();
    m_laidOut = page->Builds();

    // A record (subindex 0) opens a group of its own; a plain object after a record, or
    // first, opens an unnamed one; every other row joins the current group.
    // A gated range leaves out the entries newer than the drive's firmware; their groups stay.
    const std::uint32_t firmware = range.gated ? page->DriveFirmwareVersion() : 0;
    TzPropertyGroup* current = nullptr;
    bool previousHadSubindex = true;
    for (int row = 0; row < page->GetEntryCount(); ++row) {
        const std::string index = page->GetEntryIndex(row);
        const bool hasSubindex = index.find(':') != std::string::npos;
        const bool record = hasSubindex && index.size() > 3 && index.substr(index.size() - 3) == ":00";
        if (record || (!hasSubindex && previousHadSubindex) || !current) {
            current = new TzPropertyGroup;
            if (record) {
                current->SetName(page->GetEntryName(row));
                current->SetNumber(index.substr(0, index.size() - 3));
            }
            GetProperties()->AddGroup(current);
        }
        previousHadSubindex = hasSubindex;
        TzAttribute* attribute = page->GetEntryAttribute(row);
        if (record && !Family().showsRecordCounts)
            continue;
        if (attribute && (!range.gated || firmware >= page->GetEntryFirstVersion(row)))
            current->AddProperty(attribute);
    }
}

void TzDictionaryNodeMgr::BuildCommandRows(RowList& rows)
{
    BuildSaveRow(rows);
}

void TzDictionaryNodeMgr::DoCommand(unsigned commandId)
{
    DoSaveCommand(commandId);
}

void TzDictionaryNodeMgr::RegroupIfRebuilt()
{
    // Rows rebuilt since the layout (a drive's special rows came or went) are grouped anew.
    if (TzDictionaryPage* page = GetPage(); page && page->Builds() != m_laidOut)
        LayOutRows();
}

TzModelDoc* TzDictionaryNodeMgr::BuildPropsDoc()
{
    RegroupIfRebuilt();
    return TzPdoNodeMgr::BuildPropsDoc();
}

void TzDictionaryNodeMgr::DefaultAction()
{
    RegroupIfRebuilt();
    drive_node::ShowPropertiesDefault(*this);
    WidenValueColumn(GetPropsView());
}
