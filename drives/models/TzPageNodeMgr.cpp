#include "drives/models/TzPageNodeMgr.h"

#include "drives/models/DriveNodeHandlers.h"
#include "framework/model/TzObject.h"
#include "framework/views/TzPropertyGroup.h"

void TzPageNodeMgr::SetupNode()
{
    TzObject* page = GetObject();
    if (!page)
        return;
    for (TzAttribute* attribute : page->GetProperties())
        GetProperties()->AddProperty(attribute);
    for (TzAttribute* attribute : page->GetStatus())
        GetStatuses()->AddProperty(attribute);
    SetViewTitle("%s", page->GetName());
}

TzModelDoc* TzPageNodeMgr::BuildPropsDoc()
{
    return drive_node::OpenPropertiesDocument();
}

void TzPageNodeMgr::DefaultAction()
{
    if (GetObject() && !GetObject()->GetProperties().empty())
        drive_node::ShowPropertiesDefault(*this);
    else
        TzNodeMgr::DefaultAction();
}

bool TzPageNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    constexpr unsigned kProperties = 32782;
    if (commandId != kProperties)
        return TzNodeMgr::OnCmdMsg(commandId, ui);
    if (ui)
        ui->Enable(true);
    else
        ShowProperties();
    return true;
}
