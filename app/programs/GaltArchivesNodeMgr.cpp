/*
 * Fills the tree below an archive folder and takes in pasted or dragged projects and C files. The
 * first fill and later additions both run through OnUpdate, which makes a node for each archived
 * child that has none yet. IsArchiveClass decides what may come in, for the paste command and for
 * a drop alike.
 */
#include "app/programs/GaltArchivesNodeMgr.h"

#include "app/programs/GaltArchivesFileNodeMgr.h"
#include "app/programs/GaltArchivesProjectNodeMgr.h"
#include "app/programs/ProgramNodes.h"
#include "app/programs/ProgramWindows.h"
#include "app/programs/TzFile.h"
#include "app/programs/TzProject.h"
#include "framework/model/TzClipboard.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzWaitCursor.h"
#include "framework/views/TzWorkspaceView.h"

#include <QTreeWidgetItem>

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
    if (programs::IsFromObject(*this, subject) && GetNode() &&
        (reason == TzUpdate::ChildAdded || reason == TzUpdate::NodeSetup)) {
        QTreeWidgetItem* last = nullptr;
        for (TzObject* child : GetObject()->GetChildren()) {
            // The whole child list is walked on each update, so children that already have a node
            // are skipped; otherwise a second ChildAdded would show them twice.
            if (FindChild(static_cast<TzMvcModel*>(child)))
                continue;
            const int classId = child->GetClass();
            const int image = classId == TzProject::kClassId      ? kProjectImage
                              : classId == TzFile::kSourceClass ? kSourceImage
                              : classId == TzFile::kHeaderClass ? kHeaderImage
                                                                : -1;
            // An image of -1 marks a class the archive does not show; such a child stays in the
            // folder without a node.
            if (image < 0)
                continue;
            last = programs::AddChildNode(*this, child, image, [&](QTreeWidgetItem* item) -> TzNodeMgr* {
                if (classId == TzProject::kClassId)
                    return new GaltArchivesProjectNodeMgr(child, item, GetTree());
                return new GaltArchivesFileNodeMgr(child, item, GetTree());
            });
        }
        // Only an addition moves the selection, to the last node made; the first fill leaves it
        // alone. If nothing new was shown, last is null.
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
        // The clipboard's type counts only while it holds an object; otherwise 0 is tested.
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
    // Cleared before the checks, so that each early return refuses the drop.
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
    // The child nodes refer to the archived objects, so they go before the base class resets.
    programs::DropChildNodes(*this);
    TzNodeMgr::Reset();
}

