/*
 * Carries out tree commands on the drive behind a node, reaching its state through the node's
 * object and that object's device. The update handlers set whether a command is offered; the
 * command handlers then act, some after asking the user. Dropping and pasting both end in the
 * node's own Overwrite, after sources already found under the node are turned away.
 */
#include "drives/models/DriveNodeHandlers.h"

#include "app/services/AppServices.h"
#include "app/services/TzAppModes.h"
#include "app/views/TzReportDoc.h"
#include "framework/model/TzClipboard.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzModelDoc.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzWaitCursor.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/MessageBox.h"

namespace drive_node {

namespace {

// Null when the node has no object; the callers then count the drive as neither on line nor
// enabled.
TzDevice* DeviceOf(TzNodeMgr& node)
{
    TzObject* object = node.GetObject();
    return object ? object->GetDevice() : nullptr;
}

// Shared by both drop handlers. A missing item, one already under this node, or one without an
// object is ignored without a message; only the enabled test tells the user why nothing happened.
void Overwrite(TzNodeMgr& node, QTreeWidgetItem* dragged, bool refuseEnabled)
{
    TzWaitCursor wait;
    if (!dragged || node.FindChild(dragged))
        return;
    if (refuseEnabled && IsEnabled(node)) {
        TzMsgBox().Show("You must disable servo before overwrite drive!", platform::MsgType::kOk);
        return;
    }
    TzNodeMgr* source = TzWorkspaceView::NodeMgrOf(dragged);
    if (source && source->GetObject())
        node.Overwrite(source->GetObject());
}

} // namespace

bool IsOnLine(TzNodeMgr& node)
{
    TzDevice* device = DeviceOf(node);
    return device && !device->IsOffLine();
}

bool IsEnabled(TzNodeMgr& node)
{
    TzDevice* device = DeviceOf(node);
    return device && !device->IsOffLine() && device->IsEnabled();
}

TzModelDoc* OpenPropertiesDocument()
{
    TzAppServices* services = TzAppServices::Instance();
    // Tested before the document is created, so a null result leaves nothing behind.
    if (!services)
        return nullptr;
    auto* document = new TzModelDoc;
    document->AddView(new TzPropertiesView, services->GetMdiArea());
    return document;
}

bool OnPropertiesCommand(TzNodeMgr& node, unsigned commandId, TzCmdUI* ui)
{
    constexpr unsigned kProperties = 32782;
    if (commandId != kProperties)
        return false;
    // A ui object means the framework is asking for the command's state; null means the command is
    // to be carried out.
    if (ui)
        ui->Enable(true);
    else
        node.ShowProperties();
    return true;
}

void ShowPropertiesDefault(TzNodeMgr& node)
{
    // The language is set first so that the properties open with it; without the application modes
    // the node keeps the language it has.
    if (const TzAppModes* app = app_services::Modes())
        node.SetLanguage(app->GetLanguage());
    node.ShowProperties();
}

void OnEditCopyNode(TzNodeMgr& node)
{
    node.Copy();
}

void OnEditCutNode(TzNodeMgr& node)
{
    TzObject* object = node.GetObject();
    // A node without an object or name still gets the question, with an empty name in it.
    const std::string name = object && object->GetName() ? object->GetName()->GetValue() : std::string();
    if (TzMsgBox().Show("Warning: Cutting " + name + " will remove its files from your disk. Continue?",
                        platform::MsgType::kOkCancel) == platform::MsgAnswer::kOk)
        node.Cut();
}

bool OnEditClearDrive(TzNodeMgr& node)
{
    if (IsOnLine(node))
        return false;
    if (TzMsgBox().Show("Warning: This will permanently delete this drive and all its contents. Continue?",
                        platform::MsgType::kOkCancel) != platform::MsgAnswer::kOk)
        return false;
    // The node is freed only after Delete succeeds. On a refusal, a cancel or a failure it stays
    // alive and false is returned, so the caller must not touch the node after true. It must have
    // been allocated with new.
    if (!node.Delete())
        return false;
    delete &node;
    return true;
}

void OnEditPasteNode(TzNodeMgr& node)
{
    TzWaitCursor wait;
    TzClipboard* clipboard = TzClipboard::Instance();
    TzObject* source = clipboard ? clipboard->GetObject() : nullptr;
    if (!source) {
        TzMsgBox().Show("Paste failed - Unable to access internal clipboard", platform::MsgType::kOk);
        return;
    }
    // FindChild also takes a tree item, so the cast selects the search by model. A source already
    // under this node is dropped silently.
    if (node.FindChild(static_cast<TzMvcModel*>(source)))
        return;
    node.Overwrite(source);
}

void DragCopyEnabledDrive(TzNodeMgr& node, QTreeWidgetItem* dragged)
{
    Overwrite(node, dragged, true);
}

void OverwriteFromDrop(TzNodeMgr& node, QTreeWidgetItem* dragged)
{
    Overwrite(node, dragged, false);
}

void OnUpdateOnLineOnly(TzNodeMgr& node, TzCmdUI* ui)
{
    if (ui)
        ui->Enable(IsOnLine(node));
}

// For the commands handled here ui must not be null, unlike in OnUpdateOnLineOnly. A node without
// a device counts as off line, so Cut and Delete are enabled and Paste is disabled.
bool OnUpdateEditCommand(TzNodeMgr& node, unsigned commandId, TzCmdUI* ui, int pasteClass)
{
    switch (commandId) {
    case TzCommandId::kCut:
    case TzCommandId::kErase:
        ui->Enable(!IsOnLine(node));
        return true;
    case TzCommandId::kPaste: {
        TzClipboard* clipboard = TzClipboard::Instance();
        TzObject* held = clipboard ? clipboard->GetObject() : nullptr;
        ui->Enable(held && held->GetClass() == pasteClass && IsOnLine(node));
        return true;
    }
    default:
        return false;
    }
}

void AcceptDrop(TzNodeMgr& node, QTreeWidgetItem* dragged, QTreeWidgetItem*& target, bool& copyOnPlainDrop,
                bool& copyOnCtrlDrop, const std::function<bool(TzObject*)>& accepts)
{
    // Cleared first so that every early return means no target. The two copy flags are then left
    // as the caller set them, so they count only when target is set.
    target = nullptr;
    TzNodeMgr* source = dragged ? TzWorkspaceView::NodeMgrOf(dragged) : nullptr;
    // The object may be null here, so accepts must cope with that.
    if (!source || !accepts(source->GetObject()))
        return;
    target = node.GetNode();
    copyOnPlainDrop = true;
    copyOnCtrlDrop = true;
}

TzReportView* ShowReport(TzNodeMgr& node, const std::string& title, const std::string& text, unsigned helpTopic)
{
    TzAppServices* services = TzAppServices::Instance();
    if (!services)
        return nullptr;
    return TzReportDoc::OpenReport(&node, title, text, static_cast<int>(helpTopic), services->GetMdiArea());
}

} // namespace drive_node
