/*
 * Fills a page node's groups from the attributes of its object and opens properties windows over
 * them. A derived node opens a further window in two steps: NewWindow makes the view with the
 * panes asked for, then ShowGroupsWindow registers, fills and shows it.
 */
#include "drives/models/TzPageNodeMgr.h"

#include "drives/models/DriveNodeHandlers.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzModelDoc.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzServicesGrid.h"
#include "framework/views/TzWaitCursor.h"

#include <QTreeWidgetItem>

void TzPageNodeMgr::SetupNode()
{
    TzObject* page = GetObject();
    if (!page)
        return;
    for (TzAttribute* attribute : page->GetProperties())
        GetProperties()->AddProperty(attribute);
    for (TzAttribute* attribute : page->GetStatus())
        GetStatuses()->AddProperty(attribute);
    // The caption comes from the string table, not from the page's own name.
    SetTreeName(nullptr);
    TzNodeMgr* drive = ParentNodeMgr();
    TzObject* driveObject = drive ? drive->GetObject() : nullptr;
    std::string caption = GetNode() ? GetNode()->text(0).toStdString() : std::string();
    // The caption becomes part of a format string, so each percent sign is doubled. In "50% Load"
    // the sign is at 2, the text becomes "50%% Load", and the search goes on at 4, past both
    // signs.
    for (std::size_t at = caption.find('%'); at != std::string::npos; at = caption.find('%', at + 2))
        caption.insert(at, 1, '%');
    if (driveObject && driveObject->GetName())
        SetViewTitle("%s - " + caption, driveObject->GetName());
}

TzModelDoc* TzPageNodeMgr::BuildPropsDoc()
{
    return drive_node::OpenPropertiesDocument();
}

void TzPageNodeMgr::DefaultAction()
{
    // A page without properties has nothing to show in the window, so the base class decides what
    // a double-click does.
    if (GetObject() && !GetObject()->GetProperties().empty())
        drive_node::ShowPropertiesDefault(*this);
    else
        TzNodeMgr::DefaultAction();
}

bool TzPageNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    return drive_node::OnPropertiesCommand(*this, commandId, ui) || TzNodeMgr::OnCmdMsg(commandId, ui);
}

bool TzPageNodeMgr::ActivateWindow(std::uint16_t icon)
{
    int index = 0;
    // FindIcon also sets the index, which picks the frame and the view of the same window.
    if (!FindIcon(icon, index))
        return false;
    if (CSizableChildFrame* frame = GetPropsFrame(index))
        frame->ActivateFrame(frame->isMinimized() ? CSizableChildFrame::kShowRestore : -1);
    if (TzPropertiesView* open = GetPropsView(index))
        open->setFocus();
    return true;
}

TzPropertiesView* TzPageNodeMgr::NewWindow(bool statusPane, bool servicesPane)
{
    // The pane flags are static and must be set before BuildPropsDoc creates the view.
    TzPropertiesView::s_bCreateStatusPane = statusPane;
    TzPropertiesView::s_bCreateServicesPane = servicesPane;
    TzModelDoc* document = BuildPropsDoc();
    auto* view = document ? dynamic_cast<TzPropertiesView*>(document->GetFirstView()) : nullptr;
    if (!view) {
        // On failure both flags go back to true, so the next window is not made without its panes,
        // and a document without a usable view is closed.
        TzPropertiesView::s_bCreateStatusPane = true;
        TzPropertiesView::s_bCreateServicesPane = true;
        if (document)
            document->OnCloseDocument();
    }
    return view;
}

// The view must not be null, so a caller checks the result of NewWindow first.
void TzPageNodeMgr::ShowGroupsWindow(TzPropertiesView* view, const GroupsWindow& window)
{
    AddPropsView(view, window.icon, window.titleFormat, window.titleAttribute);
    TzWaitCursor wait;
    if (CSizableChildFrame* frame = view->GetParentFrame()) {
        frame->SetController(this);
        frame->SetHelpTopic(window.helpTopic);
    }
    const std::pair<TzPropertiesGrid*, TzPropertyGroup*> grids[] = {{view->GetParamGrid(), window.properties},
                                                                    {view->GetStatusGrid(), window.status}};
    for (const auto& [grid, group] : grids) {
        // A pane that was not asked for has no grid. A grid without a group still gets its
        // off-line state but no rows.
        if (!grid)
            continue;
        grid->SetOffLine(window.offLine);
        if (grid == view->GetParamGrid() && !window.ftCaption.empty())
            grid->SetFtNumber(window.ftCaption);
        if (!group)
            continue;
        BuildGridRows(grid->GetRows(), group, nullptr, grid == view->GetStatusGrid());
        grid->UpdateRows();
        grid->Backup();
        CollapseGroups(group);
        if (grid == view->GetParamGrid())
            for (const auto& [column, width] : window.columnWidths)
                grid->SetColWidth(column, width);
    }
    if (TzServicesGrid* services = view->GetServicesGrid()) {
        for (const auto& [text, id] : window.commands)
            services->GetRows().push_back(new TzCommandRow(text, id, this, window.commandIcon));
        services->UpdateRows();
    }
    SizeAndShowView(view, 0.7f, 0.7f);
}
