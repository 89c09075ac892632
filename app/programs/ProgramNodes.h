#pragma once
// What the folder nodes of the Galt drive's files, archives and variables share.

class TzNodeMgr;
class TzObject;

namespace programs {

// The reset of a folder node: every child node goes with its tree item and its object in
// memory; nothing is removed from the storage (the drive keeps its files, archives and
// variables, the database its rows).
void DropChildNodes(TzNodeMgr& node);
// Takes the object out of its parent and deletes it, leaving the storage as it is.
void DropObject(TzObject* object);

} // namespace programs
