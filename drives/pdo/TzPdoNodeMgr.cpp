/*
 * Gives the nodes of the EtherCAT folder their shared ground: access to folder, mapping object and
 * drive, view set-up from the family's tables, the status group, the save row and command routing.
 * Lookups run through m_folder, and the drive is the folder's parent. A command passes through
 * OnCmdMsg, which handles the enable and properties commands and hands the rest to the base class.
 */
#include "drives/pdo/TzPdoNodeMgr.h"

#include "app/shell/TzAppStrings.h"
#include "drives/models/DriveNodeHandlers.h"
#include "drives/pdo/TzPdoFolder.h"
#include "drives/pdo/TzPdoMapping.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzPropertyGroup.h"

#include <QHeaderView>

#include <algorithm>

// An object of another class leaves m_folder null; GetMapping and GetDrive then return null.
TzPdoNodeMgr::TzPdoNodeMgr(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree)
    : TzNodeMgr(item, folder, tree), m_folder(dynamic_cast<TzPdoFolder*>(folder))
{
}

// For a node that shows an object other than the folder itself, which therefore has to be passed
// separately.
TzPdoNodeMgr::TzPdoNodeMgr(TzObject* object, TzPdoFolder* folder, TzTreeItem* item, TzWorkspaceView* tree)
    : TzNodeMgr(item, object, tree), m_folder(folder)
{
}

TzPdoMapping* TzPdoNodeMgr::GetMapping() const
{
    return m_folder ? m_folder->GetMapping() : nullptr;
}

TzObject* TzPdoNodeMgr::GetDrive() const
{
    return m_folder ? m_folder->GetParent() : nullptr;
}

const TzPdoFamily& TzPdoNodeMgr::Family() const
{
    // Requires a folder: unlike GetMapping and GetDrive there is no null check, so callers test
    // m_folder or GetDrive() first where it may be missing.
    return m_folder->Family();
}

void TzPdoNodeMgr::SetupView(const TzPdoView& view)
{
    SetMenu(Family().menu, Family().subMenu);
    std::string title = TzAppStrings::Load(view.titleId);
    // The loaded string wins and the view's own title stands in when it is empty; without a drive
    // no title is set, as its name is part of it.
    if (GetDrive())
        SetViewTitle(title.empty() ? view.title : title, GetDrive()->GetName());
    SetIconID(view.icon);
    SetHelpTopic(view.helpTopic);
    SetPropsHelpTopic(view.propsHelpTopic);
}

void TzPdoNodeMgr::AddEcatStatusGroup(bool heading)
{
    if (!GetMapping())
        return;
    if (!heading) {
        for (TzAttribute* status : GetMapping()->EcatStatus())
            GetStatuses()->AddProperty(status);
        return;
    }
    auto* group = new TzPropertyGroup;
    group->SetName("ECAT Status");
    for (TzAttribute* status : GetMapping()->EcatStatus())
        group->AddProperty(status);
    GetStatuses()->AddGroup(group);
}

void TzPdoNodeMgr::SaveEcatObjects()
{
    // The save function is optional per drive family; where it is null, saving does nothing.
    if (GetDrive() && Family().drive->saveEcatObjects)
        Family().drive->saveEcatObjects(GetDrive());
}

void TzPdoNodeMgr::BuildSaveRow(RowList& rows)
{
    // The family's editorCommands value serves as the row's command id, and DoSaveCommand compares
    // against the same value.
    rows.push_back(new TzCommandRow(kSaveText, Family().editorCommands, this, kServicesControl));
}

void TzPdoNodeMgr::DoSaveCommand(unsigned commandId)
{
    if (m_folder && commandId == Family().editorCommands)
        SaveEcatObjects();
}

void TzPdoNodeMgr::WidenValueColumn(TzPropertiesView* view)
{
    constexpr int kWidth = 400;
    constexpr int kLeast = 160;
    TzPropertiesGrid* grid = view ? view->GetParamGrid() : nullptr;
    if (!grid)
        return;
    // A hidden grid has no dependable viewport width yet, so it gets the full 400. A visible one
    // gets the room right of the column's start within limits: 600 becomes 400, 250 stays, 100
    // becomes 160.
    int width = kWidth;
    if (grid->isVisible()) {
        const int room = grid->viewport()->width() - grid->horizontalHeader()->sectionPosition(TzAttributeRow::kValueCol);
        width = std::clamp(room, kLeast, kWidth);
    }
    grid->SetColWidth(TzAttributeRow::kValueCol, width);
}

TzModelDoc* TzPdoNodeMgr::BuildPropsDoc()
{
    return drive_node::OpenPropertiesDocument();
}

void TzPdoNodeMgr::OnUpdateEnableDrive(TzCmdUI* ui)
{
    ui->Grey();
}

bool TzPdoNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    // Returning true in both cases ends the routing: with a ui the entry is greyed, and without
    // one the command is swallowed and the drive is not enabled from here.
    if ((commandId == TzCommandId::kEnableDrive || commandId == kDisableAll) && m_folder && Family().greysEnable) {
        if (ui)
            OnUpdateEnableDrive(ui);
        return true;
    }
    if (commandId == kProperties) {
        if (ui)
            ui->Enable(true);
        else
            DefaultAction();
        return true;
    }
    return TzNodeMgr::OnCmdMsg(commandId, ui);
}
