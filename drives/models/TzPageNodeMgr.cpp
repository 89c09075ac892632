#include "drives/models/TzPageNodeMgr.h"

#include "drives/models/DriveNodeHandlers.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzPropertyGroup.h"

void TzPageNodeMgr::SetupNode()
{
    TzObject* page = GetObject();
    if (!page)
        return;
    // A page without a name of its own keeps the caption its drive's node gave the item;
    // following the empty name would blank the caption whenever the name is read or copied.
    if (!page->GetName() || page->GetName()->GetValue().empty())
        SetTreeName(nullptr);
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
