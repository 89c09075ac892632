#pragma once
// The tree node of a tuning page made with the tuning engines: the family's node class
// for the page's class; null for a page that has no node class of its own yet.

class QTreeWidgetItem;
class TzNodeMgr;
class TzObject;
class TzTuningWindowHost;
class TzWorkspaceView;

namespace tuning {

TzNodeMgr* MakeNode(TzObject* page, QTreeWidgetItem* item, TzWorkspaceView* tree);
// Gives the application the tuning windows the families have (the auto-setup windows).
void RegisterTuningWindows(TzTuningWindowHost& app);

} // namespace tuning
