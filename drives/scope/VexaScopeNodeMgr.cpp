#include "drives/scope/VexaScopeNodeMgr.h"

#include "app/shell/TzAppMenus.h"
#include "app/shell/TzMorvaneApp.h"
#include "drives/models/VexaDevice.h"
#include "drives/models/VexaDriveCommon.h"
#include "drives/scope/VexaAScope.h"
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
    {-1191, 514, 2118, 2157, "System Gain", false, ShortAngle::Ostrel, false, false, true},
    {-991, 46000, 1808, 1857, "System Gain", false, ShortAngle::Network, false, false, true},
    {-788, 61674, 2041, 2078, "System Gain", false, ShortAngle::Inert, false, false, false, true},
    {.scopeClassId = -144, .menu = 307, .helpTopic = 1611, .propsHelpTopic = 1661, .systemGainName = "System Gain",
     .tuningModeFrom276 = false, .shortAngle = ShortAngle::None, .subMenu = 11, .tuningGroups = &SoltTuningGroups,
     .snapShot = false, .tuningTools = false, .ioTypeRows = false, .serial = true},
    {.scopeClassId = -128, .menu = 342, .helpTopic = 1514, .propsHelpTopic = 1564, .systemGainName = "System Gain",
     .tuningModeFrom276 = false, .shortAngle = ShortAngle::None, .subMenu = 13, .tuningGroups = &PramoTuningGroups,
     .ioTypeRows = false, .serial = true},
    {.scopeClassId = -111, .menu = 306, .helpTopic = 1214, .propsHelpTopic = 1264, .systemGainName = "System Gain",
     .tuningModeFrom276 = false, .shortAngle = ShortAngle::None, .subMenu = 13, .tuningGroups = &BrennTuningGroups,
     .serial = true},
};
// clang-format on

const std::vector<TuningGroup>& TuningGroups()
{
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

// An attribute of the drive's pages by name (Motor, Tuning, Resonant ...).
TzAttribute* PageAttribute(TzObject* drive, const std::string& name)
{
    if (!drive)
        return nullptr;
    for (TzObject* page : drive->GetChildren())
        for (TzAttribute* attribute : page->GetProperties())
            if (attribute->GetName() == name)
                return attribute;
    return nullptr;
}

// A tuning row's attribute: by name, and by parameter number where the row gives one.
TzAttribute* TuningAttribute(TzObject* drive, const TuningRow& row)
{
    if (!drive)
        return nullptr;
    if (row.parameter == 0)
        return PageAttribute(drive, row.name);
    for (TzObject* page : drive->GetChildren())
        for (TzAttribute* attribute : page->GetProperties())
            if (attribute->GetName() == row.name && (attribute->GetAttribute() & 0xFFFF) == row.parameter)
                return attribute;
    return nullptr;
}

TzGridRow* RowOf(TzAttribute* attribute, TzRowHeader* header = nullptr)
{
    if (auto* selection = dynamic_cast<TzIndexSelection*>(attribute))
        return new TzChoiceRow(selection, header);
    return new TzEditRow(attribute, header);
}

} // namespace

TzNodeMgr* MakeNode(TzObject* page, QTreeWidgetItem* item, TzWorkspaceView* tree)
{
    auto* scope = dynamic_cast<VexaAScope*>(page);
    if (!scope || !scope->GetFamily())
        return nullptr;
    for (const NodeRecord& record : kRecords)
        if (record.scopeClassId == scope->GetClass())
            return new VexaScopeNodeMgr(scope, item, tree, record);
    return nullptr;
}

void RegisterMenus()
{
    const auto entry = &TzAppMenus::Entry;
    for (const NodeRecord& record : kRecords) {
        std::vector<TzMenuTable::Item> commands = {entry(VexaScopeNodeMgr::kArmTrigger, "Arm Trigger"),
                                                   entry(VexaScopeNodeMgr::kRunContinuous, "Run Continuous"),
                                                   entry(VexaScopeNodeMgr::kStopTriggering, "Stop Triggering")};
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
    : TzNodeMgr(item, scope, tree), m_pScope(scope), m_record(record)
{
}

VexaScopeNodeMgr::~VexaScopeNodeMgr()
{
    if (m_pScopeView)
        static_cast<TzMvcModel*>(m_pScopeView)->RemoveObserver(this);
}

void VexaScopeNodeMgr::SetupNode()
{
    SetMenu(m_record.menu, m_record.subMenu);
    TzObject* drive = m_pScope ? m_pScope->GetParent() : nullptr;
    SetViewTitle("%s - Oscilloscope", drive ? drive->GetName() : nullptr);
    SetIconID(19719);
    SetHelpTopic(m_record.helpTopic);
    SetPropsHelpTopic(m_record.propsHelpTopic);
}

bool VexaScopeNodeMgr::OnLine() const
{
    return m_pScope && m_pScope->GetDevice() && !m_pScope->GetDevice()->IsOffLine();
}

void VexaScopeNodeMgr::DefaultAction()
{
    if (const TzMorvaneApp* app = TzMorvaneApp::GetApp())
        SetLanguage(app->GetLanguage());
    OpenScopeView();
    if (!m_pScopeView)
        return;
    TzScopeServicesView* pane = m_pScopeView->GetScopeServicesView();
    if (pane) {
        if (m_record.tuningTools)
            pane->GetArmTuningTriggerCtrl()->show();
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
    if (TzPropertiesGrid* grid = m_pScopeView->GetGrid())
        for (int col : {3, 5, 6})
            grid->setColumnHidden(col, true);
}

void VexaScopeNodeMgr::OpenScopeView()
{
    if (m_pFrame) {
        if (m_pFrame->isMinimized())
            m_pFrame->showNormal();
        m_pFrame->ActivateFrame(-1);
        if (m_pScopeView)
            m_pScopeView->setFocus();
        return;
    }
    TzAppServices* services = TzAppServices::Instance();
    if (!m_pScope || !services)
        return;
    TzWaitCursor wait;
    if (OnLine())
        m_pScope->SendEscape();
    if (TzMorvaneApp* app = TzMorvaneApp::GetApp())
        VexaAScope::SetScopeLog(
            app->m_bScopeLog ? app->m_nScopeLogCount : 0,
            [app](const std::vector<double>& samples) { app->WriteScopeLog(samples); },
            app->m_bScopeLog ? std::function<bool(double&)>([app](double& stamp) { return app->ReadScopeLogTime(stamp); })
                             : std::function<bool(double&)>());
    auto* document = new TzModelDoc;
    auto* view = new TzScopeView;
    m_pFrame = document->AddView(view, services->GetMdiArea());
    m_pScopeView = view;
    static_cast<TzMvcModel*>(view)->AddObserver(this);
    view->SetCmdNodeMgr(this);
    GettingFocus(true);
    if (TzStringAttribute* title = GetTitleName())
        document->SetTitle(platform::FormatC(GetTitleFormat().c_str(), title->GetValue().c_str()));
    if (m_pFrame) {
        m_pFrame->SetHelpTopic(m_record.propsHelpTopic);
        m_pFrame->SetController(this);
    }
    const bool refreshTuningMode = !m_record.tuningModeFrom276 || m_pScope->DriveFirmware() >= 276;
    if (refreshTuningMode && !(m_record.tuningModeNotInHbr && vexa_drive::HbrEdition()))
        if (TzAttribute* mode = vexa_scope::PageAttribute(m_pScope->GetParent(), "Tuning Mode"))
            mode->Refresh(false);
    view->SetObject(m_pScope);
    if (TzPropertiesGrid* grid = view->GetGrid())
        grid->SetOffLine(!OnLine());
    m_pScope->ResetValidations();
    BuildRows();
    if (m_pFrame)
        m_pFrame->ActivateFrame(-1);
    view->FitGridToValues();
}

void VexaScopeNodeMgr::BuildRows()
{
    TzPropertiesGrid* grid = m_pScopeView ? m_pScopeView->GetGrid() : nullptr;
    if (!grid)
        return;
    VexaAScope& scope = *m_pScope;
    auto& rows = grid->GetRows();
    std::vector<TzGroupRow*> collapse;
    const auto group = [&](const std::string& header) {
        auto* row = new TzGroupRow(new TzStaticHeader(header, ""));
        rows.push_back(row);
        return row;
    };
    for (int k = 0; k < scope.GetChannelsNum(); ++k) {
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

    TzObject* drive = scope.GetParent();
    Tuning* tuning = nullptr;
    if (drive)
        for (TzObject* page : drive->GetChildren())
            if ((tuning = dynamic_cast<Tuning*>(page)))
                break;
    const std::uint32_t firmware = scope.DriveFirmware();
    const auto& tuningGroups = m_record.tuningGroups ? m_record.tuningGroups() : vexa_scope::TuningGroups();
    for (const auto& tuningGroup : tuningGroups) {
        if ((m_record.mainTuningGroupsOnly && !tuningGroup.main) || firmware < tuningGroup.from)
            continue;
        TzGroupRow* row = group(tuningGroup.header);
        for (const vexa_scope::TuningRow& tuningRow : tuningGroup.rows) {
            if (firmware < tuningRow.from)
                continue;
            if (std::string_view(tuningRow.name) == "*") {
                TzAttribute* gain = tuning ? tuning->GetSystemGainAttribute() : nullptr;
                // A tuning page that names no system gain for the tuning tools (VexaT) still
                // shows its parameter 101 here.
                if (!gain)
                    gain = vexa_scope::PageAttribute(drive, m_record.systemGainName);
                if (gain)
                    rows.push_back(row->AddRow(vexa_scope::RowOf(gain, new TzStaticHeader(m_record.systemGainName, ""))));
                continue;
            }
            if (TzAttribute* attribute = vexa_scope::TuningAttribute(drive, tuningRow))
                rows.push_back(row->AddRow(vexa_scope::RowOf(attribute)));
        }
        if (tuningGroup.collapsed || firmware < tuningGroup.collapsedBelow)
            collapse.push_back(row);
    }
    grid->UpdateRows();
    grid->Backup();
    for (auto it = collapse.rbegin(); it != collapse.rend(); ++it)
        (*it)->OnClicked(1);
}

bool VexaScopeNodeMgr::CanClose(CSizableChildFrame*)
{
    if (!OnLine())
        return true;
    m_pScope->SetRunContinuous(false);
    m_pScope->StopTriggering();
    // Saved here, while the close runs outside any exchange; the view's end then needs no save.
    SaveParameters();
    m_saved = true;
    return true;
}

void VexaScopeNodeMgr::SaveParameters()
{
    if (auto* drive = dynamic_cast<VexaDeviceTarget*>(m_pScope ? m_pScope->GetParent() : nullptr))
        drive->SaveParameters();
}

bool VexaScopeNodeMgr::CloseWindows()
{
    if (m_pFrame && m_pFrame->GetDocument())
        m_pFrame->GetDocument()->OnCloseDocument();
    m_pFrame = nullptr;
    return true;
}

void VexaScopeNodeMgr::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    if (m_pScopeView && subject == static_cast<platform::Subject*>(static_cast<TzMvcModel*>(m_pScopeView))) {
        if (reason == TzUpdate::Destroying) {
            if (!m_saved)
                SaveParameters();
            m_saved = false;
            static_cast<TzMvcModel*>(m_pScopeView)->RemoveObserver(this);
            m_pScopeView = nullptr;
            m_pFrame = nullptr;
        }
        return;
    }
    if (reason == TzUpdate::ValueChanged && m_pFrame && subject == GetTitleName() && GetTitleName()) {
        if (TzModelDoc* document = m_pFrame->GetDocument())
            document->SetTitle(platform::FormatC(GetTitleFormat().c_str(), GetTitleName()->GetValue().c_str()));
        return;
    }
    TzNodeMgr::OnUpdate(subject, message);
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
    if (m_pScope->GetRunContinuous())
        OnStopTriggering();
    else
        m_pScope->SetRunContinuous(false);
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
    m_pScope->SetRunContinuous(true);
    m_pScope->ArmTrigger();
}

void VexaScopeNodeMgr::OnReCollection()
{
    if (m_pScope->IsCaptureInDrive()) {
        if (m_pScopeView)
            m_pScopeView->PlotData(true);
        return;
    }
    TzMsgBox().Show("All Channel Data are cleared, Please retrigger!", 0, 0);
}

void VexaScopeNodeMgr::ApplyPreset(unsigned commandId)
{
    for (const vexa_scope::Preset& preset : vexa_scope::kPresets) {
        if (preset.command != commandId ||
            (preset.set != vexa_scope::ShortAngle::None && preset.set != m_record.shortAngle))
            continue;
        VexaAScope& scope = *m_pScope;
        const int channels = scope.GetChannelsNum();
        for (int k = 0; k < channels; ++k)
            scope.GetInputSignal(k).SetInternalValue(preset.channels[k]);
        for (int k = 0; k < channels; ++k)
            scope.GetChnScaleType(k)->SetValue(0);
        scope.GetSamplePeriod().SetAsString(preset.samplePeriod);
        scope.GetSamplesPerDivision().SetAsString(preset.samplesPerDivision);
        scope.GetTriggerSignalAttr().SetInternalValue(preset.triggerSignal);
        scope.GetTriggerModeAttr().SetValue(2);
        // The serial line's velocity preset triggers at 10 whatever the motor.
        std::string threshold = preset.threshold ? preset.threshold : (m_record.serial ? "10" : "");
        if (threshold.empty()) {
            TzAttribute* type = vexa_scope::PageAttribute(scope.GetParent(), "Motor Type");
            threshold = type && type->GetAsString() == "Rotary" ? "10" : "0.01";
        }
        scope.GetTriggerThresholdAttr().SetAsString(threshold);
        scope.GetPretriggerAttr().SetAsString("10");
        return;
    }
}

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
        if (m_record.tuningTools || commandId == kShortAngle1 || commandId == kShortAngle2)
            ApplyPreset(commandId);
        break;
    default:
        TzNodeMgr::DoCommand(commandId);
        break;
    }
}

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
        if (ui)
            ui->Enable(true);
        else
            DoCommand(commandId);
        return true;
    case TzCommandId::kEnableDrive:
    case kDisableAll:
        if (m_record.enableCommandsGreyed || (m_record.enableDriveGreyed && commandId == TzCommandId::kEnableDrive)) {
            if (ui) {
                ui->Enable(false);
                ui->SetCheck(false);
            }
            return true;
        }
        return TzNodeMgr::OnCmdMsg(commandId, ui);
    default:
        return TzNodeMgr::OnCmdMsg(commandId, ui);
    }
}
