#include "drives/motion/GaltAxisNodeMgr.h"

#include "drives/models/DriveNodeHandlers.h"
#include "drives/models/LegacyPage.h"
#include "drives/models/TzLumeq.h"
#include "drives/motion/GaltAxis.h"
#include "drives/motor/TzMotorGalt.h"
#include "drives/tuning/TzIRegGalt.h"
#include "drives/tuning/TzPRegGalt.h"
#include "drives/tuning/TzVRegGalt.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzDriveValue.h"
#include "framework/model/TzFloatAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzAsStringRow.h"
#include "framework/views/TzBoolEditRow.h"
#include "framework/views/TzCancelDlg.h"
#include "framework/views/TzChoiceRow.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzEditRow.h"
#include "framework/views/TzGroupRow.h"
#include "framework/views/TzLabelRow.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzServicesGrid.h"
#include "framework/views/TzMenuTable.h"
#include "framework/views/TzStaticHeader.h"
#include "framework/views/TzWaitCursor.h"
#include "platform/MessageBox.h"


#include <chrono>
#include <span>
#include <thread>

namespace {

constexpr unsigned kPropertiesCommand = 32782;

// Where a row's attribute lives.
enum class From : std::uint8_t { PReg, VReg, IReg, Axis, Motor };

struct Entry {
    From from;
    const char* name;
    int id = -1; // the attribute number where two share a name; -1: the first of the name
};

struct Group {
    const char* name;
    std::span<const Entry> entries;
    bool collapsed;
};

constexpr Entry kVelocityGains[] = {{From::VReg, "P", 128},          {From::VReg, "I", 129},
                                    {From::VReg, "FF", 130},         {From::VReg, "Bandwidth", 131},
                                    {From::VReg, "Upper Limit", 132}, {From::VReg, "Lower Limit", 133}};
constexpr Entry kPositionGains[] = {{From::PReg, "Kp", 128},      {From::PReg, "Kpz", 129}, {From::PReg, "Kpz Zone", 130},
                                    {From::PReg, "Ki", 131},      {From::PReg, "Ki Zone", 132},
                                    {From::PReg, "Kff", 133}};
constexpr Entry kVelocitySetup[] = {
    {From::VReg, "Tuning Direction", 161}, {From::VReg, "Period", 162}, {From::VReg, "Step Size", 163}};
constexpr Entry kPositionSetup[] = {
    {From::PReg, "Tuning Direction", 161}, {From::PReg, "Period", 162}, {From::PReg, "Step Size", 163}};
constexpr Group kProperties[] = {{"Velocity Regulator Gains", kVelocityGains, true},
                                 {"Position Regulator Gains", kPositionGains, true},
                                 {"Velocity Tuning Setup", kVelocitySetup, true},
                                 {"Position Tuning Setup", kPositionSetup, true}};

constexpr Entry kVelocityLoop[] = {{From::VReg, "Command Velocity", 144}, {From::VReg, "Command Acceleration", 145},
                                   {From::VReg, "Feedback Velocity", 146}, {From::VReg, "Error", 147},
                                   {From::VReg, "Error Sum", 148},         {From::VReg, "Output", 149},
                                   {From::VReg, "Tuning State", 160}};
constexpr Entry kPositionLoop[] = {{From::PReg, "Command Position", 144}, {From::PReg, "Command Velocity", 145},
                                   {From::PReg, "Command Acceleration", 146}, {From::PReg, "Feedback Position", 147},
                                   {From::PReg, "Error", 148},            {From::PReg, "Error Sum", 149},
                                   {From::PReg, "Output", 150},           {From::PReg, "Tuning State", 160},
                                   {From::PReg, "Command Offset", 152},   {From::PReg, "Feedback Offset", 151}};
constexpr Entry kAutotuningValues[] = {{From::VReg, "Autotuning State", 200},
                                       {From::VReg, "Total Inertia", 202},
                                       {From::VReg, "Total Motion Mass", 203}};
constexpr Group kAutotuningGains[] = {{"Velocity Regulator Gains", kVelocityGains, true},
                                      {"Position Regulator Gains", kPositionGains, true}};
constexpr Entry kCurrentLoop[] = {{From::IReg, "User Current Fault", 160}, {From::IReg, "User Current Fault Enable", 161},
                                  {From::IReg, "Average Current", 133},    {From::IReg, "Torque Command", 144},
                                  {From::IReg, "Torque Error", 146},       {From::IReg, "Torque Feedback", 145},
                                  {From::IReg, "Torque Output", 147}};

// The autotuning window.
enum class Row : std::uint8_t { Choice, Edit, BoolEdit };
struct SettingRow {
    Entry entry;
    Row kind;
};
constexpr SettingRow kSettings[] = {{{From::VReg, "Autotuning Direction", 192}, Row::Choice},
                                    {{From::VReg, "Maximum Distance", 193}, Row::Edit},
                                    {{From::VReg, "Maximum Velocity", 194}, Row::Edit},
                                    {{From::VReg, "Step Current", 195}, Row::Edit},
                                    {{From::Axis, "Bandwidth Filter"}, Row::BoolEdit},
                                    {{From::Axis, "Velocity IGain"}, Row::BoolEdit},
                                    {{From::Axis, "Response"}, Row::Edit}};
constexpr Entry kWindowStatus[] = {{From::VReg, "Autotuning State", 200},
                                   {From::Motor, "Total Inertia"},
                                   {From::Motor, "Total Moving Mass"}};
constexpr Entry kWindowVelocityGains[] = {{From::VReg, "P", 128},          {From::VReg, "I", 129},
                                          {From::VReg, "FF", 130},         {From::VReg, "Bandwidth", 131},
                                          {From::VReg, "Lower Limit", 133}, {From::VReg, "Upper Limit", 132}};
// The window's status group names end with a blank.
constexpr Group kWindowGains[] = {{"Velocity Regulator Gains ", kWindowVelocityGains, false},
                                  {"Position Regulator Gains ", kPositionGains, false}};
constexpr std::pair<const char*, unsigned> kWindowCommands[] = {
    {"Start Autotune", GaltAxisNodeMgr::kStartAutotune}, {"Clear Faults", GaltAxisNodeMgr::kClearFaults}};

constexpr std::pair<const char*, unsigned> kCommandRows[] = {
    {"Start Velocity Tuning", GaltAxisNodeMgr::kStartVelocityTuning},
    {"Stop Velocity Tuning", GaltAxisNodeMgr::kStopVelocityTuning},
    {"Start Position Tuning", GaltAxisNodeMgr::kStartPositionTuning},
    {"Stop Position Tuning", GaltAxisNodeMgr::kStopPositionTuning}};

TzAttribute* Lookup(GaltAxis& axis, const Entry& entry)
{
    legacy::TablePage* page = nullptr;
    switch (entry.from) {
    case From::PReg: page = axis.GetPReg(); break;
    case From::VReg: page = axis.GetVReg(); break;
    case From::IReg: page = axis.GetIReg(); break;
    case From::Motor: {
        auto* root = dynamic_cast<TzLumeq*>(axis.GetParent());
        page = root ? root->GetMotor() : nullptr;
        break;
    }
    case From::Axis: return legacy::AttributeNamed(&axis, entry.name);
    }
    if (!page)
        return nullptr;
    return entry.id == -1 ? page->Find(entry.name) : page->Find(entry.name, entry.id);
}

void Fill(TzPropertyGroup& group, GaltAxis& axis, std::span<const Entry> entries)
{
    for (const Entry& entry : entries)
        if (TzAttribute* attribute = Lookup(axis, entry))
            group.AddProperty(attribute);
}

TzPropertyGroup* NewGroup(const char* name, GaltAxis& axis, std::span<const Entry> entries, bool collapsed)
{
    auto* group = new TzPropertyGroup;
    group->SetName(name);
    group->SetCollapsed(collapsed);
    Fill(*group, axis, entries);
    return group;
}

// A regulator's "Tuning State" as last read is "Running".
bool StepTuning(TzAttribute* state)
{
    return state && legacy::OptionValue(state) == 1;
}

std::string TextOf(TzAttribute* attribute)
{
    return attribute ? attribute->GetAsString() : std::string();
}

// While a run lasts: the main window is disabled and the cancel dialog is open.
class RunWindow {
public:
    RunWindow() : m_services(TzAppServices::Instance())
    {
        if (m_services)
            m_services->EnableMainWindow(false);
        m_dialog = std::make_unique<TzCancelDlg>(GaltAxisNodeMgr::kInProgress, GaltAxisNodeMgr::CancelCaption(),
                                                 m_services ? m_services->GetMainWindow() : nullptr);
    }
    ~RunWindow() { Close(); }
    RunWindow(const RunWindow&) = delete;
    RunWindow& operator=(const RunWindow&) = delete;

    bool Cancelled() { return m_dialog && m_dialog->Cancel() != 0; }
    void Close()
    {
        if (!m_dialog)
            return;
        if (m_services)
            m_services->EnableMainWindow(true);
        m_dialog.reset();
    }

private:
    TzAppServices* m_services;
    std::unique_ptr<TzCancelDlg> m_dialog;
};

} // namespace

GaltAxisNodeMgr::GaltAxisNodeMgr(TzObject* axis, TzTreeItem* item, TzWorkspaceView* tree)
    : TzPageNodeMgr(item, axis, tree), m_pAxis(dynamic_cast<GaltAxis*>(axis))
{
}

GaltAxisNodeMgr::~GaltAxisNodeMgr() = default;

std::string GaltAxisNodeMgr::CancelCaption()
{
    return "Morvane";
}

bool GaltAxisNodeMgr::OnLine() const
{
    TzDevice* device = m_pAxis ? m_pAxis->GetDevice() : nullptr;
    return device && !device->IsOffLine();
}

bool GaltAxisNodeMgr::AutotuneSupported() const
{
    return m_pAxis && m_pAxis->GetAutotuneCommand().IsSupported();
}

void GaltAxisNodeMgr::SetupNode()
{
    GaltAxis* axis = Axis();
    if (!axis)
        return;
    TzObject* root = axis->GetParent();
    SetViewTitle("%s - Tuning", root ? root->GetName() : nullptr);
    SetMenu(kMenu, kMenuSub);
    SetIconID(19715);
    SetHelpTopic(1038);
    SetHasCommands(true);
    SetPropsHelpTopic(1060);
    SetTreeName(nullptr);

    GetProperties()->SetName("Tuning");
    for (const Group& group : kProperties)
        GetProperties()->AddGroup(NewGroup(group.name, *axis, group.entries, group.collapsed));

    GetStatuses()->SetName("Tuning");
    m_velocityLoop = NewGroup("Velocity Loop", *axis, kVelocityLoop, false);
    m_positionLoop = NewGroup("Position Loop", *axis, kPositionLoop, false);
    GetStatuses()->AddGroup(m_velocityLoop);
    GetStatuses()->AddGroup(m_positionLoop);

    m_autotuning = std::make_unique<TzPropertyGroup>();
    m_autotuning->SetName("Autotuning");
    Fill(*m_autotuning, *axis, kAutotuningValues);
    for (const Group& group : kAutotuningGains)
        m_autotuning->AddGroup(NewGroup(group.name, *axis, group.entries, group.collapsed));

    m_currentLoop.reset(NewGroup("Current Loop", *axis, kCurrentLoop, false));
}

TzPropertyGroup* GaltAxisNodeMgr::BuildMonitorGroup()
{
    return m_autotuning ? CreateMonitorGroup(m_autotuning.get()) : nullptr;
}

void GaltAxisNodeMgr::BuildPropertyRows(RowList& rows)
{
    TzPageNodeMgr::BuildPropertyRows(rows);
    rows.push_back(new TzLabelRow(new TzStaticHeader(kWarning, "")));
}

void GaltAxisNodeMgr::BuildCommandRows(RowList& rows)
{
    for (const auto& [text, command] : kCommandRows)
        rows.push_back(new TzCommandRow(text, command, this, kButtonControl));
    if (OnLine() && AutotuneSupported())
        rows.push_back(new TzCommandRow("Autotuning...", kAutotuning, this, kButtonControl));
}

bool GaltAxisNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    switch (commandId) {
    case kStartPositionTuning:
    case kStopPositionTuning:
    case kStartVelocityTuning:
    case kStopVelocityTuning:
        if (ui)
            ui->Enable(OnLine());
        else
            DoCommand(commandId);
        return true;
    case kAutotuning:
        if (ui)
            ui->Enable(OnLine() && AutotuneSupported());
        else
            DoCommand(commandId);
        return true;
    case kStartAutotune:
    case kClearFaults:
        // Off line the run says so itself.
        if (ui)
            ui->Enable(commandId == kStartAutotune || OnLine());
        else
            DoCommand(commandId);
        return true;
    default: return TzPageNodeMgr::OnCmdMsg(commandId, ui);
    }
}

void GaltAxisNodeMgr::DoCommand(unsigned commandId)
{
    GaltAxis* axis = Axis();
    if (!axis)
        return;
    TzPRegGalt* position = axis->GetPReg();
    TzVRegGalt* velocity = axis->GetVReg();
    TzCommand* command = nullptr;
    switch (commandId) {
    case kStartPositionTuning: command = position->GetStartTuningCommand(); break;
    case kStopPositionTuning: command = position->GetStopTuningCommand(); break;
    case kStartVelocityTuning: command = velocity->GetStartTuningCommand(); break;
    case kStopVelocityTuning: command = velocity->GetStopTuningCommand(); break;
    case kClearFaults:
        if (auto* root = dynamic_cast<TzLumeq*>(axis->GetParent()))
            root->GetClearFaultsCommand().Execute(true);
        return;
    case kStartAutotune: StartAutotuning(); return;
    case kAutotuning: OpenAutotuningWindow(); return;
    default: return;
    }
    if (command)
        command->Execute(true);
}

bool GaltAxisNodeMgr::CanClose(CSizableChildFrame* frame)
{
    if (GaltAxis* axis = Axis()) {
        const std::pair<TzAttribute*, TzCommand*> loops[] = {
            {axis->GetPReg()->Find("Tuning State", 160), axis->GetPReg()->GetStopTuningCommand()},
            {axis->GetVReg()->Find("Tuning State", 160), axis->GetVReg()->GetStopTuningCommand()}};
        for (const auto& [state, stop] : loops)
            if (StepTuning(state) &&
                TzMsgBox().Show("The controller is currently in a tuning state.\nWould you like to stop it?",
                                platform::MsgType::kYesNo) == platform::MsgAnswer::kYes &&
                stop)
                stop->Execute(true);
    }
    return TzPageNodeMgr::CanClose(frame);
}

// ---- the autotuning window ---------------------------------------------------------------------

void GaltAxisNodeMgr::OpenAutotuningWindow()
{
    GaltAxis* axis = Axis();
    if (!axis)
        return;
    if (ActivateWindow(kAutotuningView))
        return;
    TzPropertiesView* view = NewWindow(true, true);
    if (!view)
        return;
    TzObject* root = axis->GetParent();
    AddPropsView(view, kAutotuningView, "%s - Autotuning", root ? root->GetName() : nullptr);
    TzWaitCursor wait;
    if (CSizableChildFrame* frame = view->GetParentFrame()) {
        frame->SetController(this);
        frame->SetHelpTopic(1136);
    }
    FillAutotuningWindow(*view);
    SizeAndShowView(view, 0.7f, 0.7f);
}

void GaltAxisNodeMgr::FillAutotuningWindow(TzPropertiesView& view)
{
    GaltAxis& axis = *Axis();
    const bool offLine = !OnLine();
    for (TzPropertiesGrid* grid : {view.GetParamGrid(), view.GetStatusGrid()})
        if (grid)
            grid->SetOffLine(offLine);

    if (TzPropertiesGrid* grid = view.GetParamGrid()) {
        auto& rows = grid->GetRows();
        auto* settings = new TzGroupRow(new TzStaticHeader("Autotune Settings", ""));
        rows.push_back(settings);
        for (const SettingRow& setting : kSettings) {
            TzAttribute* attribute = Lookup(axis, setting.entry);
            if (!attribute || !attribute->IsSupported())
                continue;
            TzGridRow* row = nullptr;
            switch (setting.kind) {
            case Row::Choice:
                if (auto* choice = dynamic_cast<TzIndexSelection*>(attribute))
                    row = new TzChoiceRow(choice, nullptr);
                break;
            case Row::BoolEdit:
                if (auto* flag = dynamic_cast<TzBoolAttribute*>(attribute))
                    row = new TzBoolEditRow(flag, nullptr);
                break;
            case Row::Edit: row = new TzEditRow(attribute, nullptr); break;
            }
            if (row)
                rows.push_back(settings->AddRow(row));
        }
    }
    if (TzServicesGrid* services = view.GetServicesGrid()) {
        for (const auto& [text, command] : kWindowCommands)
            services->GetRows().push_back(new TzCommandRow(text, command, this, kButtonControl));
        services->UpdateRows();
    }
    if (TzPropertiesGrid* status = view.GetStatusGrid()) {
        auto& rows = status->GetRows();
        const auto add = [&](const Entry& entry, TzGroupRow* group) {
            TzAttribute* attribute = Lookup(axis, entry);
            if (!attribute || !attribute->IsSupported())
                return;
            auto* row = new TzAsStringRow(attribute, nullptr);
            rows.push_back(group ? group->AddRow(row) : row);
        };
        for (const Entry& entry : kWindowStatus)
            add(entry, nullptr);
        for (const Group& group : kWindowGains) {
            auto* groupRow = new TzGroupRow(new TzStaticHeader(group.name, ""));
            rows.push_back(groupRow);
            for (const Entry& entry : group.entries)
                add(entry, groupRow);
        }
    }
    for (TzPropertiesGrid* grid : {view.GetParamGrid(), view.GetStatusGrid()})
        if (grid)
            grid->UpdateRows();
    if (TzPropertiesGrid* grid = view.GetParamGrid())
        grid->Backup();
}

// ---- the autotuning run ------------------------------------------------------------------------

void GaltAxisNodeMgr::StartAutotuning()
{
    GaltAxis* axis = Axis();
    if (!axis)
        return;
    TzDevice* device = axis->GetDevice();
    if (!device || device->IsOffLine()) {
        TzMsgBox().Show("Drive is offline");
        return;
    }
    TzPRegGalt& position = *axis->GetPReg();
    TzVRegGalt& velocity = *axis->GetVReg();
    // The start goes by the drive's regulator states, read now.
    if (!TzReadDriveValuesOrSay({position.Find("Tuning State", 160), velocity.Find("Tuning State", 160)}))
        return;
    if (TextOf(position.Find("Tuning State", 160)) == "Running") {
        TzMsgBox().Show("Can not start Autotuning. Position Tuning is in progress.");
        return;
    }
    if (TextOf(velocity.Find("Tuning State", 160)) == "Running") {
        TzMsgBox().Show("Can not start Autotuning. Velocity Tuning is in progress.");
        return;
    }
    auto* root = dynamic_cast<TzLumeq*>(axis->GetParent());
    TzAttribute* fault = root ? root->Find("Fault") : nullptr;
    // A fault the drive reports without a text of the list is a fault too.
    if (fault)
        fault->Refresh(false);
    if (TextOf(fault) != "None") {
        TzMsgBox().Show("The drive is faulted. You must clear the fault condition before starting autotuning.");
        return;
    }
    if (TzMsgBox().Show("Autotuning process will move the motor. Are you sure you want to continue?",
                        platform::MsgType::kYesNo | platform::MsgType::kIconQuestion) != platform::MsgAnswer::kYes)
        return;

    std::vector<std::uint8_t> data(8, 0);
    // A drive that the enable leaves disabled (refused, or the motion warning cancelled)
    // would run the tune without holding the motor: nothing is sent.
    if (!device->IsEnabled()) {
        device->ToggleEnable();
        if (!device->IsEnabled()) {
            TzMsgBox().Show(kAborted);
            return;
        }
    }

    TzAttribute* state = velocity.Find("Autotuning State", 200);
    bool aborted = false;
    {
        RunWindow run;
        const auto step = [&](TzCommand* command) {
            if (aborted || run.Cancelled())
                return;
            aborted = !command || !command->Execute(true);
        };
        if (!run.Cancelled())
            aborted = !axis->GetAutotuneCommand().Execute(data, true);
        step(velocity.GetService(TzVRegGalt::kPrepareAutotuning));
        step(velocity.GetService(TzVRegGalt::kStartAutotuning));
        if (!aborted && !run.Cancelled())
            aborted = !state || !state->Refresh(false);
        while (!aborted && !run.Cancelled() && TextOf(state) == "Running") {
            if (!state->Refresh(false)) {
                aborted = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!aborted && TextOf(state) == "Complete") {
            TzCommand* take = velocity.GetService(TzVRegGalt::kTakeAutotuning);
            aborted = !take || !take->Execute(true);
            if (!aborted) {
                const auto results = axis->AutotuneResults();
                data.assign(results.begin(), results.end());
                aborted = !axis->GetAutotuneCommand().Execute(data, true);
            }
        }
        if (!aborted && TextOf(state) == "Running")
            if (TzCommand* stop = velocity.GetService(TzVRegGalt::kStopAutotuning))
                stop->Execute(true);
        if (!aborted && device->IsEnabled())
            device->Disable();
    }
    if (aborted)
        TzMsgBox().Show(kAborted);
}

// ---- menu --------------------------------------------------------------------------------------

void RegisterGaltAxisMenu()
{
    using Node = GaltAxisNodeMgr;
    TzMenuTable::SetPopup(Node::kMenu, Node::kMenuSub,
                          {"Tuning",
                           {{"Properties...", kPropertiesCommand},
                            {"Commands",
                             {{"Start Position Tuning", Node::kStartPositionTuning},
                              {"Stop Position Tuning", Node::kStopPositionTuning},
                              {"Start Velocity Tuning", Node::kStartVelocityTuning},
                              {"Stop Velocity Tuning", Node::kStopVelocityTuning},
                              {"Autotuning ...", Node::kAutotuning}}}}});
}
