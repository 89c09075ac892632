#pragma once
// Handlers that the root tree nodes of several drive families share: clipboard and
// editing commands, overwriting a drive with a dropped one, the on-line-only command
// state, drops, and opening the node's properties and report windows.

#include <functional>
#include <string>

class TzModelDoc;
class TzObject;
class TzNodeMgr;
class TzReportView;
struct TzCmdUI;
class QTreeWidgetItem;

namespace drive_node {

// The node's drive is connected (its device is on line).
bool IsOnLine(TzNodeMgr& node);
// The node's drive is connected and enabled.
bool IsEnabled(TzNodeMgr& node);

// A new properties document with one properties view in the main window's workbook.
TzModelDoc* OpenPropertiesDocument();
// Remembers the user-interface language in the node, then shows its properties.
void ShowPropertiesDefault(TzNodeMgr& node);
// "Properties..." (32782) of a page node: enabled, and shows the node's properties; false
// for any other command.
bool OnPropertiesCommand(TzNodeMgr& node, unsigned commandId, TzCmdUI* ui);

void OnEditCopyNode(TzNodeMgr& node);
// Asks before the node's object is cut.
void OnEditCutNode(TzNodeMgr& node);
// Off line only: asks, deletes the drive and then the node manager itself (the node is
// gone when this returns true).
bool OnEditClearDrive(TzNodeMgr& node);
// Overwrites the node's drive with the clipboard's object.
void OnEditPasteNode(TzNodeMgr& node);
// Overwrites the node's drive with the dropped drive; refused while the drive is enabled.
void DragCopyEnabledDrive(TzNodeMgr& node, QTreeWidgetItem* dragged);
// The same without the enabled test.
void OverwriteFromDrop(TzNodeMgr& node, QTreeWidgetItem* dragged);
void OnUpdateOnLineOnly(TzNodeMgr& node, TzCmdUI* ui);
// The state of Cut and Delete (off line only) and of Paste (a clipboard object of that
// class, on line only); false for any other command.
bool OnUpdateEditCommand(TzNodeMgr& node, unsigned commandId, TzCmdUI* ui, int pasteClass);
// A drop onto the node: its item is the target (copying with and without Ctrl) when the
// dragged item's object is accepted; else there is no target.
void AcceptDrop(TzNodeMgr& node, QTreeWidgetItem* dragged, QTreeWidgetItem*& target, bool& copyOnPlainDrop,
                bool& copyOnCtrlDrop, const std::function<bool(TzObject*)>& accepts);
// Opens the application's report window on the text, titled `title`, as one of the node's
// windows until it is closed; its view (null without the main window).
TzReportView* ShowReport(TzNodeMgr& node, const std::string& title, const std::string& text, unsigned helpTopic);

} // namespace drive_node
