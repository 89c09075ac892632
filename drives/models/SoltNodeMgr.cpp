/*
 * Fits the general drive node of VexaANodeMgr to the Solt drive: static records describe the child
 * nodes, property page and options, and the overrides add what is particular to this drive.
 * Commands enter through OnCmdMsg, which turns menu ids into row ids and then either answers an
 * enable query or runs a handler, partly through DoCommand. Opening the velocity panel on line
 * starts a jog worker, whose jobs come back through a queued call to RunWorkerJob. The worker must
 * not outlive the panel or the node, so CanClose, Cleanup and the destructor call StopJog.
 */
#include "drives/models/SoltNodeMgr.h"

#include "app/factory/DriveCommand.h"
#include "app/shell/TzAppStrings.h"
#include "app/shell/TzMonitorNodeMgr.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/io/SoltAnalogOut.h"
#include "drives/io/SoltDigIn.h"
#include "drives/io/SoltDigOut.h"
#include "drives/models/DriveNodeHandlers.h"
#include "drives/models/SoltDrive.h"
#include "drives/models/SoltJogWorker.h"
#include "drives/motor/SoltEncoder.h"
#include "drives/motor/SoltMotor.h"
#include "drives/params/SoltOperMode.h"
#include "drives/params/SoltWizard.h"
#include "drives/scope/SoltScope.h"
#include "drives/service/SoltFaults.h"
#include "drives/service/SoltServiceInfo.h"
#include "drives/tuning/SoltTuning.h"
#include "app/shell/TzMonitor.h"
#include "framework/model/TzClipboard.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzEditRow.h"
#include "framework/views/TzModelDoc.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzServicesGrid.h"
#include "framework/views/TzWaitCursor.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/MessageBox.h"

#include <QObject>
#include <QTreeWidgetItem>

namespace {

// Stands in the class field of a table entry that belongs to the drive object and not to one of
// its pages.
constexpr int kDrive = 0;
// The tuning page's two monitors named "Error".
constexpr int kVelocityError = 0x40002;
constexpr int kPositionError = 0x40006;
constexpr unsigned kRowIcon = 52514;
// The second button, No, is the default, so a hasty Enter leaves the parameters as they are.
constexpr unsigned kFactoryResetStyle = platform::MsgType::kYesNo | platform::MsgType::kIconQuestion |
                                        platform::MsgType::kDefButton2;

using Entry = VexaANodeMgr::Entry;

const VexaANodeMgr::PropertyPage& SoltPage()
{
    // Built on the first call and kept until the program ends, because the family record stores
    // its address. Two attributes are named "Up to Speed": the setting with id 0x1F7 and the
    // status flag with id -1. Both entries therefore give the id, since the name alone would not
    // tell them apart.
    static const VexaANodeMgr::PropertyPage page = {
        .first = {{"Power Input"}, {"Auto Motor Iden", SoltMotor::kClassId}, {"Motor Model", SoltMotor::kClassId},
                  {"Command Polarity"}, {"Displayed Units"}, {"Operation Mode"}, {"Initial Current Bias"}},
        .groups =
            {
                {0, "Velocity Limits", {{"Velocity Limit Mode"}, {"Manual Velocity Limit"}}},
                {0, "Acceleration Limits", {{"Acceleration Limits"}, {"Acceleration"}, {"Deceleration"}, {"S-Curve Time"}}},
                {0, "Communications", {{"Drive Address"}}},
                {0, "Current Limits",
                 {{"Positive Internal"}, {"Negative Internal"}, {"Positive External"}, {"Negative External"}}},
                {0, "Speed Functions", {{"Speed Window"}, {"Up to Speed", kDrive, 0, 0x1F7}, {"Zero Clamp"}}},
                {0, "Position Functions", {{"In Position Size"}, {"Near Position Size"}}},
                {0, "Motor Encoder Units",
                 {{"Position Label"}, {"Position Scale"}, {"Velocity Label"}, {"Velocity Scale"},
                  {"Acceleration Label"}, {"Acceleration Scale"}}},
                {0, "Stopping Functions",
                 {{"Overtravel Stop Method"}, {"Maximum Stopping Current"}, {"Fault and Disable Braking"},
                  {"Disable Delay"}, {"Braking Application Speed"}}},
            },
        .status = {{"Current Operating Mode"}, {"In Speed Window"}, {"Up to Speed", kDrive, 0, -1}, {"Fault/Warning"},
                   {"Positive Overtravel"}, {"Negative Overtravel"}},
    };
    return page;
}

} // namespace

const VexaANodeMgr::Family& SoltNodeMgr::Solt()
{
    // The base constructor takes this record by reference, and the record in turn points at the
    // child list and the page, so all three are function statics with a fixed address. The command
    // ids here are those of the command rows (42502 to 42504), not the context menu's own (42510
    // to 42515).
    static const Family family = {
        .word = "Solt",
        .menu = kMenu,
        .helpTopic = 1600,
        .propsHelpTopic = 1650,
        .velocityPanelCommand = kVelocityPanel,
        .factoryResetCommand = kFactoryReset,
        .saveCommand = kSaveParameters,
        .velocityPanelHelp = 1666,
        .reportHelp = 1667,
        .wizardHelp = 1176,
        .dropClasses = {SoltDrive::kClassId},
        .pasteClass = SoltDrive::kClassId,
        .firmwareGates = false,
        .child16 = {},
        .currentLimitBand = false,
        .positionFunctionsOfPages = false,
        .shuntOffset = false,
        .enabledDropTest = false,
        .modbusMenu = false,
        .engTextsFromTable = false,
        .linear = Family::Linear::Gated,
        .angleSearchCurrent = false,
        .encoderLinear = false,
        .systemInertia = false,
        .modeNode = &mode_config::MakeNode<SoltOperModeNodeMgr>,
        .wizard = &setup_wizard::Run<SoltWizard>,
        .children = &Children(),
        .page = &SoltPage(),
    };
    return family;
}

const std::vector<VexaANodeMgr::Child>& SoltNodeMgr::Children()
{
    // The order of the rows is the order in the tree. Monitor has no page class of its own and
    // gives kDrive instead; the object it shows comes from MonitorObject.
    static const std::vector<Child> children = {
        {0, "Mode Configuration", 2, SoltOperMode::kClassId, 0},
        {0, "Motor", 35, SoltMotor::kClassId, 0},
        {0, "Tuning", 7, SoltTuning::kClassId, 0},
        {0, "Encoders", 11, SoltEncoder::kClassId, 0},
        {0, "Digital Inputs", 3, SoltDigIn::kClassId, 0},
        {0, "Digital Outputs", 4, SoltDigOut::kClassId, 0},
        {0, "Analog Outputs", 6, SoltAnalogOut::kClassId, 0},
        {0, "Monitor", 36, kDrive, 0},
        {0, "Oscilloscope", 37, SoltScope::kClassId, 0},
        {0, "Faults", 38, SoltFaults::kClassId, 0},
        {0, "ServiceInfo", 40, SoltServiceInfo::kClassId, 0},
    };
    return children;
}

// If the object is not a SoltDrive the cast leaves m_pSolt null, and the methods below test for
// that before using it. The poster is created here so that it belongs to the thread that builds
// the node; Qt delivers the worker's queued jobs on that thread.
SoltNodeMgr::SoltNodeMgr(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree)
    : VexaANodeMgr(drive, item, tree, Solt()), m_pSolt(dynamic_cast<SoltDrive*>(drive)),
      m_pPoster(std::make_unique<QObject>())
{
}

SoltNodeMgr::~SoltNodeMgr()
{
    // The worker's callback holds plain pointers to this node and to the poster, so the worker is
    // ended in the body, before the members are destroyed.
    StopJog();
}

TzAttribute* SoltNodeMgr::DriveAttribute(const std::string& name) const
{
    return m_pSolt ? m_pSolt->Find(name) : nullptr;
}

TzAttribute* SoltNodeMgr::DriveAttribute(const std::string& name, int id) const
{
    // Looks up by name and id for names that occur more than once, such as "Up to Speed" with
    // 0x1F7 for the setting or -1 for the flag.
    return m_pSolt ? m_pSolt->Find(name, id) : nullptr;
}

TzObject* SoltNodeMgr::MonitorObject() const
{
    return m_pSolt ? m_pSolt->GetMonitor() : nullptr;
}

// ---- set-up ---------------------------------------------------------------------------

void SoltNodeMgr::SetupNode()
{
    // Selects the pop-up that RegisterSoltMenus stored under the same pair, menu 306 and pop-up 0.
    SetMenu(kMenu, 0);
    if (m_pSolt)
        SetViewTitle("%s", m_pSolt->GetName());
    SetIconID(19723);
    SetHelpTopic(Solt().helpTopic);
    SetPropsHelpTopic(Solt().propsHelpTopic);
    BuildChildren();
    BuildProperties();
    SetHasCommands(true);
}

void SoltNodeMgr::BuildMonitorTree(TzPropertyGroup& root)
{
    // The second value of an entry is the class of the page that owns the attribute; without one
    // the attribute is the drive's own. The fourth is the id, needed for the two tuning monitors
    // that are both named "Error": kPositionError goes under the position signals and
    // kVelocityError under the velocity signals.
    const int analog = -148;
    const int tuning = SoltTuning::kClassId;
    const int encoder = SoltEncoder::kClassId;
    AddMonitorGroup(root, "Drive Status",
                    {{"Analog Command - Velocity", analog}, {"Analog Command - Current", analog}, {"Bus Voltage"},
                     {"Enabled"}, {"Commutation Angle"}, {"Fault/Warning"}, {"Firmware Version", SoltServiceInfo::kClassId},
                     {"Motor Temperature", SoltMotor::kClassId}, {"Current Operating Mode"}, {"Drive Utilization"}});
    AddMonitorGroup(root, "Position Signals",
                    {{"Motor Feedback Position", tuning}, {"Master Position", tuning}, {"Follower Position", tuning},
                     {"Error", tuning, 0, kPositionError}, {"Position Command Count Frequency"},
                     {"Negative Overtravel"}, {"Positive Overtravel"}});
    AddMonitorGroup(root, "Velocity Signals",
                    {{"Command Velocity", tuning}, {"Feedback Velocity", tuning}, {"Error", tuning, 0, kVelocityError},
                     {"In Speed Window"}, {"Up to Speed", kDrive, 0, -1}});
    AddMonitorGroup(root, "Current Signals",
                    {{"Command Current", tuning}, {"Feedback Current", tuning}, {"U Phase Current", tuning},
                     {"V Phase Current", tuning}, {"W Phase Current", tuning}});
    AddMonitorGroup(root, "Encoder Signals", {{"S1", encoder}, {"S2", encoder}, {"S3", encoder}});
    TzPropertyGroup& inputs = AddMonitorGroup(root, "Digital Inputs", {});
    // The group is added before the page is looked for, so without a drive or a page it stays in
    // the tree, empty. Input numbers start at 1 and include kInputs; the outputs below are counted
    // the same way.
    if (auto* page = m_pSolt ? m_pSolt->GetDigIn() : nullptr)
        for (int n = 1; n <= SoltDigIn::kInputs; ++n)
            inputs.AddProperty(&page->GetInputState(n));
    TzPropertyGroup& outputs = AddMonitorGroup(root, "Digital Outputs", {});
    if (auto* page = m_pSolt ? m_pSolt->GetDigOut() : nullptr)
        for (int n = 1; n <= SoltDigOut::kOutputs; ++n)
            outputs.AddProperty(&page->GetOutputState(n));
    AddMonitorGroup(root, "Power Status",
                    {{"Shunt Power Limit Ratio"}, {"Instantaneous shunt power"}, {"Output power limit ratio"},
                     {"Instantaneous output power"}});
    TzPropertyGroup& faults = AddMonitorGroup(root, "Faults", {});
    // The fault attributes are not named here but taken from the status list of the faults page,
    // so the group follows whatever that page holds, in its order.
    if (TzObject* page = m_pSolt ? m_pSolt->GetChild(SoltFaults::kClassId) : nullptr)
        for (TzAttribute* attribute : page->GetStatus())
            faults.AddProperty(attribute);
}

// ---- tree ---------------------------------------------------------------------------------

void SoltNodeMgr::CanDrop(TzTreeItem* dragged, TzTreeItem*& target, bool& copyOnPlainDrop, bool& copyOnCtrlDrop)
{
    VexaANodeMgr::CanDrop(dragged, target, copyOnPlainDrop, copyOnCtrlDrop);
}

void SoltNodeMgr::DragCopy(TzTreeItem* dragged)
{
    // Calls TzNodeMgr directly, unlike CanDrop, so handling that VexaANodeMgr might have for this
    // step is passed over. Cleanup, CanClose and the defaults of OnCmdMsg do the same.
    TzNodeMgr::DragCopy(dragged);
}

void SoltNodeMgr::Cleanup()
{
    // The worker goes first, so that it is not left running against a node that the base class is
    // taking down.
    StopJog();
    TzNodeMgr::Cleanup();
}

bool SoltNodeMgr::CanClose(CSizableChildFrame* frame)
{
    // The test for null matters: with no panel open m_pPanelFrame is null too, and a null frame
    // would otherwise match it. Other frames of this node close without touching the jog.
    if (frame && frame == m_pPanelFrame) {
        StopJog();
        m_pPanelFrame = nullptr;
    }
    return TzNodeMgr::CanClose(frame);
}

// ---- commands -------------------------------------------------------------------------

void SoltNodeMgr::BuildCommandRows(RowList& rows)
{
    // These are the row ids; the context menu sends 42510, 42514 and 42515 for three of the same
    // commands, and OnCmdMsg maps them to these.
    const std::pair<const char*, unsigned> commands[] = {{"Velocity Control Panel...", kVelocityPanel},
                                                         {"Reset Drive", kResetDrive},
                                                         {"Reset to Factory Settings", kFactoryReset},
                                                         {"Save Parameters", kSaveParameters}};
    for (const auto& [text, id] : commands)
        rows.push_back(new TzCommandRow(text, id, this, kRowIcon));
}

void SoltNodeMgr::DoCommand(unsigned commandId)
{
    // Runs commands by row id only. A context menu id passed here directly would fall to the
    // default and do nothing, so it has to come through OnCmdMsg.
    switch (commandId) {
    case kSaveParameters:
        if (m_pSolt)
            m_pSolt->SaveParameters();
        break;
    case kFactoryReset: ResetToFactorySettings(); break;
    case kVelocityPanel: ShowVelocityControlPanel(); break;
    case kJogForward: SetJogState(SoltJogWorker::Forward); break;
    case kJogReverse: SetJogState(SoltJogWorker::Reverse); break;
    // Stop leaves the worker alive in the Standing state, so that the next jog command can use it
    // at once; the worker itself ends in StopJog.
    case kStop: SetJogState(SoltJogWorker::Standing); break;
    case kResetDrive:
        if (m_pSolt)
            m_pSolt->Reset(true);
        break;
    default: break;
    }
}

bool SoltNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    using namespace TzCommandId;
    // The context menu's ids run the handlers of the command rows' ids.
    switch (commandId) {
    // Mapped before both switches, so that the enable query and the command agree. For example
    // 42514 becomes 42503, is enabled by the kFactoryReset case, and when chosen goes through
    // DoCommand to ResetToFactorySettings.
    case kMenuSaveParameters: commandId = kSaveParameters; break;
    case kMenuFactoryReset: commandId = kFactoryReset; break;
    case kMenuVelocityPanel: commandId = kVelocityPanel; break;
    default: break;
    }
    // With a ui object the call only asks whether the entry is enabled, and nothing may be carried
    // out; the second switch, reached when ui is null, does the work. A new command needs a case
    // in both, or one of the two questions goes to the base class.
    if (ui) {
        switch (commandId) {
        case kCut:
        // Cutting and erasing are for off-line drives, while pasting below needs the node on line.
        case kErase: ui->Enable(!drive_node::IsOnLine(*this)); return true;
        case kPaste: {
            TzClipboard* clipboard = TzClipboard::Instance();
            TzObject* held = clipboard ? clipboard->GetObject() : nullptr;
            // Only a clipboard object of exactly the Solt class is accepted; an empty clipboard,
            // or a missing one, gives a null object and disables the entry.
            ui->Enable(held && held->GetClass() == SoltDrive::kClassId && drive_node::IsOnLine(*this));
            return true;
        }
        case kCopyToOffLineAndSave:
        case kSaveParameters:
        case kFactoryReset:
        case kResetDrive:
        case kVelocityPanel: drive_node::OnUpdateOnLineOnly(*this, ui); return true;
        // The wizard sets up a connected drive.
        case kSetupWizard:
            if (GetFamily().wizard)
                drive_node::OnUpdateOnLineOnly(*this, ui);
            else
                ui->Enable(false);
            return true;
        case kCopy:
        case kExport:
        case kDriveReport:
        case kProperties: ui->Enable(true); return true;
        // The firmware upgrade and the jog buttons have no case here, so their enabled state is
        // left to the base class.
        default: return TzNodeMgr::OnCmdMsg(commandId, ui);
        }
    }
    switch (commandId) {
    case kCopy: drive_node::OnEditCopyNode(*this); return true;
    case kCut: drive_node::OnEditCutNode(*this); return true;
    case kErase: drive_node::OnEditClearDrive(*this); return true;
    case kPaste: drive_node::OnEditPasteNode(*this); return true;
    case kExport: Export(nullptr); return true;
    case kCopyToOffLineAndSave: OnCopyToOffLineAndSave(); return true;
    case kDriveReport: ShowDriveReport(); return true;
    case kProperties: ShowProperties(); return true;
    case kSetupWizard: RunSetupWizard(); return true;
    case kJogForward:
    case kJogReverse:
    case kStop:
    case kSaveParameters:
    case kFactoryReset:
    case kResetDrive:
    case kVelocityPanel: DoCommand(commandId); return true;
    default: return TzNodeMgr::OnCmdMsg(commandId, ui);
    }
}

void SoltNodeMgr::ResetToFactorySettings()
{
    if (!m_pSolt)
        return;
    // The command may arrive from a row as well as from the menu, so the on-line state is tested
    // again here and the user is told why nothing happens.
    if (!drive_node::IsOnLine(*this)) {
        TzMsgBox().Show(TzAppStrings::Load(33040), platform::MsgType::kOk);
        return;
    }
    if (TzMsgBox().Show("Do you want to reset the drive parameters to factory settings and reset the drive?",
                        kFactoryResetStyle) != platform::MsgAnswer::kYes)
        return;
    // The order counts: ETC deals with the settings, the drive is attached again to the same
    // device, and HWR then goes out over the renewed attachment. WaitForReset comes last, because
    // only HWR starts the reset it waits for.
    m_pSolt->Command("ETC").Execute(true);
    m_pSolt->Reattach(m_pSolt->GetDevice(), 1);
    m_pSolt->Command("HWR").Execute(true);
    m_pSolt->WaitForReset();
}

void SoltNodeMgr::ShowDriveReport()
{
    TzWaitCursor wait;
    // Both the drive and its name attribute may be null; the name is then empty and the title is
    // just " - Report". The wait cursor above lasts until the method returns.
    const std::string name = m_pSolt && m_pSolt->GetName() ? m_pSolt->GetName()->GetValue() : std::string();
    GetProperties()->SetName(name);
    std::string text;
    DoReport(text);
    ShowReport(name + " - Report", text, Solt().reportHelp);
}

void SoltNodeMgr::ShowVelocityControlPanel()
{
    if (!m_pSolt)
        return;
    int index = 0;
    // An open panel is brought forward instead of opening a second one. It is found by kPanelIcon,
    // the mark given to AddPropsView below, and is restored only if minimized. The method returns
    // before StartJog, as the jog began when the panel was opened.
    if (FindIcon(kPanelIcon, index)) {
        if (CSizableChildFrame* frame = GetPropsFrame(index))
            frame->ActivateFrame(frame->isMinimized() ? CSizableChildFrame::kShowRestore : -1);
        if (TzPropertiesView* view = GetPropsView(index))
            view->setFocus();
        return;
    }
    // These switches are static and are read while the view is being made, so they must be set
    // before the document is opened. The panel needs the services pane for its jog buttons but no
    // status pane.
    TzPropertiesView::s_bCreateStatusPane = false;
    TzPropertiesView::s_bCreateServicesPane = true;
    TzModelDoc* document = drive_node::OpenPropertiesDocument();
    auto* view = document ? dynamic_cast<TzPropertiesView*>(document->GetFirstView()) : nullptr;
    if (!view)
        return;
    AddPropsView(view, kPanelIcon, "%s - Velocity Control Panel", m_pSolt->GetName());
    const bool offLine = !drive_node::IsOnLine(*this);
    TzPropertiesGrid* grid = view->GetParamGrid();
    if (grid)
        grid->SetOffLine(offLine);
    if (view->GetStatusGrid())
        view->GetStatusGrid()->SetOffLine(offLine);
    CSizableChildFrame* frame = document->GetFrames().empty() ? nullptr : document->GetFrames().front();
    if (frame) {
        frame->SetController(this);
        frame->SetHelpTopic(Solt().velocityPanelHelp);
        // Remembered so that CanClose can tell the panel from the node's other windows and end the
        // jog with it.
        m_pPanelFrame = frame;
    }
    if (grid) {
        // The row edits the drive's own "Velocity Command" attribute. Backup follows UpdateRows so
        // that the new row is part of what is backed up.
        grid->GetRows().push_back(new TzEditRow(&m_pSolt->Attr("Velocity Command"), nullptr));
        grid->UpdateRows();
        grid->Backup();
    }
    if (TzServicesGrid* services = view->GetServicesGrid()) {
        for (const auto& [text, id] : {std::pair<const char*, unsigned>{"Jog Forward", kJogForward},
                                       std::pair<const char*, unsigned>{"Jog Reverse", kJogReverse},
                                       std::pair<const char*, unsigned>{"Stop", kStop}})
            services->GetRows().push_back(new TzCommandRow(text, id, this, kRowIcon));
        services->UpdateRows();
    }
    if (grid)
        grid->setFocus();
    SizeAndShowView(view, 0.7f, 0.7f);
    // Started last, once the panel stands. For an off-line drive StartJog returns at once: the
    // panel opens, but its jog buttons have no effect because SetJogState finds no worker.
    StartJog();
}

// ---- jog --------------------------------------------------------------------------------

void SoltNodeMgr::StartJog()
{
    // At most one worker runs for a node. One that exists but has stopped running is replaced by
    // the new one.
    if (!m_pSolt || !drive_node::IsOnLine(*this) || IsJogRunning())
        return;
    // The job is moved into the queued call because the worker's own copy is gone by the time it
    // runs. Passing the poster as context makes Qt discard jobs still waiting when it is
    // destroyed, so the captured node pointer is not used after the node.
    QObject* poster = m_pPoster.get();
    m_pJog = std::make_unique<SoltJogWorker>(*m_pSolt, [this, poster](const TzStorage* about,
                                                                       std::function<void()> job) {
        // Queued on the user-interface thread; dropped with the node.
        QMetaObject::invokeMethod(
            poster, [this, about, job = std::move(job)] { RunWorkerJob(about, job); }, Qt::QueuedConnection);
    });
    m_pJog->Start();
}

void SoltNodeMgr::StopJog()
{
    // Stop comes before the worker is destroyed. The pointer is null afterwards, so a second call
    // does nothing, as when the panel is closed first and the node goes later.
    if (m_pJog)
        m_pJog->Stop();
    m_pJog.reset();
}

void SoltNodeMgr::SetJogState(int state)
{
    if (m_pJog)
        m_pJog->SetState(state);
}

int SoltNodeMgr::GetJogState() const
{
    // Without a worker the answer is Stopped, which differs from Standing, the state of a live
    // worker after the Stop button.
    return m_pJog ? m_pJog->GetState() : SoltJogWorker::Stopped;
}

bool SoltNodeMgr::IsJogRunning() const
{
    return m_pJog && m_pJog->IsRunning();
}

void SoltNodeMgr::RunWorkerJob(const TzStorage* about, const std::function<void()>& job)
{
    // A job may wait in the queue while the drive is detached or attached to another storage, as a
    // factory reset does through Reattach. The pointer is only compared, not followed, so a
    // storage that is already gone does no harm here. A job with a null storage concerns none in
    // particular and runs in any case.
    if (about) {
        TzObject* drive = GetObject();
        TzDevice* device = drive ? drive->GetDevice() : nullptr;
        if (!device || device->GetStorage() != about)
            return;
    }
    job();
}
