/*
 * Runs the tree node of the folder of generic files and brings new files into it from the PC, the
 * clipboard or a drag. DragCopy and Paste settle the name and the question of replacing, then
 * share CopyAsFile, which copies, adds and, on failure, undoes. OnAddNew has a path of its own
 * because an existing file is reloaded in place there and keeps its node. Nodes for the children
 * come from BuildChildNodes, which OnUpdate calls on set-up and whenever a child is added.
 */
#include "app/programs/TzGenFolderNodeMgr.h"

#include "app/programs/ProgramMessages.h"
#include "app/programs/ProgramNodes.h"
#include "app/programs/ProgramWindows.h"
#include "app/programs/TzFile.h"
#include "app/programs/TzGenFileNodeMgr.h"
#include "app/programs/TzProgram.h"
#include "framework/model/TzCleanup.h"
#include "framework/model/TzClipboard.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzObjectInUse.h"
#include "framework/model/TzProgress.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzFileDialog.h"
#include "framework/views/TzWaitCursor.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/MessageBox.h"

#include <QTreeWidgetItem>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>

namespace {

constexpr int kYes = 6;

std::string NameOf(TzObject* object)
{
    // A null object or one without a name attribute gives an empty string, so callers need no test
    // of their own.
    return object && object->GetName() ? object->GetName()->GetValue() : std::string();
}

} // namespace

TzGenFolderNodeMgr::TzGenFolderNodeMgr(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree)
    : TzNodeMgr(item, folder, tree)
{
}

// Shared by the paste command and CanDrop, so that both accept the same classes.
bool TzGenFolderNodeMgr::IsFileClass(int classId)
{
    return classId == TzProgram::kClassId || classId == TzFile::kSourceClass || classId == TzFile::kHeaderClass ||
           classId == TzFile::kGenericClass;
}

void TzGenFolderNodeMgr::SetupNode()
{
    TzUpdate populate(TzUpdate::NodeSetup);
    // OnUpdate answers NodeSetup by making nodes for the children the folder already has.
    OnUpdate(static_cast<TzMvcModel*>(GetObject()), &populate);
    SetMenu(kMenu, kMenuSub);
    SetHelpTopic(1123);
}

void TzGenFolderNodeMgr::BuildChildNodes(bool added)
{
    programs::AddMissingChildNodes(*this, TzGenFileNodeMgr::kImage, added, [this](TzObject* child, QTreeWidgetItem* item) {
        // Every child of the folder is a generic file from here on.
        child->SetClass(TzFile::kGenericClass);
        return new TzGenFileNodeMgr(child, item, GetTree());
    });
}

void TzGenFolderNodeMgr::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    // Notices from subjects other than the folder itself build no nodes here, but still reach the
    // base class below.
    if (programs::IsFromObject(*this, subject) && (reason == TzUpdate::ChildAdded || reason == TzUpdate::NodeSetup))
        BuildChildNodes(reason == TzUpdate::ChildAdded);
    TzNodeMgr::OnUpdate(subject, message);
}

bool TzGenFolderNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    if (commandId == TzCommandId::kPaste) {
        TzClipboard* clipboard = TzClipboard::Instance();
        const int type = clipboard && clipboard->GetObject() ? clipboard->GetType() : 0;
        // A whole folder is accepted as well as a single file; OnPaste tells the two apart again.
        return programs::Offer(ui, IsFileClass(type) || type == kFolderClass, [this] { OnPaste(); });
    }
    if (commandId == kAddNew)
        return programs::Offer(ui, true, [this] { OnAddNew(); });
    return TzNodeMgr::OnCmdMsg(commandId, ui);
}

void TzGenFolderNodeMgr::CanDrop(TzTreeItem* dragged, TzTreeItem*& target, bool& copyOnPlainDrop,
                                 bool& copyOnCtrlDrop)
{
    // Cleared first, so that an early return refuses the drop.
    target = nullptr;
    TzNodeMgr* manager = TzWorkspaceView::NodeMgrOf(dragged);
    TzObject* object = manager ? manager->GetObject() : nullptr;
    if (!object || !IsFileClass(object->GetClass()))
        return;
    target = GetNode();
    copyOnPlainDrop = true;
    copyOnCtrlDrop = false;
}

// Takes ownership: the file is deleted even when its removal from the drive failed, so the caller
// must not use the pointer afterwards.
bool TzGenFolderNodeMgr::Discard(TzFile* file)
{
    bool removed = true;
    try {
        // A file that never got a device has nothing on a drive, and Remove is skipped.
        if (file->GetDevice())
            file->Remove();
    } catch (const TzError&) {
        removed = false;
    }
    // The folder never keeps a file that is deleted.
    if (TzObject* parent = file->GetParent()) {
        file->Detach();
        parent->RemoveChild(file);
    }
    delete file;
    return removed;
}

// The order protects an existing file: the source is first copied into a new object in memory, and
// the file to be replaced is deleted only once that copy is complete. From then on the older file
// cannot be brought back, which replacedDeleted records for the messages.
bool TzGenFolderNodeMgr::CopyAsFile(TzObject* source, const std::string& name, TzTreeItem* replaced,
                                    bool watchCancel)
{
    TzObject* folder = GetObject();
    if (!folder)
        return false;
    TzNodeMgr* replacedNode = replaced ? TzWorkspaceView::NodeMgrOf(replaced) : nullptr;
    if (!CheckSpace(source, replacedNode ? replacedNode->GetObject() : nullptr))
        return false;
    auto* file = new TzFile;
    // inUse and guard are named locals so that they last until the function returns, and thus
    // through undo as well.
    const TzObjectInUse inUse{source, folder};
    ShowProgressMeter(source, folder);
    TzProgress* progress = TzProgress::Instance();
    TzCleanup guard(*progress);
    bool added = false;
    bool replacedDeleted = false;
    // Takes the new file out of the folder and the drive again; a failure is said.
    auto undo = [&](const char* failureText) {
        // Once the file is in the folder it is deleted through its node; before that, or when no
        // node is found, Discard frees it.
        TzTreeItem* item = added ? FindChild(static_cast<TzMvcModel*>(file)) : nullptr;
        TzNodeMgr* node = item ? TzWorkspaceView::NodeMgrOf(item) : nullptr;
        if (node ? node->Delete() : Discard(file)) {
            // node is null after Discard, and deleting null does nothing.
            delete node;
            return;
        }
        programs::Say(failureText);
    };
    try {
        file->Init();
        file->Copy(source, true);
        // A drive whose link was lost gave the copy nothing more to read: no file is made of it.
        if (const CopyStop why = StopOf(source, folder, watchCancel); why != CopyStop::None) {
            // The file has not joined the folder yet, so a plain delete is enough.
            delete file;
            if (why == CopyStop::LinkLost)
                SayCopyStopped(why, false);
            return false;
        }
        file->SetClass(TzFile::kGenericClass);
        if (replacedNode) {
            // The throw goes to the handler below, which says it and discards the new file.
            // replacedDeleted is still false then, so no message speaks of a lost file.
            if (!replacedNode->Delete())
                throw TzError(0, "Unable to replace " + name + ".");
            delete replacedNode;
            replacedDeleted = true;
        }
        file->GetName()->SetValue(name, TzValueOrigin::Held);
        folder->AddChild(file, true);
        // Set after AddChild has returned: if AddChild throws, undo takes the Discard path.
        added = true;
        // Nor is one kept that the drive could not take whole; the older file is gone by now.
        if (const CopyStop why = StopOf(nullptr, folder, watchCancel); why != CopyStop::None) {
            undo("Unable to properly clean up after cancel.");
            if (why == CopyStop::LinkLost || replacedDeleted)
                SayCopyStopped(why, replacedDeleted ? CopyLeft::ReplacedDeleted : CopyLeft::Nothing);
            return false;
        }
    } catch (const TzError& error) {
        programs::Say(error.GetComboMessage());
        undo("Unable to properly clean up after failed object creation.");
        if (replacedDeleted)
            SayCopyStopped(CopyStop::Failed, CopyLeft::ReplacedDeleted);
        return false;
    }
    return true;
}

void TzGenFolderNodeMgr::DragCopy(TzTreeItem* dragged)
{
    TzWaitCursor wait;
    TzNodeMgr* draggedMgr = TzWorkspaceView::NodeMgrOf(dragged);
    TzObject* object = draggedMgr ? draggedMgr->GetObject() : nullptr;
    if (!object)
        return;
    // A node dropped on itself or on something inside it would have to contain its own copy.
    if (FindAncestor(dragged) || dragged == GetNode()) {
        programs::Say("Cannot copy object. The destination is a child of the object.");
        return;
    }
    std::string name = NameOf(object);
    // A file dragged within its own folder gets a fresh name; otherwise it would be offered as the
    // replacement of itself.
    if (FindChild(dragged)) {
        const int maximum = object->GetName() ? object->GetName()->GetMaxLength() : 0;
        if (!MakeUnique(name, object->GetClass(), maximum))
            return;
    }
    TzTreeItem* existing = FindChild(name, TzFile::kGenericClass);
    if (existing &&
        !programs::Confirm(programs::Format("Child %s already exists, Replace it?", existing->text(0).toStdString())))
        return;
    // A drag can be cancelled through the progress, while Paste passes false here.
    CopyAsFile(object, name, existing, true);
}

bool TzGenFolderNodeMgr::Paste()
{
    TzWaitCursor wait;
    TzClipboard* clipboard = TzClipboard::Instance();
    // Tested here as well as in OnPaste, because Paste is virtual and can be called without it.
    if (!clipboard || !clipboard->GetObject()) {
        programs::Say("Paste failed - Unable to access internal clipboard");
        return false;
    }
    TzObject* source = clipboard->GetObject();
    const std::string name = NameOf(source);
    TzTreeItem* existing = FindChild(name, TzFile::kGenericClass);
    if (existing &&
        !programs::Confirm(programs::Format("Child %s already exists, Replace it?", existing->text(0).toStdString())))
        return false;
    return CopyAsFile(source, name, existing, false);
}

void TzGenFolderNodeMgr::OnPaste()
{
    TzWaitCursor wait;
    TzClipboard* clipboard = TzClipboard::Instance();
    if (!clipboard || !clipboard->GetObject()) {
        programs::Say("Paste failed - Unable to access internal clipboard");
        return;
    }
    if (clipboard->GetType() == kFolderClass)
        Overwrite(clipboard->GetObject());
    else
        Paste();
}

void TzGenFolderNodeMgr::StartLoading(TzFile& file)
{
    TzObject* folder = GetObject();
    if (!folder || !folder->GetDevice() || folder->GetDevice()->IsOffLine())
        return;
    std::int32_t count = 0;
    // Small files load without a meter and without locking the main window: a count of 50 returns
    // here, 51 goes on.
    if (!file.DoGetTransCount(count) || count <= 50)
        return;
    // The clean-up at the end of the operation enables the main window again.
    if (TzAppServices* services = TzAppServices::Instance())
        services->EnableMainWindow(false);
    TzProgress::Instance()->Show(programs::Format("loading %s...", NameOf(&file)), count, false);
}

void TzGenFolderNodeMgr::OnAddNew()
{
    TzObject* folder = GetObject();
    if (!folder)
        return;
    TzFileDialog::Request request;
    request.save = false;
    request.title = "Open";
    request.filter = "All Files (*.*)";
    const std::string path = TzFileDialog::Choose(request, GetTree());
    if (path.empty())
        return;
    // Checked on the PC file before any object is made or loaded.
    if (!programs::FitsSize(path, kMaxFileSize, "Files must be a size less than 400Kb."))
        return;
    auto file = std::make_unique<TzFile>();
    // Keeps the last part of the path: "/tmp/PART.TXT" gives "PART.TXT".
    std::string name = std::filesystem::path(path).filename().string();
    if (!file->CheckShortName(name))
        return;
    TzTreeItem* existingItem = FindChild(name, TzFile::kGenericClass);
    TzNodeMgr* existingNode = existingItem ? TzWorkspaceView::NodeMgrOf(existingItem) : nullptr;
    auto* existing = existingNode ? dynamic_cast<TzFile*>(existingNode->GetObject()) : nullptr;
    try {
        if (existing &&
            TzMsgBox().Show("Overwrite existing file?", platform::MsgType::kYesNo) != kYes)
            return;
        file->Init();
        file->SetClass(TzFile::kGenericClass);
        file->GetName()->SetValue(name, TzValueOrigin::Given);
        // Loaded even when an existing file will be overwritten: CheckSpace and StartLoading judge
        // the new contents by this object before the existing file is touched.
        file->LoadFromFile(path);
        if (!CheckSpace(file.get(), existing))
            return;
        TzProgress* progress = TzProgress::Instance();
        TzCleanup guard(*progress);
        StartLoading(*file);
        if (existing) {
            // The node and the object stay: the file takes the new contents in place.
            existing->LoadFromFile(path);
            existing->SaveAll();
            return;
        }
        // Ownership leaves the unique_ptr before AddChild, since Discard deletes the file itself
        // and the pointer would otherwise delete it a second time.
        TzFile* made = file.release();
        try {
            folder->AddChild(made, true);
        } catch (const TzError&) {
            // A file the folder could not store is not left half made.
            if (!Discard(made))
                programs::Say("Unable to properly clean up after failed object creation.");
            // Passed on so that the outer handler tells the cause; the message above speaks just
            // of the clean-up.
            throw;
        }
    } catch (const std::runtime_error& error) {
        programs::Say(std::string(error.what()).substr(0, 256));
    } catch (const TzError& error) {
        programs::Say(error.GetComboMessage());
    }
}

void TzGenFolderNodeMgr::Reset()
{
    programs::DropChildNodes(*this);
    TzNodeMgr::Reset();
}
