#include "drives/pdo/TzPdoTestPanelNodeMgr.h"

#include "app/services/AppServices.h"
#include "app/services/TzAppModes.h"
#include "drives/models/DriveNodeHandlers.h"
#include "drives/pdo/TzPdoFolder.h"
#include "drives/pdo/TzPdoTestPanel.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzFormLayout.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzPropertyGroup.h"

#include <initializer_list>

namespace {

using P = TzPdoTestPanel;
using Run = TzPdoTestRun;

struct Group {
    const char* name;  // null: the rows of the property group itself
    std::initializer_list<P::Value> values;
};

// The page in engineering mode; Acceleration is shown before Deceleration.
const Group kPropertyGroups[] = {
    {nullptr, {P::kAxis, P::kPosition0, P::kPosition1, P::kSetHomeOffset, P::kVelocity, P::kAcceleration,
               P::kDeceleration, P::kJerk, P::kDirection, P::kBufferMode}},
    {"Operation Mode", {P::kTaskRunMode, P::kTaskRunStatusText, P::kOperationMode, P::kModeDisplay}},
    {"Test Run", {P::kTestType, P::kDwellTime}},
    {"ECAT Status", {P::kProfiles, P::kErrCode}},
};

// After the "ECAT Status" group of the drive's EtherCAT state.
const Group kStatusGroups[] = {
    {"ECAT Monitoring", {P::kAxisChoice, P::kMotionType, P::kProfileStatus, P::kAxisStatus, P::kProfile1,
                         P::kProfile2, P::kProfile3, P::kProfile4, P::kProfile5Double, P::kProfile7Double}},
    {"ECAT Error", {P::kErrCode1, P::kErrCode2, P::kErrCode3, P::kErrCode4, P::kErrCode5, P::kErrCode6,
                    P::kErrCode7, P::kErrCode8}},
};

// The command rows in engineering mode: a label and a test run, or a blank spacer row.
struct CommandRow {
    const char* label;  // null: the family's absolute-move label; "": a spacer
    Run run;
};
constexpr Run kSpacer = Run::Count;
constexpr CommandRow kCommandRows[] = {
    {"Task Run", Run::TaskRun},   {"", kSpacer},          {"Operation Mode", Run::OperationMode},
    {"", kSpacer},                {"Amp On", Run::PowerOn}, {"Amp Off", Run::PowerOff},
    {"", kSpacer},                {"Velocity", Run::Velocity}, {"Relative", Run::Relative},
    {nullptr, Run::Absolute},     {"Set Pos", Run::SetPosition}, {"", kSpacer},
    {"Reset", Run::Reset},        {"", kSpacer},          {"Stop", Run::Halt},
    {"", kSpacer},                {"Pause On", Run::PauseOn}, {"Pause Off", Run::PauseOff},
    {"", kSpacer},                {"Test Run", Run::TestRun}, {"", kSpacer},
    {"Queue Clear", Run::QueueClear},
};

void Fill(TzPropertyGroup& group, const TzPdoTestPanel& panel, const Group& rows)
{
    for (P::Value value : rows.values)
        group.AddProperty(&panel.Get(value));
}

} // namespace

TzPdoTestPanelNodeMgr::TzPdoTestPanelNodeMgr(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree)
    : TzPdoNodeMgr(folder, item, tree)
{
}

TzPdoTestPanel* TzPdoTestPanelNodeMgr::GetTestPanel() const
{
    return GetFolder() ? GetFolder()->GetTestPanel() : nullptr;
}

bool TzPdoTestPanelNodeMgr::Engineering()
{
    const TzAppModes* app = app_services::Modes();
    return app && app->IsEngMode();
}

void TzPdoTestPanelNodeMgr::SetupNode()
{
    TzPdoTestPanel* panel = GetTestPanel();
    if (!panel)
        return;
    SetupView(Family().testPanelView);
    const bool engineering = Engineering();
    if (engineering)
        SetHasCommands(true);
    GetProperties()->SetName("Online");
    if (engineering) {
        for (const Group& rows : kPropertyGroups) {
            TzPropertyGroup* group = GetProperties();
            if (rows.name) {
                group = new TzPropertyGroup;
                group->SetName(rows.name);
                GetProperties()->AddGroup(group);
            }
            Fill(*group, *panel, rows);
        }
    }
    AddEcatStatusGroup();
    for (const Group& rows : kStatusGroups) {
        auto* group = new TzPropertyGroup;
        group->SetName(rows.name);
        Fill(*group, *panel, rows);
        GetStatuses()->AddGroup(group);
    }
}

void TzPdoTestPanelNodeMgr::BuildCommandRows(RowList& rows)
{
    if (!Engineering())
        return;
    for (const CommandRow& row : kCommandRows) {
        if (row.run == kSpacer) {
            rows.push_back(new TzCommandRow(" ", Family().blankRow, this, kServicesControl));
            continue;
        }
        const char* label = row.label ? row.label : Family().absoluteLabel;
        rows.push_back(new TzCommandRow(label, Family().TestRunId(row.run), this, kServicesControl));
    }
}

void TzPdoTestPanelNodeMgr::DoCommand(unsigned commandId)
{
    TzPdoTestPanel* panel = GetTestPanel();
    if (!panel)
        return;
    if (commandId == Family().saveParameters) {
        SaveEcatObjects();
        return;
    }
    if (commandId < Family().firstTestRun || commandId >= Family().TestRunId(Run::Count))
        return;
    switch (static_cast<Run>(commandId - Family().firstTestRun)) {
    case Run::PowerOn: panel->PowerOnOff(true); break;
    case Run::PowerOff: panel->PowerOnOff(false); break;
    case Run::Velocity: panel->MoveVelocity(); break;
    case Run::Relative: panel->MoveRelative(); break;
    case Run::Absolute: panel->MoveAbsolute(); break;
    case Run::Home: panel->Home(); break;
    case Run::SetPosition: panel->SetPosition(); break;
    case Run::Reset: panel->Reset(); break;
    case Run::StopOn: panel->Stop(true); break;
    case Run::Halt: panel->Halt(); break;
    case Run::PauseOn: panel->Pause(true); break;
    case Run::PauseOff: panel->Pause(false); break;
    case Run::OperationMode: panel->SetOperationMode(); break;
    case Run::TestRun: panel->TestRun(); break;
    case Run::TaskRun: panel->TaskRun(); break;
    case Run::QueueClear: panel->PauseOn(); break;
    case Run::StopOff: panel->Stop(false); break;
    case Run::Count: break;
    }
}

void TzPdoTestPanelNodeMgr::DefaultAction()
{
    drive_node::ShowPropertiesDefault(*this);
    if (TzPropertiesView* view = GetPropsView())
        if (TzPropertiesGrid* grid = view->GetParamGrid())
            TzFormLayout::HideColumns(grid, {1, 3, 5, 6, 8});
    // The columns left take the room; the value column keeps its caption in sight.
    WidenValueColumn(GetPropsView());
}
