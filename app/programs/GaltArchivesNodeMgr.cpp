#include "app/programs/GaltArchivesNodeMgr.h"

#include "app/programs/ProgramMessages.h"
#include "app/programs/ProgramNodes.h"
#include "app/programs/ProgramWindows.h"
#include "app/programs/TzFile.h"
#include "app/programs/TzProject.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "framework/model/TzClipboard.h"
#include "framework/model/TzError.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzWaitCursor.h"
#include "framework/views/TzWorkspaceView.h"

#include <QTreeWidgetItem>

namespace {

std::string NameOf(TzObject* object)
{
    return object && object->GetName() ? object->GetName()->GetValue() : std::string();
}

bool IsFromModel(TzNodeMgr& node, platform::Subject* subject)
{
    return node.GetObject() && subject == static_cast<platform::Subject*>(static_cast<TzMvcModel*>(node.GetObject()));
}

// An item for the child under the node, with its image and node manager, set up.
template <typename Node>
QTreeWidgetItem* AddChildNode(TzNodeMgr& parent, TzObject* child, int image)
{
    auto* item = new QTreeWidgetItem(parent.GetNode(), {QString::fromStdString(NameOf(child))});
    item->setData(0, TzOffLineDBNodeMgr::kImageRole, image);
    auto* node = new Node(child, item, parent.GetTree());
    TzWorkspaceView::SetNodeMgr(item, node);
    node->SetupNode();
    return item;
}

} // namespace

// ---- the archive --------------------------------------------------------------------------------

GaltArchivesNodeMgr::GaltArchivesNodeMgr(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree)
    : TzNodeMgr(item, folder, tree)
{
}

bool GaltArchivesNodeMgr::IsArchiveClass(int classId)
{
    return classId == TzProject::kClassId || classId == TzFile::kSourceClass || classId == TzFile::kHeaderClass;
}

void GaltArchivesNodeMgr::SetupNode()
{
    TzUpdate populate(TzUpdate::NodeSetup);
    OnUpdate(static_cast<TzMvcModel*>(GetObject()), &populate);
    SetMenu(kMenu, kMenuSub);
    SetHelpTopic(1014);
}

void GaltArchivesNodeMgr::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    if (IsFromModel(*this, subject) && GetNode() && (reason == TzUpdate::ChildAdded || reason == TzUpdate::NodeSetup)) {
        QTreeWidgetItem* last = nullptr;
        for (TzObject* child : GetObject()->GetChildren()) {
            if (FindChild(static_cast<TzMvcModel*>(child)))
                continue;
            switch (child->GetClass()) {
            case TzProject::kClassId: last = AddChildNode<GaltArchivesProjectNodeMgr>(*this, child, kProjectImage); break;
            case TzFile::kSourceClass: last = AddChildNode<GaltArchivesFileNodeMgr>(*this, child, kSourceImage); break;
            case TzFile::kHeaderClass: last = AddChildNode<GaltArchivesFileNodeMgr>(*this, child, kHeaderImage); break;
            default: break;
            }
        }
        if (reason == TzUpdate::ChildAdded && last && GetTree()) {
            GetTree()->setCurrentItem(last);
            GetTree()->viewport()->update();
        }
    }
    TzNodeMgr::OnUpdate(subject, message);
}

bool GaltArchivesNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    if (commandId == TzCommandId::kPaste) {
        TzClipboard* clipboard = TzClipboard::Instance();
        const int type = clipboard && clipboard->GetObject() ? clipboard->GetType() : 0;
        return programs::Offer(ui, IsArchiveClass(type), [this] { OnPaste(); });
    }
    return TzNodeMgr::OnCmdMsg(commandId, ui);
}

void GaltArchivesNodeMgr::OnPaste()
{
    TzWaitCursor wait;
    Paste();
}

void GaltArchivesNodeMgr::CanDrop(TzTreeItem* dragged, TzTreeItem*& target, bool& copyOnPlainDrop,
                                  bool& copyOnCtrlDrop)
{
    target = nullptr;
    TzNodeMgr* manager = TzWorkspaceView::NodeMgrOf(dragged);
    TzObject* object = manager ? manager->GetObject() : nullptr;
    if (!object || !IsArchiveClass(object->GetClass()))
        return;
    target = GetNode();
    copyOnPlainDrop = true;
    copyOnCtrlDrop = false;
}

void GaltArchivesNodeMgr::Reset()
{
    programs::DropChildNodes(*this);
    TzNodeMgr::Reset();
}

// ---- an archived project ------------------------------------------------------------------------

GaltArchivesProjectNodeMgr::GaltArchivesProjectNodeMgr(TzObject* project, TzTreeItem* item, TzWorkspaceView* tree)
    : TzNodeMgr(item, project, tree)
{
}

void GaltArchivesProjectNodeMgr::SetupNode()
{
    if (TzObject* project = GetObject()) {
        // An archive keeps no programs.
        for (TzObject* child : TzObject::ObjectList(project->GetChildren())) {
            if (child->GetClass() != TzProject::kProgramClass)
                continue;
            try {
                child->Remove();
                delete child;
            } catch (const TzError& error) {
                programs::Say(error.GetComboMessage());
            }
        }
    }
    TzUpdate populate(TzUpdate::NodeSetup);
    OnUpdate(static_cast<TzMvcModel*>(GetObject()), &populate);
    SetMenu(kMenu, kMenuSub);
    SetHelpTopic(1034);
}

void GaltArchivesProjectNodeMgr::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    if (IsFromModel(*this, subject) && GetNode() && (reason == TzUpdate::ChildAdded || reason == TzUpdate::NodeSetup)) {
        for (TzObject* child : GetObject()->GetChildren()) {
            if (FindChild(static_cast<TzMvcModel*>(child)))
                continue;
            if (child->GetClass() == TzFile::kSourceClass)
                AddChildNode<GaltArchivesFileNodeMgr>(*this, child, GaltArchivesNodeMgr::kSourceImage);
            else if (child->GetClass() == TzFile::kHeaderClass)
                AddChildNode<GaltArchivesFileNodeMgr>(*this, child, GaltArchivesNodeMgr::kHeaderImage);
        }
        if (GetTree())
            GetTree()->viewport()->update();
    }
    TzNodeMgr::OnUpdate(subject, message);
}

bool GaltArchivesProjectNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    auto run = [ui](bool enabled, auto&& action) { return programs::Offer(ui, enabled, action); };
    switch (commandId) {
    case TzCommandId::kCopy: return run(true, [this] { Copy(); });
    case TzCommandId::kCut: return run(true, [this] { OnCut(); });
    case TzCommandId::kErase: return run(true, [this] { OnDelete(); });
    default: return TzNodeMgr::OnCmdMsg(commandId, ui);
    }
}

void GaltArchivesProjectNodeMgr::CanDrop(TzTreeItem*, TzTreeItem*& target, bool&, bool&)
{
    target = nullptr;
}

void GaltArchivesProjectNodeMgr::OnCut()
{
    if (programs::Confirm(programs::Format("Warning: Cutting project %s will remove its files from the drive. Continue?",
                                           NameOf(GetObject()))))
        Cut();
}

void GaltArchivesProjectNodeMgr::OnDelete()
{
    if (!programs::Confirm("Warning: This will permanently delete this project and all its contents. Continue?"))
        return;
    if (Delete())
        delete this;
}

// ---- an archived file ---------------------------------------------------------------------------

void GaltArchivesFileNodeMgr::SetupNode()
{
    SetMenu(TzGenFileNodeMgr::kMenu, kMenuSub);
    const int classId = GetObject() ? GetObject()->GetClass() : 0;
    if (classId == TzFile::kSourceClass)
        SetHelpTopic(1037);
    else if (classId == TzFile::kHeaderClass)
        SetHelpTopic(1026);
}
