#include "drives/motion/TzMotionNodeMgr.h"

#include "app/programs/ProgramMessages.h"
#include "app/programs/TzCamGalt.h"
#include "app/programs/TzCamNodeMgrGalt.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/motion/GaltMotionNodes.h"
#include "drives/motion/TzGearGalt.h"
#include "drives/motion/TzJogGalt.h"
#include "drives/motion/TzMotion.h"
#include "drives/motion/TzMoveGalt.h"
#include "framework/model/TzClipboard.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzWaitCursor.h"
#include "framework/views/TzWorkspaceView.h"

#include <QTreeWidgetItem>

#include <algorithm>

namespace {

constexpr const char* kNoClipboard = "Paste failed - Unable to access internal clipboard";

TzNodeMgr* AddChildNode(TzNodeMgr& parent, const char* caption, int image, TzNodeMgr* (*make)(TzTreeItem*, TzWorkspaceView*, TzObject*),
                        TzObject* object)
{
    auto* item = new QTreeWidgetItem(parent.GetNode(), {QString::fromLatin1(caption)});
    item->setData(0, TzOffLineDBNodeMgr::kImageRole, image);
    TzNodeMgr* node = make(item, parent.GetTree(), object);
    TzWorkspaceView::SetNodeMgr(item, node);
    node->SetupNode();
    return node;
}

template <class Node>
TzNodeMgr* Make(TzTreeItem* item, TzWorkspaceView* tree, TzObject* object)
{
    return new Node(object, item, tree);
}

} // namespace

TzMotionNodeMgr::TzMotionNodeMgr(TzObject* motion, TzTreeItem* item, TzWorkspaceView* tree)
    : TzNodeMgr(item, motion, tree)
{
}

void TzMotionNodeMgr::SetupNode()
{
    auto* motion = dynamic_cast<TzMotion*>(GetObject());
    if (!motion)
        return;
    AddChildNode(*this, "Jog", 8, Make<TzJogNodeMgrGalt>, motion->GetJog());
    AddChildNode(*this, "Move", 24, Make<TzMoveNodeMgrGalt>, motion->GetMove());
    if (TzCamGalt* cam = motion->PresentCam())
        AddChildNode(*this, "Cam", 9, Make<TzCamNodeMgrGalt>, cam);
    AddChildNode(*this, "Gear", 10, Make<TzGearNodeMgrGalt>, motion->GetGear());
    SetHelpTopic(1028);
    SetMenu(kMenu, kMenuSub);
    GetProperties()->SetName("Motion");
    GetStatuses()->SetName("Motion");
}

void TzMotionNodeMgr::CanDrop(TzTreeItem* dragged, TzTreeItem*& target, bool& copyOnPlainDrop, bool& copyOnCtrlDrop)
{
    TzNodeMgr* node = dragged ? TzWorkspaceView::NodeMgrOf(dragged) : nullptr;
    TzObject* object = node ? node->GetObject() : nullptr;
    if (!object || object->GetClass() != TzCamGalt::kClassId) {
        target = nullptr;
        return;
    }
    target = GetNode();
    copyOnPlainDrop = true;
    copyOnCtrlDrop = true;
}

void TzMotionNodeMgr::DragCopy(TzTreeItem* dragged)
{
    TzWaitCursor wait;
    TzNodeMgr* node = dragged ? TzWorkspaceView::NodeMgrOf(dragged) : nullptr;
    if (node && !FindChild(dragged))
        Overwrite(node->GetObject());
}

bool TzMotionNodeMgr::Overwrite(TzObject* source)
{
    TzWaitCursor wait;
    if (!source) {
        TzClipboard* clipboard = TzClipboard::Instance();
        if (!clipboard || !clipboard->GetObject()) {
            programs::Say(kNoClipboard);
            return false;
        }
        source = clipboard->GetObject();
    }
    if (source->GetClass() != TzCamGalt::kClassId)
        return false;
    TzTreeItem* camItem = FindChild("Cam", TzCamGalt::kClassId);
    TzNodeMgr* cam = camItem ? TzWorkspaceView::NodeMgrOf(camItem) : nullptr;
    return cam && cam->Overwrite(source);
}

void TzMotionNodeMgr::OnPaste()
{
    TzWaitCursor wait;
    TzClipboard* clipboard = TzClipboard::Instance();
    if (!clipboard || !clipboard->GetObject()) {
        programs::Say(kNoClipboard);
        return;
    }
    TzObject* object = clipboard->GetObject();
    if (object->GetClass() == TzCamGalt::kClassId && !FindChild(object))
        Overwrite(object);
}

void TzMotionNodeMgr::Report(std::string& text)
{
    text += std::string(static_cast<std::size_t>(std::max<short>(s_Indent, 0)), ' ') + "Motion\r\n";
}

bool TzMotionNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    if (commandId != TzCommandId::kPaste)
        return TzNodeMgr::OnCmdMsg(commandId, ui);
    if (ui) {
        TzClipboard* clipboard = TzClipboard::Instance();
        ui->Enable(clipboard && clipboard->GetType() == TzCamGalt::kClassId);
    } else {
        OnPaste();
    }
    return true;
}
