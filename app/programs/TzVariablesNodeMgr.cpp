#include "app/programs/TzVariablesNodeMgr.h"

#include "app/programs/ProgramMessages.h"
#include "app/programs/ProgramNodes.h"
#include "app/programs/TzNewVariableDlg.h"
#include "app/programs/TzVariableNodeMgr.h"
#include "drives/models/TzLumeq.h"
#include "drives/programs/TzVariable.h"
#include "drives/programs/TzVariablesList.h"
#include "framework/model/TzClipboard.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzWaitCursor.h"
#include "framework/views/TzWorkspaceView.h"

#include <QTreeWidgetItem>

#include <algorithm>
#include <memory>

TzVariablesNodeMgr::TzVariablesNodeMgr(TzObject* list, TzTreeItem* item, TzWorkspaceView* tree)
    : TzNodeMgr(item, list, tree)
{
}

TzVariablesList* TzVariablesNodeMgr::List() const
{
    return dynamic_cast<TzVariablesList*>(GetObject());
}

void TzVariablesNodeMgr::SetupNode()
{
    TzUpdate populate(TzUpdate::NodeSetup);
    OnUpdate(static_cast<TzMvcModel*>(GetObject()), &populate);
    SetMenu(kMenu, kMenuSub);
    SetHelpTopic(1025);
    GetProperties()->SetName("Global Variables");
}

bool TzVariablesNodeMgr::IsChildObject(TzObject* object) const
{
    const auto& children = GetObject() ? GetObject()->GetChildren() : TzObject::ObjectList{};
    return object && std::find(children.begin(), children.end(), object) != children.end() &&
           const_cast<TzVariablesNodeMgr*>(this)->FindChild(static_cast<TzMvcModel*>(object));
}

void TzVariablesNodeMgr::BuildChildNodes(int reason)
{
    TzObject* list = GetObject();
    if (!list || !GetNode())
        return;
    TzTreeItem* last = nullptr;
    for (TzObject* child : list->GetChildren()) {
        auto* variable = dynamic_cast<TzVariable*>(child);
        // A variable whose allocation failed in a copy has no elements and gets no node.
        if (!variable || variable->GetSize() == 0 || FindChild(static_cast<TzMvcModel*>(child)))
            continue;
        last = programs::AddChildNode(*this, child, kVariableImage, [&](QTreeWidgetItem* item) {
            return new TzVariableNodeMgr(child, item, GetTree());
        });
    }
    if (reason == TzUpdate::ChildAdded && last && GetTree()) {
        GetTree()->setCurrentItem(last);
        GetTree()->viewport()->update();
    }
    if (reason != TzUpdate::NodeSetup && last && list->GetDevice() && !list->GetDevice()->IsOffLine())
        if (auto* root = dynamic_cast<TzLumeq*>(list->GetParent()))
            root->GetSavePowerUpCommand().Execute(true);
}

void TzVariablesNodeMgr::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    if (programs::IsFromObject(*this, subject) && (reason == TzUpdate::ChildAdded || reason == TzUpdate::NodeSetup))
        BuildChildNodes(reason);
    TzNodeMgr::OnUpdate(subject, message);
}

bool TzVariablesNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    switch (commandId) {
    case TzCommandId::kCopy:
        ui ? ui->Enable(true) : static_cast<void>(Copy());
        return true;
    case TzCommandId::kPaste:
        if (ui) {
            TzClipboard* clipboard = TzClipboard::Instance();
            const int type = clipboard && clipboard->GetObject() ? clipboard->GetType() : 0;
            ui->Enable(type == TzVariablesList::kClassId || type == TzVariable::kClassId);
        } else {
            OnPaste();
        }
        return true;
    case kInsertVariable:
        ui ? ui->Enable(true) : OnInsertVariable();
        return true;
    default:
        return TzNodeMgr::OnCmdMsg(commandId, ui);
    }
}

void TzVariablesNodeMgr::OnInsertVariable()
{
    TzVariablesList* list = List();
    if (!list)
        return;
    TzNewVariableDlg dialog(GetTree());
    dialog.m_Type = 0;
    for (;;) {
        if (dialog.DoModal() != QDialog::Accepted)
            return;
        if (dialog.m_Size > kMaxInsertSize)
            programs::Say("Size must be 200 or less");
        else if (dialog.m_Size < 1)
            programs::Say("Size must be at least One");
        else if (FindChild(dialog.m_Name, TzVariable::kClassId))
            programs::Say("Name already in use");
        else
            break;
    }
    TzWaitCursor wait;
    auto variable = std::make_unique<TzVariable>();
    try {
        variable->Init();
        variable->GetName()->SetValue(dialog.m_Name);
        variable->GetSizeAttribute()->SetInternalValue(dialog.m_Size);
        variable->GetTypeAttribute()->SetAsString(dialog.m_Type == 0 ? "Long" : "Float");
        TzVariable* added = variable.release();
        list->AddChild(added, true);
    } catch (const TzError& error) {
        programs::Say(error.GetComboMessage());
    }
}

void TzVariablesNodeMgr::OnPaste()
{
    TzWaitCursor wait;
    TzClipboard* clipboard = TzClipboard::Instance();
    if (!clipboard || !clipboard->GetObject()) {
        programs::Say("Paste failed - Unable to access internal clipboard");
        return;
    }
    TzObject* object = clipboard->GetObject();
    if (IsChildObject(object))
        return;
    if (clipboard->GetType() == TzVariablesList::kClassId)
        Overwrite(object);
    else if (clipboard->GetType() == TzVariable::kClassId)
        Paste();
}

void TzVariablesNodeMgr::CanDrop(TzTreeItem* dragged, TzTreeItem*& target, bool& copyOnPlainDrop,
                                 bool& copyOnCtrlDrop)
{
    target = nullptr;
    TzNodeMgr* manager = TzWorkspaceView::NodeMgrOf(dragged);
    TzObject* object = manager ? manager->GetObject() : nullptr;
    if (!object)
        return;
    const int classId = object->GetClass();
    if (classId != TzVariablesList::kClassId && classId != TzVariable::kClassId)
        return;
    target = GetNode();
    copyOnPlainDrop = true;
    copyOnCtrlDrop = classId == TzVariablesList::kClassId;
}

void TzVariablesNodeMgr::DragCopy(TzTreeItem* dragged)
{
    TzWaitCursor wait;
    TzNodeMgr* manager = TzWorkspaceView::NodeMgrOf(dragged);
    TzObject* object = manager ? manager->GetObject() : nullptr;
    if (object && object->GetClass() == TzVariablesList::kClassId)
        Overwrite(object);
    else
        TzNodeMgr::DragCopy(dragged);
}

void TzVariablesNodeMgr::Reset()
{
    programs::DropChildNodes(*this);
    TzNodeMgr::Reset();
}

void TzVariablesNodeMgr::Report(std::string& text)
{
    if (GetObject() && !GetObject()->GetChildren().empty())
        text += std::string(static_cast<std::size_t>(std::max<short>(s_Indent, 0)), ' ') + "Global Variables\r\n";
}
