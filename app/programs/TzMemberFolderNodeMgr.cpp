#include "app/programs/TzMemberFolderNodeMgr.h"

#include "app/programs/ProgramMessages.h"
#include "app/programs/ProgramNodes.h"
#include "drives/models/TzLumeq.h"
#include "framework/model/TzClipboard.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/TzWaitCursor.h"
#include "framework/views/TzWorkspaceView.h"

#include <QTreeWidgetItem>

#include <algorithm>

TzMemberFolderNodeMgr::TzMemberFolderNodeMgr(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree, Kind kind)
    : TzNodeMgr(item, folder, tree), m_kind(kind)
{
}

bool TzMemberFolderNodeMgr::IsChildObject(TzObject* object) const
{
    const auto& children = GetObject() ? GetObject()->GetChildren() : TzObject::ObjectList{};
    return object && std::find(children.begin(), children.end(), object) != children.end();
}

bool TzMemberFolderNodeMgr::ClipboardFits() const
{
    TzClipboard* clipboard = TzClipboard::Instance();
    const int type = clipboard && clipboard->GetObject() ? clipboard->GetType() : 0;
    return type == m_kind.folderClass || type == m_kind.memberClass;
}

void TzMemberFolderNodeMgr::BuildChildNodes(int reason)
{
    TzObject* folder = GetObject();
    if (!folder || !GetNode())
        return;
    QTreeWidgetItem* last = nullptr;
    for (TzObject* child : folder->GetChildren()) {
        if (!ShowsChild(child) || FindChild(static_cast<TzMvcModel*>(child)))
            continue;
        last = programs::AddChildNode(*this, child, ChildImage(),
                                      [&](QTreeWidgetItem* item) { return NewChildNode(child, item); });
    }
    if (reason != TzUpdate::ChildAdded || !last)
        return;
    if (GetTree()) {
        GetTree()->setCurrentItem(last);
        GetTree()->viewport()->update();
    }
    // A member new to a connected drive is kept over power-up.
    if (folder->GetDevice() && !folder->GetDevice()->IsOffLine())
        if (auto* root = dynamic_cast<TzLumeq*>(folder->GetParent()))
            root->GetSavePowerUpCommand().Execute(true);
}

void TzMemberFolderNodeMgr::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    if (programs::IsFromObject(*this, subject) && (reason == TzUpdate::ChildAdded || reason == TzUpdate::NodeSetup))
        BuildChildNodes(reason);
    TzNodeMgr::OnUpdate(subject, message);
}

void TzMemberFolderNodeMgr::OnPaste()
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
    if (object->GetClass() == m_kind.folderClass)
        Overwrite(object);
    else if (object->GetClass() == m_kind.memberClass)
        Paste();
}

void TzMemberFolderNodeMgr::DragCopy(TzTreeItem* dragged)
{
    TzWaitCursor wait;
    TzNodeMgr* manager = TzWorkspaceView::NodeMgrOf(dragged);
    TzObject* object = manager ? manager->GetObject() : nullptr;
    if (object && object->GetClass() == m_kind.folderClass)
        Overwrite(object);
    else
        TzNodeMgr::DragCopy(dragged);
}

void TzMemberFolderNodeMgr::Report(std::string& text)
{
    if (GetObject() && !GetObject()->GetChildren().empty())
        text += std::string(static_cast<std::size_t>(std::max<short>(s_Indent, 0)), ' ') + m_kind.title + "\r\n";
}
