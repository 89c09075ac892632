/*
 * Runs the node of the variables list: it fills the tree with variable nodes, inserts new
 * variables and decides which drags it accepts. The base class does the general folder work and
 * calls back into ShowsChild and NewChildNode to choose and build the child nodes. An inserted
 * variable is added to the list object rather than to the tree directly.
 */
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
    : TzMemberFolderNodeMgr(list, item, tree, {TzVariablesList::kClassId, TzVariable::kClassId, "Global Variables"})
{
}

TzVariablesList* TzVariablesNodeMgr::List() const
{
    return dynamic_cast<TzVariablesList*>(GetObject());
}

void TzVariablesNodeMgr::SetupNode()
{
    // The node sends itself a NodeSetup update, so the first filling runs through the same
    // OnUpdate as later changes. The message lives on the stack and is valid only during the call.
    TzUpdate populate(TzUpdate::NodeSetup);
    OnUpdate(static_cast<TzMvcModel*>(GetObject()), &populate);
    SetMenu(kMenu, kMenuSub);
    SetHelpTopic(1025);
    GetProperties()->SetName("Global Variables");
}

bool TzVariablesNodeMgr::ShowsChild(TzObject* child)
{
    auto* variable = dynamic_cast<TzVariable*>(child);
    return variable && variable->GetSize() != 0;
}

TzNodeMgr* TzVariablesNodeMgr::NewChildNode(TzObject* child, TzTreeItem* item)
{
    return new TzVariableNodeMgr(child, item, GetTree());
}

bool TzVariablesNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    // With a ui the call only reports whether the command is enabled; without one it runs the
    // command. Copy's result is cast to void so that both branches of the conditional have the
    // same type.
    switch (commandId) {
    case TzCommandId::kCopy:
        ui ? ui->Enable(true) : static_cast<void>(Copy());
        return true;
    case TzCommandId::kPaste:
        ui ? ui->Enable(ClipboardFits()) : OnPaste();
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
    // Type 0 is "Long"; any other choice becomes "Float" below.
    dialog.m_Type = 0;
    // The same dialog object is shown again after each refusal, until the input passes or the user
    // cancels. Sizes 1 to 200 pass, 0 and 201 do not, and the name must differ from the variables
    // already under this node.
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
    // Until release, the unique_ptr frees the variable if Init or one of the setters throws.
    auto variable = std::make_unique<TzVariable>();
    try {
        variable->Init();
        variable->GetName()->SetValue(dialog.m_Name, TzValueOrigin::Given);
        variable->GetSizeAttribute()->SetInternalValue(dialog.m_Size);
        variable->GetTypeAttribute()->SetAsString(dialog.m_Type == 0 ? "Long" : "Float", TzValueOrigin::Given);
        TzVariable* added = variable.release();
        list->AddChild(added, true);
    } catch (const TzError& error) {
        programs::Say(error.GetComboMessage());
    }
}

void TzVariablesNodeMgr::CanDrop(TzTreeItem* dragged, TzTreeItem*& target, bool& copyOnPlainDrop,
                                 bool& copyOnCtrlDrop)
{
    // A null target means the drop is refused, so it is set before the early returns.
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
    // Both classes copy on a plain drop, but only a whole list also copies with Ctrl held.
    copyOnCtrlDrop = classId == TzVariablesList::kClassId;
}

void TzVariablesNodeMgr::Reset()
{
    // Each variable node holds a plain pointer to its variable, so the nodes go before the base
    // class resets.
    programs::DropChildNodes(*this);
    TzNodeMgr::Reset();
}
