/*
 * Finds the drives on a serial line, keeps them as child objects and takes away those that are
 * lost. Refresh opens the port, binds the protocol singletons to it and prepares a scan, which
 * then moves on through the idle notifications that reach OnUpdate. ScanNode turns an answering
 * node into a drive with its device and storage. AddChild enters that drive in m_nodeMap and
 * watches its storage; RemoveChild undoes this and frees device and storage, but the caller
 * deletes the drive. A value change from a watched storage queues its drive for removal at an idle
 * step.
 */
#include "app/online/TzOnLine.h"

#include "app/online/TzDriveStorage.h"
#include "app/online/TzDriveText.h"
#include "app/online/TzOnLineStorage.h"
#include "app/online/TzScanVerdict.h"
#include "app/online/TzScanning.h"
#include "app/shell/TzAppStrings.h"
#include "app/shell/TzMorvaneApp.h"
#include "comm/BrennComm.h"
#include "comm/DF1Master.h"
#include "comm/KestComm.h"
#include "comm/OstrelComm.h"
#include "comm/PCCC.h"
#include "comm/PramoComm.h"
#include "comm/QuenComm.h"
#include "comm/SerialComm.h"
#include "comm/SoltComm.h"
#include "drives/models/AttributeLookup.h"
#include "drives/models/TzBootDrive.h"
#include "drives/models/FennParameters.h"
#include "drives/models/FennStorage.h"
#include "drives/models/GaltBrokenDrive.h"
#include "drives/models/LumeqStorage.h"
#include "drives/models/SoltBrokenDrive.h"
#include "drives/models/SoltDevice.h"
#include "drives/models/SoltStorage.h"
#include "drives/models/TzDrive.h"
#include "drives/models/TzBrokenDrive.h"
#include "drives/models/TzKestDevice.h"
#include "drives/models/TzLumeqDevice.h"
#include "comm/TravexComm.h"
#include "comm/TzCommError.h"
#include "comm/VexaABComm.h"
#include "comm/VexaAComm.h"
#include "comm/VexaADComm.h"
#include "comm/VexaNBComm.h"
#include "comm/VexaNComm.h"
#include "comm/VexaNDComm.h"
#include "comm/VexaNVComm.h"
#include "comm/VexaTComm.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzFactory.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzObjectInUse.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/TzWaitCursor.h"
#include "platform/MessageBox.h"
#include "platform/Pause.h"

#include <algorithm>
#include <cstdio>

// Refresh clears both flags when it starts a scan, and ScanStep sets one when the drive found at
// node 1 has the matching class. They are static, so they belong to the program and not to one
// TzOnLine object.
bool TzOnLine::s_bQuenAtNode1 = false;
bool TzOnLine::s_bOstrelAtNode1 = false;

namespace {

constexpr const char* kProductName = "Tavrin";
// The two multi-axis classes. ScanStep compares GetClass() with them: a drive of any other class
// at node 1 ends the scan, one of these does not.
constexpr int kQuenDriveClass = -1000;
constexpr int kOstrelDriveClass = -1200;

// The families the node commands ask, in their order.
constexpr int kNodeCommandTypes[] = {7, 8, 17, 9, 10, 11, 12, 13, 16, 14, 15};

// The family protocol singletons in the order in which a port is bound to them.
DriveComm* const* BoundFamilies(std::size_t& count)
{
    // The table is static so that the returned pointer stays good after the call, and it is filled
    // again on each call from the Instance() functions. Its size, the last index and the count set
    // below must change together when a family is added.
    static DriveComm* families[13];
    families[0] = BrennComm::Instance();
    families[1] = PramoComm::Instance();
    families[2] = VexaAComm::Instance();
    families[3] = VexaNComm::Instance();
    families[4] = VexaTComm::Instance();
    families[5] = VexaABComm::Instance();
    families[6] = VexaNBComm::Instance();
    families[7] = TravexComm::Instance();
    families[8] = QuenComm::Instance();
    families[9] = VexaADComm::Instance();
    families[10] = VexaNDComm::Instance();
    families[11] = OstrelComm::Instance();
    families[12] = VexaNVComm::Instance();
    count = 13;
    return families;
}

// A text with its "%d" and then each "%s" filled in.
std::string Fill(int textId, int node, int names)
{
    // Format puts in the node and leaves each "%s" for the loop below. With names = 2, as for text
    // 39006, the first pass fills the first "%s" and the second pass the next one.
    std::string text = TzAppStrings::Format(textId, node);
    for (int i = 0; i < names; ++i) {
        // The search starts at the front each time; this finds the next open place because the
        // product name holds no "%s" itself. A text with fewer places than names just ends the
        // loop.
        const std::size_t at = text.find("%s");
        if (at == std::string::npos)
            break;
        text.replace(at, 2, kProductName);
    }
    return text;
}

constexpr int kSoltClass = -151;
constexpr int kSoltBrokenClass = -137;

// Gives null for a null drive, for a drive without a device and for a device whose storage is of
// another kind, so callers need only the one check.
TzOnLineStorage* StorageOf(TzObject* drive)
{
    TzDevice* device = drive ? drive->GetDevice() : nullptr;
    return device ? dynamic_cast<TzOnLineStorage*>(device->GetStorage()) : nullptr;
}

// The drive must not be null; a drive without a name attribute gives an empty string.
std::string NameOf(TzObject* drive)
{
    TzStringAttribute* name = drive->GetName();
    return name ? name->GetValue() : std::string();
}

// The objects of a found drive until they are attached (or given up).
struct FoundDrive {
    // The order of the members matters: they are destroyed from the last to the first, so on an
    // early return the drive goes before the device, and the device before the storage it points
    // to.
    std::unique_ptr<TzOnLineStorage> storage;
    std::unique_ptr<TzDevice> device;
    std::unique_ptr<TzObject> drive;
};

// Sets a flag for the life of the guard.
class FlagGuard {
public:
    // The destructor sets the flag to false rather than back to its earlier value, so a guard must
    // not be nested on the same flag. OnUpdate tests the flag before it makes one.
    explicit FlagGuard(bool& flag) : m_flag(flag) { m_flag = true; }
    ~FlagGuard() { m_flag = false; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& m_flag;
};

// The on/off status value of that name read from the drive now, wherever its family keeps
// it (a field of the drive's "Statuses" on most families); false without one.
bool ReadBoolStatus(TzObject* drive, const char* name)
{
    TzAttribute* attribute = attribute_lookup::OnDriveItself(drive, name);
    if (!attribute)
        return false;
    // The refresh has to come before the value is taken, or the answer could be one read earlier.
    attribute->Refresh(true);
    if (auto* flag = dynamic_cast<TzBoolAttribute*>(attribute))
        return flag->GetValue();
    // For an attribute that is not a TzBoolAttribute the text decides, and the comparison is
    // exact: "1" and "True" count as on, while "TRUE" or "2" count as off.
    const std::string text = attribute->GetAsString();
    return text == "1" || text == "True" || text == "true";
}

} // namespace

TzOnLine::TzOnLine() = default;

TzOnLine::~TzOnLine()
{
    // No idle step may come in while the parts below are taken down, so the observer goes first.
    UnregisterIdle();
    m_pSerialPort.reset();
    // The PCCC object was built on the DF1Master singleton, so it goes before that singleton is
    // deleted.
    m_pPCCC.reset();
    delete KestComm::Instance();
    delete DF1Master::Instance();
    delete SoltComm::Instance();
    delete VexaAComm::Instance();
    delete VexaNComm::Instance();
    delete VexaNVComm::Instance();
    delete VexaTComm::Instance();
    delete VexaABComm::Instance();
    delete VexaNBComm::Instance();
    delete TravexComm::Instance();
    delete QuenComm::Instance();
    delete OstrelComm::Instance();
    delete VexaADComm::Instance();
    delete VexaNDComm::Instance();
    delete BrennComm::Instance();
    delete PramoComm::Instance();
    m_pScanning.reset();
    m_removalQueue.clear();
    // A drive still attached goes with its device and storage.
    while (!m_nodeMap.empty()) {
        // RemoveChild erases every map entry that points to the drive, so the map shrinks on each
        // pass and the loop ends.
        TzObject* drive = m_nodeMap.begin()->second;
        RemoveChild(drive);
        delete drive;
    }
}

void TzOnLine::RegisterIdle()
{
    // The flag keeps this object from being added twice, so callers may call this freely. Without
    // a controller the flag stays false and a later call tries again.
    if (m_bIdleObserver)
        return;
    if (TzIdleController* idle = TzIdleController::Instance()) {
        idle->AddObserver(this);
        m_bIdleObserver = true;
    }
}

void TzOnLine::UnregisterIdle()
{
    if (!m_bIdleObserver)
        return;
    if (TzIdleController* idle = TzIdleController::Instance())
        idle->RemoveObserver(this);
    m_bIdleObserver = false;
}

void TzOnLine::AddChild(TzObject* drive, bool notify)
{
    // A drive without a TzOnLineStorage still becomes a child, but it gets no entry in m_nodeMap
    // and is not watched, so DriveAt does not find it and RemoveAllDrives does not reach it.
    TzOnLineStorage* storage = StorageOf(drive);
    TzObject::AddChild(drive, notify);
    RegisterIdle();
    if (!storage)
        return;
    // The entry for a node is overwritten, not checked. ScanNode therefore drops the old drive at
    // the node first, and MakeBrokenDrive removes the drive it replaces.
    m_nodeMap[storage->GetNode()] = drive;
    // Watching the storage is what brings its value changes to OnUpdate, which queues the drive
    // for removal.
    storage->AddObserver(this);
}

void TzOnLine::RemoveChild(TzObject* drive)
{
    // Device and storage are fetched now because the drive is parted from its device further down,
    // and both pointers are still needed for the deletes at the end. The drive itself is left to
    // the caller, who must delete it.
    TzDevice* device = drive->GetDevice();
    TzStorage* storage = device ? device->GetStorage() : nullptr;
    if (storage)
        storage->RemoveObserver(this);
    // A drive left in the queue would be a dangling pointer once the caller deletes it.
    std::erase(m_removalQueue, drive);
    TzObject::RemoveChild(drive);
    // The drive and its pages let go of the device before it and its storage go.
    drive->DoSetDevice(nullptr);
    // The map is searched by drive and not by node, and the iterator is taken from erase, since
    // the erased one can no longer be advanced.
    for (auto it = m_nodeMap.begin(); it != m_nodeMap.end();)
        it = it->second == drive ? m_nodeMap.erase(it) : std::next(it);
    delete device;
    delete storage;
    // With no drives and no scan there is nothing left for an idle step to do. During a scan the
    // observer must stay, because the scan advances only by idle notifications.
    if (m_nodeMap.empty() && !m_bScanning)
        UnregisterIdle();
}

void TzOnLine::RemoveAllDrives()
{
    m_removalQueue.clear();
    while (!m_nodeMap.empty()) {
        TzObject* drive = m_nodeMap.begin()->second;
        RemoveChild(drive);
        delete drive;
    }
    if (!m_bScanning)
        UnregisterIdle();
}

void TzOnLine::Shutdown()
{
    UnregisterIdle();
    RemoveAllDrives();
}

TzObject* TzOnLine::DriveAt(int node) const
{
    // The range is checked before the cast, which would otherwise wrap: node 65537 would become 1
    // and give the drive of another node.
    if (node < 0 || node > 0xFFFF)
        return nullptr;
    const auto it = m_nodeMap.find(static_cast<unsigned short>(node));
    return it == m_nodeMap.end() ? nullptr : it->second;
}

bool TzOnLine::HasDriveInUse() const
{
    const std::vector<TzObject*>& drives = GetChildren();
    return std::any_of(drives.begin(), drives.end(), [](TzObject* drive) { return TzObjectInUse::IsInUse(drive); });
}

bool TzOnLine::IsQueuedForRemoval(TzObject* drive) const
{
    return std::find(m_removalQueue.begin(), m_removalQueue.end(), drive) != m_removalQueue.end();
}

// --- The serial line -------------------------------------------------------------------

void TzOnLine::BindComms(SerialComm* port)
{
    // Takes a null port too, which unbinds all the protocols. The first three singletons take the
    // port alone; the families in the table also get the response timeout, so m_nResponseTimeout
    // must be set before this call.
    KestComm::Instance()->Init(port);
    DF1Master::Instance()->Init(port);
    SoltComm::Instance()->Init(port);
    std::size_t count = 0;
    DriveComm* const* families = BoundFamilies(count);
    for (std::size_t i = 0; i < count; ++i)
        families[i]->Init(port, m_nResponseTimeout, 3);
}

void TzOnLine::ReleasePort()
{
    if (!m_pSerialPort)
        return;
    // The protocols let go of the port before it is closed and destroyed, or they would be left
    // with a pointer to a deleted object.
    BindComms(nullptr);
    m_pSerialPort->Close();
    m_pSerialPort.reset();
}

void TzOnLine::SetupComm()
{
    // The old port is closed first, so that the same device can be opened again, perhaps with
    // changed settings.
    ReleasePort();
    TzMorvaneApp* app = TzMorvaneApp::GetApp();
    auto port = std::make_unique<SerialComm>();
    try {
        // Missing settings and an empty device name are thrown as the same error type that the
        // handler below catches, so each of these failures ends in the one message and with
        // m_pSerialPort null.
        if (!app)
            throw TzCommError(TzCommError::OpenFailed, "No serial settings");
        m_nResponseTimeout = app->GetResponseTimeout();
        const std::string device = app->GetPortDevice();
        if (device.empty())
            throw TzCommError(TzCommError::OpenFailed, "No serial device");
        port->Init(device, app->GetBaudRate(), app->GetParity(), app->GetDataBits());
    } catch (const TzCommError&) {
        BindComms(nullptr);
        TzMsgBox().Show(TzAppStrings::Load(39010), platform::MsgType::kOk);
        return;
    }
    // The member takes over the port only after its Init went through, so a non-null m_pSerialPort
    // means that opening it raised no error.
    m_pSerialPort = std::move(port);
    BindComms(m_pSerialPort.get());
}

void TzOnLine::Init()
{
    SetupComm();
    // Made once and kept over later rescans: it is tied to the DF1Master singleton, and only that
    // singleton is bound to the new port.
    if (!m_pPCCC)
        m_pPCCC = std::make_unique<PCCC>(DF1Master::Instance());
}

// --- The scan --------------------------------------------------------------------------

void TzOnLine::Refresh()
{
    // A rescan takes every drive away: while a long operation still works on one, the
    // rescan starts at the first idle step after the operation.
    if (HasDriveInUse()) {
        // Only a note is made here. OnUpdate calls Refresh again at an idle step, so the observer
        // has to be registered even when no scan is running.
        m_bRescanPending = true;
        RegisterIdle();
        return;
    }
    m_bRescanPending = false;
    // A rescan while one runs starts it again over the new range.
    m_pScanning.reset();
    m_bScanning = false;
    Init();
    // Without a port no scan starts: m_bScanning stays false, and the drives already in the list
    // are left there.
    if (!m_pSerialPort || !m_pPCCC)
        return;
    if (TzMorvaneApp* app = TzMorvaneApp::GetApp())
        app->ClearAxisItems();
    RemoveAllDrives();
    m_bScanning = true;
    m_bEndedEarly = false;
    s_bQuenAtNode1 = false;
    s_bOstrelAtNode1 = false;
    m_pScanning = std::make_unique<TzScanning>();

    // The limits start the wrong way round so that the first usable entry sets both. Entries 1 to
    // 5 and 3 to 10 give 1 to 10. Without a usable entry the start stays above the end, and the
    // first ScanStep ends the scan.
    m_nStartNode = TzScanInfo::kHighestNode;
    m_nEndNode = 0;
    for (std::size_t i = 0; i < TzScanInfo::kFamilyCount; ++i) {
        const TzScanInfo::Entry& entry = m_scanInfo.At(i);
        // A reversed range is never probed, so it adds no node.
        if (!entry.IsUsable())
            continue;
        m_nStartNode = std::min(m_nStartNode, TzScanInfo::ClampNode(entry.from));
        m_nEndNode = std::max(m_nEndNode, TzScanInfo::ClampNode(entry.to));
    }
    m_pScanning->SetRange(m_nStartNode, m_nEndNode);
    m_nCurrentNode = m_nStartNode;
    m_nNextFamily = 0;
    m_pScanning->SetPosition(m_nCurrentNode);
    // Nothing is probed in this method; the first node is asked at the next idle notification.
    RegisterIdle();
}

void TzOnLine::EndScan()
{
    m_pScanning.reset();
    m_bScanning = false;
    if (m_nodeMap.empty() && m_pSerialPort)
        UnregisterIdle();
}

void TzOnLine::ScanStep()
{
    // One check covers all the ways a scan ends: cancelled by the user, past the last node, or
    // without the objects it needs. The end is thus noticed one notification after the last node
    // was done.
    if (!m_pScanning || m_pScanning->IsCancelled() || m_nCurrentNode > m_nEndNode || !m_pSerialPort || !m_pPCCC) {
        EndScan();
        return;
    }
    const int node = m_nCurrentNode;
    // Index 0 means that the node is new, so the text is set once per node and not again for each
    // family.
    if (m_nNextFamily == 0)
        m_pScanning->SetStatusText(TzAppStrings::Format(39002, node));

    // One family per notification, so that the window stays live while a silent node is
    // asked family after family.
    while (m_nNextFamily < TzScanInfo::kFamilyCount && !m_scanInfo.At(m_nNextFamily).Holds(node))
        ++m_nNextFamily;
    TzObject* drive = nullptr;
    if (m_nNextFamily < TzScanInfo::kFamilyCount) {
        std::string message;
        // The family index moves on before ScanNode runs, so the next notification asks the next
        // family whatever the result of this one is.
        const int result = ScanNode(node, drive, message, TzScanInfo::Rows()[m_nNextFamily++].scanType);
        if (result != NoRemark)
            TzMsgBox().Show(message, platform::MsgType::kOk);
        // A message box lets the user stop the scan or close the program meanwhile.
        if (!m_bScanning)
            return;
        // Only a node without a drive is put to further families; once a drive is found, the rest
        // are not asked there. The loop looks ahead so that no notification is spent when no other
        // family covers this node.
        if (!drive) {
            while (m_nNextFamily < TzScanInfo::kFamilyCount && !m_scanInfo.At(m_nNextFamily).Holds(node))
                ++m_nNextFamily;
            if (m_nNextFamily < TzScanInfo::kFamilyCount)
                return;  // the next family at this node comes with the next notification
        }
    }
    // From here on the node is finished, and the next one starts again with the first family.
    m_nNextFamily = 0;

    const bool multiAxis = drive && (drive->GetClass() == kQuenDriveClass || drive->GetClass() == kOstrelDriveClass);
    if (drive) {
        if (TzMorvaneApp* app = TzMorvaneApp::GetApp()) {
            if (drive->GetClass() == kQuenDriveClass)
                app->SetQuenFound(true);
            if (drive->GetClass() == kOstrelDriveClass)
                app->SetOstrelFound(true);
        }
    }
    // The class is noted for node 1 alone; SetQuenFound and SetOstrelFound above are called for
    // such a drive at whatever node it is found.
    if (node == 1 && drive && drive->GetClass() == kQuenDriveClass)
        s_bQuenAtNode1 = true;
    if (node == 1 && drive && drive->GetClass() == kOstrelDriveClass)
        s_bOstrelAtNode1 = true;
    // A single-axis drive at node 1 ends the scan. With a range of 1 to 10 the current node
    // becomes 11, and the next step finds it above the end. A multi-axis drive at node 1 lets the
    // scan go on to node 2.
    if (node == 1 && drive && !multiAxis) {
        m_nCurrentNode = m_nEndNode + 1;
        m_bEndedEarly = true;
    } else {
        ++m_nCurrentNode;
    }
    if (m_pScanning)
        m_pScanning->SetPosition(m_nCurrentNode);
}

void TzOnLine::RemoveLostDrives()
{
    // A drive that a copy or another long operation still works on stays queued, and goes
    // at the first idle step after the operation. No idle step runs while such an operation
    // lets the events run (it holds the idle controller); the check keeps the drive for the
    // operation should a step come while the drive is still held.
    const auto removable = [this] {
        // The queue is searched anew each time instead of keeping an iterator, since the message
        // box below lets events run that can change the queue.
        return std::find_if(m_removalQueue.begin(), m_removalQueue.end(),
                            [](TzObject* drive) { return !TzObjectInUse::IsInUse(drive); });
    };
    // Leaves before the wait cursor is set, as this method is called at nearly every idle step and
    // mostly finds nothing to do.
    if (removable() == m_removalQueue.end())
        return;
    TzWaitCursor wait;
    for (auto next = removable(); next != m_removalQueue.end(); next = removable()) {
        // Out of the queue before the message: whatever runs while it is shown must not
        // find the drive there again.
        TzObject* drive = *next;
        m_removalQueue.erase(next);
        // The name is read before the message is shown, while the drive is sure to exist.
        std::string text = TzAppStrings::Load(39003);
        const std::size_t at = text.find("%s");
        if (at != std::string::npos)
            text.replace(at, 2, NameOf(drive));
        TzMsgBox().Show(text, platform::MsgType::kOk);
        // The pointer is only compared here, not followed, because the drive may have been deleted
        // while the message was up.
        if (std::find_if(m_nodeMap.begin(), m_nodeMap.end(), [&](const auto& entry) { return entry.second == drive; }) ==
            m_nodeMap.end())
            continue;  // removed meanwhile
        RemoveChild(drive);
        delete drive;
        // When the last drive has gone the port is closed, which also unbinds the protocols from
        // it.
        if (m_nodeMap.empty())
            ReleasePort();
    }
}

void TzOnLine::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    if (reason == TzUpdate::Idle) {
        // A message box shown during a step runs events, and an idle notification may arrive among
        // them. It is dropped here, so that a scan step or a removal is not started inside
        // another.
        if (m_bInStep)
            return;
        FlagGuard step(m_bInStep);
        // A waiting rescan comes before all else: until it has started, idle steps neither scan
        // nor remove lost drives, since Refresh takes every drive away itself.
        if (m_bRescanPending) {
            if (!HasDriveInUse())
                Refresh();
            return;
        }
        if (m_bScanning)
            ScanStep();
        RemoveLostDrives();
        return;
    }
    if (reason != TzUpdate::ValueChanged)
        return;
    for (const auto& [node, drive] : m_nodeMap) {
        TzDevice* device = drive->GetDevice();
        // The subject is the storage itself, so the drive is found by comparing pointers. It is
        // only queued here: removing it would delete the storage that is just sending this
        // notification. The check keeps a drive from being queued twice.
        if (device && device->GetStorage() == subject) {
            if (!IsQueuedForRemoval(drive))
                m_removalQueue.push_back(drive);
            return;
        }
    }
}

// --- One node --------------------------------------------------------------------------

void TzOnLine::DropDriveAt(int node)
{
    // A node without a drive is left as it is. The drive leaves the queue and the map before it is
    // deleted.
    TzObject* old = DriveAt(node);
    if (!old)
        return;
    std::erase(m_removalQueue, old);
    RemoveChild(old);
    delete old;
}

const TzScanFamily* TzOnLine::FindFamily(int node, int scanType, const std::vector<const TzScanFamily*>& families,
                                         std::string& message, int& result)
{
    // With scanType 0 the families are asked in the order of the list and the first active one
    // wins. With another value only the families of that type are asked. Null with NoRemark means
    // that nobody answered; null with FamilyCommError means that the one asked for failed.
    result = NoRemark;
    if (node < 1 || node > TzScanInfo::kHighestNode)
        return nullptr;
    for (const TzScanFamily* family : families) {
        if (scanType != 0 && scanType != family->scanType)
            continue;
        DriveComm* comm = family->comm();
        try {
            comm->RefreshNode(static_cast<short>(node));
        } catch (const TzCommError& error) {
            // An error counts only when the caller named this family. In a search through all of
            // them it is passed over, since a node that does not speak this protocol may still
            // answer the next one.
            if (scanType == family->scanType) {
                message = error.GetMessage();
                result = FamilyCommError;
                return nullptr;
            }
            continue;
        }
        if (comm->IsNodeActive(static_cast<short>(node)))
            return family;
    }
    return nullptr;
}

bool TzOnLine::StillInBootLoader(int scanResult, const TzObject* drive)
{
    // The result code is enough by itself, so a null drive is allowed: a too old firmware can be
    // reported without a drive having been attached.
    return scanResult == FirmwareTooOld || dynamic_cast<const TzBootDrive*>(drive) ||
           (drive && drive->GetClass() == TzBrokenDrive::kClassId);
}

int TzOnLine::ScanNode(int node, TzObject*& drive, std::string& message, int scanType)
{
    // The drive stays null unless one is attached below, so the caller can test it whatever the
    // result code. The drive known at this node is dropped first and is gone even if nobody
    // answers now.
    drive = nullptr;
    DropDriveAt(node);
    if (scanType == kFennScanType)
        return ScanFennNode(node, drive, message);
    if (scanType == kGaltScanType)
        return ScanGaltNode(node, drive, message);

    std::vector<const TzScanFamily*> families;
    for (const TzScanFamily& family : TzScanFamily::ProbeOrder())
        families.push_back(&family);
    int result = NoRemark;
    const TzScanFamily* family = FindFamily(node, scanType, families, message, result);
    if (!family)
        return result;
    // Other callers may scan a node with no scan running; then there is no status to set.
    if (m_pScanning && m_bScanning)
        m_pScanning->SetStatusText(TzAppStrings::Format(39004, node));

    // A family without makers is passed over.
    const TzScanFamily::Makers& makers = TzScanFamily::MakersOf(family->scanType);
    TzFactory* factory = TzObject::GetFactory();
    if (!makers.storage || !makers.device || !factory)
        return NoRemark;
    FoundDrive found;
    found.drive.reset(factory->CreateObject(family->driveClassId));
    if (!found.drive)
        return NoRemark;
    // The device gets only a plain pointer to the storage. The FoundDrive owns all three objects,
    // so each early return below frees them.
    found.storage.reset(makers.storage(family->comm(), node));
    found.device.reset(makers.device());
    found.device->SetOffLine(false);
    found.device->SetStorage(found.storage.get());
    // The model code, the version and the attach are one fill: each value goes over the
    // line once.
    TzStorage::Fill fill(found.storage.get());

    auto* driveStorage = dynamic_cast<TzDriveStorage*>(found.storage.get());
    int code = 999;
    // A node that answered but gives no drive type, or one the family does not accept, is passed
    // over without a message, and the scan can ask the next family.
    if (!driveStorage || !driveStorage->ReadDriveType(0, 0, code) || !family->Accepts(code, m_options))
        return NoRemark;

    std::uint32_t version = 0;
    found.storage->GetVersion(0, 0, version);
    const TzScanVerdict verdict = TzScanVerdict::Of(*family, code, version, m_options);
    if (family->multiAxis)
        found.drive->SetNodeNum(node);

    // AroundInit sets the version on both sides of Init: Init runs with the version in place, and
    // the value stands afterwards whatever Init did to it.
    const auto initialise = [&] {
        TzObject& object = *found.drive;
        switch (family->storeVersion) {
        case TzScanFamily::StoreVersion::AroundInit:
            object.SetVersion(version);
            object.Init();
            object.SetVersion(version);
            break;
        case TzScanFamily::StoreVersion::AfterInit:
            object.Init();
            object.SetVersion(version);
            break;
        case TzScanFamily::StoreVersion::Never:
            object.Init();
            break;
        }
    };
    // Hands the objects over: after the releases the drive belongs to the caller of RemoveChild,
    // which itself frees the device and the storage. The storage needs no pointer of its own here,
    // as the device already holds it.
    const auto attach = [&](int outcome) {
        TzObject* object = found.drive.release();
        TzDevice* device = found.device.release();
        found.storage.release();
        object->Attach(device, 1, 0);
        AddChild(object, true);
        drive = object;
        return outcome;
    };

    using Outcome = TzScanVerdict::Outcome;
    if (verdict.outcome == Outcome::TooOld) {
        message = Fill(39005, node, 0);
        if (!makers.brokenDrive || family->brokenClassId == 0)
            return FirmwareTooOld;
        // Only the drive object is exchanged for the boot-mode one; the device and the storage
        // made above are attached to it as they are.
        found.drive.reset(makers.brokenDrive());
        if (!found.drive)
            return FirmwareTooOld;
        found.drive->Init();
        if (TzStringAttribute* name = found.drive->GetName()) {
            name->Define(-1);
            name->SetValue(TzAppStrings::Format(39009, node), TzValueOrigin::Own);
        }
        return attach(FirmwareTooOld);
    }
    if (verdict.outcome == Outcome::TooNew) {
        // A too new firmware gives a message but no drive; the objects are freed on return.
        message = Fill(39006, node, 2);
        return FirmwareTooNew;
    }
    result = NoRemark;
    if (verdict.outcome == Outcome::Newer) {
        // Unlike the too new case, this drive is still attached. The result only carries the
        // message to the caller.
        message = Fill(39008, node, 1);
        result = FirmwareNewer;
    }
    initialise();
    return attach(result);
}

// The legacy lines: one drive on the line, at the node the caller names (a Fenn drive also
// at node 0), found by its protocol's node check.
int TzOnLine::ScanFennNode(int node, TzObject*& drive, std::string& message)
{
    TzFactory* factory = TzObject::GetFactory();
    // The upper limit fits the cast to unsigned char below: 256 would become 0 and ask another
    // node.
    if (node < 0 || node > 255 || !factory)
        return NoRemark;
    KestComm* kest = KestComm::Instance();
    try {
        kest->RefreshNode(static_cast<unsigned char>(node));
    } catch (const TzCommError& error) {
        message = error.GetMessage();
        return FamilyCommError;
    }
    if (!kest->IsNodeActive(static_cast<short>(node)))
        return NoRemark;

    auto storage = std::make_unique<FennStorage>(kest, node);
    auto device = std::make_unique<TzKestDevice>(storage.get(), false);
    TzStorage::Fill fill(storage.get());
    // A drive that answers the node check but not the firmware version runs its boot
    // loader; its boot-mode drive takes the new firmware.
    std::uint32_t version = 0;
    bool running = false;
    try {
        // GetVersion can fail by returning false or by throwing; both leave running false and lead
        // to the boot-mode drive.
        running = storage->GetVersion(0, 0, version);
    } catch (const TzError&) {
    }
    if (!running) {
        message = Fill(39005, node, 0);
        auto broken = std::make_unique<TzBrokenDrive>();
        broken->Init();
        if (TzStringAttribute* name = broken->GetName())
            name->SetValue(TzAppStrings::Format(39009, node), TzValueOrigin::Own);
        TzObject* object = broken.release();
        object->DoSetDevice(device.release());
        object->SetInstance(1);
        storage.release();
        AddChild(object, true);
        drive = object;
        return FirmwareTooOld;
    }
    // Versions are major.minor.patch from 257 on (major in bits 16 up); the older form is
    // a major version 1 firmware. This program knows major version 1.
    if (version > 0xFFFF && (version >> 16) > 1) {
        // A version of 0x00020000 shifted right by 16 gives 2 and is refused. 0x00010203 gives 1
        // and passes, and 0x0105 passes because it is not above 0xFFFF. No drive is attached for a
        // refused one.
        message = Fill(39006, node, 2);
        return FirmwareTooNew;
    }
    // The product type word tells the indexing drive from the one without indexing.
    std::uint32_t type = 0;
    try {
        // Without the product type the class cannot be chosen, so a false return and an error both
        // end the scan of this node without a drive or a message.
        if (!storage->ReadUlong(0, 0, fenn::kProductType, type, 4))
            return NoRemark;
    } catch (const TzError&) {
        return NoRemark;
    }
    const int classId = (type & TzDrive::kIndexingBit) != 0 ? TzDrive::kIndexingClassId : TzDrive::kClassId;
    std::unique_ptr<TzObject> found(factory->CreateObject(classId));
    if (!found)
        return NoRemark;
    // The version is set on both sides of Init, as for a scan family with AroundInit.
    found->SetVersion(version);
    found->Init();
    found->SetVersion(version);
    TzObject* object = found.release();
    object->Attach(device.release(), 1, 0);
    storage.release();
    AddChild(object, true);
    drive = object;
    return NoRemark;
}

int TzOnLine::ScanGaltNode(int node, TzObject*& drive, std::string& message)
{
    TzFactory* factory = TzObject::GetFactory();
    // The PCCC object is made by Init, so this scan finds nothing until the line has been set up.
    if (node < 1 || node > 254 || !factory || !m_pPCCC)
        return NoRemark;
    DF1Master* master = m_pPCCC->GetDF1Master();
    try {
        master->RefreshNode(static_cast<short>(node));
    } catch (const TzCommError& error) {
        message = error.GetMessage();
        return FamilyCommError;
    }
    if (!master->IsNodeActive(static_cast<short>(node)))
        return NoRemark;
    std::unique_ptr<TzObject> found(factory->CreateObject(kGaltDriveClass));
    if (!found)
        return NoRemark;
    // The storage works through the shared PCCC object and does not take it over. No version is
    // read in this scan, so a Galt drive gives no firmware remark.
    auto storage = std::make_unique<LumeqStorage>(m_pPCCC.get(), node);
    auto device = std::make_unique<TzLumeqDevice>();
    device->SetOffLine(false);
    device->SetStorage(storage.get());
    TzStorage::Fill fill(storage.get());
    found->Init();
    TzObject* object = found.release();
    object->Attach(device.release(), 1, 0);
    storage.release();
    AddChild(object, true);
    drive = object;
    return NoRemark;
}

// --- Boot mode and node commands -------------------------------------------------------

TzObject* TzOnLine::MakeBrokenDrive(TzObject* drive)
{
    if (!drive)
        return nullptr;
    // The returned object takes the place of the one passed in, which is deleted on success, so
    // callers must go on with the result only. On null the old drive is still there unchanged.
    TzOnLineStorage* oldStorage = StorageOf(drive);
    // A drive already in boot mode is returned as it is; the same pointer back means that nothing
    // was replaced.
    if (TzScanFamily::ByBrokenClass(drive->GetClass()) || drive->GetClass() == kSoltBrokenClass ||
        drive->GetClass() == TzBrokenDrive::kClassId || drive->GetClass() == GaltBrokenDrive::kBrokenClassId)
        return drive;
    if (!oldStorage)
        return nullptr;
    // The node must be read now, as RemoveChild deletes the old storage.
    const int node = oldStorage->GetNode();
    std::unique_ptr<TzObject> broken;
    std::unique_ptr<TzOnLineStorage> storage;
    std::unique_ptr<TzDevice> device;
    int brokenClass = 0;
    if (drive->GetClass() == kSoltClass) {
        // Solt speaks its own protocol and has no scan family.
        broken = std::make_unique<SoltBrokenDrive>();
        storage = std::make_unique<SoltStorage>(SoltComm::Instance(), node);
        device = std::make_unique<SoltDevice>();
        brokenClass = kSoltBrokenClass;
    } else if (drive->GetClass() == TzDrive::kIndexingClassId || drive->GetClass() == TzDrive::kClassId) {
        broken = std::make_unique<TzBrokenDrive>();
        storage = std::make_unique<FennStorage>(KestComm::Instance(), node);
        device = std::make_unique<TzKestDevice>();
        brokenClass = TzBrokenDrive::kClassId;
    } else if (drive->GetClass() == kGaltDriveClass) {
        if (!m_pPCCC)
            return nullptr;
        broken = std::make_unique<GaltBrokenDrive>();
        storage = std::make_unique<LumeqStorage>(m_pPCCC.get(), node);
        device = std::make_unique<TzLumeqDevice>();
        brokenClass = GaltBrokenDrive::kBrokenClassId;
    } else {
        const TzScanFamily* family = TzScanFamily::ByDriveClass(drive->GetClass());
        // A drive class of no family, or a family without a boot-mode class, cannot be replaced.
        if (!family || family->brokenClassId == 0)
            return nullptr;
        const TzScanFamily::Makers& makers = TzScanFamily::MakersOf(family->scanType);
        if (!makers.brokenDrive || !makers.storage || !makers.device)
            return nullptr;
        broken.reset(makers.brokenDrive());
        if (!broken)
            return nullptr;
        storage.reset(makers.storage(family->comm(), node));
        device.reset(makers.device());
        brokenClass = family->brokenClassId;
    }
    broken->SetClass(brokenClass);
    device->SetOffLine(false);
    device->SetStorage(storage.get());
    broken->Init();
    // Set again so that the class holds whatever Init did to it.
    broken->SetClass(brokenClass);

    // The name is copied while the old drive exists, so that the boot-mode drive shows under the
    // same name. An unnamed drive gets text 39012 with its node.
    std::string name = NameOf(drive);
    if (name.empty())
        name = TzAppStrings::Format(39012, node);
    if (TzStringAttribute* attribute = broken->GetName()) {
        attribute->Define(-1);
        attribute->SetValue(name, TzValueOrigin::Own);
    }

    // The old drive goes only now that the new one is complete, because each failure above must
    // leave it in place. If it was the last one, RemoveChild may drop the idle observer; AddChild
    // below registers it again.
    RemoveChild(drive);
    delete drive;

    TzObject* result = broken.release();
    result->DoSetDevice(device.release());
    result->SetInstance(1);
    storage.release();
    AddChild(result, true);
    return result;
}

int TzOnLine::RunNodeCommand(int node, const std::string& command, std::string& message, std::string& reply,
                             int scanType, int kind)
{
    // A control byte would end the frame early and could smuggle in another command.
    if (TzDriveText::HasControlByte(command)) {
        message = "The command holds a control character and was not sent.";
        return ExchangeFailed;
    }
    std::vector<const TzScanFamily*> families;
    // The list sets the order for scanType 0 and also the limit: a type that is not in it finds no
    // family, sends nothing and gives NoRemark.
    for (int type : kNodeCommandTypes)
        families.push_back(TzScanFamily::ByScanType(type));
    int result = NoRemark;
    const TzScanFamily* family = FindFamily(node, scanType, families, message, result);
    if (!family)
        return result;
    const TzScanFamily::Makers& makers = TzScanFamily::MakersOf(family->scanType);
    if (!makers.storage)
        return NoRemark;
    // The command goes through a storage made for this call, so the node need not have an attached
    // drive. The storage is declared before the device, so the device that points to it is
    // destroyed first.
    std::unique_ptr<TzOnLineStorage> storage(makers.storage(family->comm(), node));
    std::unique_ptr<TzDevice> device(makers.device ? makers.device() : nullptr);
    if (device) {
        device->SetOffLine(false);
        device->SetStorage(storage.get());
    }
    try {
        // A refused command returns false and a failed exchange throws; both give ExchangeFailed
        // and differ only in the message.
        if (!storage->ExecuteCommand(command, "", "", reply, kind, 0, 0)) {
            message = "The command was not carried out by the drive on node " + std::to_string(node) + ".";
            return ExchangeFailed;
        }
    } catch (const TzCommError& error) {
        message = error.GetMessage();
        return ExchangeFailed;
    }
    return NoRemark;
}

int TzOnLine::SendNodeCommand(int node, const std::string& command, std::string& message, int scanType)
{
    // The reply is dropped; the caller learns only from the result and the message whether the
    // command went through.
    std::string reply;
    return RunNodeCommand(node, command, message, reply, scanType, Acknowledge);
}

int TzOnLine::QueryNodeCommand(int node, const std::string& command, std::string& message, std::string& reply,
                               int scanType)
{
    // Cleared first, so that after a failure the caller does not take an earlier answer for a new
    // one.
    reply.clear();
    return RunNodeCommand(node, command, message, reply, scanType, Response);
}

// --- Whole-line commands ---------------------------------------------------------------

void TzOnLine::DisableAllDrives()
{
    // Goes by the child list and not by m_nodeMap, so drives without a node entry are reached too;
    // a drive without a device is skipped.
    for (TzObject* drive : GetChildren())
        if (TzDevice* device = drive->GetDevice())
            device->Disable();
}

void TzOnLine::ClearAllFaults()
{
    for (TzObject* drive : GetChildren())
        if (TzDevice* device = drive->GetDevice())
            device->ClearFaults();
}

void TzOnLine::AskDisableEnabledDrives()
{
    for (TzObject* drive : GetChildren()) {
        const int classId = drive->GetClass();
        const TzScanFamily* family = TzScanFamily::ByDriveClass(classId);
        if (!family)
            continue;  // boot-mode and legacy drives
        const bool serialLine = family->scanType == 4 || family->scanType == 5;
        // The families with scan type 4 or 5 name this status "Enabled", the others "Drive
        // Enabled". A wrong name would find no attribute, read as false, and the user would not be
        // asked.
        const bool enabled = ReadBoolStatus(drive, serialLine ? "Enabled" : "Drive Enabled");
        // Both values must be on. The second one is read only when the first is, which spares an
        // exchange for each drive that is not enabled.
        if (!enabled || !ReadBoolStatus(drive, "Soft Enabled"))
            continue;
        // The question comes once for each enabled drive, with the second button as the default,
        // so that a hasty Enter does not disable a drive.
        const int answer = TzMsgBox().Show(TzAppStrings::Load(39011), platform::MsgType::kYesNo |
                                                                          platform::MsgType::kIconQuestion |
                                                                          platform::MsgType::kDefButton2);
        if (answer != platform::MsgAnswer::kYes)
            continue;
        if (TzDevice* device = drive->GetDevice())
            device->Disable();
        platform::Pause(100);
    }
}
