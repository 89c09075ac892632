/*
 * Keeps the tree items under the on-line root's node matched to the drives attached to that root.
 * Notifications from the root arrive in OnUpdate, which runs AddDriveNodes for an added child and
 * for the first set-up, and RemoveLostNodes for a removed one. Both compare the root's whole child
 * list with the tree, so neither needs to be told which drive changed. A static table keyed by
 * class id supplies the image, the function that makes the node manager and, for some families, a
 * wizard that is offered as soon as the item exists. The items and their managers are made and
 * deleted here.
 */
#include "app/online/TzOnLineNodeMgr.h"

#include "app/online/TzOnLine.h"
#include "app/online/TzOnLineStorage.h"
#include "app/shell/TzChoicesNoshow.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/BrennNodeMgr.h"
#include "drives/models/OstrelNodeMgr.h"
#include "drives/models/QuenNodeMgr.h"
#include "drives/models/SoltNodeMgr.h"
#include "drives/models/TravexNodeMgr.h"
#include "drives/models/TzBootModeNodes.h"
#include "drives/models/TzDrive.h"
#include "drives/models/TzDriveNodeMgr.h"
#include "drives/models/TzLumeqNodeMgr.h"
#include "drives/models/TzSercosDriveNodeMgr.h"
#include "drives/models/VexaABNodeMgr.h"
#include "drives/models/VexaADNodeMgr.h"
#include "drives/models/VexaANodeMgr.h"
#include "drives/models/VexaNBNodeMgr.h"
#include "drives/models/VexaNDNodeMgr.h"
#include "drives/models/VexaNNodeMgr.h"
#include "drives/models/VexaNVNodeMgr.h"
#include "drives/models/VexaTNodeMgr.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/TzWorkspaceView.h"

#include <QTreeWidgetItem>

#include <map>

namespace {

// Both ids are also keys in Kinds; AddDriveNodes uses them to pick the drives whose items are
// handed to the application as axis items.
constexpr int kQuenDrive = -1000;
constexpr int kOstrelDrive = -1200;

// Gives every node class the one signature that NodeMaker expects, so the table can hold its
// address. The result is a plain pointer, which RemoveLostNodes later deletes.
template <class Node>
TzNodeMgr* Make(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree)
{
    return new Node(drive, item, tree);
}

// A Fenn drive with the SERCOS bit gets the reduced SERCOS node (and its image) unless the
// program runs in SERCOS mode; the drive-added notice follows.
constexpr int kSercosImage = 46;
// The cast gives null for an object that is not a TzDrive, and such an object takes the plain
// node. A missing application object counts as not running in SERCOS mode, so the product type bit
// alone then decides.
TzNodeMgr* MakeFennNode(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree)
{
    auto* fenn = dynamic_cast<TzDrive*>(drive);
    TzMorvaneApp* app = TzMorvaneApp::GetApp();
    const bool sercos = fenn && (static_cast<std::uint32_t>(fenn->GetProductType()) & TzDrive::kSercosBit) != 0 &&
                        !(app && app->IsSercosMode());
    TzNodeMgr* node = nullptr;
    if (sercos) {
        // Overwrites the image that AddDriveNodes put on the item just before it called this
        // maker: 31 from the table becomes 46.
        item->setData(0, TzOffLineDBNodeMgr::kImageRole, kSercosImage);
        node = new TzSercosDriveNodeMgr(drive, item, tree);
    } else {
        node = new TzDriveNodeMgr(drive, item, tree);
    }
    if (app && drive->GetName())
        app->ShowDriveAddedMessage(drive->GetName()->GetValue());
    return node;
}

// The table is built at the first call and stays changeable through SetKind. The boot-mode entries
// are assigned last, so one that shared a class id with an earlier entry would replace it.
std::map<int, TzOnLineNodeMgr::Kind>& Kinds()
{
    static std::map<int, TzOnLineNodeMgr::Kind> kinds = [] {
        std::map<int, TzOnLineNodeMgr::Kind> built;
        // The static_cast in a wizard function relies on the maker of the same entry creating
        // exactly that node class, so change the two together. Entries that give only an image and
        // a maker leave wizardFamily null and lead to no offer.
        built[-600] = {50, &Make<VexaANodeMgr>, "VexaA", "Message5", 1392,
                       [](TzNodeMgr& node) { static_cast<VexaANodeMgr&>(node).RunSetupWizard(); }};
        built[-700] = {79, &Make<VexaTNodeMgr>};
        built[-900] = {82, &Make<VexaABNodeMgr>};
        built[-1300] = {86, &Make<VexaADNodeMgr>};

        built[-559] = {51, &Make<VexaNNodeMgr>};
        built[-859] = {83, &Make<VexaNBNodeMgr>};
        built[-1259] = {87, &Make<VexaNDNodeMgr>};
        built[-1500] = {89, &Make<VexaNVNodeMgr>};

        // The linear line.
        built[-1200] = {.image = 91, .make = &Make<OstrelNodeMgr>};
        built[-1000] = {.image = 85, .make = &Make<QuenNodeMgr>};
        built[-797] = {.image = 90, .make = &Make<TravexNodeMgr>};

        // The legacy line.
        built[TzDrive::kIndexingClassId] = {.image = 31, .make = &MakeFennNode};
        built[TzDrive::kClassId] = {.image = 31, .make = &MakeFennNode};
        built[16] = {.image = 30, .make = &Make<TzLumeqNodeMgr>};

        built[-151] = {47, &Make<SoltNodeMgr>, "Solt", "Message4", 1176,
                       [](TzNodeMgr& node) { static_cast<SoltNodeMgr&>(node).RunSetupWizard(); }};

        built[-119] = {48, &Make<BrennNodeMgr>, "Brenn", "Message5", 1282,
                       [](TzNodeMgr& node) { static_cast<BrennNodeMgr&>(node).RunSetupWizard(); }};
        built[-136] = {49, &Make<PramoNodeMgr>, "Pramo", "Message6", 1581,
                       [](TzNodeMgr& node) { static_cast<PramoNodeMgr&>(node).RunSetupWizard(); }};

        // The boot-mode drives of a firmware download.
        for (const boot_mode::NodeKind& boot : boot_mode::NodeKinds())
            built[boot.classId] = {.image = boot_mode::kNodeImage, .make = boot.make};
        return built;
    }();
    return kinds;
}

// Changes the first occurrence only; a text without one comes back as it was.
std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

// The pointer leads into the map itself. It stays valid while other class ids are added, but not
// after SetKind removes this one.
const TzOnLineNodeMgr::Kind* TzOnLineNodeMgr::KindOf(int classId)
{
    const auto it = Kinds().find(classId);
    return it == Kinds().end() ? nullptr : &it->second;
}

// Replaces an entry as a whole, wizard fields included. Items already in the tree keep the node
// manager they were made with.
void TzOnLineNodeMgr::SetKind(int classId, Kind kind)
{
    if (kind.make)
        Kinds()[classId] = std::move(kind);
    else
        Kinds().erase(classId);
}

TzOnLineNodeMgr::TzOnLineNodeMgr(TzOnLine* onLine, TzTreeItem* item, TzWorkspaceView* tree)
    : TzNodeMgr(item, onLine, tree), m_pOnLine(onLine)
{
}

TzOnLineNodeMgr::~TzOnLineNodeMgr() = default;

void TzOnLineNodeMgr::SetupNode()
{
    TzUpdate build(TzUpdate::NodeSetup);
    // Calls its own handler with the set-up reason, so drives attached before this node existed
    // get their items. Unlike ChildAdded, this reason leaves the tree selection alone.
    OnUpdate(m_pOnLine, &build);
    const TzMorvaneApp* app = TzMorvaneApp::GetApp();
    if (app && app->IsTestMode())
        SetMenu(kMenuId, 0);
    SetHelpTopic(1031);
}

void TzOnLineNodeMgr::CanDrop(TzTreeItem* dragged, TzTreeItem*& target, bool& copyOnPlainDrop, bool& copyOnCtrlDrop)
{
    TzNodeMgr* source = dragged ? TzWorkspaceView::NodeMgrOf(dragged) : nullptr;
    TzObject* object = source ? source->GetObject() : nullptr;
    // Only a node whose object is the off-line root may be dropped here. A null target refuses the
    // drop; otherwise the caller's target stands.
    if (!object || object->GetClass() != kOffLineRootClass) {
        target = nullptr;
        return;
    }
    copyOnPlainDrop = true;
    copyOnCtrlDrop = false;
}

bool TzOnLineNodeMgr::IsOnLineSibling(TzObject* object)
{
    if (!object || !GetObject() || object->GetClass() != GetObject()->GetClass())
        return false;
    TzDevice* device = GetObject()->GetDevice();
    return device && !device->IsOffLine();
}

bool TzOnLineNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    // With a ui object the call only asks whether the entry is enabled; without one it runs the
    // command. Both count as handled, so the base class does not see this id.
    if (commandId == kSelfTest) {
        TzMorvaneApp* app = TzMorvaneApp::GetApp();
        if (ui)
            ui->Enable(app && app->IsTestMode());
        else if (app)
            app->RunSelfTest();
        return true;
    }
    return TzNodeMgr::OnCmdMsg(commandId, ui);
}

void TzOnLineNodeMgr::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    if (subject != static_cast<platform::Subject*>(m_pOnLine)) {
        TzNodeMgr::OnUpdate(subject, message);
        return;
    }
    switch (TzUpdate::ReasonOf(message)) {
    // The base class handles the message while the pointer is still set. Clearing it afterwards
    // makes a later AddDriveNodes or RemoveLostNodes return at once.
    case TzUpdate::Destroying:
        TzNodeMgr::OnUpdate(subject, message);
        m_pOnLine = nullptr;
        break;
    case TzUpdate::ChildAdded:
        AddDriveNodes(true);
        break;
    case TzUpdate::NodeSetup:
        AddDriveNodes(false);
        break;
    case TzUpdate::ChildRemoved:
        RemoveLostNodes();
        break;
    default:
        break;
    }
}

void TzOnLineNodeMgr::AddDriveNodes(bool select)
{
    if (!m_pOnLine)
        return;
    TzTreeItem* last = nullptr;
    for (TzObject* drive : m_pOnLine->GetChildren()) {
        // Skipping drives that already have an item makes repeated notifications harmless: with
        // items for A and B and children A, B and C, only C goes on.
        if (FindChild(static_cast<TzMvcModel*>(drive)))
            continue;
        // A drive without a kind is looked up again at the next notification, so a kind installed
        // meanwhile by SetKind gives it an item then.
        const Kind* kind = KindOf(drive->GetClass());
        if (!kind)
            continue;
        const std::string name = drive->GetName() ? drive->GetName()->GetValue() : std::string();
        auto* item = new QTreeWidgetItem(GetNode(), {QString::fromStdString(name)});
        // Must come before the maker runs, because MakeFennNode may put its own image in place of
        // this one.
        item->setData(0, TzOffLineDBNodeMgr::kImageRole, kind->image);
        TzNodeMgr* node = kind->make(drive, item, GetTree());
        // Linked before the set-up, so code that runs from SetupNode can already find the manager
        // through the item.
        TzWorkspaceView::SetNodeMgr(item, node);
        node->SetupNode();
        last = item;
        TzMorvaneApp* app = TzMorvaneApp::GetApp();
        if (app && (drive->GetClass() == kQuenDrive || drive->GetClass() == kOstrelDrive))
            app->AddAxisItem(item);
        if (kind->wizardFamily && kind->runWizard) {
            const std::string family = kind->wizardFamily;
            const auto* storage = drive->GetDevice()
                                      ? dynamic_cast<TzOnLineStorage*>(drive->GetDevice()->GetStorage())
                                      : nullptr;
            const int nodeNumber = storage ? storage->GetNode() : 0;
            const std::string question = "Connected to " + family + " Drive: \"" + name + "\" on node " +
                                         std::to_string(nodeNumber) +
                                         ".\nWould you like to run a wizard to help you configure this drive?";
            TzChoicesNoshow offer(kind->wizardKey, question, kind->wizardHelp);
            // The note is worded for one family; its first "Solt" gives way to the family word, so
            // a Pramo drive's note names Pramo.
            offer.SetNote(Replace("(You can also access the wizard by selecting an Solt drive in the\nworkspace and "
                                  "selecting \"Setup Wizard...\" from the Commands menu.)",
                                  "Solt", family));
            if (offer.DoModal() == TzChoicesNoshow::IDYES && kind->runWizard)
                kind->runWizard(*node);
        }
    }
    // Only the last item made is selected, once the wizard offers are over. A call that added
    // nothing leaves the selection as it was.
    if (select && last && GetTree()) {
        GetTree()->setCurrentItem(last);
        GetTree()->viewport()->update();
    }
}

void TzOnLineNodeMgr::RemoveLostNodes()
{
    if (!m_pOnLine)
        return;
    const auto& drives = m_pOnLine->GetChildren();
    // Runs backwards because deleting an item moves the later ones down by one index.
    for (int i = GetNode()->childCount() - 1; i >= 0; --i) {
        TzTreeItem* item = GetNode()->child(i);
        TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(item);
        TzObject* model = node ? node->GetObject() : nullptr;
        // Compares addresses only and does not look into the model, which may have left the root
        // by now. An item without a manager or model fails the test and is removed too.
        if (model && std::find(drives.begin(), drives.end(), model) != drives.end())
            continue;
        if (node) {
            // The manager is cleaned up while its item still exists, then unlinked so the item
            // never leads to a deleted manager. The item goes last, and deleting it also takes it
            // out of its parent.
            node->Cleanup();
            TzWorkspaceView::SetNodeMgr(item, nullptr);
            delete node;
        }
        delete item;
    }
    if (GetTree())
        GetTree()->viewport()->update();
}
