/*
 * Runs the tree node of one drive: it sets up the node's groups and children, routes commands and
 * keeps at most one control panel tied to the drive. Menu and toolbar commands arrive in OnCmdMsg,
 * command rows in DoCommand, and both end in the same handlers or drive calls. The panel lives in
 * m_panelMode, m_pPanelFrame and m_pPanelView, which OpenControlPanel fills and ForgetPanel clears
 * together. "Host Control Mode" mirrors that state: the node writes it on opening and closing, and
 * OnUpdate closes the panel when the value moves away. SetupNode has to run first, because it
 * finds that attribute and starts observing it.
 */
#include "drives/models/TzDriveNodeMgr.h"

#include "app/services/AppServices.h"
#include "app/services/TzAppModes.h"
#include "app/services/TzOffLineCopy.h"
#include "app/shell/TzAppStrings.h"
#include "app/shell/TzMessageNoshow.h"
#include "app/shell/TzMonitor.h"
#include "app/shell/TzMonitorNodeMgr.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "app/views/TzReportView.h"
#include "drives/io/TzDeviceNetFenn.h"
#include "drives/io/TzDNetFennNodeMgr.h"
#include "drives/models/DriveNodeHandlers.h"
#include "drives/models/FennNodeTables.h"
#include "drives/models/QueuedCommand.h"
#include "drives/models/TzBootModeNodes.h"
#include "drives/models/TzDrive.h"
#include "drives/models/TzKestDevice.h"
#include "drives/models/TzPageNodeMgr.h"
#include "drives/motion/TzIndexing.h"
#include "drives/motor/TzEncodersFenn.h"
#include "drives/motor/TzMotorFenn.h"
#include "drives/params/TzOperMode.h"
#include "drives/service/TzServiceInfo.h"
#include "drives/tuning/TzTuning.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzClipboard.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzDriveValue.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/model/TzValAttribute.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzEditRow.h"
#include "framework/views/TzModelDoc.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzServicesGrid.h"
#include "framework/views/TzSpinRow.h"
#include "framework/views/TzWaitCursor.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/MessageBox.h"

#include <QTreeWidgetItem>

namespace {

using platform::MsgAnswer::kYes;
namespace MsgType = platform::MsgType;

constexpr int kOffLineText = 33040;
constexpr unsigned kQuestion = MsgType::kYesNo | MsgType::kIconQuestion | MsgType::kDefButton2;
constexpr unsigned kStartIndex = 32881;
constexpr unsigned kStartHoming = 32879;
constexpr unsigned kStopHoming = 32871;

// False when no mode service is registered, so a missing service gives the ordinary view.
bool Engineering()
{
    const TzAppModes* app = app_services::Modes();
    return app && app->IsEngMode();
}

void SayOffLine()
{
    TzMsgBox().Show(TzAppStrings::Load(kOffLineText));
}

// Gives an empty string for a null object or one without a name attribute, so callers can build
// titles without checks of their own.
std::string NameOf(TzObject* object)
{
    return object && object->GetName() ? object->GetName()->GetValue() : std::string();
}

} // namespace

// m_pDrive stays null when the object is not a TzDrive; SetupNode, DoCommand and OpenControlPanel
// test for that before they touch the drive.
TzDriveNodeMgr::TzDriveNodeMgr(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree)
    : TzNodeMgr(item, drive, tree), m_pDrive(dynamic_cast<TzDrive*>(drive))
{
}

// OnUpdate sets m_pHostControlMode to null when the attribute is destroyed, so a non-null pointer
// here still needs the observer taken off.
TzDriveNodeMgr::~TzDriveNodeMgr()
{
    if (m_pHostControlMode && GetObject())
        m_pHostControlMode->RemoveObserver(this);
}

bool TzDriveNodeMgr::IsOnLine()
{
    return drive_node::IsOnLine(*this);
}

// ---- set-up -----------------------------------------------------------------------------------

void TzDriveNodeMgr::SetupNode()
{
    if (!m_pDrive)
        return;
    SetLabelEdit(true);
    TzAttribute* sercos = m_pDrive->Find("Sercos Capable");
    bool sercosCapable = false;
    // A missing or unsupported attribute leaves sercosCapable false and gives submenu 2; a
    // refreshed value whose internal text is exactly "1" gives submenu 22.
    if (sercos && sercos->IsSupported()) {
        sercos->Refresh(false);
        sercosCapable = sercos->GetInternalAsString() == "1";
    }
    SetMenu(kMenu, sercosCapable ? kSercosCapableMenuSub : kMenuSub);
    SetViewTitle("%s", m_pDrive->GetName());
    SetIconID(19723);
    SetHelpTopic(1065);
    // The children must exist before a recorded panel is reopened below: the indexing panel looks
    // among them for the node that receives its start and homing commands.
    BuildChildren();

    // Set before the switch because CloseControlPanel takes the mode's text from this pointer. The
    // observer is added at the very end, so mode writes made while a panel reopens do not come
    // back to OnUpdate through it.
    m_pHostControlMode = &m_pDrive->Attr("Host Control Mode");
    // Reopens the panel the drive was left in: a recorded 2 opens the current panel, while 0 or a
    // mode owned by another node, such as 5, opens nothing here.
    switch (RecordedPanelMode(*m_pDrive)) {
    case 1: OnVelocityControlPanel(); break;
    case 2: OnCurrentControlPanel(); break;
    case 3: OnIndexingControlPanel(); break;
    default: break;
    }

    SetHasCommands(true);
    SetPropsHelpTopic(1082);
    GetProperties()->SetName(NameOf(m_pDrive));
    fenn_node::Fill(*GetProperties(), fenn_node::DriveProperties(), *m_pDrive, Engineering());
    // An entry that does not resolve on this drive gives null and is left out of the status group.
    for (const fenn_node::Entry& entry : fenn_node::DriveStatus())
        if (TzAttribute* attribute = fenn_node::Resolve(*m_pDrive, entry))
            GetStatuses()->AddProperty(attribute);
    m_pHostControlMode->AddObserver(this);
}

void TzDriveNodeMgr::BuildChildren()
{
    // The product type is treated as a bit set, hence the unsigned cast before the mask. With the
    // DeviceNet bit clear, the filter below rejects the DeviceNet page and lets the other pages
    // through.
    const bool deviceNet = (static_cast<std::uint32_t>(m_pDrive->GetProductType()) & TzDrive::kDeviceNetBit) != 0;
    fenn_node::AddPageNodes(*m_pDrive, fenn_node::DriveChildren(), GetNode(), GetTree(),
                            [deviceNet](const fenn_node::Child& child) {
                                return child.page != fenn_node::Page::DeviceNet || deviceNet;
                            });
}

// Builds the tree on the first call and hands it to the base class, which returns it on later
// calls. The name is set again on each call, so a renamed drive shows its present name. Without a
// drive the result is whatever the base holds, possibly null.
TzPropertyGroup* TzDriveNodeMgr::GetMonitorTree()
{
    if (!TzNodeMgr::GetMonitorTree() && m_pDrive)
        SetMonitorTree(fenn_node::NewMonitorTree(*m_pDrive, fenn_node::DriveMonitorTree()));
    TzPropertyGroup* root = TzNodeMgr::GetMonitorTree();
    if (root)
        root->SetName(NameOf(m_pDrive));
    return root;
}

void TzDriveNodeMgr::BuildCommandRows(RowList& rows)
{
    // Rows marked indexingOnly need a drive of the indexing class; the others are added even when
    // m_pDrive is null.
    for (const fenn_node::CommandRow& row : fenn_node::DriveCommandRows())
        if (!row.indexingOnly || (m_pDrive && m_pDrive->GetClass() == TzDrive::kIndexingClassId))
            rows.push_back(new TzCommandRow(row.text, row.command, this, kServicesControl));
}

TzModelDoc* TzDriveNodeMgr::BuildPropsDoc()
{
    return drive_node::OpenPropertiesDocument();
}

void TzDriveNodeMgr::DefaultAction()
{
    drive_node::ShowPropertiesDefault(*this);
}

// ---- commands ---------------------------------------------------------------------------------

bool TzDriveNodeMgr::IsCommandEnabled(unsigned commandId)
{
    // OnCmdMsg asks this for the six ids listed here. Panels can open off line, but the fault and
    // reset commands need a connection.
    switch (commandId) {
    case kVelocityPanel:
    case kCurrentPanel: return true;
    case kIndexingPanel: return m_pDrive && m_pDrive->GetClass() == TzDrive::kIndexingClassId;
    case kClearFaults:
    case kResetDrive:
    case kResetEeprom: return IsOnLine();
    default: return false;
    }
}

void TzDriveNodeMgr::DoCommand(unsigned commandId)
{
    // This check also covers OnSetToZero and OnDefineHome, which use m_pDrive without testing it.
    // A new caller of those two has to make the same check.
    if (!m_pDrive)
        return;
    switch (commandId) {
    case kIndexingPanel: OnIndexingControlPanel(); break;
    case kCurrentPanel: OnCurrentControlPanel(); break;
    case kVelocityPanel: OnVelocityControlPanel(); break;
    case kResetDrive: m_pDrive->ResetDrive(); break;
    case kResetEeprom: OnResetEeprom(); break;
    case kClearFaults: m_pDrive->ClearFaults(); break;
    case kSetToZero: OnSetToZero(); break;
    case kEnableDrive:
        // The cast gives null both for no device and for a device of another type; either way the
        // user gets the off-line message and nothing is enabled.
        if (auto* device = dynamic_cast<TzKestDevice*>(m_pDrive->GetDevice()))
            device->Enable();
        else
            SayOffLine();
        break;
    case kDisableDrive: OnDisableDrive(); break;
    case kDefineHome: OnDefineHome(); break;
    default: break;
    }
}

// One entry point with two uses: with a non-null ui it sets the enabled state of a command and
// runs nothing, and with a null ui it runs the command. True means handled; ids not listed go to
// the base class. A new command therefore needs a case in both switches.
bool TzDriveNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    using namespace TzCommandId;
    if (ui) {
        switch (commandId) {
        case kClearFaults:
        case kCurrentPanel:
        case kIndexingPanel:
        case kResetDrive:
        case kResetEeprom:
        case kVelocityPanel: ui->Enable(IsCommandEnabled(commandId)); return true;
        // Cut and erase are offered off line alone, the reverse of paste, which needs a connected
        // drive through CanAcceptDrive.
        case kCut:
        case kErase: ui->Enable(!IsOnLine()); return true;
        case kPaste: {
            TzClipboard* clipboard = TzClipboard::Instance();
            ui->Enable(clipboard && CanAcceptDrive(clipboard->GetObject()));
            return true;
        }
        // The application's firmware upgrade, for a connected drive.
        case kUpgradeFirmware: ui->Enable(IsOnLine()); return true;
        case kCopyToOffLineAndSave: ui->Enable(IsOnLine()); return true;
        // Both reset commands must have a handler, because OnSercosActivation picks one or the
        // other by the drive's current type.
        case kSercosActivation:
            ui->Enable(queued_command::IsHandled(kResetAsSercos) && queued_command::IsHandled(kResetAsNonSercos));
            return true;
        case kDriveReport:
        case kExport:
        case kCopy:
        case kProperties: ui->Enable(true); return true;
        default: return TzNodeMgr::OnCmdMsg(commandId, ui);
        }
    }
    switch (commandId) {
    case kSercosActivation: OnSercosActivation(); return true;
    case kClearFaults:
        if (m_pDrive)
            m_pDrive->ClearFaults();
        return true;
    case kCurrentPanel: OnCurrentControlPanel(); return true;
    case kIndexingPanel: OnIndexingControlPanel(); return true;
    case kDriveReport: OnDriveReport(); return true;
    case kResetDrive:
        if (m_pDrive)
            m_pDrive->ResetDrive();
        return true;
    case kResetEeprom: OnResetEeprom(); return true;
    case kVelocityPanel: OnVelocityControlPanel(); return true;
    case kCopy: Copy(); return true;
    case kCut: OnCut(); return true;
    case kErase: OnDelete(); return true;
    case kPaste: OnPaste(); return true;
    case kExport: Export(nullptr); return true;
    case kCopyToOffLineAndSave:
        // The off-line database is saved only if the copy reports success, so a failed copy does
        // not trigger a save.
        if (TzOffLineCopy* app = app_services::OffLineCopy(); app && app->CopyDriveToOffLine(GetObject(), false))
            app->SaveOffLineDatabase();
        return true;
    case kUpgradeFirmware: return boot_mode::OnFirmwareCommand(commandId, nullptr);
    case kProperties: ShowProperties(); return true;
    default: return TzNodeMgr::OnCmdMsg(commandId, ui);
    }
}

// Needs a connected device; without one the user is told and nothing is sent, not even a read of
// the name.
void TzDriveNodeMgr::ResetToFactory(TzDrive& drive, bool refreshAfterFailedReset)
{
    TzDevice* device = drive.GetDevice();
    if (!device || device->IsOffLine()) {
        SayOffLine();
        return;
    }
    // The operands run in order and stop at the first false one: a refusal sends nothing, and a
    // failed EEPROM reset sends no restart. The early return needs a yes, a good EEPROM reset, a
    // failed restart and a false flag. With the flag true, as OnResetEeprom passes it, the last
    // operand is false and the name is refreshed whatever the outcome.
    if (TzMsgBox().Show("Do you want to reset the drive parameters to factory settings and reset the drive?",
                        kQuestion) == kYes &&
        drive.ResetEeprom() && !drive.SendResetAndRestart() && !refreshAfterFailedReset)
        return;
    drive.GetName()->Refresh(false);
}

void TzDriveNodeMgr::OnResetEeprom()
{
    if (m_pDrive)
        ResetToFactory(*m_pDrive, true);
}

void TzDriveNodeMgr::OnSetToZero()
{
    // Both commands are zeroed whichever panel is open. A name that is missing or is not a
    // TzLongAttribute is skipped.
    for (const char* name : {"Velocity Command", "Current Command"})
        if (auto* value = dynamic_cast<TzLongAttribute*>(m_pDrive->Find(name)))
            value->SetInternalValue(0);
}

void TzDriveNodeMgr::OnDisableDrive()
{
    // The device is used unchecked below, so this test must come first; it relies on an on-line
    // drive having a device.
    if (!IsOnLine()) {
        SayOffLine();
        return;
    }
    m_pDrive->GetDevice()->Disable();
}

void TzDriveNodeMgr::OnDefineHome()
{
    m_pDrive->GetDefineHomeCommand().Execute(true);
}

void TzDriveNodeMgr::OnSercosActivation()
{
    if (!m_pDrive)
        return;
    // The posted command is the opposite of the present type: with the SERCOS bit set it is
    // kResetAsNonSercos (32934), with the bit clear kResetAsSercos (32932).
    const bool sercos = (static_cast<std::uint32_t>(m_pDrive->GetProductType()) & TzDrive::kSercosBit) != 0;
    queued_command::Post(sercos ? kResetAsNonSercos : kResetAsSercos, this);
}

void TzDriveNodeMgr::OnDriveReport()
{
    TzWaitCursor wait;
    const std::string name = NameOf(m_pDrive);
    // The group was named in SetupNode and the drive may have been renamed since, so the name is
    // set again before the report text is built.
    GetProperties()->SetName(name);
    std::string text;
    DoReport(text);
    m_pReportView = drive_node::ShowReport(*this, name + " - Report", text, 1114);
}

TzReportView* TzDriveNodeMgr::GetReportView() const
{
    return m_pReportView;
}

void TzDriveNodeMgr::OnCut()
{
    if (TzMsgBox().Show("Warning: Cutting " + NameOf(m_pDrive) + " will remove it from your file. Continue?",
                        MsgType::kOkCancel) == platform::MsgAnswer::kOk)
        Cut();
}

void TzDriveNodeMgr::OnDelete()
{
    drive_node::OnEditClearDrive(*this);
}

void TzDriveNodeMgr::OnPaste()
{
    drive_node::OnEditPasteNode(*this);
}

// ---- drops and pastes -------------------------------------------------------------------------

bool TzDriveNodeMgr::CanAcceptDrive(TzObject* object)
{
    // A null object, such as an empty clipboard's, fails the cast and gives false, so callers may
    // pass one. Paste, drop and Overwrite share this test.
    auto* other = dynamic_cast<TzDrive*>(object);
    return other && m_pDrive && IsOnLine() && m_pDrive->TakesCopyOf(*other);
}

void TzDriveNodeMgr::CanDrop(TzTreeItem* dragged, TzTreeItem*& target, bool& copyOnPlainDrop, bool& copyOnCtrlDrop)
{
    drive_node::AcceptDrop(*this, dragged, target, copyOnPlainDrop, copyOnCtrlDrop,
                           [this](TzObject* object) { return CanAcceptDrive(object); });
}

void TzDriveNodeMgr::DragCopy(TzTreeItem* dragged)
{
    TzWaitCursor wait;
    // A null item or one without a node manager leaves source null, and the drop does nothing.
    if (TzNodeMgr* source = dragged ? TzWorkspaceView::NodeMgrOf(dragged) : nullptr)
        Overwrite(source->GetObject());
}

bool TzDriveNodeMgr::Overwrite(TzObject* source)
{
    // An active Enable input blocks the paste before anything else is looked at, and this is the
    // one refusal here that is explained to the user.
    if (IsOnLine() && m_pDrive->IsEnableActive()) {
        TzMsgBox().Show("Can't perform paste operation while Enable input active.");
        return false;
    }
    TzWaitCursor wait;
    // CanAcceptDrive comes first because it rejects null; source can then be used for the class
    // comparison, which requires both drives to be of the same class.
    if (!CanAcceptDrive(source) || source->GetClass() != m_pDrive->GetClass())
        return false;
    return TzNodeMgr::Overwrite(source);
}

// ---- control panels ---------------------------------------------------------------------------

int TzDriveNodeMgr::RecordedPanelMode(TzDrive& drive)
{
    // The cast is unchecked: it relies on this attribute being a TzIndexSelection, as do the other
    // places here that read or write the mode.
    auto& hostMode = static_cast<TzIndexSelection&>(drive.Attr("Host Control Mode"));
    const TzDevice* device = drive.GetDevice();
    if (device && !device->IsOffLine()) {
        if (!TzReadDriveValue(hostMode))
            return 0;
    } else {
        // Off line there is no read result to test, so the value the selection holds after the
        // refresh is returned.
        hostMode.Refresh(false);
    }
    return hostMode.GetValue();
}

// True means the panel of this mode was already open and has been brought forward. The callers
// then skip ShowPanel, so the drive is neither disabled nor asked about again. False changes
// nothing.
bool TzDriveNodeMgr::ActivateControlPanel(int mode)
{
    if (m_panelMode != mode || !m_pPanelView)
        return false;
    if (m_pPanelFrame)
        m_pPanelFrame->ActivateFrame(m_pPanelFrame->isMinimized() ? CSizableChildFrame::kShowRestore : -1);
    m_pPanelView->setFocus();
    return true;
}

// Clears the record without closing the window. Call it before closing a frame from code: CanClose
// compares the frame with m_pPanelFrame, and a match on line would disable the drive and show its
// message.
void TzDriveNodeMgr::ForgetPanel()
{
    m_panelMode = 0;
    m_pPanelFrame = nullptr;
    m_pPanelView = nullptr;
}

// True means the way is free for a new panel, including when none was open; false means the user
// kept the old one, and the caller must stop.
bool TzDriveNodeMgr::CloseControlPanel()
{
    if (!m_pPanelFrame)
        return true;
    const std::string mode = m_pHostControlMode ? m_pHostControlMode->GetAsString() : std::string();
    if (TzMsgBox().Show("The drive is currently in " + mode +
                            " mode. The associated window must be closed to continue.\nDo you wish to proceed?",
                        kQuestion) != kYes)
        return false;
    // The local copy is needed because ForgetPanel sets the member to null before the close.
    CSizableChildFrame* frame = m_pPanelFrame;
    // Closed on purpose: the frame's own close question does not apply.
    ForgetPanel();
    frame->close();
    // Mode 0 stands for no panel. The panel is already forgotten, so OnUpdate finds no view and
    // does not try to close it a second time.
    static_cast<TzIndexSelection&>(m_pDrive->Attr("Host Control Mode")).SetValue(0, TzValueOrigin::Own);
    return true;
}

// Opens the window for a mode in a fixed order: close the old panel, read the drive's state, ask,
// disable, create the view, record it, then write the mode. ShowPanel and other nodes use it and
// fill the returned view themselves, so they must handle null. A null owner means this node.
TzPropertiesView* TzDriveNodeMgr::OpenControlPanel(int mode, const std::string& title, std::uint16_t iconId,
                                                    TzNodeMgr* owner, bool sidePanes)
{
    if (!m_pDrive || !CloseControlPanel())
        return nullptr;
    auto& enabled = static_cast<TzBoolAttribute&>(m_pDrive->Attr("Drive Enabled"));
    auto& hostMode = static_cast<TzIndexSelection&>(m_pDrive->Attr("Host Control Mode"));
    // The question and the disable go by what the drive says now; a connected drive whose
    // answer did not come gets nothing (off line the values have no storage).
    if (IsOnLine()) {
        if (!TzReadDriveValuesOrSay({&enabled, &hostMode}))
            return nullptr;
    } else {
        enabled.Refresh(false);
        hostMode.Refresh(false);
    }
    // Asked just when an enabled drive would change mode. Enabled in mode 1 and asked for 1, as
    // when SetupNode reopens a panel, gives no question; asked for 2, it does. The disable below
    // is sent in both cases.
    if (enabled.GetValue() && hostMode.GetValue() != mode &&
        TzMsgBox().Show("The drive is currently Enabled.\nThe drive will be disabled and placed in the requested "
                        "mode.\nDo you wish to proceed?",
                        kQuestion) != kYes)
        return nullptr;
    if (TzDevice* device = m_pDrive->GetDevice())
        device->Disable();

    // These flags are static and so shared by each properties view that is created. They are set
    // just around the creation and put back to true before any return, or later windows would lose
    // their panes too.
    TzPropertiesView::s_bCreateStatusPane = sidePanes;
    TzPropertiesView::s_bCreateServicesPane = sidePanes;
    TzModelDoc* document = drive_node::OpenPropertiesDocument();
    TzPropertiesView::s_bCreateStatusPane = true;
    TzPropertiesView::s_bCreateServicesPane = true;
    auto* view = document ? dynamic_cast<TzPropertiesView*>(document->GetFirstView()) : nullptr;
    if (!view)
        return nullptr;
    owner = owner ? owner : this;
    owner->AddPropsView(view, iconId, "%s - " + title, m_pDrive->GetName());
    // A view owned by another node must still report its destruction here, or m_pPanelView would
    // be left pointing at a deleted view.
    if (owner != this)
        static_cast<TzMvcModel*>(view)->AddObserver(this);
    CSizableChildFrame* frame = document->GetFrames().empty() ? nullptr : document->GetFrames().front();
    if (frame)
        frame->SetController(owner);
    const bool offLine = !IsOnLine();
    if (view->GetParamGrid())
        view->GetParamGrid()->SetOffLine(offLine);
    if (view->GetStatusGrid())
        view->GetStatusGrid()->SetOffLine(offLine);
    // Recorded before the mode is written: when that write reaches OnUpdate, the value equals
    // m_panelMode and the new panel stays open.
    m_panelMode = mode;
    m_pPanelFrame = frame;
    m_pPanelView = view;
    hostMode.SetValue(mode, TzValueOrigin::Own);
    return view;
}

// Fills the panes of a velocity (1), current (2) or indexing (3) panel. Each pane may be missing
// and is then skipped, and so is an attribute that does not resolve on this drive.
void TzDriveNodeMgr::ShowPanel(int mode, const char* title, unsigned helpTopic)
{
    TzPropertiesView* view = OpenControlPanel(mode, title, kPanelIcon, this);
    if (!view)
        return;
    TzWaitCursor wait;
    const auto attribute = [this](const fenn_node::Entry& entry) { return fenn_node::Resolve(*m_pDrive, entry); };
    using S = fenn_node::Source;
    if (TzPropertiesGrid* grid = view->GetParamGrid()) {
        auto& rows = grid->GetRows();
        if (mode == 1) {
            // The spin row takes a TzValAttribute, so a velocity command of another type gets no
            // row.
            if (auto* velocity = dynamic_cast<TzValAttribute*>(attribute({"Velocity Command"})))
                rows.push_back(new TzSpinRow(velocity, nullptr));
            if (TzAttribute* acceleration = attribute({"Acceleration"}))
                rows.push_back(new TzEditRow(acceleration, nullptr));
        } else if (mode == 2) {
            if (TzAttribute* current = attribute({"Current Command"}))
                rows.push_back(new TzEditRow(current, nullptr));
        } else if (TzAttribute* index = attribute({"Index Number", S::Indexing})) {
            rows.push_back(new TzEditRow(index, nullptr));
        }
        grid->UpdateRows();
        grid->Backup();
    }
    // OpenControlPanel can return a view whose document has no frame, so the frame is tested
    // separately.
    if (m_pPanelFrame)
        m_pPanelFrame->SetHelpTopic(helpTopic);

    if (TzServicesGrid* services = view->GetServicesGrid()) {
        const auto row = [&](const char* text, unsigned id, TzNodeMgr* target) {
            services->GetRows().push_back(new TzCommandRow(text, id, target, kServicesControl));
        };
        if (mode == 3) {
            // Two levels are searched: the child node whose object is the drive's operating mode,
            // then its page whose object is the indexing model. The start and homing rows send
            // their commands to that page instead of this node; if it is not found, those three
            // rows are left out.
            TzNodeMgr* indexing = nullptr;
            for (TzNodeMgr* child : ChildNodeMgrs())
                if (child->GetObject() == m_pDrive->GetOperMode())
                    for (TzNodeMgr* page : child->ChildNodeMgrs())
                        if (page->GetObject() == static_cast<TzObject*>(m_pDrive->GetOperMode()->GetIndexing()))
                            indexing = page;
            if (indexing) {
                row("Start Index", kStartIndex, indexing);
                row("Start Homing", kStartHoming, indexing);
                row("Stop Homing", kStopHoming, indexing);
            }
        } else {
            row("Set to Zero", kSetToZero, this);
        }
        row("Enable Drive", kEnableDrive, this);
        row("Disable Drive", kDisableDrive, this);
        row("Clear Faults", kClearFaults, this);
        if (mode == 3)
            row("Define Home", kDefineHome, this);
        services->UpdateRows();
    }
    if (TzPropertiesGrid* status = view->GetStatusGrid()) {
        TzPropertyGroup group;
        // The status pane starts with "Drive Enabled". Mode 3 adds eight indexing values for nine
        // entries, and the other modes add two feedback values for three, before unresolved ones
        // are dropped.
        std::vector<fenn_node::Entry> entries{{"Drive Enabled"}};
        if (mode == 3) {
            for (const char* name : {"Position Command", "Actual Position", "Batch Count", "In Motion", "In Dwell",
                                     "Sequence Complete", "In Position", "At Home"})
                entries.push_back({name, S::Indexing});
        } else {
            entries.push_back({"Velocity - Motor Feedback", S::Tuning});
            entries.push_back({"Current - Feedback", S::Tuning});
        }
        for (const fenn_node::Entry& entry : entries)
            if (TzAttribute* value = attribute(entry))
                group.AddProperty(value);
        BuildGridRows(status->GetRows(), &group, nullptr, true);
        status->UpdateRows();
    }
    if (view->GetParamGrid())
        view->GetParamGrid()->setFocus();
    SizeAndShowView(view, 0.7f, 0.7f);
}

void TzDriveNodeMgr::OnVelocityControlPanel()
{
    if (!ActivateControlPanel(1))
        ShowPanel(1, "Velocity Control Panel", 1099);
}

void TzDriveNodeMgr::OnCurrentControlPanel()
{
    if (!ActivateControlPanel(2))
        ShowPanel(2, "Current Control Panel", 1098);
}

// Does nothing for a drive of another class, even if mode 3 is recorded in it. Unlike the velocity
// and current panels, this one ends by enabling a connected drive, which OpenControlPanel has
// disabled on the way.
void TzDriveNodeMgr::OnIndexingControlPanel()
{
    if (!m_pDrive || m_pDrive->GetClass() != TzDrive::kIndexingClassId || ActivateControlPanel(3))
        return;
    TzMessageNoshow notice("Message2", "Notice: while the indexing control panel is open:\n"
                                       "  - The Preset Select inputs are ignored.\n"
                                       "  - The start index input will still function.\n"
                                       "  - Only the index assigned through the control panel will be executed.");
    notice.ShowIfEnabled();
    ShowPanel(3, "Indexing Control Panel", 1100);
    if (m_pPanelView)
        if (auto* device = dynamic_cast<TzKestDevice*>(m_pDrive->GetDevice()); device && IsOnLine())
            device->Enable();
}

// Handles a panel window closed by the user. Frames closed from code were forgotten beforehand, so
// they match neither branch. The result is true in each case, so this node does not hold a window
// open.
bool TzDriveNodeMgr::CanClose(CSizableChildFrame* frame)
{
    if (frame && frame == m_pPanelFrame && IsOnLine()) {
        m_pDrive->GetDevice()->Disable();
        TzMsgBox().Show("The drive will be software disabled. Click the enable button on the toolbar to reenable.");
        ForgetPanel();
        // Written after ForgetPanel, since OnUpdate would otherwise see 0 against the panel's mode
        // and close the frame that is already closing.
        static_cast<TzIndexSelection&>(m_pDrive->Attr("Host Control Mode")).SetValue(0, TzValueOrigin::Own);
    } else if (frame && frame == m_pPanelFrame) {
        // Off line the panel is just forgotten: there is no drive to disable, and the recorded
        // mode is left as it was.
        ForgetPanel();
    }
    TzNodeMgr::CanClose(frame);
    return true;
}

void TzDriveNodeMgr::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    const bool fromMode = m_pHostControlMode && subject == static_cast<platform::Subject*>(m_pHostControlMode);
    // With panel 2 open, a change of the value to 0 closes it, while this node's own write of 2
    // matches m_panelMode and does not.
    if (reason == TzUpdate::ValueChanged && fromMode && m_pPanelView &&
        static_cast<TzIndexSelection*>(m_pHostControlMode)->GetValue() != m_panelMode) {
        // The drive left the panel's mode (its own reset, for example): the panel goes.
        CSizableChildFrame* frame = m_pPanelFrame;
        // Forgetting first keeps CanClose from treating this as a user's close, which would
        // disable the drive and write 0 over the mode it has just taken.
        ForgetPanel();
        if (frame)
            frame->close();
    }
    if (reason == TzUpdate::Destroying) {
        // The view is compared through its TzMvcModel base, the same one the observer was added
        // to, so that both pointers name the same subject.
        if (m_pPanelView && subject == static_cast<platform::Subject*>(static_cast<TzMvcModel*>(m_pPanelView)))
            ForgetPanel();
        // After this the destructor, CloseControlPanel and later updates see null and leave the
        // destroyed attribute alone.
        if (fromMode) {
            m_pHostControlMode->RemoveObserver(this);
            m_pHostControlMode = nullptr;
        }
    }
    TzNodeMgr::OnUpdate(subject, message);
}
