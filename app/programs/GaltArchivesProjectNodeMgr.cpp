/*
 * Shows an archived project with its C files below it, and lets it be copied, cut or deleted as a
 * whole. SetupNode first removes program children and then fills the tree through OnUpdate, so
 * merely building the node can change the archive. Cut and delete ask the user first and do
 * nothing when refused; copy does not ask.
 */
#include "app/programs/GaltArchivesProjectNodeMgr.h"

#include "app/programs/GaltArchivesFileNodeMgr.h"
#include "app/programs/GaltArchivesNodeMgr.h"
#include "app/programs/ProgramMessages.h"
#include "app/programs/ProgramNodes.h"
#include "app/programs/ProgramWindows.h"
#include "app/programs/TzFile.h"
#include "app/programs/TzProject.h"
#include "framework/model/TzError.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzWorkspaceView.h"

#include <QTreeWidgetItem>

GaltArchivesProjectNodeMgr::GaltArchivesProjectNodeMgr(TzObject* project, TzTreeItem* item, TzWorkspaceView* tree)
    : TzNodeMgr(item, project, tree)
{
}

void GaltArchivesProjectNodeMgr::SetupNode()
{
    // The loop walks a copy of the child list, since removing a child while walking the live list
    // could upset the iteration.
    if (TzObject* project = GetObject()) {
        // An archive keeps no programs.
        for (TzObject* child : TzObject::ObjectList(project->GetChildren())) {
            if (child->GetClass() != TzProject::kProgramClass)
                continue;
            try {
                // The object is deleted only when Remove did not throw. On an error the program
                // stays, the user is told, and the loop goes on with the next child.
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
    if (programs::IsFromObject(*this, subject) && GetNode() &&
        (reason == TzUpdate::ChildAdded || reason == TzUpdate::NodeSetup)) {
        for (TzObject* child : GetObject()->GetChildren()) {
            if (FindChild(static_cast<TzMvcModel*>(child)))
                continue;
            const int classId = child->GetClass();
            // Other classes get no node, among them a program whose removal failed in SetupNode.
            if (classId != TzFile::kSourceClass && classId != TzFile::kHeaderClass)
                continue;
            const int image =
                classId == TzFile::kSourceClass ? GaltArchivesNodeMgr::kSourceImage : GaltArchivesNodeMgr::kHeaderImage;
            programs::AddChildNode(*this, child, image, [&](QTreeWidgetItem* item) {
                return new GaltArchivesFileNodeMgr(child, item, GetTree());
            });
        }
        if (GetTree())
            GetTree()->viewport()->update();
    }
    TzNodeMgr::OnUpdate(subject, message);
}

bool GaltArchivesProjectNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    // Hands Offer the enabled state and the action together, so each command is described in one
    // place for both uses.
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
    // A null target refuses the drop; the two copy flags stay as the caller set them.
    target = nullptr;
}

void GaltArchivesProjectNodeMgr::OnCut()
{
    if (!GetObject())
        return;
    const std::string name = GetObject()->GetName()->GetValue();
    if (programs::Confirm(
            programs::Format("Warning: Cutting project %s will remove its files from the drive. Continue?", name)))
        Cut();
}

void GaltArchivesProjectNodeMgr::OnDelete()
{
    if (!programs::Confirm("Warning: This will permanently delete this project and all its contents. Continue?"))
        return;
    // After a successful Delete the manager destroys itself, so no member may be touched from here
    // on, nor in OnCmdMsg when the erase command returns through it. If Delete fails, the node
    // stays.
    if (Delete())
        delete this;
}

