#include "app/programs/ProgramNodes.h"

#include "app/shell/TzOffLineDBNodeMgr.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"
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

namespace {

// The node managers of the item's subtree go; the items stay for their parent to delete.
void DeleteNodeMgrs(TzTreeItem* item)
{
    for (int i = 0; i < item->childCount(); ++i)
        DeleteNodeMgrs(item->child(i));
    TzNodeMgr* manager = TzWorkspaceView::NodeMgrOf(item);
    TzWorkspaceView::SetNodeMgr(item, nullptr);
    delete manager;
}

} // namespace

void programs::DropChildNodes(TzNodeMgr& node)
{
    TzTreeItem* item = node.GetNode();
    while (item && item->childCount() > 0) {
        TzTreeItem* child = item->child(0);
        TzNodeMgr* manager = TzWorkspaceView::NodeMgrOf(child);
        TzObject* object = manager ? manager->GetObject() : nullptr;
        DeleteNodeMgrs(child);
        delete child;
        DropObject(object);
    }
}

bool programs::IsFromObject(TzNodeMgr& node, const void* subject)
{
    TzObject* object = node.GetObject();
    return object && subject == static_cast<const platform::Subject*>(static_cast<TzMvcModel*>(object));
}

QTreeWidgetItem* programs::AddChildNode(TzNodeMgr& parent, TzObject* object, int image,
                                        const std::function<TzNodeMgr*(QTreeWidgetItem*)>& make)
{
    const std::string name = object && object->GetName() ? object->GetName()->GetValue() : std::string();
    auto* item = new QTreeWidgetItem(parent.GetNode(), {QString::fromStdString(name)});
    item->setData(0, TzOffLineDBNodeMgr::kImageRole, image);
    TzNodeMgr* node = make(item);
    TzWorkspaceView::SetNodeMgr(item, node);
    node->SetupNode();
    return item;
}
