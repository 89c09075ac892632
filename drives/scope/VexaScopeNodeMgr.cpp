/*
 * Puts a drive's oscilloscope into the workspace tree and connects its menu, window and commands
 * to the scope object. A constant table holds one record a scope class; MakeNode picks the record
 * by class id, and the node consults it wherever the families differ. DefaultAction opens the
 * window and BuildRows fills its grid with the channel, sweep and tuning rows, bound to the
 * attributes of the scope and its drive. Commands arrive through OnCmdMsg, which answers enable
 * queries or passes them to DoCommand. The node keeps no capture state of its own: trigger status
 * and run continuous are read from the scope, and m_saved alone links CanClose to OnWindowGone.
 */
#include "drives/scope/VexaScopeNodeMgr.h"

#include "app/services/AppServices.h"
#include "app/services/TzAppModes.h"
#include "app/services/TzScopeLogWriter.h"
#include "app/shell/TzAppMenus.h"
#include "drives/models/AttributeLookup.h"
#include "drives/models/VexaDevice.h"
#include "drives/models/VexaDriveCommon.h"
#include "drives/scope/VexaAScope.h"
#include "drives/scope/VexaBlackboxNodeMgr.h"
#include "drives/tuning/Tuning.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzAsStringRow.h"
#include "framework/views/TzChoiceRow.h"
#include "framework/views/TzEditRow.h"
#include "framework/views/TzGroupRow.h"
#include "framework/views/TzMenuTable.h"
#include "framework/views/TzModelDoc.h"
#include "framework/views/TzProgressRow.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzScopeServicesView.h"
#include "framework/views/TzScopeView.h"
#include "framework/views/TzSpinRow.h"
#include "framework/views/TzStaticHeader.h"
#include "framework/views/TzWaitCursor.h"
#include "platform/CText.h"

#include <QPushButton>
#include <QTreeWidgetItem>

#include <string_view>
#include <utility>
#include <vector>

namespace vexa_scope {

namespace {

// clang-format off
const NodeRecord kRecords[] = {
    {-891, 500, 1616, 1666, "Main Velocity Regulator Gain", false, ShortAngle::Analog},
    {-1291, 61500, 1898, 1932, "System Gain", false, ShortAngle::None},
    {-591, 370, 1316, 1366, "System Gain", true, ShortAngle::Analog},
    {-850, 513, 1708, 1757, "Main Velocity Regulator Gain", false, ShortAngle::Network},
    {-1491, 515, 2308, 2345, "System Gain", false, ShortAngle::Inert},
    {-1250, 61564, 1960, 1997, "System Gain", false, ShortAngle::None, true},
    {-550, 390, 1408, 1457, "System Gain", true, ShortAngle::Network, false, true},
    {-691, 450, 1516, 1566, "System Gain", false, ShortAngle::Inert},
    // The Ostrel and Quen windows close without a save.
    {.scopeClassId = -1191, .menu = 514, .helpTopic = 2118, .propsHelpTopic = 2157, .systemGainName = "System Gain",
     .tuningModeFrom276 = false, .shortAngle = ShortAngle::Ostrel, .mainTuningGroupsOnly = true, .savesOnClose = false},
    {.scopeClassId = -991, .menu = 46000, .helpTopic = 1808, .propsHelpTopic = 1857, .systemGainName = "System Gain",
     .tuningModeFrom276 = false, .shortAngle = ShortAngle::Network, .mainTuningGroupsOnly = true, .savesOnClose = false},
    {.scopeClassId = -788, .menu = 61674, .helpTopic = 2041, .propsHelpTopic = 2078, .systemGainName = "System Gain",
     .tuningModeFrom276 = false, .shortAngle = ShortAngle::Inert, .enableDriveGreyed = true, .plxFourthGains = true},
    {.scopeClassId = -144, .menu = 307, .helpTopic = 1611, .propsHelpTopic = 1661, .systemGainName = "System Gain",
     .tuningModeFrom276 = false, .shortAngle = ShortAngle::None, .subMenu = 11, .tuningGroups = &SoltTuningGroups,
     .snapShot = false, .tuningTools = false, .ioTypeRows = false, .serial = true, .savesOnClose = false},
    {.scopeClassId = -128, .menu = 342, .helpTopic = 1514, .propsHelpTopic = 1564, .systemGainName = "System Gain",
     .tuningModeFrom276 = false, .shortAngle = ShortAngle::None, .subMenu = 13, .tuningGroups = &PramoTuningGroups,
     .ioTypeRows = false, .serial = true, .savesOnClose = false},
    {.scopeClassId = -111, .menu = 306, .helpTopic = 1214, .propsHelpTopic = 1264, .systemGainName = "System Gain",
     .tuningModeFrom276 = false, .shortAngle = ShortAngle::None, .subMenu = 13, .tuningGroups = &BrennTuningGroups,
     .serial = true, .savesOnClose = false},
};
// clang-format on

const std::vector<TuningGroup>& TuningGroups()
{
    // The list is built on the first call and shared by the windows after that. The row "*" is no
    // attribute name: BuildRows replaces it with the system gain that the tuning page names, or
    // looks one up by the record's name. The other names must match the drive's attributes
    // exactly, as a row whose attribute is not found is left out.
    static const std::vector<TuningGroup> groups = {
        {"Major Tuning Parameters", {"Inertia Ratio", "Velocity Regulator Response Level", "*"}, false},
        {"Main Velocity Regulator Gains",
         {"1st Velocity Regulator P Gain", "1st Velocity Regulator I Gain", "Velocity Regulator I Gain Mode",
          "Velocity Regulator I Gain Disable Threshold", "Velocity Regulator Kff Gain"},
         false},
        {"Main Velocity Regulator Additional Gains",
         {"Velocity Regulator D Gain", "Velocity Error Filter Bandwidth", "Velocity Command LPF Bandwidth"},
         true},
        {"Main Position Regulator Gains",
         {"1st Position Regulator Kp Gain", "Position Regulator Kff Gain", "Position Regulator Kff LPF Bandwidth",
          "Position Command LPF Bandwidth", "Moving Average Filter"},
         false},
        {"Main Current Regulator Gains",
         {"1st Current Command LPF Bandwidth", "1st Resonant Frequency Suppression Filter",
          "2nd Resonant Frequency Suppression Filter", "3rd Resonant Frequency Suppression Filter"},
         false},
        {"2nd Regulator Gains",
         {"2nd Velocity Regulator P Gain", "2nd Velocity Regulator I Gain", "2nd Position Regulator Kp Gain",
          "2nd Current Command LPF Bandwidth"},
         true, false},
        {"3rd Regulator Gains",
         {"3rd Velocity Regulator P Gain", "3rd Velocity Regulator I Gain", "3rd Position Regulator Kp Gain",
          "3rd Current Command LPF Bandwidth"},
         true, false},
        {"4th Regulator Gains",
         {"4th Velocity Regulator P Gain", "4th Velocity Regulator I Gain", "4th Position Regulator Kp Gain",
          "4th Current Command LPF Bandwidth"},
         true, false},
        {"Vibration Suppression",
         {"1st Damping Frequency", "1st Damping Ratio", "2nd Damping Frequency", "2nd Damping Ratio"}, true},
    };
    return groups;
}

// Where a drive keeps the Plx settings in parameters 1.20 to 1.22 (Travex), its tuning page
// holds them under the names of the 4th gains; the window shows them as what they are.
constexpr std::pair<std::string_view, const char*> kPlxRows[] = {
    {"4th Velocity Regulator P Gain", "Plx Linear Motor Select"},
    {"4th Velocity Regulator I Gain", "Plx Encoder Resolution Selection"},
    {"4th Position Regulator Kp Gain", "Plx Pallet Offset Select from Enc Comms"},
};

// A preset: the channels' signals, then the sweep and trigger in shown values.
struct Preset {
    ShortAngle set; // the short-angle presets of that kind; None for every family's
    unsigned command;
    unsigned channels[4];
    const char* samplePeriod;
    const char* samplesPerDivision;
    unsigned triggerSignal;
    const char* threshold; // null: by the motor type (rotary 10, else 0.01)
};

// ApplyPreset takes the first row whose command matches and whose set is None or the family's own
// kind. The short-angle commands therefore need a row for each kind: Analog angle 1 sweeps at "12"
// and triggers on signal 148, Network angle 1 sweeps at "15" and triggers on 146. The kind Inert
// has no row, so its commands change nothing.
constexpr Preset kPresets[] = {
    {ShortAngle::None, VexaScopeNodeMgr::kPositionControl, {5, 6, 1, 0}, "5", "30", 6, "10"},
    {ShortAngle::None, VexaScopeNodeMgr::kVelocityControl, {1, 0, 3, 22}, "5", "30", 1, nullptr},
    {ShortAngle::None, VexaScopeNodeMgr::kCurrentControl, {3, 22, 3, 22}, "5", "30", 3, "0.1"},
    {ShortAngle::Analog, VexaScopeNodeMgr::kShortAngle1, {72, 0, 147, 148}, "12", "30", 148, "1"},
    {ShortAngle::Analog, VexaScopeNodeMgr::kShortAngle2, {72, 0, 147, 146}, "3", "30", 148, "1"},
    {ShortAngle::Network, VexaScopeNodeMgr::kShortAngle1, {72, 0, 147, 146}, "15", "30", 146, "1"},
    {ShortAngle::Network, VexaScopeNodeMgr::kShortAngle2, {72, 0, 147, 146}, "15", "30", 147, "1"},
    {ShortAngle::Ostrel, VexaScopeNodeMgr::kShortAngle1, {72, 0, 147, 148}, "1", "30", 148, "1"},
    {ShortAngle::Ostrel, VexaScopeNodeMgr::kShortAngle2, {72, 0, 147, 146}, "8", "30", 146, "2"},
};

// A tuning row's attribute: by name, and by parameter number where the row gives one.
TzAttribute* TuningAttribute(TzObject* drive, const TuningRow& row)
{
    return attribute_lookup::OnDrive(drive, row.name, row.parameter);
}

// Chooses the editor by the attribute's dynamic type: an index selection gets a choice list,
// anything else a text field. A null attribute would fall through to the text field, so callers
// test for null first.
TzGridRow* RowOf(TzAttribute* attribute, TzRowHeader* header = nullptr)
{
    if (auto* selection = dynamic_cast<TzIndexSelection*>(attribute))
        return new TzChoiceRow(selection, header);
    return new TzEditRow(attribute, header);
}

} // namespace

// Chooses the node for a page by its dynamic type: a page that is no VexaAScope goes to the
// blackbox factory. Null comes back for a scope without a family and for one whose class id has no
// record, so a new family needs an entry in kRecords before its scope gets a node. The record is
// passed by reference, which stays valid because the table lives as long as the program.
TzNodeMgr* MakeNode(TzObject* page, QTreeWidgetItem* item, TzWorkspaceView* tree)
{
    auto* scope = dynamic_cast<VexaAScope*>(page);
    if (!scope)
        return MakeBlackboxNode(page, item, tree);
    if (!scope->GetFamily())
        return nullptr;
    for (const NodeRecord& record : kRecords)
        if (record.scopeClassId == scope->GetClass())
            return new VexaScopeNodeMgr(scope, item, tree, record);
    return nullptr;
}

// Fills one popup for each record, under the record's menu and subMenu numbers. SetupNode names
// the same pair for the node, so both must keep reading it from the record. The entries carry the
// command ids that DoCommand switches on.
void RegisterMenus()
{
    const auto entry = &TzAppMenus::Entry;
    for (const NodeRecord& record : kRecords) {
        std::vector<TzMenuTable::Item> commands = {entry(VexaScopeNodeMgr::kArmTrigger, "Arm Trigger"),
                                                   entry(VexaScopeNodeMgr::kRunContinuous, "Run Continuous"),
                                                   entry(VexaScopeNodeMgr::kStopTriggering, "Stop Triggering")};
        // Solt's record turns the snapshot off, so its Commands menu ends at "Stop Triggering";
        // OnCmdMsg and DoCommand refuse the command for such a record as well.
        if (record.snapShot)
            commands.push_back(entry(VexaScopeNodeMgr::kSnapShot, "Snap Shot"));
        TzMenuTable::SetPopup(record.menu, record.subMenu,
                              {"Oscilloscope",
                               {entry(VexaScopeNodeMgr::kProperties, "Properties..."), {"Commands", commands}}});
    }
}

} // namespace vexa_scope

VexaScopeNodeMgr::VexaScopeNodeMgr(VexaAScope* scope, QTreeWidgetItem* item, TzWorkspaceView* tree,
                                   const vexa_scope::NodeRecord& record)
    : VexaScopeWindowNodeMgr(item, scope, tree, record.propsHelpTopic), m_pScope(scope), m_record(record)
{
}

void VexaScopeNodeMgr::SetupNode()
{
    SetupScopeNode(m_record.menu, "%s - Oscilloscope", m_record.helpTopic, m_record.subMenu);
}

// Also runs for "Properties...", so it has to cope with a window that is already open:
// OpenScopeView then just raises it, and the buttons are set again to the same state. The view is
// tested afterwards because OpenScopeView can return without having made one.
void VexaScopeNodeMgr::DefaultAction()
{
    TakeLanguage();
    OpenScopeView();
    if (!GetScopeView())
        return;
    TzScopeServicesView* pane = GetScopeView()->GetScopeServicesView();
    if (pane) {
        if (m_record.tuningTools)
            pane->GetArmTuningTriggerCtrl()->show();
        // The serial line cannot read a capture a second time, so its button is not shown; the
        // command itself is refused again in OnCmdMsg and DoCommand.
        if (!m_record.serial)
            pane->GetReCollectingDataCtrl()->show();
        pane->ShowSnapShotButton(m_record.snapShot);
        // A family without Short Angle presets greys their buttons, one without the presets
        // those too.
        for (unsigned id : {kShortAngle1, kShortAngle2})
            if (QWidget* button = pane->GetControl(id))
                button->setEnabled(m_record.shortAngle != vexa_scope::ShortAngle::None);
        for (unsigned id : {kPositionControl, kVelocityControl, kCurrentControl})
            if (QWidget* button = pane->GetControl(id))
                button->setEnabled(m_record.tuningTools);
    }
    HideGridColumns();
}

void VexaScopeNodeMgr::OpenScopeView()
{
    // A window that could be raised keeps its rows and its capture: nothing below runs a second
    // time, and no "ESC" goes out to disturb a trigger that is armed.
    if (RaiseWindow() || !m_pScope || !TzAppServices::Instance())
        return;
    TzWaitCursor wait;
    // On line, whatever capture the drive still has under way is aborted before the new window
    // starts from its own state.
    if (OnLine())
        m_pScope->SendEscape();
    const TzAppModes* modes = app_services::Modes();
    // SetScopeLog is called on the class, not on this scope, so the setting is not tied to one
    // window. With the log mode off the count is 0 and the time reader is an empty function, while
    // the writer is handed over in both cases. Without modes or a log writer, the setting made
    // earlier stays. The lambdas keep the bare log pointer, so the writer must outlive their use.
    if (TzScopeLogWriter* log = app_services::ScopeLog(); modes && log)
        VexaAScope::SetScopeLog(
            modes->m_bScopeLog ? modes->m_nScopeLogCount : 0,
            [log](const std::vector<double>& samples) { log->WriteScopeLog(samples); },
            modes->m_bScopeLog ? std::function<bool(double&)>([log](double& stamp) { return log->ReadScopeLogTime(stamp); })
                               : std::function<bool(double&)>());
    // A record with tuningModeFrom276 reads the mode only from firmware 276 on: at 275 the refresh
    // is skipped, at 276 it is done. Records without the flag refresh at any firmware.
    const bool refreshTuningMode = !m_record.tuningModeFrom276 || m_pScope->DriveFirmware() >= 276;
    if (refreshTuningMode && !(m_record.tuningModeNotInHbr && vexa_drive::HbrEdition()))
        if (TzAttribute* mode = attribute_lookup::OnDrive(m_pScope->GetParent(), "Tuning Mode"))
            mode->Refresh(false);
    // The window must exist before BuildRows, which takes the grid from its view, and the rows are
    // in place before ShowWindow makes them visible.
    if (!OpenWindow())
        return;
    m_pScope->ResetValidations();
    BuildRows();
    ShowWindow();
}

void VexaScopeNodeMgr::BuildRows()
{
    TzPropertiesGrid* grid = GetScopeView() ? GetScopeView()->GetGrid() : nullptr;
    if (!grid)
        return;
    VexaAScope& scope = *m_pScope;
    auto& rows = grid->GetRows();
    std::vector<TzGroupRow*> collapse;
    // Adds a heading to the flat row list and returns it for its children. A child is entered
    // twice: AddRow ties it to the heading, and the row it returns is pushed to the grid's list,
    // where the order of the pushes is the order of the rows.
    const auto group = [&](const std::string& header) {
        auto* row = new TzGroupRow(new TzStaticHeader(header, ""));
        rows.push_back(row);
        return row;
    };
    for (int k = 0; k < scope.GetChannelsNum(); ++k) {
        // The letter comes from the index: k = 0 gives "Channel A", k = 3 "Channel D". A
        // two-channel scope stops at B.
        TzGroupRow* channel = group(std::string("Channel ") + static_cast<char>('A' + k));
        rows.push_back(channel->AddRow(scope.CreateChannelRow(&scope.GetInputSignal(k))));
        rows.push_back(channel->AddRow(new TzChoiceRow(scope.GetChnScaleType(k), nullptr)));
        rows.push_back(channel->AddRow(new TzEditRow(&scope.GetScale(k), nullptr)));
        rows.push_back(channel->AddRow(new TzEditRow(&scope.GetOffset(k), nullptr)));
        if (m_record.ioTypeRows)
            rows.push_back(channel->AddRow(new TzChoiceRow(&scope.GetIOMonitoringType(k), nullptr)));
    }
    TzGroupRow* sweep = group("Sweep Parameters");
    if (m_record.serial)
        rows.push_back(sweep->AddRow(new TzEditRow(&scope.GetSamplePeriod(), nullptr)));
    else
        rows.push_back(sweep->AddRow(new TzSpinRow(&scope.GetSamplePeriod(), nullptr)));
    rows.push_back(sweep->AddRow(new TzEditRow(&scope.GetSamplesPerDivision(), nullptr)));
    rows.push_back(sweep->AddRow(scope.CreateChannelRow(&scope.GetTriggerSignalAttr())));
    rows.push_back(sweep->AddRow(new TzChoiceRow(&scope.GetTriggerModeAttr(), nullptr)));
    rows.push_back(sweep->AddRow(new TzEditRow(&scope.GetTriggerThresholdAttr(), nullptr)));
    rows.push_back(sweep->AddRow(new TzEditRow(&scope.GetPretriggerAttr(), nullptr)));
    rows.push_back(sweep->AddRow(new TzAsStringRow(&scope.GetTriggerStatus(), nullptr)));
    if (!m_record.serial)
        rows.push_back(sweep->AddRow(new TzProgressRow(scope.GetCollectionDataProgress(), nullptr)));

    // The search stops at the first tuning page among the drive's children. A child of another
    // type sets the pointer back to null, so it is null after the loop when the drive has no such
    // page, and the system gain is then looked up by name.
    TzObject* drive = scope.GetParent();
    Tuning* tuning = nullptr;
    if (drive)
        for (TzObject* page : drive->GetChildren())
            if ((tuning = dynamic_cast<Tuning*>(page)))
                break;
    const std::uint32_t firmware = scope.DriveFirmware();
    const auto& tuningGroups = m_record.tuningGroups ? m_record.tuningGroups() : vexa_scope::TuningGroups();
    for (const auto& tuningGroup : tuningGroups) {
        // A group goes in when its kind and the drive's firmware both allow it. The limit is
        // inclusive: a group with from = 258 is missing at 257 and present at 258. Rows carry a
        // limit of their own, tested the same way below.
        if ((m_record.mainTuningGroupsOnly && !tuningGroup.main) || firmware < tuningGroup.from)
            continue;
        // The heading is pushed before its rows are looked up, so a group stays in the grid as a
        // bare heading when the drive has none of its attributes.
        TzGroupRow* row = group(tuningGroup.header);
        for (const vexa_scope::TuningRow& tuningRow : tuningGroup.rows) {
            if (firmware < tuningRow.from)
                continue;
            if (std::string_view(tuningRow.name) == "*") {
                TzAttribute* gain = tuning ? tuning->GetSystemGainAttribute() : nullptr;
                // A tuning page that names no system gain for the tuning tools (VexaT) still
                // shows its parameter 101 here.
                if (!gain)
                    gain = attribute_lookup::OnDrive(drive, m_record.systemGainName);
                // With neither a tuning page's gain nor one found by name, the row is left out.
                // The static header shows the record's name for it, whatever the attribute itself
                // is called.
                if (gain)
                    rows.push_back(row->AddRow(vexa_scope::RowOf(gain, new TzStaticHeader(m_record.systemGainName, ""))));
                continue;
            }
            TzAttribute* attribute = vexa_scope::TuningAttribute(drive, tuningRow);
            if (!attribute)
                continue;
            TzRowHeader* header = nullptr;
            // Only the caption changes, not the attribute edited: "4th Velocity Regulator P Gain"
            // is shown as "Plx Linear Motor Select". The comparison is by exact text, so a renamed
            // row in the tuning groups has to be renamed in kPlxRows too. For other rows the
            // header stays null.
            if (m_record.plxFourthGains)
                for (const auto& [shared, plx] : vexa_scope::kPlxRows)
                    if (shared == std::string(tuningRow.name))
                        header = new TzStaticHeader(plx, "");
            rows.push_back(row->AddRow(vexa_scope::RowOf(attribute, header)));
        }
        // Only noted here, because the grid does not have its complete list yet; the folding
        // follows after UpdateRows and Backup. A group without the fixed flag can still start
        // folded on firmware below its collapsedBelow.
        if (tuningGroup.collapsed || firmware < tuningGroup.collapsedBelow)
            collapse.push_back(row);
    }
    grid->UpdateRows();
    grid->Backup();
    // Goes from the last group to the first, so the rows that a fold hides lie below the groups
    // still to be folded.
    for (auto it = collapse.rbegin(); it != collapse.rend(); ++it)
        (*it)->OnClicked(1);
}

// Never refuses the close. Off line it does nothing to the scope and leaves m_saved false, so
// OnWindowGone makes the save for a family that saves on close.
bool VexaScopeNodeMgr::CanClose(CSizableChildFrame*)
{
    if (!OnLine())
        return true;
    // Cleared before the stop, since the close can come in the middle of a read: when that read
    // ends, it must not find run continuous still set and arm the drive again.
    m_pScope->SetRunContinuous(false);
    m_pScope->StopTriggering();
    if (!m_record.savesOnClose)
        return true;
    // Saved here, while the close runs outside any exchange; the view's end then needs no save.
    SaveParameters();
    // Tells OnWindowGone that the save is done, so one close does not save twice.
    m_saved = true;
    return true;
}

// Does nothing when the scope is missing or its parent is no VexaDeviceTarget: the cast gives null
// in both cases.
void VexaScopeNodeMgr::SaveParameters()
{
    if (auto* drive = dynamic_cast<VexaDeviceTarget*>(m_pScope ? m_pScope->GetParent() : nullptr))
        drive->SaveParameters();
}

void VexaScopeNodeMgr::OnWindowGone()
{
    if (!m_saved && m_record.savesOnClose)
        SaveParameters();
    // The node can outlive its window, so the flag is reset for the next opening; left set, it
    // would suppress the save of a later close that did not pass through CanClose's own save.
    m_saved = false;
}

void VexaScopeNodeMgr::OnStopTriggering()
{
    if (!OnLine())
        return;
    m_pScope->SetRunContinuous(false);
    m_pScope->StopTriggering();
}

void VexaScopeNodeMgr::OnArmTrigger(bool tuning)
{
    if (!OnLine())
        return;
    // During a continuous run, "Arm Trigger" acts first as a stop. A single capture follows only
    // if the status is already 0 when the stop returns; otherwise the test below ends the command
    // and the user has to arm again.
    if (m_pScope->GetRunContinuous())
        OnStopTriggering();
    else
        m_pScope->SetRunContinuous(false);
    // Any status other than 0 means a cycle is still under way, and a second arm must not be sent
    // into it.
    if (m_pScope->GetTriggerStatus().GetValue() != 0)
        return;
    if (tuning)
        m_pScope->ArmTuningTrigger();
    else
        m_pScope->ArmTrigger();
}

void VexaScopeNodeMgr::OnRunContinuous()
{
    if (!OnLine() || m_pScope->GetTriggerStatus().GetValue() != 0)
        return;
    // Set before arming, so that the first capture already counts as part of the continuous run
    // when its plot decides between arming again and going idle.
    m_pScope->SetRunContinuous(true);
    m_pScope->ArmTrigger();
}

void VexaScopeNodeMgr::OnReCollection()
{
    // The capture is read from the drive once more, while the drive still holds it; the plot
    // in collect mode then re-arms or idles the scope as after every read.
    if (!m_pScope->IsCaptureInDrive()) {
        TzMsgBox().Show("All Channel Data are cleared, Please retrigger!", 0, 0);
        return;
    }
    if (GetScopeView())
        GetScopeView()->PlotData(true);
}

// Writes a preset into the scope's attributes without arming the drive. It stops after the first
// matching row; a command without a match leaves the settings as they were.
void VexaScopeNodeMgr::ApplyPreset(unsigned commandId)
{
    for (const vexa_scope::Preset& preset : vexa_scope::kPresets) {
        // For kShortAngle1 on Ostrel, the Analog and Network rows have the right command but
        // another set and are passed over; the Ostrel row then applies, with sample period "1" and
        // trigger signal 148.
        if (preset.command != commandId ||
            (preset.set != vexa_scope::ShortAngle::None && preset.set != m_record.shortAngle))
            continue;
        VexaAScope& scope = *m_pScope;
        // A preset's settings are its own (TzValueOrigin::Own), also a sample period past the
        // row's range on a drive of a slower base (Quen's 15 ms); its characters still have to
        // hold them.
        const int channels = scope.GetChannelsNum();
        // The channel count limits how much of the row is used: on Pramo the velocity preset sets
        // A to 1 and B to 0, and its entries 3 and 22 for C and D are not touched.
        for (int k = 0; k < channels; ++k)
            scope.GetInputSignal(k).SetInternalValue(preset.channels[k]);
        for (int k = 0; k < channels; ++k)
            scope.GetChnScaleType(k)->SetValue(0, TzValueOrigin::Own);
        scope.GetSamplePeriod().SetAsString(preset.samplePeriod, TzValueOrigin::Own);
        scope.GetSamplesPerDivision().SetAsString(preset.samplesPerDivision, TzValueOrigin::Own);
        scope.GetTriggerSignalAttr().SetInternalValue(preset.triggerSignal);
        scope.GetTriggerModeAttr().SetValue(2, TzValueOrigin::Own);
        // The serial line's velocity preset triggers at 10 whatever the motor.
        std::string threshold = preset.threshold ? preset.threshold : (m_record.serial ? "10" : "");
        // Still empty only for a preset with a null threshold on a drive off the serial line. A
        // motor type of "Rotary" then gives "10"; any other type, or a drive without that
        // attribute, gives "0.01".
        if (threshold.empty()) {
            TzAttribute* type = attribute_lookup::OnDrive(scope.GetParent(), "Motor Type");
            threshold = type && type->GetAsString() == "Rotary" ? "10" : "0.01";
        }
        scope.GetTriggerThresholdAttr().SetAsString(threshold, TzValueOrigin::Own);
        scope.GetPretriggerAttr().SetAsString("10", TzValueOrigin::Own);
        return;
    }
}

// Can be called directly as well as from OnCmdMsg, so it repeats the tests for what a family lacks
// instead of relying on a greyed button.
void VexaScopeNodeMgr::DoCommand(unsigned commandId)
{
    switch (commandId) {
    case kArmTrigger:
        OnArmTrigger(false);
        break;
    case kTactTime:
        if (m_record.tuningTools)
            OnArmTrigger(true);
        break;
    case kRunContinuous:
        OnRunContinuous();
        break;
    case kStopTriggering:
        OnStopTriggering();
        break;
    case kSnapShot:
        if (m_record.snapShot)
            m_pScope->ShowSnapShot();
        break;
    case kReCollection:
        if (!m_record.serial)
            OnReCollection();
        break;
    case kProperties:
        DefaultAction();
        break;
    case kShortAngle1:
    case kShortAngle2:
    case kPositionControl:
    case kVelocityControl:
    case kCurrentControl:
        // The short-angle commands pass even without tuning tools. That is harmless for a family
        // of kind None, because ApplyPreset finds no row for it and returns with nothing changed.
        if (m_record.tuningTools || commandId == kShortAngle1 || commandId == kShortAngle2)
            ApplyPreset(commandId);
        break;
    default:
        TzNodeMgr::DoCommand(commandId);
        break;
    }
}

// Serves two calls: with a ui object it only sets the enabled state, with null it carries out the
// command. True means the message is dealt with here; what the node does not know goes on to
// TzNodeMgr.
bool VexaScopeNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    // What the family has not: greyed, and nothing done.
    const bool absent = ((commandId == kSnapShot) && !m_record.snapShot) ||
                        ((commandId == kTactTime || commandId == kPositionControl || commandId == kVelocityControl ||
                          commandId == kCurrentControl) &&
                         !m_record.tuningTools) ||
                        (commandId == kReCollection && m_record.serial);
    if (absent) {
        if (ui)
            ui->Enable(false);
        return true;
    }
    switch (commandId) {
    case kArmTrigger:
    case kRunContinuous:
    case kStopTriggering:
    case kSnapShot:
    case kTactTime:
        // These need the drive, so they are greyed off line. A command that arrives off line all
        // the same is stopped by the OnLine tests in the handlers for arming, running and
        // stopping.
        if (ui)
            ui->Enable(OnLine());
        else
            DoCommand(commandId);
        return true;
    case kShortAngle1:
    case kShortAngle2:
        // Greyed on the families without these presets; VexaNV's do nothing.
        if (ui)
            ui->Enable(m_record.shortAngle != vexa_scope::ShortAngle::None);
        else if (m_record.shortAngle != vexa_scope::ShortAngle::None)
            DoCommand(commandId);
        return true;
    case kProperties:
    case kReCollection:
    case kPositionControl:
    case kVelocityControl:
    case kCurrentControl:
        // Enabled off line too: the presets write settings of the scope, Properties opens the
        // window, and a repeated read first asks whether the drive still holds a capture.
        if (ui)
            ui->Enable(true);
        else
            DoCommand(commandId);
        return true;
    case TzCommandId::kEnableDrive:
    case kDisableAll:
        // enableCommandsGreyed blocks both commands, enableDriveGreyed only kEnableDrive, as on
        // Travex, where kDisableAll still reaches the base class. True is returned without a ui as
        // well, so a blocked command is swallowed and not passed on.
        if (m_record.enableCommandsGreyed || (m_record.enableDriveGreyed && commandId == TzCommandId::kEnableDrive)) {
            if (ui) {
                ui->Grey();
            }
            return true;
        }
        return TzNodeMgr::OnCmdMsg(commandId, ui);
    default:
        return TzNodeMgr::OnCmdMsg(commandId, ui);
    }
}
