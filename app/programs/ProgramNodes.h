#pragma once
// What the folder nodes of the Galt drive's files, archives and variables share.

#include <cstdint>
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
// A child node (AddChildNode) for every child of the node's object that has none yet, in
// the children's order; the last item made, or null. With `select` that item becomes the
// tree's current one, shown and redrawn.
QTreeWidgetItem* AddMissingChildNodes(TzNodeMgr& parent, int image, bool select,
                                      const std::function<TzNodeMgr*(TzObject*, QTreeWidgetItem*)>& make);

// Whether the PC file has at most `limit` bytes; else (after `tooLarge`, or the system's
// reason when its size cannot be read) false.
bool FitsSize(const std::string& path, std::int64_t limit, const char* tooLarge);

} // namespace programs
