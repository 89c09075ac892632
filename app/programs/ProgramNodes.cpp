#include "app/programs/ProgramNodes.h"

#include "app/programs/ProgramMessages.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"

#include <QTreeWidgetItem>

#include <filesystem>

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

QTreeWidgetItem* programs::AddMissingChildNodes(TzNodeMgr& parent, int image, bool select,
                                                const std::function<TzNodeMgr*(TzObject*, QTreeWidgetItem*)>& make)
{
    TzObject* object = parent.GetObject();
    if (!object || !parent.GetNode())
        return nullptr;
    QTreeWidgetItem* last = nullptr;
    for (TzObject* child : object->GetChildren()) {
        if (parent.FindChild(static_cast<TzMvcModel*>(child)))
            continue;
        last = AddChildNode(parent, child, image, [&](QTreeWidgetItem* item) { return make(child, item); });
    }
    if (select && last && parent.GetTree()) {
        parent.GetTree()->setCurrentItem(last);
        parent.GetTree()->scrollToItem(last);
        parent.GetTree()->viewport()->update();
    }
    return last;
}

bool programs::FitsSize(const std::string& path, std::int64_t limit, const char* tooLarge)
{
    std::error_code failure;
    const auto length = std::filesystem::file_size(path, failure);
    if (failure) {
        Say(failure.message().substr(0, 256));
        return false;
    }
    if (length > static_cast<std::uintmax_t>(limit)) {
        Say(tooLarge);
        return false;
    }
    return true;
}
