#include "app/programs/TzProgramsNodeMgr.h"

#include "app/programs/ProgramMessages.h"
#include "app/programs/TzProgram.h"
#include "app/programs/TzProgramNodeMgr.h"
#include "app/programs/TzProgramsFolder.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/TzLumeq.h"
#include "framework/model/TzClipboard.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzWorkspaceView.h"

#include <QTreeWidgetItem>

#include <algorithm>

TzProgramsNodeMgr::TzProgramsNodeMgr(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree)
    : TzNodeMgr(item, folder, tree)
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

bool TzProgramsNodeMgr::IsChildObject(TzObject* object) const
{
    const auto& children = GetObject() ? GetObject()->GetChildren() : TzObject::ObjectList{};
    return object && std::find(children.begin(), children.end(), object) != children.end();
}

void TzProgramsNodeMgr::BuildChildNodes(bool added)
{
    TzObject* folder = GetObject();
    if (!folder || !GetNode())
        return;
    TzTreeItem* last = nullptr;
    for (TzObject* child : folder->GetChildren()) {
        if (child->GetClass() != TzProgram::kClassId || FindChild(static_cast<TzMvcModel*>(child)))
            continue;
        auto* item = new QTreeWidgetItem(GetNode(), {QString::fromStdString(child->GetName()->GetValue())});
        item->setData(0, TzOffLineDBNodeMgr::kImageRole, TzProgramNodeMgr::kFirstRunImage);
        auto* node = new TzProgramNodeMgr(child, item, GetTree());
        TzWorkspaceView::SetNodeMgr(item, node);
        node->SetupNode();
        last = item;
    }
    if (!added || !last)
        return;
    if (GetTree()) {
        GetTree()->setCurrentItem(last);
        GetTree()->viewport()->update();
    }
    // A program new to a connected drive is kept over power-up.
    if (folder->GetDevice() && !folder->GetDevice()->IsOffLine())
        if (auto* root = dynamic_cast<TzLumeq*>(folder->GetParent()))
            root->GetSavePowerUpCommand().Execute(true);
}

void TzProgramsNodeMgr::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    if (GetObject() && subject == static_cast<platform::Subject*>(static_cast<TzMvcModel*>(GetObject())) &&
        (reason == TzUpdate::ChildAdded || reason == TzUpdate::NodeSetup)) {
        BuildChildNodes(reason == TzUpdate::ChildAdded);
        return;
    }
    TzNodeMgr::OnUpdate(subject, message);
}

bool TzProgramsNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    if (commandId == TzCommandId::kCopy) {
        ui ? ui->Enable(true) : static_cast<void>(Copy());
        return true;
    }
    if (commandId == TzCommandId::kPaste) {
        if (ui) {
            TzClipboard* clipboard = TzClipboard::Instance();
            const int type = clipboard && clipboard->GetObject() ? clipboard->GetType() : 0;
            ui->Enable(type == TzProgramsFolder::kClassId || type == TzProgram::kClassId);
        } else {
            OnPaste();
        }
        return true;
    }
    return TzNodeMgr::OnCmdMsg(commandId, ui);
}

void TzProgramsNodeMgr::OnPaste()
{
    TzClipboard* clipboard = TzClipboard::Instance();
    if (!clipboard || !clipboard->GetObject()) {
        programs::Say("Paste failed - Unable to access internal clipboard");
        return;
    }
    TzObject* object = clipboard->GetObject();
    if (IsChildObject(object))
        return;
    if (object->GetClass() == TzProgramsFolder::kClassId)
        Overwrite(object);
    else if (object->GetClass() == TzProgram::kClassId)
        Paste();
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

void TzProgramsNodeMgr::DragCopy(TzTreeItem* dragged)
{
    TzNodeMgr* manager = TzWorkspaceView::NodeMgrOf(dragged);
    TzObject* object = manager ? manager->GetObject() : nullptr;
    if (object && object->GetClass() == TzProgramsFolder::kClassId)
        Overwrite(object);
    else
        TzNodeMgr::DragCopy(dragged);
}

void TzProgramsNodeMgr::Report(std::string& text)
{
    if (GetObject() && !GetObject()->GetChildren().empty())
        text += std::string(static_cast<std::size_t>(std::max<short>(s_Indent, 0)), ' ') + "Programs\r\n";
}
