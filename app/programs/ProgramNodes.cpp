#include "app/programs/ProgramNodes.h"

#include "framework/model/TzObject.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"

#include <QTreeWidgetItem>

void programs::DropObject(TzObject* object)
{
    if (!object)
        return;
    // Detached, the object has no instance the parent's storage could unlink.
    object->Detach();
    if (TzObject* parent = object->GetParent())
        parent->RemoveChild(object);
    delete object;
}

void programs::DropChildNodes(TzNodeMgr& node)
{
    TzTreeItem* item = node.GetNode();
    while (item && item->childCount() > 0) {
        TzTreeItem* child = item->child(0);
        TzNodeMgr* manager = TzWorkspaceView::NodeMgrOf(child);
        TzObject* object = manager ? manager->GetObject() : nullptr;
        if (manager) {
            manager->Reset();
            TzWorkspaceView::SetNodeMgr(child, nullptr);
            delete manager;
        }
        delete child;
        DropObject(object);
    }
}
