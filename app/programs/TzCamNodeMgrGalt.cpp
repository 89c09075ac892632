/*
 * Gives the cam folder its place in the workspace tree: it fills the property and status groups,
 * routes menu and row commands, and brings in cams by insert, import, paste or drop. The inserting
 * and importing methods build a cam in memory and hand it to the folder object with AddChild. They
 * make no tree node themselves: OnUpdate does that through BuildChildNodes when a ChildAdded
 * message arrives. Enable and disable belong to the cam object, load and unload to the cam table
 * of the motion folder above it, so the parent chain decides what is available.
 */
#include "app/programs/TzCamNodeMgrGalt.h"

#include "app/programs/ProgramMessages.h"
#include "app/programs/ProgramNodes.h"
#include "app/programs/ProgramWindows.h"
#include "app/programs/TzCamFile.h"
#include "app/programs/TzCamFileNodeMgr.h"
#include "app/programs/TzCamGalt.h"
#include "app/programs/TzCamTable.h"
#include "app/programs/TzProjectNodeMgr.h"
#include "drives/models/TzLumeq.h"
#include "drives/motion/TzMotion.h"
#include "framework/model/TzClipboard.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzFileDialog.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzWaitCursor.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QTreeWidgetItem>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

// The one answer of the yes/no box that lets OnImportCam go on; any other answer leaves the
// existing cam as it was.
constexpr int kYes = 6;

// The command rows of the properties window, in their order.
constexpr std::pair<const char*, unsigned> kCommandRows[] = {{"Unload Table", TzCamNodeMgrGalt::kUnloadTable},
                                                             {"Enable Cam", TzCamNodeMgrGalt::kEnableCam},
                                                             {"Disable Cam", TzCamNodeMgrGalt::kDisableCam}};

// The PC file chosen in an open dialog for "*.<extension>"; empty when cancelled.
std::string ChooseToOpen(const char* extension, QWidget* parent)
{
    TzFileDialog::Request request;
    request.save = false;
    request.title = "Open";
    request.fileName = std::string("*.") + extension;
    request.extension = extension;
    // For "cam" the filter reads "*.cam (*.cam)" and the file name starts as "*.cam".
    request.filter = std::string("*.") + extension + " (*." + extension + ")";
    return TzFileDialog::Choose(request, parent);
}

} // namespace

// The base takes the tree item before the object, the reverse of the order here.
TzCamNodeMgrGalt::TzCamNodeMgrGalt(TzObject* cam, TzTreeItem* item, TzWorkspaceView* tree)
    : TzPageNodeMgr(item, cam, tree)
{
}

TzCamNodeMgrGalt::~TzCamNodeMgrGalt() = default;

// Null when the node's object is missing or of another class; callers must test it.
TzCamGalt* TzCamNodeMgrGalt::GetCam() const
{
    return dynamic_cast<TzCamGalt*>(GetObject());
}

TzCamTable* TzCamNodeMgrGalt::GetCamTable() const
{
    TzCamGalt* cam = GetCam();
    auto* motion = cam ? dynamic_cast<TzMotion*>(cam->GetParent()) : nullptr;
    return motion ? motion->GetCamTable() : nullptr;
}

// A cam without a device counts as off line.
bool TzCamNodeMgrGalt::IsOnLine() const
{
    TzObject* cam = GetObject();
    return cam && cam->GetDevice() && !cam->GetDevice()->IsOffLine();
}

void TzCamNodeMgrGalt::SetupNode()
{
    // Children that exist already bring no ChildAdded message, so a NodeSetup message is sent
    // through OnUpdate by hand. Its reason makes BuildChildNodes run with added false, which
    // creates the nodes without a save command to the drive.
    TzUpdate populate(TzUpdate::NodeSetup);
    OnUpdate(static_cast<TzMvcModel*>(GetObject()), &populate);
    TzCamGalt* cam = GetCam();
    if (!cam)
        return;
    TzObject* motion = cam->GetParent();
    // The drive is two levels up, cam to motion to drive; its name makes this title differ from
    // that of another drive's cam.
    TzObject* root = motion ? motion->GetParent() : nullptr;
    SetViewTitle("%s - Cam", root ? root->GetName() : nullptr);
    SetMenu(kMenu, kMenuSub);
    SetIconID(19724);
    SetHelpTopic(1016);
    SetPropsHelpTopic(1043);
    SetHasCommands(true);

    GetProperties()->SetName("Cam");
    if (TzAttribute* limit = cam->Find("Cycle Limit"))
        GetProperties()->AddProperty(limit);
    GetStatuses()->SetName("Cam");
    auto* camGroup = new TzPropertyGroup;
    camGroup->SetName("Cam");
    // The rows follow the order in which the cam added its status attributes, "State" first.
    for (TzAttribute* attribute : cam->GetStatus())
        camGroup->AddProperty(attribute);
    GetStatuses()->AddGroup(camGroup);
    // Without a motion folder above there is no table, and this group is left out. Names the table
    // does not know are skipped.
    if (TzCamTable* table = GetCamTable()) {
        auto* tableGroup = new TzPropertyGroup;
        tableGroup->SetName("Cam Table");
        for (const char* name : {"File Name", "File Loaded", "Mode", "Count", "Order", "Length", "Offset"})
            if (TzAttribute* attribute = table->Find(name))
                tableGroup->AddProperty(attribute);
        GetStatuses()->AddGroup(tableGroup);
    }
}

void TzCamNodeMgrGalt::BuildCommandRows(RowList& rows)
{
    for (const auto& [text, command] : kCommandRows)
        rows.push_back(new TzCommandRow(text, command, this, kCommandIcon));
}

bool TzCamNodeMgrGalt::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    // Each case hands its condition and its action to Offer together with ui, so that the state
    // shown for an entry and the right to run it rest on the same test.
    auto run = [ui](bool enabled, auto&& action) { return programs::Offer(ui, enabled, action); };
    switch (commandId) {
    case kEnableCam:
    case kDisableCam:
    case kLoadTable:
    case kUnloadTable: return run(IsOnLine(), [this, commandId] { RunCommand(commandId); });
    // Insert and both imports are offered off line too, while the four commands above need a
    // connected drive.
    case kInsertTable: return run(true, [this] { OnInsertTable(); });
    case kImportCam: return run(true, [this] { OnImportCam(); });
    case kImportCsv: return run(true, [this] { OnImportCsv(); });
    case TzCommandId::kCopy: return run(true, [this] { Copy(); });
    case TzCommandId::kPaste: {
        TzClipboard* clipboard = TzClipboard::Instance();
        // An empty clipboard counts as type 0, which leaves Paste disabled: it needs a cam file or
        // a whole cam folder.
        const int type = clipboard && clipboard->GetObject() ? clipboard->GetType() : 0;
        return run(type == TzCamFile::kClassId || type == TzCamGalt::kClassId, [this] { OnPaste(); });
    }
    default: return TzPageNodeMgr::OnCmdMsg(commandId, ui);
    }
}

void TzCamNodeMgrGalt::DoCommand(unsigned commandId)
{
    // The same four drive commands as in OnCmdMsg, with no ui to answer; other ids go to the base.
    switch (commandId) {
    case kEnableCam:
    case kDisableCam:
    case kLoadTable:
    case kUnloadTable: RunCommand(commandId); return;
    default: TzPageNodeMgr::DoCommand(commandId);
    }
}

void TzCamNodeMgrGalt::RunCommand(unsigned commandId)
{
    TzCamGalt* cam = GetCam();
    TzCamTable* table = GetCamTable();
    // Stays null when the object that owns the command is missing, and then nothing is executed.
    // The cam and the table are looked up separately, so enable and disable work without a table.
    TzCommand* command = nullptr;
    switch (commandId) {
    case kEnableCam: command = cam ? &cam->GetEnable() : nullptr; break;
    case kDisableCam: command = cam ? &cam->GetDisable() : nullptr; break;
    case kLoadTable: command = table ? &table->GetLoad() : nullptr; break;
    case kUnloadTable: command = table ? &table->GetUnload() : nullptr; break;
    default: break;
    }
    if (command)
        command->Execute(true);
}

void TzCamNodeMgrGalt::BuildChildNodes(bool added)
{
    TzObject* cam = GetObject();
    QTreeWidgetItem* last = programs::AddMissingChildNodes(
        *this, TzCamFileNodeMgr::kImage, added,
        [this](TzObject* child, QTreeWidgetItem* item) { return new TzCamFileNodeMgr(child, item, GetTree()); });
    // The first filling of the tree ends here. Without this test, merely showing a connected
    // drive's cams would execute its save command.
    if (!added || !last)
        return;
    // A new cam on a connected drive is kept over a power cycle.
    TzObject* motion = cam->GetParent();
    // The save command belongs to the drive, so the grandparent must be a TzLumeq; below another
    // kind of root the new cam just gets its node.
    if (auto* root = motion ? dynamic_cast<TzLumeq*>(motion->GetParent()) : nullptr; root && IsOnLine())
        root->GetSavePowerUpCommand().Execute(true);
}

void TzCamNodeMgrGalt::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    // Only messages of this node's own object count, and only these two reasons can bring children
    // without nodes. The base gets every message afterwards, handled here or not.
    if (programs::IsFromObject(*this, subject) && (reason == TzUpdate::ChildAdded || reason == TzUpdate::NodeSetup))
        BuildChildNodes(reason == TzUpdate::ChildAdded);
    TzPageNodeMgr::OnUpdate(subject, message);
}

bool TzCamNodeMgrGalt::MakeUnique(std::string& name, long classId, int maximumLength)
{
    return TzProjectNodeMgr::MakeUniqueName(*this, name, classId, maximumLength);
}

std::unique_ptr<TzCamFile> TzCamNodeMgrGalt::NewTable()
{
    auto file = std::make_unique<TzCamFile>();
    file->Init();
    std::string name = kNewName;
    // The unique name is sought among the folder's cams, the base of at most 8 characters.
    if (!MakeUnique(name, TzCamFile::kClassId, 8))
        return nullptr;
    file->GetName()->SetValue(name, TzValueOrigin::Given);
    return file;
}

void TzCamNodeMgrGalt::OnInsertTable()
{
    TzObject* cam = GetObject();
    std::unique_ptr<TzCamFile> file = cam ? NewTable() : nullptr;
    if (!file)
        return;
    try {
        // release() hands the cam over to the folder, so file is null from here on and must not be
        // used again.
        cam->AddChild(file.release(), true);
    } catch (const TzError& error) {
        programs::Say(error.GetComboMessage());
    }
}

// Imports in two stages: the bytes are first loaded and decoded in a temporary cam, and only then
// does the folder or an existing cam change. A file that cannot be decoded or does not fit thus
// leaves the existing cam untouched.
void TzCamNodeMgrGalt::OnImportCam()
{
    TzObject* cam = GetObject();
    if (!cam)
        return;
    const std::string path = ChooseToOpen("cam", GetTree());
    if (path.empty())
        return;
    // The size is tested before the file is loaded.
    if (!programs::FitsSize(path, kMaxCamSize, "Cam files must be a size less than 400Kb."))
        return;
    auto file = std::make_unique<TzCamFile>();
    std::string name = std::filesystem::path(path).filename().string();
    // The extension is added before the name check, so that the check and the search below see the
    // final name: "ramp" becomes "ramp.cam" and "ramp.txt" becomes "ramp.txt.cam".
    if (TzFile::ExtensionOf(name) != "cam")
        name += ".cam";
    if (!file->CheckShortName(name))
        return;
    // An existing cam is sought through the child nodes of this tree node; with no match, existing
    // stays null and the import adds a new cam.
    TzTreeItem* existingItem = FindChild(name, TzCamFile::kClassId);
    TzNodeMgr* existingNode = existingItem ? TzWorkspaceView::NodeMgrOf(existingItem) : nullptr;
    auto* existing = existingNode ? dynamic_cast<TzCamFile*>(existingNode->GetObject()) : nullptr;
    try {
        if (existing && TzMsgBox().Show("Overwrite existing file?", platform::MsgType::kYesNo) != kYes)
            return;
        file->Init();
        file->GetName()->SetValue(name, TzValueOrigin::Given);
        file->LoadFromFile(path);
        // Bytes that are not a cam of this editor go no further.
        if (!file->DecodeContents() || !CheckSpace(file.get(), existing))
            return;
        // The existing object is refilled rather than replaced, so its node and its observers stay
        // valid. The temporary cam is deleted on return.
        if (existing) {
            existing->LoadFromFile(path);
            existing->DecodeContents();
            existing->SaveAll();
            return;
        }
        cam->AddChild(file.release(), true);
    } catch (const std::runtime_error& error) {
        // At most the first 256 characters of the exception's text are shown.
        programs::Say(std::string(error.what()).substr(0, 256));
    } catch (const TzError& error) {
        programs::Say(error.GetComboMessage());
    }
}

void TzCamNodeMgrGalt::OnImportCsv()
{
    TzObject* cam = GetObject();
    if (!cam)
        return;
    const std::string path = ChooseToOpen("csv", GetTree());
    if (path.empty())
        return;
    // The name comes from kNewName and not from the CSV file, so this import asks no overwrite
    // question: "ramp.csv" becomes a new "Table" cam.
    std::unique_ptr<TzCamFile> file = NewTable();
    if (!file)
        return;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        programs::Say(path + ": " + std::strerror(errno));
        return;
    }
    // Opened as binary and read whole, so line ends reach ImportCsv as they stand in the file.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string message;
    // On failure ImportCsv supplies the reason in message, and the unfinished cam is deleted by
    // its unique_ptr.
    if (!file->ImportCsv(text, message)) {
        programs::Say("CSV Import failed:\n" + message);
        return;
    }
    try {
        cam->AddChild(file.release(), true);
    } catch (const TzError& error) {
        programs::Say(error.GetComboMessage());
    }
}

void TzCamNodeMgrGalt::OnPaste()
{
    TzWaitCursor wait;
    TzClipboard* clipboard = TzClipboard::Instance();
    if (!clipboard || !clipboard->GetObject()) {
        programs::Say("Paste failed - Unable to access internal clipboard");
        return;
    }
    TzObject* source = clipboard->GetObject();
    // A cam copied from this very folder is not pasted back into it, and no message is shown.
    if (GetObject() && source->GetParent() == GetObject())
        return;
    // A copied folder replaces this one's contents, a single cam is added by the base. The base's
    // Paste must be named in full: this class's own Paste calls OnPaste, and the two would call
    // each other without end.
    if (source->GetClass() == TzCamGalt::kClassId)
        Overwrite(source);
    else if (source->GetClass() == TzCamFile::kClassId)
        TzPageNodeMgr::Paste();
}

bool TzCamNodeMgrGalt::Paste()
{
    OnPaste();
    // True even when nothing was pasted; OnPaste has by then told the user about an empty
    // clipboard.
    return true;
}

void TzCamNodeMgrGalt::CanDrop(TzTreeItem* dragged, TzTreeItem*& target, bool& copyOnPlainDrop, bool& copyOnCtrlDrop)
{
    // A null target means that the drop is refused; the two copy flags are then left as the caller
    // set them.
    target = nullptr;
    TzNodeMgr* manager = TzWorkspaceView::NodeMgrOf(dragged);
    TzObject* object = manager ? manager->GetObject() : nullptr;
    if (!object)
        return;
    // A cam file is copied by a plain drop only, a whole cam folder with or without Ctrl.
    if (object->GetClass() == TzCamFile::kClassId) {
        target = GetNode();
        copyOnPlainDrop = true;
        copyOnCtrlDrop = false;
    } else if (object->GetClass() == TzCamGalt::kClassId) {
        target = GetNode();
        copyOnPlainDrop = true;
        copyOnCtrlDrop = true;
    }
}

void TzCamNodeMgrGalt::DragCopy(TzTreeItem* dragged)
{
    TzNodeMgr* manager = TzWorkspaceView::NodeMgrOf(dragged);
    TzObject* object = manager ? manager->GetObject() : nullptr;
    // A dropped folder overwrites this one, as in OnPaste; anything else is left to the base.
    if (object && object->GetClass() == TzCamGalt::kClassId)
        Overwrite(object);
    else
        TzPageNodeMgr::DragCopy(dragged);
}

void TzCamNodeMgrGalt::Reset()
{
    // The drive keeps its cam files: only the nodes and the objects in memory go.
    if (GetNode())
        for (int k = 0; k < GetNode()->childCount(); ++k)
            if (TzNodeMgr* child = TzWorkspaceView::NodeMgrOf(GetNode()->child(k)))
                if (auto* file = dynamic_cast<TzCamFile*>(child->GetObject()))
                    file->SetModified(false);
    // The modified marks must be cleared before this call, while the child nodes still lead to
    // their cams.
    programs::DropChildNodes(*this);
    TzPageNodeMgr::Reset();
}
