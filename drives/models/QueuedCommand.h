#pragma once
// Commands a tree node hands to the application's main window, carried out after the
// event being handled: with a node, the command is dropped when the node is gone by then
// (its tree item no longer holds it), and while it runs PostedNode names that node.

class TzNodeMgr;

namespace queued_command {

void Post(unsigned commandId, TzNodeMgr* node = nullptr);
// The node of the command being carried out; null outside one or for a command without.
TzNodeMgr* PostedNode();
// Whether the application carries the command out (it answers an enabled state for it).
bool IsHandled(unsigned commandId);
// Runs the commands posted so far (the tests, and a caller that must not wait).
void RunPosted();

} // namespace queued_command
