#pragma once
// What the folder nodes of the Galt drive's files, archives and variables share.

#include <functional>
#include <string>

class QTreeWidgetItem;
class TzNodeMgr;
class TzObject;

namespace programs {

// The reset of a folder node: every child node goes with its tree item and its object in
// memory; nothing is removed from the storage (the drive keeps its files, archives and
// variables, the database its rows).
void DropChildNodes(TzNodeMgr& node);
// Takes the object out of its parent and deletes it, leaving the storage as it is.
void DropObject(TzObject* object);
// Whether the update comes from the node's own object.
bool IsFromObject(TzNodeMgr& node, const void* subject);
// A last child item of the node with the object's name and the image, its node manager
// made by `make` and set up.
QTreeWidgetItem* AddChildNode(TzNodeMgr& parent, TzObject* object, int image,
                              const std::function<TzNodeMgr*(QTreeWidgetItem*)>& make);

} // namespace programs
