/*
 * Maintains the tree branch of the off-line database and carries out its commands for inserting,
 * pasting and importing. Two tables drive most of it: one maps a class to its image and node
 * manager, the other pairs insert commands with classes. The methods that create drives do not
 * touch the tree; they put a finished object under the root through AddNamed. The tree side is
 * OnUpdate, which answers a child-added message from the root by calling BuildChildNodes, and
 * SetupNode sends the first such pass through the same path.
 */
#include "app/shell/TzOffLineDBNodeMgr.h"

#include "app/factory/TzMasterFactory.h"
#include "app/programs/TzProject.h"
#include "app/programs/TzProjectNodeMgr.h"
#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzModalDialog.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzNewDriveTypeDlg.h"
#include "app/views/TzReportView.h"
#include "drives/models/BrennNodeMgr.h"
#include "drives/models/DriveNodeHandlers.h"
#include "drives/models/OstrelNodeMgr.h"
#include "drives/models/QuenNodeMgr.h"
#include "drives/models/SoltNodeMgr.h"
#include "drives/models/TravexNodeMgr.h"
#include "drives/models/TzDrive.h"
#include "drives/models/TzDriveNodeMgr.h"
#include "drives/models/TzLumeqNodeMgr.h"
#include "drives/models/VexaABNodeMgr.h"
#include "drives/models/VexaADNodeMgr.h"
#include "drives/models/VexaANodeMgr.h"
#include "drives/models/VexaNBNodeMgr.h"
#include "drives/models/VexaNDNodeMgr.h"
#include "drives/models/VexaNNodeMgr.h"
#include "drives/models/VexaNVNodeMgr.h"
#include "drives/models/VexaTNodeMgr.h"
#include "app/programs/TzJxConverter.h"
#include "drives/programs/TzIvoArchive.h"
#include "drives/programs/TzIvoConverter.h"
#include "drives/service/TzServiceInfo.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzClipboard.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzFactory.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzTestEx.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzWaitCursor.h"
#include "framework/views/TzWorkspaceView.h"

#include <QApplication>
#include <QFileDialog>
#include <QTreeWidgetItem>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

constexpr int kGalt = 16;
constexpr int kProject = -199;
constexpr int kFennIndexing = -178;
constexpr int kFenn = -177;
constexpr int kBrenn = -119;
constexpr unsigned kSercosBit = 0x20;

using NodeMaker = TzNodeMgr* (*)(TzObject*, TzTreeItem*, TzWorkspaceView*);

// Gives the constructors of all the manager classes one plain function type, so that a table row
// can hold them as a NodeMaker. T must take the object, the item and the tree in this order.
template <typename T>
TzNodeMgr* MakeNode(TzObject* object, TzTreeItem* item, TzWorkspaceView* tree)
{
    return new T(object, item, tree);
}

// The child nodes: class, image, node manager. A row without a node manager gives its
// objects no node.
struct ChildNodeRow {
    int classId;
    int image;
    NodeMaker make;
};
// The class id is the key and occurs once. IsRootLevelClass and the ordering rules in Skips keep
// lists of their own, so a new family has to be entered there as well.
const ChildNodeRow kChildNodes[] = {
    {16, 30, &MakeNode<TzLumeqNodeMgr>},
    {-1500, 89, &MakeNode<VexaNVNodeMgr>},
    {-1300, 86, &MakeNode<VexaADNodeMgr>},
    {-1259, 87, &MakeNode<VexaNDNodeMgr>},
    {-1200, 91, &MakeNode<OstrelNodeMgr>},
    {-1000, 85, &MakeNode<QuenNodeMgr>},
    {-900, 82, &MakeNode<VexaABNodeMgr>},
    {-859, 83, &MakeNode<VexaNBNodeMgr>},
    {-797, 90, &MakeNode<TravexNodeMgr>},
    {-700, 79, &MakeNode<VexaTNodeMgr>},
    {-600, 50, &MakeNode<VexaANodeMgr>},
    {-559, 51, &MakeNode<VexaNNodeMgr>},
    {-199, 32, &MakeNode<TzProjectNodeMgr>},
    {-178, 31, &MakeNode<TzDriveNodeMgr>},
    {-177, 31, &MakeNode<TzDriveNodeMgr>},
    {-151, 47, &MakeNode<SoltNodeMgr>},
    {-136, 49, &MakeNode<PramoNodeMgr>},
    {-119, 48, &MakeNode<BrennNodeMgr>},
};

// The result points into the static table and stays valid; null means that the class has no row.
const ChildNodeRow* ChildNodeOf(int classId)
{
    for (const ChildNodeRow& row : kChildNodes)
        if (row.classId == classId)
            return &row;
    return nullptr;
}

// The drives of the newer families: placed after the legacy drives and their own class.
constexpr int kNewerDrives[] = {-1500, -1300, -1259, -1200, -1000, -900, -859, -797, -700, -600, -559, -151, -136};

struct InsertRow {
    unsigned command;
    int classId;
};
// Commands and classes pair one to one, so the table is read both ways: by command in
// DriveClassOfCommand and by class in InsertCommandOf. Galt, Fenn and the project have no row here
// because those functions treat them separately.
constexpr InsertRow kInserts[] = {
    {32947, -151},  // Solt
    {33117, -119},  // Brenn
    {33131, -136},  // Pramo
    {42541, -600},  // VexaA
    {42700, -700},  // VexaT
    {42561, -559},  // VexaN
    {42811, -900},  // VexaAB
    {42847, -859},  // VexaNB
    {42637, -1500}, // VexaNV
    {61715, -797},  // Travex
    {46042, -1000}, // Quen
    {61540, -1300}, // VexaAD
    {61606, -1259}, // VexaND
    {42548, -1200}, // Ostrel
};

bool Contains(std::initializer_list<int> ids, int id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool IsFenn(int classId)
{
    return classId == kFenn || classId == kFennIndexing;
}

// Whether an item of class `existing` stays in front of a new child of class `added`.
bool Skips(int added, int existing)
{
    // Together the rules put class -177 first, then -178, then 16, with the other families behind
    // them. A new drive goes behind those of its own class that directly follow the classes it
    // skips.
    if (added == kGalt)
        return IsFenn(existing) || existing == kGalt;
    if (added == kFennIndexing)
        return IsFenn(existing);
    if (added == kFenn)
        return existing == kFenn;
    // The walk ends at the first drive of another newer family. With the classes -177, 16, -600
    // shown, a new -600 goes to index 3, but a new -700 goes to index 2, ahead of the -600 drive.
    if (added == kBrenn || std::find(std::begin(kNewerDrives), std::end(kNewerDrives), added) != std::end(kNewerDrives))
        return IsFenn(existing) || existing == kGalt || existing == added;
    // Projects come here: they pass every class and so go behind the drives.
    return true;
}

// The object must not be null; one without a name attribute gives an empty string.
std::string NameOf(TzObject* object)
{
    return object->GetName() ? object->GetName()->GetInternalAsString() : std::string();
}

// A Fenn drive with the Sercos bit in its product type cannot be dropped here.
bool IsSercosFenn(TzObject* object)
{
    if (!IsFenn(object->GetClass()))
        return false;
    for (TzAttribute* attribute : object->GetProperties()) {
        if (attribute->GetName() != "Product Type")
            continue;
        try {
            // The attribute is text and is read as a decimal number. "16416" is 16384 + 32 and has
            // the bit, "16384" does not.
            return (std::stoul(attribute->GetAsString()) & kSercosBit) != 0;
        } catch (const std::exception&) {
            // stoul throws on text that is no number or is too large. Such a drive counts as one
            // without the bit, so CanDrop does not refuse it for this reason.
            return false;
        }
    }
    return false;
}

} // namespace

TzOffLineDBNodeMgr::TzOffLineDBNodeMgr(TzObject* root, TzTreeItem* item, TzWorkspaceView* tree)
    : TzNodeMgr(item, root, tree)
{
}

bool TzOffLineDBNodeMgr::IsRootLevelClass(long classId)
{
    // These are the same classes as in kChildNodes, so whatever passes this test also has a node
    // to be shown with. Keep the two lists equal.
    return Contains({-1500, -1300, -1259, -1200, -1000, -900, -859, -797, -700, -600, -559, -199, -178, -177,
                     -151, -136, -119, 16},
                    static_cast<int>(classId));
}

int TzOffLineDBNodeMgr::DriveClassOfCommand(unsigned commandId)
{
    for (const InsertRow& row : kInserts)
        if (row.command == commandId)
            return row.classId;
    if (commandId == kInsertFenn)
        return kFennIndexing; // or -177, by the model chosen
    return commandId == kInsertGalt ? kGalt : 0;
}

// Not a full inverse of DriveClassOfCommand: class -177 gives command 32772, and that command
// gives back -178. The project's command is known here but gives 0 there.
unsigned TzOffLineDBNodeMgr::InsertCommandOf(int classId)
{
    for (const InsertRow& row : kInserts)
        if (row.classId == classId)
            return row.command;
    if (IsFenn(classId))
        return kInsertFenn;
    if (classId == kGalt)
        return kInsertGalt;
    return classId == kProject ? kInsertProject : 0;
}

bool TzOffLineDBNodeMgr::CanInsert(unsigned commandId)
{
    // The project is mapped here because DriveClassOfCommand answers 0 for its command, which
    // would disable the insert.
    const int classId = commandId == kInsertProject ? kProject : DriveClassOfCommand(commandId);
    TzFactory* factory = TzObject::GetFactory();
    if (classId == 0 || !factory)
        return false;
    // A drive object without a tree node would be inserted unseen.
    const ChildNodeRow* node = ChildNodeOf(classId);
    if (!node || !node->make)
        return false;
    // The master factory can tell from its registrations, so no object has to be built just to set
    // a menu item's state.
    if (auto* master = dynamic_cast<TzMasterFactory*>(factory))
        return master->IsRegistered(classId);
    // Another factory is asked for an object of the class.
    std::unique_ptr<TzObject> probe(factory->CreateObject(classId));
    // The probe is built only to see whether the factory can do it, and is deleted on return.
    return probe != nullptr;
}

int TzOffLineDBNodeMgr::ChildImageOf(int classId)
{
    const ChildNodeRow* row = ChildNodeOf(classId);
    return row ? row->image : -1;
}

bool TzOffLineDBNodeMgr::CanImport(long classId)
{
    return IsRootLevelClass(classId);
}

void TzOffLineDBNodeMgr::CanDrop(TzTreeItem* dragged, TzTreeItem*& target, bool& copyOnPlainDrop, bool& copyOnCtrlDrop)
{
    // A null target is the refusal. The two copy flags are written only when the drop is accepted,
    // so a caller must look at the target first.
    target = nullptr;
    TzNodeMgr* manager = TzWorkspaceView::NodeMgrOf(dragged);
    TzObject* object = manager ? manager->GetObject() : nullptr;
    if (!object || !IsRootLevelClass(object->GetClass()) || IsSercosFenn(object))
        return;
    target = GetNode();
    copyOnPlainDrop = true;
    copyOnCtrlDrop = false;
}

void TzOffLineDBNodeMgr::SetupNode()
{
    SetMenu(kMenuId, kMenuSubIndex);
    // The root's own update path is used for the first build, with a reason of its own so that no
    // node gets selected.
    TzUpdate update(TzUpdate::NodeSetup);
    OnUpdate(GetObject(), &update);
    SetHelpTopic(kHelpTopicId);
}

namespace {

// The object of each child item, in item order (null for an item without one).
std::vector<TzObject*> ChildObjects(const TzTreeItem& item)
{
    std::vector<TzObject*> objects;
    objects.reserve(static_cast<std::size_t>(item.childCount()));
    for (int i = 0; i < item.childCount(); ++i) {
        TzNodeMgr* manager = TzWorkspaceView::NodeMgrOf(item.child(i));
        // An item without a manager still takes a place in the list, so that index i here stays
        // child i of the tree item.
        objects.push_back(manager ? manager->GetObject() : nullptr);
    }
    return objects;
}

// The index among the child items (their objects) before which a new child of the class goes.
int InsertPosition(const std::vector<TzObject*>& shown, int classId)
{
    std::size_t position = 0;
    // An item without an object ends the walk, as there is no class to compare; an empty list
    // gives 0. With -177, 16, -600 shown, a new -178 passes the first item, stops at 16 and gets
    // index 1.
    while (position < shown.size() && shown[position] && Skips(classId, shown[position]->GetClass()))
        ++position;
    return static_cast<int>(position);
}

// The object and every object below it.
int BranchObjects(const TzObject& object)
{
    // The object itself counts as one, so a drive with three childless children gives 4.
    int count = 1;
    for (const TzObject* child : object.GetChildren())
        count += BranchObjects(*child);
    return count;
}

} // namespace

// Reads the tree items afresh on each call, and the node must exist. BuildChildNodes calls
// InsertPosition with a list it keeps itself, which spares this scan for each child.
int TzOffLineDBNodeMgr::FindInsertPosition(int classId) const
{
    return InsertPosition(ChildObjects(*GetNode()), classId);
}

// Goes through all the root's children, not just the one added, and passes over those already
// shown. It can therefore run again at any time without making a second node for an object; it
// removes none.
void TzOffLineDBNodeMgr::BuildChildNodes(bool selectNew)
{
    TzObject* root = GetObject();
    TzTreeItem* item = GetNode();
    if (!root || !item)
        return;
    // What the child items show, looked up once for all the children (a workspace may hold
    // thousands of drives).
    std::vector<TzObject*> shown = ChildObjects(*item);
    // The vector keeps the order that InsertPosition needs, while the set tells quickly whether a
    // child is already shown. Both have to take in each new child.
    std::unordered_set<const TzObject*> shownSet(shown.begin(), shown.end());
    // An open counts its tree in its progress, one step an object of the children's branches
    // as each child's nodes are built (children without a node with the next that has one), so
    // that the window answers between two drives; its Cancel stops it there.
    TzDevice* device = root->GetDevice();
    auto* storage = device ? dynamic_cast<DBStorage*>(device->GetStorage()) : nullptr;
    const bool opening = storage && storage->HasAttachStep();
    int pending = 0;  // the objects not yet counted
    // The count grows only while opening, so storage is not null where it is used. exchange sets
    // the count to zero as it passes it on, so no object is counted twice. A false answer ends the
    // build by an exception, with the nodes made so far left in the tree.
    const auto step = [&] {
        if (pending > 0 && !storage->NextAttachStep(std::exchange(pending, 0)))
            throw TzError(0, DBStorage::kOpenCancelled);
    };
    TzTreeItem* last = nullptr;
    const auto& children = root->GetChildren();
    for (TzObject* child : children) {
        // Cleared for each child, so after the loop it is set only if the root's last child has
        // just been given a node. That is the one selected below.
        last = nullptr;
        const ChildNodeRow* row = shownSet.contains(child) ? nullptr : ChildNodeOf(child->GetClass());
        if (row && row->make) {
            auto* childItem = new QTreeWidgetItem({QString::fromStdString(NameOf(child))});
            childItem->setData(0, kImageRole, row->image);
            const int position = InsertPosition(shown, child->GetClass());
            item->insertChild(position, childItem);
            // Repeats the tree's insertion at the same index. Without it the positions found for
            // the following children would no longer fit the tree.
            shown.insert(shown.begin() + position, child);
            shownSet.insert(child);
            TzNodeMgr* manager = row->make(child, childItem, GetTree());
            // The manager is attached before its set-up runs, so a lookup from the item already
            // finds it while its own nodes are being built.
            TzWorkspaceView::SetNodeMgr(childItem, manager);
            manager->SetupNode();
            last = childItem;
            if (IsFenn(child->GetClass()))
                if (TzMorvaneApp* app = TzMorvaneApp::GetApp())
                    app->ShowDriveAddedMessage(NameOf(child));
        }
        // Branches of 4, 1 and 3 objects, the second without a node, are reported as 4 and then 1
        // + 3 = 4.
        if (opening) {
            pending += BranchObjects(*child);
            if (last)
                step();
        }
    }
    // Reports what children without a node at the end of the list have left uncounted; with
    // nothing pending it does nothing.
    if (opening)
        step();
    if (selectNew && last && GetTree()) {
        GetTree()->setCurrentItem(last);
        GetTree()->viewport()->update();
    }
}

void TzOffLineDBNodeMgr::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    TzObject* root = GetObject();
    if (root && subject == static_cast<platform::Subject*>(root)
        && (reason == TzUpdate::ChildAdded || reason == TzUpdate::NodeSetup)) {
        // Only an added child moves the selection to its new node; the first build leaves the
        // selection alone.
        BuildChildNodes(reason == TzUpdate::ChildAdded);
        return;
    }
    // The name attribute is a subject of its own, separate from the root, so a rename arrives with
    // it as the sender. A root renamed to "Plant" is shown as "Off-line: Plant".
    if (reason == TzUpdate::ValueChanged && root && root->GetName()
        && subject == static_cast<platform::Subject*>(root->GetName())) {
        if (GetNode())
            GetNode()->setText(0, QString::fromStdString("Off-line: " + NameOf(root)));
        return;
    }
    TzNodeMgr::OnUpdate(subject, message);
}

// With a ui object the call only asks for the command's state; without one the command is carried
// out. True means that the command was dealt with here, and whatever is not known here goes to the
// base class.
bool TzOffLineDBNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    if (commandId == TzCommandId::kPaste) {
        if (ui) {
            TzClipboard* clipboard = TzClipboard::Instance();
            ui->Enable(clipboard && clipboard->GetObject() && IsRootLevelClass(clipboard->GetType()));
        } else {
            Paste();
        }
        return true;
    }
    if (commandId == kImport) {
        if (!ui)
            OnImport();
        return true;
    }
    if (commandId == kSaveAs) {
        TzMorvaneApp* app = TzMorvaneApp::GetApp();
        if (ui)
            ui->Enable(app && app->IsDatabaseOpen());
        else if (app)
            app->OnFileSaveAs();
        return true;
    }
    if (commandId == kInsertProject) {
        if (ui)
            ui->Enable(CanInsert(commandId));
        else
            InsertProject();
        return true;
    }
    // Any drive command gives a class other than 0, so this one test covers the whole insert table
    // as well as Fenn and Galt. The project had to be caught above, since it gives 0.
    if (DriveClassOfCommand(commandId) != 0) {
        if (ui)
            ui->Enable(CanInsert(commandId));
        else
            InsertDrive(commandId);
        return true;
    }
    return TzNodeMgr::OnCmdMsg(commandId, ui);
}

// The root must exist, which the callers check before they come here. The name is settled before
// AddChild, so a node built in answer to the addition is labelled with the final name. An object
// without a name attribute is added without one.
TzObject* TzOffLineDBNodeMgr::AddNamed(TzObject* object, const std::string& name)
{
    std::string unique = name;
    TzStringAttribute* attribute = object->GetName();
    MakeUnique(unique, object->GetClass(), attribute ? attribute->GetMaxLength() : 0);
    if (attribute)
        attribute->SetValue(unique, TzValueOrigin::Given);
    GetObject()->AddChild(object, true);
    return object;
}

TzObject* TzOffLineDBNodeMgr::InsertDrive(unsigned commandId)
{
    // Fenn goes its own way because its class is not known until a model has been chosen; the
    // value from DriveClassOfCommand would not do.
    if (commandId == kInsertFenn)
        return InsertFennDrive();
    const int classId = DriveClassOfCommand(commandId);
    TzFactory* factory = TzObject::GetFactory();
    if (classId == 0 || !factory || !GetObject())
        return nullptr;
    TzWaitCursor wait;
    TzObject* drive = factory->CreateObject(classId);
    if (!drive)
        return nullptr;
    drive->Init();
    return AddNamed(drive, "Drive");
}

void TzOffLineDBNodeMgr::InsertGaltDrive()
{
    InsertDrive(kInsertGalt);
}

TzObject* TzOffLineDBNodeMgr::InsertFennDrive()
{
    TzNewDriveTypeDlg dialog(TzAppServices::Instance() ? TzAppServices::Instance()->GetMainWindow() : nullptr);
    if (dialog.DoModal() != QDialog::Accepted || !GetObject())
        return nullptr;
    const int bits = dialog.m_productTypeBits;
    constexpr int kBuiltBits = static_cast<int>(TzDrive::kBuiltBits);
    // Every bit of kBuiltBits has to be present; a model that lacks even one of them creates
    // nothing.
    if ((bits & kBuiltBits) != kBuiltBits)
        return nullptr;
    int classId = 0;
    // The no-indexing bit is tested first and decides if both are set. With neither set no class
    // fits, and nothing is created.
    if (bits & static_cast<int>(TzDrive::kNoIndexingBit))
        classId = kFenn;
    else if (bits & static_cast<int>(TzDrive::kIndexingBit))
        classId = kFennIndexing;
    else
        return nullptr;
    TzWaitCursor wait;
    auto* drive = new TzDrive(classId);
    // The model code fills the top byte above the bits of the variant: code 4 with bits 14 gives 4
    // * 16777216 + 14 = 67108878. Codes go up to 10, so the sum stays within an int and the two
    // parts do not overlap.
    drive->SetProductType(dialog.m_modelCode * (1 << 24) + bits);
    drive->Init();
    drive->GetServiceInfo()->SetDriveSizeCode(dialog.m_modelCode);
    drive->GetServiceInfo()->Attr("Drive Model").SetAsString(dialog.m_modelText, TzValueOrigin::Given);
    return AddNamed(drive, "Drive");
}

void TzOffLineDBNodeMgr::InsertProject()
{
    const std::string install = TzGlobalDataMgr::Instance()->GetInstallPath();
    std::error_code ec;
    if (!install.empty()) {
        const std::filesystem::path templateFile = std::filesystem::path(install) / "New Project.uxf";
        // With the error code argument a path that cannot be examined counts as no template
        // instead of throwing, and the default project below is made.
        if (std::filesystem::is_regular_file(templateFile, ec)) {
            Import(templateFile.string().c_str());
            return;
        }
    }
    TzFactory* factory = TzObject::GetFactory();
    // A missing factory, a missing root and a class the factory cannot make all end in null here,
    // so one test covers them.
    TzObject* project = factory && GetObject() ? factory->CreateObject(kProject) : nullptr;
    if (!project)
        return;
    project->Init();
    // A new project builds for the newest firmware offered, with the newer compiler.
    if (auto* made = dynamic_cast<TzProject*>(project)) {
        // The value is an index into the targets, and the last entry is the newest: with five
        // targets it is 4.
        made->GetTargetedFirmware()->SetValue(static_cast<int>(made->GetTargets().size()) - 1, TzValueOrigin::Own);
        made->GetCompilerVersion()->SetAsString("2.x", TzValueOrigin::Own);
    }
    AddNamed(project, "Project");
}

void TzOffLineDBNodeMgr::OnImport()
{
    // The self-tests name the file in their queue of answers.
    if (TzTestEx::s_bRunningTests) {
        TzTestEx* harness = TzTestEx::Instance();
        // The type is looked at before the answer is taken, so an answer meant for another prompt
        // stays in the queue.
        if (!harness->IsRespQueEmpty() && harness->PeekRespTypeFromQue() == TzTestEx::eRespText) {
            ImportFile(harness->GetResponseFromQue().text);
            return;
        }
        // After the error has been logged and shown, the code goes on to the ordinary file dialog.
        harness->WriteToLog("Error: Wrong response type for FileImport Name.");
        TzMsgBox().Show("Test Error: Wrong response type for FileImport Name.");
    }
    QFileDialog dialog(TzAppServices::Instance() ? TzAppServices::Instance()->GetMainWindow() : nullptr,
                       QStringLiteral("Import From:"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("uxf"));
    dialog.setNameFilters({QStringLiteral("User data eXchange File (*.uxf)"),
                           QStringLiteral("Ivo/Jorn Parameter File (*.par)"),
                           QStringLiteral("Lisk program script(*.qps)"), QStringLiteral("All Files (*)")});
    // The test for an empty selection guards the front() call below.
    if (TzModalDialog::Exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    ImportFile(dialog.selectedFiles().front().toStdString());
}

void TzOffLineDBNodeMgr::ImportFile(const std::string& path)
{
    std::string extension = std::filesystem::path(path).extension().string();
    // "Pump.PAR" gives ".par". The characters pass as unsigned char because tolower is undefined
    // for negative values, which bytes of non-ASCII names can have.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".uxf")
        Import(path.c_str());
    else if (extension == ".par")
        ImportParFile(path);
    else if (extension == ".qps")
        ImportScriptFile(path);
}

void TzOffLineDBNodeMgr::ImportScriptFile(const std::string& path)
{
    const std::string file = std::filesystem::path(path).filename().string();
    TzJxConverter converter(GetObject());
    // The root folder takes the script's name; the item is relabelled by its name change.
    if (TzObject* root = GetObject(); root && root->GetName())
        root->GetName()->SetValue(file, TzValueOrigin::Given);
    // Each of the three endings starts from the converter's log, so the report also shows how far
    // a failed conversion came. The wait cursor object ends with the try block, before the report
    // window is opened.
    std::string report;
    try {
        TzWaitCursor wait;
        converter.Convert(path);
        report = converter.GetLog()
            + (converter.HasError() ? "\nConversion failed.\n" : "\nConversion completed successfully.\n");
    } catch (const TzJxConverter::Abort&) {
        report = converter.GetLog() + "\nConversion failed.";
    } catch (const TzError& error) {
        // The off-line database refused a project: the report says so.
        report = converter.GetLog() + error.GetComboMessage() + "\nConversion failed.";
    }
    // Only the newest report is remembered; the pointer to an earlier one is replaced.
    m_pConversionView = drive_node::ShowReport(*this, file + " - Conversion Results", report, 1141);
}

void TzOffLineDBNodeMgr::ImportParFile(const std::string& path)
{
    TzIvoConverter converter;
    const std::string file = std::filesystem::path(path).filename().string();
    // Stays false when the file does not open and when reading it throws. No drive is then made,
    // but the report is still shown with the lines collected.
    bool read = false;
    try {
        read = converter.Open(path);
        if (!read)
            converter.AddResultLine("Conversion failed. Could not open .par file");
    } catch (const TzIvoArchive::Error& error) {
        // Nothing of the file is taken; the results say how far it could be read.
        converter.AddResultLine("Error: " + std::string(error.what()) + " (offset " + std::to_string(error.offset)
                                + ").");
        converter.AddResultLine("Conversion failed. Wrong file format.");
    } catch (const std::exception& error) {
        converter.AddResultLine("Error: " + std::string(error.what()) + ".");
        converter.AddResultLine("Conversion failed. Wrong file format.");
    }
    if (read && GetObject()) {
        // The pointer owns the drive until it is handed over, so an error in Init or in the import
        // of the parameters deletes it and leaves the database unchanged.
        auto drive = std::make_unique<TzDrive>(converter.GetModelBit1() ? kFennIndexing : kFenn);
        try {
            drive->Init();
            drive->ImportIvoParameters(converter);
            // The name has to be read before release, after which the pointer is null. AddNamed
            // then makes this imported name unique, where the insert commands start from "Drive".
            const std::string name = NameOf(drive.get());
            AddNamed(drive.release(), name);
            converter.AddResultLine("\nConversion completed successfully.");
        } catch (const TzError&) {
            converter.AddResultLine("Conversion failed.");
        }
    }
    m_pConversionView = drive_node::ShowReport(*this, file + " - Conversion Results", converter.GetResultText(), 1142);
}

// Null until a conversion has been run, so callers have to test it.
TzReportView* TzOffLineDBNodeMgr::GetConversionView() const
{
    return m_pConversionView;
}
