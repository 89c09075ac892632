/*
 * Builds the subtree and property groups of a drive root, then carries out commands, pastes and
 * drops on the drive's objects. SetupNode comes first: it creates the page nodes that FindChild
 * later looks up and starts observing the variable list, whose changes come back through OnUpdate
 * and add or remove the Device Net node. OnCmdMsg serves two passes, one that only sets enable
 * states and one that executes. Both resets share one upgrade-mode sequence, whose sends, waits
 * and refresh go through replaceable hooks common to all nodes.
 */
#include "drives/models/TzLumeqNodeMgr.h"

#include "app/online/TzOnLine.h"
#include "app/online/TzOnLineStorage.h"
#include "app/services/AppServices.h"
#include "app/services/TzOffLineCopy.h"
#include "app/shell/TzDrivers.h"
#include "app/shell/TzMonitor.h"
#include "app/shell/TzMonitorNodeMgr.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "app/views/TzReportView.h"
#include "comm/DF1Master.h"
#include "comm/PCCC.h"
#include "comm/TzCommError.h"
#include "drives/io/TzDeviceNetGalt.h"
#include "drives/io/GaltAnaInBank.h"
#include "drives/io/GaltAnaOutBank.h"
#include "drives/io/TzDeviceNetNodeMgrGalt.h"
#include "drives/io/TzDigInBankGalt.h"
#include "drives/io/TzDigInNodeMgrGalt.h"
#include "drives/io/TzDigOutBankGalt.h"
#include "drives/io/TzDigOutNodeMgrGalt.h"
#include "drives/models/DriveNodeHandlers.h"
#include "drives/models/LumeqLink.h"
#include "drives/models/QueuedCommand.h"
#include "drives/models/TzBootModeNodes.h"
#include "drives/models/TzLumeq.h"
#include "drives/models/TzPageNodeMgr.h"
#include "drives/motion/TzMotion.h"
#include "drives/motion/TzMotionNodeMgr.h"
#include "drives/motor/TzEncodersGalt.h"
#include "drives/motor/TzMotorGalt.h"
#include "drives/motor/TzEncoderNodeMgrGalt.h"
#include "drives/motor/TzMotorNodeMgrGalt.h"
#include "drives/programs/GaltArchiveFolder.h"
#include "app/programs/GaltArchivesNodeMgr.h"
#include "app/programs/TzProgramsFolder.h"
#include "app/programs/TzGenFolderNodeMgr.h"
#include "app/programs/TzProgramsNodeMgr.h"
#include "app/programs/TzVariablesNodeMgr.h"
#include "drives/programs/TzVariablesList.h"
#include "drives/scope/TzScopeGalt.h"
#include "drives/scope/TzScopeNodeMgrGalt.h"
#include "drives/service/TzFaultsGalt.h"
#include "drives/service/TzServiceInfoGalt.h"
#include "drives/motion/GaltAxis.h"
#include "drives/motion/GaltAxisNodeMgr.h"
#include "drives/tuning/TzIRegGalt.h"
#include "drives/tuning/TzPRegGalt.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzStorage.h"
#include "framework/model/TzClipboard.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzWaitCursor.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/MessageBox.h"
#include "platform/Pause.h"

#include <QTreeWidgetItem>

namespace {

using platform::MsgAnswer::kYes;
namespace MsgType = platform::MsgType;

// The second button, No, is the default, so a stray Enter does not reset a drive.
constexpr unsigned kQuestion = MsgType::kYesNo | MsgType::kIconQuestion | MsgType::kDefButton2;
constexpr unsigned kServicesControl = 52514;
constexpr unsigned char kUpgradeOn[] = {0x10, 0x83, 0x01};
constexpr unsigned char kUpgradeOff[] = {0x10, 0x82, 0x01};
constexpr int kGaltRoot = 16;

// Built on first use, so hooks can be set before a node exists; the one set serves every node.
TzLumeqNodeMgr::ResetLine& Line()
{
    static TzLumeqNodeMgr::ResetLine line;
    return line;
}

void Wait(int milliseconds)
{
    if (Line().wait)
        Line().wait(milliseconds);
    else
        platform::Pause(milliseconds);
}

// The storage's busy mark, set for the life of the guard unless kept.
class BusyMark {
public:
    // A null link is allowed: the callers' dynamic_cast gives null for a storage of another kind,
    // and the guard then does nothing.
    explicit BusyMark(LumeqLink* link) : m_link(link)
    {
        if (m_link)
            m_link->SetBusy(true);
    }
    // Also runs when the reset sequence throws, so a failed reset does not leave the storage
    // marked busy.
    ~BusyMark()
    {
        if (m_link && !m_keep)
            m_link->SetBusy(false);
    }
    // The rescan that follows rebuilds the drive with a new storage.
    void Keep() { m_keep = true; }

private:
    LumeqLink* m_link;
    bool m_keep = false;
};

struct ChildRow {
    const char* caption;
    int image;
    const char* nodeClass; // the node manager the page kind gives it
};
// The order here is the order in the tree. Each caption is also a key, matched in NewChildNode and
// in the FindChild calls further down, so a renamed caption must change in those places too. Image
// 39 is repeated in FollowDeviceNetArray.
const ChildRow kChildren[] = {
    {"Motion", 2, "TzMotionNodeMgr"},
    {"Motor", 35, "TzMotorNodeMgrGalt"},
    {"Tuning", 7, "GaltAxisNodeMgr"},
    {"Encoders", 11, "TzEncoderNodeMgrGalt"},
    {"Digital Inputs", 3, "TzDigInNodeMgrGalt"},
    {"Digital Outputs", 4, "TzDigOutNodeMgrGalt"},
    {"Analog Inputs", 5, "GaltAnaInNodeMgr"},
    {"Analog Outputs", 6, "GaltAnaOutNodeMgr"},
    {"Monitor", 36, "TzMonitorNodeMgr"},
    {"Oscilloscope", 37, "TzScopeNodeMgrGalt"},
    {"Programs", 13, "TzProgramsNodeMgr"},
    {"Archives", 29, "GaltArchivesNodeMgr"},
    {"Files", 16, "TzGenFolderNodeMgr"},
    {"Global Variables", 12, "TzVariablesNodeMgr"},
    {"Faults", 38, "TzFaultsNodeMgrGalt"},
    {"Device Net", 39, "TzDeviceNetNodeMgrGalt"},
    {"Service Info", 40, "TzServiceInfoNodeMgrGalt"},
};

// Ties a menu command to the regulator's service: kEnableLimits (32926), for instance, leads to
// service 144. BuildCommandRows and OnCmdMsg both walk this table, so a new row gets its command
// row and its handling together.
struct LimitRow {
    const char* text;
    unsigned command;
    int service;
};
constexpr LimitRow kLimitRows[] = {{"Enable Position Limits", TzLumeqNodeMgr::kEnableLimits, 144},
                                   {"Disable Position Limits", TzLumeqNodeMgr::kDisableLimits, 145},
                                   {"Reset Position Limits", TzLumeqNodeMgr::kResetLimits, 146}};

// Gives null for an unknown caption. SetupNode uses the result unchecked, so every row of
// kChildren needs a branch here.
TzNodeMgr* NewChildNode(TzLumeq& root, const std::string& caption, TzTreeItem* item, TzWorkspaceView* tree)
{
    if (caption == "Monitor")
        return new TzMonitorNodeMgr(root.GetMonitor(), item, tree);
    if (caption == "Device Net")
        return new TzDeviceNetNodeMgrGalt(root.GetDeviceNet(), item, tree);
    if (caption == "Programs")
        return new TzProgramsNodeMgr(root.GetProgramsFolder(), item, tree);
    if (caption == "Archives")
        return new GaltArchivesNodeMgr(root.GetArchiveFolder(), item, tree);
    if (caption == "Files")
        return new TzGenFolderNodeMgr(root.GetFileFolder(), item, tree);
    if (caption == "Global Variables")
        return new TzVariablesNodeMgr(root.GetVariablesList(), item, tree);
    if (caption == "Oscilloscope")
        return new TzScopeNodeMgrGalt(root.GetScope(), item, tree);
    if (caption == "Motion")
        return new TzMotionNodeMgr(root.GetMotion(), item, tree);
    if (caption == "Tuning")
        return new GaltAxisNodeMgr(root.GetAxis(), item, tree);
    if (caption == "Motor")
        return new TzMotorNodeMgrGalt(root.GetMotor(), item, tree);
    if (caption == "Encoders")
        return new TzEncoderNodeMgrGalt(root.GetEncoders(), item, tree);
    if (caption == "Digital Inputs")
        return new TzDigInNodeMgrGalt(root.GetDigInBank(), item, tree);
    if (caption == "Digital Outputs")
        return new TzDigOutNodeMgrGalt(root.GetDigOutBank(), item, tree);
    if (caption == "Analog Inputs")
        return new GaltAnaInNodeMgr(root.GetAnaInBank(), item, tree);
    if (caption == "Analog Outputs")
        return new GaltAnaOutNodeMgr(root.GetAnaOutBank(), item, tree);
    if (caption == "Faults")
        return new TzFaultsNodeMgrGalt(root.GetFaults(), item, tree);
    if (caption == "Service Info")
        return new TzServiceInfoNodeMgrGalt(root.GetServiceInfo(), item, tree);
    const std::pair<const char*, TzObject*> pages[] = {
        {"Motor", static_cast<TzObject*>(root.GetMotor())},
        {"Encoders", static_cast<TzObject*>(root.GetEncoders())}};
    for (const auto& [name, page] : pages)
        if (caption == name)
            return new TzPageNodeMgr(item, page, tree);
    return nullptr;
}

} // namespace

// Replaces the whole set: a member left empty in the new one goes back to the program's own way,
// even if an earlier call had set it.
void TzLumeqNodeMgr::SetResetLine(ResetLine line)
{
    Line() = std::move(line);
}

// The cast gives null for a root of another class; SetupNode then builds nothing and OnCmdMsg
// leaves every command to the base class.
TzLumeqNodeMgr::TzLumeqNodeMgr(TzObject* root, TzTreeItem* item, TzWorkspaceView* tree)
    : TzNodeMgr(item, root, tree), m_pRoot(dynamic_cast<TzLumeq*>(root))
{
}

TzLumeqNodeMgr::~TzLumeqNodeMgr()
{
    // The list may outlive this node and would go on notifying it. If the list went first,
    // OnUpdate has already cleared the pointer.
    if (m_pVariables)
        m_pVariables->RemoveObserver(this);
}

bool TzLumeqNodeMgr::IsOnLine()
{
    return drive_node::IsOnLine(*this);
}

// ---- set-up -----------------------------------------------------------------------------------

void TzLumeqNodeMgr::SetupNode()
{
    if (!m_pRoot)
        return;
    SetLabelEdit(true);
    for (const ChildRow& row : kChildren) {
        const std::string caption = row.caption;
        // An instance of -1 leaves the page out. The Faults page depends in the same way on the
        // instance of the axis's IReg.
        if (caption == "Oscilloscope" && m_pRoot->GetScope()->GetInstance() == -1)
            continue;
        if (caption == "Faults" && m_pRoot->GetAxis()->GetIReg()->GetInstance() == -1)
            continue;
        // The node can still appear later: FollowDeviceNetArray adds it once the variable list
        // gains the array.
        if (caption == "Device Net" && !m_pRoot->GetDeviceNet())
            continue;
        // Given its parent here, the item is appended at once, so it has both caption and parent
        // before its manager's SetupNode runs. A TzPageNodeMgr makes its title from the two.
        auto* item = new QTreeWidgetItem(GetNode(), {QString::fromLatin1(row.caption)});
        item->setData(0, TzOffLineDBNodeMgr::kImageRole, row.image);
        TzNodeMgr* node = NewChildNode(*m_pRoot, caption, item, GetTree());
        TzWorkspaceView::SetNodeMgr(item, node);
        node->SetupNode();
        if (caption == "Global Variables") {
            m_pVariables = m_pRoot->GetVariablesList();
            // From here on, variables added to or removed from the list reach OnUpdate, which
            // keeps the Device Net node in step.
            m_pVariables->AddObserver(this);
        }
    }
    SetViewTitle("%s", m_pRoot->GetName());
    SetMenu(kMenu, kMenuSub);
    SetIconID(19723);
    SetHelpTopic(1017);

    TzPRegGalt* regulator = m_pRoot->GetAxis()->GetPReg();
    GetProperties()->SetName(m_pRoot->GetName()->GetValue());
    GetProperties()->AddProperty(m_pRoot->GetName());
    GetProperties()->AddProperty(&m_pRoot->Attr("Digital I/O Type"));
    auto* limits = new TzPropertyGroup;
    limits->SetName("Position Limits");
    // A name the regulator does not have gives null from Find and is left out, so the group may be
    // shorter than this list.
    for (const char* name : {"Deceleration Rate", "Max Decel Distance", "Soft Limits Enable", "Hard Limits Enable",
                             "Motor Limits Enable", "Positive Soft Limit", "Negative Soft Limit",
                             "Positive Hard Limit", "Negative Hard Limit"})
        if (TzAttribute* attribute = regulator->Find(name))
            limits->AddProperty(attribute);
    GetProperties()->AddGroup(limits);

    GetStatuses()->AddProperty(&m_pRoot->GetAxis()->GetEnabled());
    GetStatuses()->AddProperty(&m_pRoot->Attr("Fault"));
    GetStatuses()->AddProperty(&m_pRoot->Attr("Drive Address"));
    auto* limitStatus = new TzPropertyGroup;
    limitStatus->SetName("Position Limits");
    limitStatus->AddProperty(&regulator->Attr("State"));
    // Four of these names are also looked up for the properties above; here the lookup passes 177
    // as well, and again a name not found is skipped.
    for (const char* name : {"Positive Soft Limit", "Negative Soft Limit", "Positive Hard Limit",
                             "Negative Hard Limit", "Positive Motor Limit", "Negative Motor Limit"})
        if (TzAttribute* flag = regulator->Find(name, 177))
            limitStatus->AddProperty(flag);
    GetStatuses()->AddGroup(limitStatus);
    SetHasCommands(true);
    SetPropsHelpTopic(1044);
}

// The first four rows are there for any drive. A limit row is added only when the regulator
// supports its service, so the pane can hold from four to seven rows.
void TzLumeqNodeMgr::BuildCommandRows(RowList& rows)
{
    const std::pair<const char*, unsigned> always[] = {{"Save Power Up Values", kSavePowerUp},
                                                       {"Clear Faults", kClearFaults},
                                                       {"Reset Drive", kResetDrive},
                                                       {"Reset to Factory Settings", kFactoryReset}};
    for (const auto& [text, command] : always)
        rows.push_back(new TzCommandRow(text, command, this, kServicesControl));
    TzPRegGalt* regulator = m_pRoot ? m_pRoot->GetAxis()->GetPReg() : nullptr;
    for (const LimitRow& row : kLimitRows)
        if (regulator && regulator->GetLimitCommand(row.service)->IsSupported())
            rows.push_back(new TzCommandRow(row.text, row.command, this, kServicesControl));
}

TzModelDoc* TzLumeqNodeMgr::BuildPropsDoc()
{
    return drive_node::OpenPropertiesDocument();
}

void TzLumeqNodeMgr::DefaultAction()
{
    drive_node::ShowPropertiesDefault(*this);
}

TzPropertyGroup* TzLumeqNodeMgr::BuildMonitorGroup()
{
    // The base class makes the group; the position, velocity and current loop groups of the Tuning
    // node are then added to it. Without a Tuning node the base group is returned as it is.
    TzPropertyGroup* group = TzNodeMgr::BuildMonitorGroup();
    if (!group)
        return nullptr;
    TzTreeItem* tuningItem = FindChild("Tuning", GaltAxis::kClassId);
    auto* tuning = tuningItem ? dynamic_cast<GaltAxisNodeMgr*>(TzWorkspaceView::NodeMgrOf(tuningItem)) : nullptr;
    if (!tuning)
        return group;
    // A loop without a group, or one for which no monitor group can be made, is passed over.
    for (TzPropertyGroup* loop :
         {tuning->GetPositionLoopGroup(), tuning->GetVelocityLoopGroup(), tuning->GetCurrentLoopGroup()})
        if (loop)
            if (TzPropertyGroup* monitor = tuning->CreateMonitorGroup(loop))
                group->AddGroup(monitor);
    return group;
}

TzPropertyGroup* TzLumeqNodeMgr::GetMonitorTree()
{
    // The tree is built on the first call and kept. FollowDeviceNetArray sets it to null, which
    // makes the next call build it again.
    if (!TzNodeMgr::GetMonitorTree())
        SetMonitorTree(BuildMonitorGroup());
    TzPropertyGroup* tree = TzNodeMgr::GetMonitorTree();
    // Set on each call, since the drive may have been renamed after the tree was built.
    if (tree && m_pRoot)
        tree->SetName(m_pRoot->GetName()->GetValue());
    return tree;
}

// ---- commands ---------------------------------------------------------------------------------

void TzLumeqNodeMgr::DoCommand(unsigned commandId)
{
    // The null ui selects the executing pass of OnCmdMsg.
    OnCmdMsg(commandId, nullptr);
}

// With a ui the call only sets the enable state and must not touch the drive; without one it
// executes. True means that the id was dealt with here, not that the command succeeded.
bool TzLumeqNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    using namespace TzCommandId;
    if (!m_pRoot)
        return TzNodeMgr::OnCmdMsg(commandId, ui);
    // Limit commands are settled first, for both passes. Id 32902, for instance, finds service
    // 146: with a ui it is enabled if supported and enabled, without one it executes if supported.
    // An unsupported one is still reported as handled.
    for (const LimitRow& row : kLimitRows) {
        if (row.command != commandId)
            continue;
        TzCommand* command = m_pRoot->GetAxis()->GetPReg()->GetLimitCommand(row.service);
        if (ui)
            ui->Enable(command->IsSupported() && command->GetEnabled());
        else if (command->IsSupported())
            command->Execute(true);
        return true;
    }
    // Every case of this switch returns, so the code after it runs only when executing.
    if (ui) {
        switch (commandId) {
        case kSavePowerUp: ui->Enable(m_pRoot->GetSavePowerUpCommand().GetEnabled()); return true;
        case kClearFaults: ui->Enable(m_pRoot->GetClearFaultsCommand().GetEnabled()); return true;
        // Both resets send the upgrade-mode services, so they take their enable state from the
        // upgrade-mode command.
        case kResetDrive:
        case kFactoryReset: ui->Enable(m_pRoot->GetUpgradeModeOnCommand().GetEnabled()); return true;
        case kCopyToOffLineAndSave:
        case kCut:
        // The three cases share a line but differ: copying to the off-line database needs a drive
        // on line, while cut and erase need one that is not.
        case kErase: ui->Enable(commandId == kCopyToOffLineAndSave ? IsOnLine() : !IsOnLine()); return true;
        // The application's firmware upgrade, for a connected drive.
        case kUpgradeFirmware: ui->Enable(IsOnLine()); return true;
        case kPaste: {
            TzClipboard* clipboard = TzClipboard::Instance();
            TzObject* held = clipboard ? clipboard->GetObject() : nullptr;
            // The same test as for a drop, so paste is offered exactly for the objects that can be
            // dropped here.
            ui->Enable(held && CanTake(held));
            return true;
        }
        case kDrivers:
        case kDriveReport:
        case kExport:
        case kCopy:
        case kProperties: ui->Enable(true); return true;
        default: return TzNodeMgr::OnCmdMsg(commandId, ui);
        }
    }
    try {
        switch (commandId) {
        case kSavePowerUp: m_pRoot->GetSavePowerUpCommand().Execute(true); return true;
        case kClearFaults: m_pRoot->GetClearFaultsCommand().Execute(true); return true;
        case kResetDrive: OnResetDrive(); return true;
        case kFactoryReset: OnFactoryReset(); return true;
        case kDrivers: OnDrivers(); return true;
        case kDriveReport: OnDriveReport(); return true;
        case kExport: Export(nullptr); return true;
        case kCopyToOffLineAndSave:
            // The database is saved only when the copy reports success.
            if (TzOffLineCopy* app = app_services::OffLineCopy(); app && app->CopyDriveToOffLine(GetObject(), false))
                app->SaveOffLineDatabase();
            return true;
        case kUpgradeFirmware: return boot_mode::OnFirmwareCommand(commandId, nullptr);
        case kCut: drive_node::OnEditCutNode(*this); return true;
        case kCopy: Copy(); return true;
        case kPaste: drive_node::OnEditPasteNode(*this); return true;
        case kErase: drive_node::OnEditClearDrive(*this); return true;
        case kProperties: ShowProperties(); return true;
        default: return TzNodeMgr::OnCmdMsg(commandId, ui);
        }
    } catch (const TzError& error) {
        // Errors from the handlers end here as a message box, among them "Failed to reset the
        // drive." from SendUpgradeModeSequence. The command still counts as handled, so no other
        // handler gets it.
        TzMsgBox().Show(error.GetComboMessage());
        return true;
    }
}

// Sends kUpgradeOn, waits 500 ms and sends kUpgradeOff. A communication error in the first send is
// swallowed, so the second still goes out; any other error leaves as a TzError at once, and the
// caller's wait and refresh do not run.
void TzLumeqNodeMgr::SendUpgradeModeSequence(unsigned char node)
{
    // The lock is taken anew for each send and released before the wait, so other threads can use
    // the line during the 500 ms.
    const auto send = [node](const unsigned char* bytes) {
        try {
            // The line is shared with the exchanges of other threads (a Solt drive's jog).
            std::lock_guard line(TzOnLineStorage::LineLock());
            if (Line().send) {
                Line().send(node, bytes, 3);
            } else {
                auto* online = app_services::OnLine();
                if (online && online->GetPCCC())
                    online->GetPCCC()->Encapsulate(node, bytes, 3);
            }
        } catch (const TzCommError&) {
            // The drive resets and need not answer.
        } catch (const TzError&) {
            throw TzError(0, "Failed to reset the drive.");
        } catch (const std::exception&) {
            throw TzError(0, "Failed to reset the drive.");
        }
    };
    send(kUpgradeOn);
    Wait(500);
    send(kUpgradeOff);
}

// On line and confirmed, the drive gets the upgrade-mode sequence, a second to restart, and then a
// refresh of its node. The drive object and this subtree stay, unlike after a factory reset.
void TzLumeqNodeMgr::OnResetDrive()
{
    if (!IsOnLine()) {
        TzMsgBox().Show("The Drive is Offline");
        return;
    }
    if (TzMsgBox().Show("Are you sure you want to RESET the Drive?", kQuestion) != kYes)
        return;
    auto* link = dynamic_cast<LumeqLink*>(m_pRoot->GetDevice()->GetStorage());
    // A storage that is not a LumeqLink has no node of its own to ask, so the device's number is
    // used.
    const unsigned char node = link ? link->GetNode() : static_cast<unsigned char>(m_pRoot->GetDevice()->GetNodeNum());
    // Set before the first byte is sent and cleared on every way out, thrown errors included.
    BusyMark busy(link);
    SendUpgradeModeSequence(node);
    Wait(1000);
    // Taken only after the wait, so that other threads are not held up for that second. Declared
    // after the busy mark, it is released before the mark is cleared.
    std::lock_guard line(TzOnLineStorage::LineLock());
    if (Line().refresh)
        Line().refresh(node);
    else
        DF1Master::Instance()->RefreshNode(node);
}

// Formats the drive through its link first and only then resets it. It ends in a rescan instead of
// a node refresh, because the drive has to be built again.
void TzLumeqNodeMgr::OnFactoryReset()
{
    if (!IsOnLine()) {
        TzMsgBox().Show("The Drive is Offline");
        return;
    }
    if (TzMsgBox().Show("Are you sure you want to RESET the Drive to factory settings?", kQuestion) != kYes)
        return;
    TzWaitCursor wait;
    auto* link = dynamic_cast<LumeqLink*>(m_pRoot->GetDevice()->GetStorage());
    // Format is a service of the link, so there is no fallback to the device's node number here. A
    // missing link or a failed format ends the command before the drive is reset.
    if (!link || !link->Format())
        return;
    BusyMark busy(link);
    SendUpgradeModeSequence(link->GetNode());
    Wait(1000);
    if (Line().rescan)
        Line().rescan();
    else
        queued_command::Post(kRescan);
    // The guard must not touch the link after the rescan, which replaces the storage. If the
    // sequence throws before this point, the mark is cleared as usual.
    busy.Keep();
}

void TzLumeqNodeMgr::OnDriveReport()
{
    TzWaitCursor wait;
    const std::string name = m_pRoot->GetName()->GetValue();
    // The group got its name in SetupNode; it is set again so that the report shows the drive's
    // present name.
    GetProperties()->SetName(name);
    std::string text;
    DoReport(text);
    m_pReportView = drive_node::ShowReport(*this, name + " - Report", text, 1114);
}

TzReportView* TzLumeqNodeMgr::GetReportView() const
{
    // Null before the first report and again once the report window is closed, as the QPointer
    // clears itself.
    return m_pReportView;
}

void TzLumeqNodeMgr::OnDrivers()
{
    TzAppServices* services = TzAppServices::Instance();
    // Without application services the dialog simply gets no parent window.
    TzDrivers dialog(services ? services->GetMainWindow() : nullptr, m_pRoot->GetDriverFolder());
    dialog.DoModal();
}

// ---- drops and pastes -------------------------------------------------------------------------

bool TzLumeqNodeMgr::CanTake(TzObject* object)
{
    if (!object)
        return false;
    const int classId = object->GetClass();
    // A whole drive is taken only on line; a variable list or a programs folder is taken in either
    // state.
    if (classId == kGaltRoot)
        return IsOnLine();
    return classId == TzVariablesList::kClassId || classId == TzProgramsFolder::kClassId;
}

void TzLumeqNodeMgr::CanDrop(TzTreeItem* dragged, TzTreeItem*& target, bool& copyOnPlainDrop, bool& copyOnCtrlDrop)
{
    // CanTake decides here as it does for paste, so both accept the same objects.
    drive_node::AcceptDrop(*this, dragged, target, copyOnPlainDrop, copyOnCtrlDrop,
                           [this](TzObject* object) { return CanTake(object); });
}

void TzLumeqNodeMgr::DragCopy(TzTreeItem* dragged)
{
    TzWaitCursor wait;
    TzNodeMgr* source = dragged ? TzWorkspaceView::NodeMgrOf(dragged) : nullptr;
    // An item that is already a child of this node is ignored; otherwise dropping the drive's own
    // Programs folder on the drive would copy it onto itself.
    if (source && !FindChild(dragged))
        Overwrite(source->GetObject());
}

// A null source means the clipboard's object. Only an empty clipboard is reported to the user; an
// object of an unsuitable class just gives false.
bool TzLumeqNodeMgr::Overwrite(TzObject* source)
{
    TzWaitCursor wait;
    if (!source) {
        TzClipboard* clipboard = TzClipboard::Instance();
        source = clipboard ? clipboard->GetObject() : nullptr;
        if (!source) {
            TzMsgBox().Show("Paste failed - Unable to access internal clipboard");
            return false;
        }
    }
    const int classId = source->GetClass();
    bool done = false;
    if (classId == TzVariablesList::kClassId || classId == TzProgramsFolder::kClassId) {
        // Lists and folders are handed to the child node that owns their kind: a TzProgramsFolder
        // goes to "Programs", a TzVariablesList to "Global Variables". If that child is not found,
        // the result is false.
        TzTreeItem* item = FindChild(classId == TzVariablesList::kClassId ? "Global Variables" : "Programs", classId);
        TzNodeMgr* folder = item ? TzWorkspaceView::NodeMgrOf(item) : nullptr;
        done = folder && folder->Overwrite(source);
    } else if (classId == kGaltRoot) {
        done = TzNodeMgr::Overwrite(source);
    }
    if (!done)
        return false;
    // The copy has changed the drive, so the save of its power-up values follows, provided that
    // command is enabled. A failed copy has already returned and saves nothing.
    if (m_pRoot->GetSavePowerUpCommand().GetEnabled())
        m_pRoot->GetSavePowerUpCommand().Execute(true);
    return true;
}

bool TzLumeqNodeMgr::Delete()
{
    // Set before the base class starts: notices from the variable list that arrive during the
    // deletion must not make FollowDeviceNetArray add or remove nodes. It is taken back if the
    // deletion does not happen.
    m_bDeleting = true;
    const bool deleted = TzNodeMgr::Delete();
    if (!deleted)
        m_bDeleting = false;
    return deleted;
}

// ---- the DeviceNet array ----------------------------------------------------------------------

void TzLumeqNodeMgr::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    if (m_pVariables && subject == static_cast<platform::Subject*>(m_pVariables)) {
        const int reason = TzUpdate::ReasonOf(message);
        // The pointer is cleared so that neither the destructor nor a later update uses the
        // destroyed list.
        if (reason == TzUpdate::Destroying) {
            m_pVariables->RemoveObserver(this);
            m_pVariables = nullptr;
        } else if (reason == TzUpdate::ChildAdded || reason == TzUpdate::ChildRemoved) {
            FollowDeviceNetArray();
        }
    }
    // The base class gets every update, including those already acted on above.
    TzNodeMgr::OnUpdate(subject, message);
}

// Runs for every variable added or removed, whichever it is, so each step first checks whether
// there is anything to do. Calling it again without a change to the array alters no nodes.
void TzLumeqNodeMgr::FollowDeviceNetArray()
{
    // The kept monitor tree may no longer match the variables; GetMonitorTree builds a new one
    // when next asked.
    SetMonitorTree(nullptr);
    const bool found = m_pVariables->FindVariable(TzDeviceNetGalt::kArrayName) != nullptr;
    if (m_pRoot->HasDeviceNetArray() && !m_pRoot->GetDeviceNet())
        m_pRoot->CreateDeviceNet();
    // The order matters: the node manager was built on the DeviceNet object, so it is cleaned up,
    // detached from its item and deleted first, then the item, and the object last.
    if (!found && m_pRoot->GetDeviceNet() && !m_bDeleting) {
        if (TzTreeItem* item = FindChild("Device Net", TzDeviceNetGalt::kClassId)) {
            if (TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(item)) {
                node->Cleanup();
                TzWorkspaceView::SetNodeMgr(item, nullptr);
                delete node;
            }
            // Deleting a QTreeWidgetItem also takes it out of its parent.
            delete item;
        }
        m_pRoot->RemoveDeviceNet();
    }
    // An existing node ends the work here, so adding some unrelated variable does not produce a
    // second Device Net node.
    if (m_bDeleting || !found || !m_pRoot->GetDeviceNet() || FindChild("Device Net", TzDeviceNetGalt::kClassId))
        return;
    // Created without a parent, because a parent given here would append the item at the end
    // instead of letting insertChild place it.
    auto* item = new QTreeWidgetItem({QStringLiteral("Device Net")});
    item->setData(0, TzOffLineDBNodeMgr::kImageRole, 39);
    TzTreeItem* faults = FindChild("Faults", -154);
    // Keeps the order of kChildren: with Faults at index 14 the new item goes to 15 and Service
    // Info moves to 16. Without a Faults node it goes to the end.
    const int at = faults ? GetNode()->indexOfChild(faults) + 1 : GetNode()->childCount();
    GetNode()->insertChild(at, item);
    auto* node = new TzDeviceNetNodeMgrGalt(m_pRoot->GetDeviceNet(), item, GetTree());
    TzWorkspaceView::SetNodeMgr(item, node);
    node->SetupNode();
}
