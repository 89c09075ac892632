#include "app/programs/TzProgramsNodeMgr.h"

#include "app/programs/TzProgram.h"
#include "app/programs/TzProgramNodeMgr.h"
#include "app/programs/TzProgramsFolder.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzWorkspaceView.h"

TzProgramsNodeMgr::TzProgramsNodeMgr(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree)
    : TzMemberFolderNodeMgr(folder, item, tree, {TzProgramsFolder::kClassId, TzProgram::kClassId, "Programs"})
{
}

void TzProgramsNodeMgr::SetupNode()
{
    SetMenu(kMenu, kMenuSub);
    SetHelpTopic(1033);
    GetProperties()->SetName("Programs");
    GetStatuses()->SetName("Programs");
    TzUpdate populate(TzUpdate::NodeSetup);
    OnUpdate(static_cast<TzMvcModel*>(GetObject()), &populate);
}

bool TzProgramsNodeMgr::ShowsChild(TzObject* child)
{
    return child->GetClass() == TzProgram::kClassId;
}

int TzProgramsNodeMgr::ChildImage() const
{
    return TzProgramNodeMgr::kFirstRunImage;
}

TzNodeMgr* TzProgramsNodeMgr::NewChildNode(TzObject* child, TzTreeItem* item)
{
    return new TzProgramNodeMgr(child, item, GetTree());
}

bool TzProgramsNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    if (commandId == TzCommandId::kCopy) {
        ui ? ui->Enable(true) : static_cast<void>(Copy());
        return true;
    }
    if (commandId == TzCommandId::kPaste) {
        ui ? ui->Enable(ClipboardFits()) : OnPaste();
        return true;
    }
    return TzNodeMgr::OnCmdMsg(commandId, ui);
}

void TzProgramsNodeMgr::CanDrop(TzTreeItem* dragged, TzTreeItem*& target, bool& copyOnPlainDrop,
                                bool& copyOnCtrlDrop)
{
    target = nullptr;
    TzNodeMgr* manager = TzWorkspaceView::NodeMgrOf(dragged);
    TzObject* object = manager ? manager->GetObject() : nullptr;
    if (!object || IsChildObject(object))
        return;
    if (object->GetClass() != TzProgramsFolder::kClassId && object->GetClass() != TzProgram::kClassId)
        return;
    target = GetNode();
    copyOnPlainDrop = true;
    copyOnCtrlDrop = true;
}
