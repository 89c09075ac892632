/*
 * Fills the tree node of the DeviceNet page: seven array elements become properties and the last
 * three become statuses, all fetched from the page by element number. Without a page the node
 * stays empty.
 */
#include "drives/io/TzDeviceNetNodeMgrGalt.h"

#include "drives/io/TzDeviceNetGalt.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzPropertyGroup.h"

namespace {
// The elements in the order of the properties group: receive before transmit.
constexpr int kPropertyElements[] = {0, 1, 2, 3, 4, 6, 5};
constexpr int kStatusElements[] = {7, 8, 9};
} // namespace

TzDeviceNetNodeMgrGalt::TzDeviceNetNodeMgrGalt(TzDeviceNetGalt* page, TzTreeItem* item, TzWorkspaceView* tree)
    : TzPageNodeMgr(item, page, tree), m_pPage(page)
{
}

void TzDeviceNetNodeMgrGalt::SetupNode()
{
    if (!m_pPage)
        return;
    TzObject* drive = m_pPage->GetParent();
    SetViewTitle("%s - DeviceNet", drive ? drive->GetName() : nullptr);
    SetHelpTopic(1138);
    SetPropsHelpTopic(1137);
    GetProperties()->SetName("DeviceNet");
    // GetElement gives null for an element it cannot supply, so that row is left out and the
    // others keep their order, with element 6 ahead of 5.
    for (int element : kPropertyElements)
        if (TzAttribute* attribute = m_pPage->GetElement(element))
            GetProperties()->AddProperty(attribute);
    GetStatuses()->SetName("DeviceNet");
    for (int element : kStatusElements)
        if (TzAttribute* attribute = m_pPage->GetElement(element))
            GetStatuses()->AddProperty(attribute);
    SetMenu(kMenu, kMenuSub);
}
