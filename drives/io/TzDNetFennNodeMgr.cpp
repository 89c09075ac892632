/*
 * Fills the tree node of the DeviceNet page with titles, help topics, a property group, a status
 * group and a menu, taking the attributes from the page.
 */
#include "drives/io/TzDNetFennNodeMgr.h"

#include "drives/io/TzDeviceNetFenn.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzPropertyGroup.h"

TzDNetFennNodeMgr::TzDNetFennNodeMgr(TzDeviceNetFenn* page, TzTreeItem* item, TzWorkspaceView* tree)
    : TzPageNodeMgr(item, page, tree), m_pPage(page)
{
}

void TzDNetFennNodeMgr::SetupNode()
{
    // Without a page the node keeps its titles, groups and menu unset.
    if (!m_pPage)
        return;
    TzObject* drive = m_pPage->GetParent();
    SetViewTitle("%s - DeviceNet", drive ? drive->GetName() : nullptr);
    SetHelpTopic(1122);
    SetPropsHelpTopic(1125);
    GetProperties()->SetName("DeviceNet");
    // The page's name is skipped by comparing pointers, so the group lists just the settings.
    for (TzAttribute* attribute : m_pPage->GetProperties())
        if (attribute != m_pPage->GetName())
            GetProperties()->AddProperty(attribute);
    GetStatuses()->SetName("DeviceNet");
    auto* software = new TzPropertyGroup;
    software->SetName("Software Input");
    for (TzAttribute* attribute : m_pPage->GetStatus())
        software->AddProperty(attribute);
    GetStatuses()->AddGroup(software);
    SetMenu(kMenu, kMenuSub);
}
