/*
 * Runs the tuning node of a Fenn drive and its three panels: autotuning, manual velocity tuning
 * and manual position tuning. Constant tables describe the node's own view and the contents of
 * each panel. A menu command passes through OnCmdMsg and RunCommand to OpenPanel, which has the
 * parent drive node create the view and then fills it from the table. The drive node also keeps
 * track of the open panel, so closing a frame and stopping the motor go through it. Page, drive
 * and drive node are looked up afresh on each use, and each may be null.
 */
#include "drives/tuning/FennTuningNodeMgr.h"

#include "drives/models/TzDrive.h"
#include "drives/models/TzDriveNodeMgr.h"
#include "drives/models/TzKestDevice.h"
#include "drives/tuning/TzTuning.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzValAttribute.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzBoolEditRow.h"
#include "framework/views/TzBoolRow.h"
#include "framework/views/TzChoiceRow.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzEditRow.h"
#include "framework/views/TzGroupRow.h"
#include "framework/views/TzLabelRow.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzServicesGrid.h"
#include "framework/views/TzSpinRow.h"
#include "framework/views/TzStaticHeader.h"
#include "framework/views/TzWaitCursor.h"
#include "framework/views/TzWorkspaceView.h"

#include <QTreeWidgetItem>

#include <span>

using namespace tuning;

namespace fenn_tuning {

// Two settings share the name "Time", so the panels select them by id: this one is 0x0067FFFF and
// the position one 0x0065FFFF.
constexpr int kVelocityTime = (0x067 << 16) | 0xFFFF;
constexpr int kPositionTime = (0x065 << 16) | 0xFFFF;

// ---- the node's own view -----------------------------------------------------------------------

constexpr Entry kVelocityGains[] = {{Source::Own, "P"}, {Source::Own, "I"}, {Source::Own, "D"}};
constexpr Entry kPositionGains[] = {{Source::Own, "Kp"},   {Source::Own, "Kd"},      {Source::Own, "Kvff"},
                                    {Source::Own, "Ki"},   {Source::Own, "Ki Zone"}, {Source::Own, "Kaff"}};
constexpr Entry kCurrentGains[] = {{Source::Own, "Kpd"}, {Source::Own, "Kpq"}, {Source::Own, "Kiq"},
                                   {Source::Own, "Kid"}, {Source::Own, "Ke"}};
constexpr Entry kFilter[] = {{Source::Own, "Enable"}, {Source::Own, "Bandwidth"}};
// The current regulator group is limited to the Eng edition; the empty version range and the 0
// before it only fill the places up to that argument.
constexpr Group kProperties[] = {
    {0, "Velocity Regulator Gains", true, kVelocityGains},
    {0, "Position Regulator Gains", true, kPositionGains},
    {0, "Current Regulator Gains", true, kCurrentGains, {}, 0, Edition::Eng},
    {0, "Low Pass Filter", true, kFilter},
};
constexpr Entry kVelocityLoop[] = {{Source::Own, "Velocity - Motor Feedback"},
                                   {Source::Own, "Velocity - Error"},
                                   {Source::Own, "Velocity - Command"}};
constexpr Entry kPositionLoop[] = {{Source::Own, "Position - Motor Feedback"}, {Source::Own, "Position - Error Peak +"},
                                   {Source::Own, "Position - Error Peak -"},   {Source::Own, "Position - Error"},
                                   {Source::Own, "Position - Command"}};
constexpr Entry kCurrentLoop[] = {{Source::Own, "Current - Feedback"},     {Source::Own, "Current - U-Phase"},
                                  {Source::Own, "Current - W-Phase"},      {Source::Own, "Current - Peak +"},
                                  {Source::Own, "Current - Peak -"},       {Source::Own, "Current - Analog Limit Input"},
                                  {Source::Own, "Current - Command"},      {Source::Own, "Current - Average"}};
constexpr Group kStatus[] = {
    {0, "Velocity Loop", true, kVelocityLoop},
    {0, "Position Loop", true, kPositionLoop},
    {0, "Current Loop", true, kCurrentLoop},
};
// Each command opens one panel: RunCommand turns them into modes 4, 5 and 6 of kPanels.
constexpr CommandRow kRows[] = {{0, "Autotuning...", FennTuningNodeMgr::kAutotuning},
                                {0, "Manual Velocity Tuning...", FennTuningNodeMgr::kManualVelocity},
                                {0, "Manual Position Tuning...", FennTuningNodeMgr::kManualPosition}};
constexpr NodeRecord kNode{.menu = FennTuningNodeMgr::kMenu,
                           .subMenu = FennTuningNodeMgr::kMenuSub,
                           .titleId = 0,
                           .title = "%s - Tuning",
                           .icon = 19715,
                           .helpTopic = 1074,
                           .propsHelpTopic = 1090,
                           .labels = false,
                           .properties = kProperties,
                           .rootName = "Tuning",
                           .status = kStatus,
                           .statusName = nullptr,
                           .rows = kRows,
                           .saveCommand = 0};

// ---- the panels ------------------------------------------------------------------------------

enum class Row : std::uint8_t { Choice, Edit, Spin, BoolEdit };
// The id stays at kAnyId unless the name alone is ambiguous, as it is for "Time".
struct PanelRow {
    const char* name;
    Row kind;
    int id = kAnyId;
};
// The span only refers to its rows, so they have to be arrays that live as long as the table, like
// the ones below.
struct PanelGroup {
    const char* name;
    std::span<const PanelRow> rows;
};
struct PanelCommand {
    const char* text;
    unsigned command;
};
// The mode is the number under which the drive node knows the panel and the drive records it, so
// it has to be unique among the panels. The last flag adds the two autotune results to the status
// grid.
struct Panel {
    int mode;
    const char* title;
    std::uint16_t icon;
    unsigned helpTopic;
    std::span<const PanelGroup> groups;
    bool warning;
    std::span<const PanelCommand> commands;
    bool autotuneFlags;
};

constexpr PanelRow kVelocityRows[] = {{"P", Row::Spin}, {"I", Row::Spin}, {"D", Row::Spin}};
constexpr PanelRow kAutotuneSettings[] = {
    {"Motor Direction", Row::Choice}, {"Maximum Distance", Row::Edit}, {"Step Current", Row::Edit}};
constexpr PanelRow kVelocitySettings[] = {
    {"Motor Direction", Row::Choice}, {"Velocity", Row::Edit}, {"Time", Row::Edit, kVelocityTime}};
constexpr PanelRow kFilterRows[] = {{"Enable", Row::BoolEdit}, {"Bandwidth", Row::Edit}};
constexpr PanelRow kPositionSettings[] = {
    {"Motor Direction", Row::Choice}, {"Distance", Row::Edit}, {"Time", Row::Edit, kPositionTime}};
// "Kaff" is shown in the node's own position group but is not offered for tuning here.
constexpr PanelRow kPositionRows[] = {
    {"Kp", Row::Spin}, {"Kd", Row::Spin}, {"Kvff", Row::Spin}, {"Ki", Row::Spin}, {"Ki Zone", Row::Spin}};

constexpr PanelGroup kAutotuneGroups[] = {{"Autotune Settings", kAutotuneSettings},
                                          {"Velocity Regulator Gains", kVelocityRows}};
constexpr PanelGroup kVelocityGroups[] = {{"Manual Velocity Tuning Settings", kVelocitySettings},
                                          {"Velocity Regulator Gains", kVelocityRows},
                                          {"Low Pass Filter", kFilterRows}};
constexpr PanelGroup kPositionGroups[] = {{"Manual Position Tuning Settings", kPositionSettings},
                                          {"Position Regulator Gains", kPositionRows},
                                          {"Velocity Regulator Gains", kVelocityRows}};

constexpr PanelCommand kAutotuneCommands[] = {{"Start Autotune", FennTuningNodeMgr::kStartAutotune},
                                              {"Stop Autotune", FennTuningNodeMgr::kStopTuning},
                                              {"Clear Faults", FennTuningNodeMgr::kClearFaults}};
constexpr PanelCommand kTuningCommands[] = {{"Start Tuning", FennTuningNodeMgr::kStartTuning},
                                            {"Stop Tuning", FennTuningNodeMgr::kStopTuning},
                                            {"Clear Faults", FennTuningNodeMgr::kClearFaults}};

// The modes are also written as plain numbers in RunCommand; both places have to change together.
// The two manual panels carry the warning text, the autotuning panel does not.
constexpr Panel kPanels[] = {
    {4, "Autotuning", 264, 1102, kAutotuneGroups, false, kAutotuneCommands, true},
    {5, "Manual Velocity Tuning", 265, 1103, kVelocityGroups, true, kTuningCommands, false},
    {6, "Manual Position Tuning", 266, 1104, kPositionGroups, true, kTuningCommands, false},
};
constexpr const char* kWarning = "WARNING -- Excessive tuning step profile values may cause uncontrolled motion.";

// Returns null for a mode that is not in the table, such as 3. SetupNode uses this to tell its own
// panels from others, and OpenPanel to reject an unknown mode.
const Panel* PanelOf(int mode)
{
    for (const Panel& panel : kPanels)
        if (panel.mode == mode)
            return &panel;
    return nullptr;
}

} // namespace fenn_tuning

using namespace fenn_tuning;

FennTuningNodeMgr::FennTuningNodeMgr(TzTuning* page, TzTreeItem* item, TzWorkspaceView* tree)
    : TzTuningNodeMgr(page, item, tree, kNode)
{
}

// Null when the page is absent or of another type, so callers test the result before using it.
TzTuning* FennTuningNodeMgr::Tuning() const
{
    return dynamic_cast<TzTuning*>(Page());
}

TzDrive* FennTuningNodeMgr::FennDrive() const
{
    return dynamic_cast<TzDrive*>(DriveObject());
}

// The drive's node is found through the tree: it is the manager of the parent item. The result is
// null without an item, without a parent, or when the parent's manager is of another type.
TzDriveNodeMgr* FennTuningNodeMgr::DriveNode() const
{
    QTreeWidgetItem* item = GetNode();
    return item && item->parent() ? dynamic_cast<TzDriveNodeMgr*>(TzWorkspaceView::NodeMgrOf(item->parent()))
                                  : nullptr;
}

// Only the name and id of the entry are used; its source is not looked at. "P" is searched by name
// alone, "Time" by name and id.
TzAttribute* FennTuningNodeMgr::OwnAttribute(const Entry& entry) const
{
    TzTuning* page = Tuning();
    if (!page)
        return nullptr;
    return entry.id == kAnyId ? page->Find(entry.name) : page->Find(entry.name, entry.id);
}

void FennTuningNodeMgr::SetupNode()
{
    if (!Tuning())
        return;
    // The base class sets up the node before a panel is opened again, since the panel is opened on
    // behalf of this node.
    TzTuningNodeMgr::SetupNode();
    // A panel the drive still records is shown again.
    if (TzDrive* drive = FennDrive()) {
        const int mode = TzDriveNodeMgr::RecordedPanelMode(*drive);
        // The recorded mode may belong to no panel of this node, and then nothing is opened.
        if (PanelOf(mode))
            OpenPanel(mode);
    }
}

// The drive node opened the panel frames, so it decides whether one may close. The base class
// answers only when there is no drive node.
bool FennTuningNodeMgr::CanClose(CSizableChildFrame* frame)
{
    if (TzDriveNodeMgr* drive = DriveNode())
        return drive->CanClose(frame);
    return TzTuningNodeMgr::CanClose(frame);
}

bool FennTuningNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    // One method serves two requests: with a ui object it only sets whether the command is
    // available, without one it carries the command out.
    switch (commandId) {
    case kAutotuning:
    case kManualVelocity:
    case kManualPosition:
    case kStartTuning:
    case kStopTuning:
    case kStartAutotune:
        // Starting the autotune stays available off line; the other commands of this group,
        // stopping included, need the drive on line.
        if (ui)
            ui->Enable(commandId == kStartAutotune || OnLine());
        else
            RunCommand(commandId);
        return true;
    default: return TzTuningNodeMgr::OnCmdMsg(commandId, ui);
    }
}

// The result says whether the command is known here, not whether it had an effect: a stop without
// a drive node still returns true.
bool FennTuningNodeMgr::RunCommand(unsigned commandId)
{
    TzDrive* drive = FennDrive();
    switch (commandId) {
    case kAutotuning: OpenPanel(4); return true;
    case kManualVelocity: OpenPanel(5); return true;
    case kManualPosition: OpenPanel(6); return true;
    case kStartAutotune: StartAutotune(); return true;
    case kStartTuning: EnableDrive(); return true;
    // Serves the stop row of all three panels. Tuning is stopped by disabling the drive.
    case kStopTuning:
        if (TzDriveNodeMgr* node = DriveNode())
            node->OnDisableDrive();
        return true;
    case kClearFaults:
        if (drive)
            drive->ClearFaults();
        return true;
    default: return false;
    }
}

void FennTuningNodeMgr::EnableDrive()
{
    TzDrive* drive = FennDrive();
    // Without a drive, or with a device of another type, nothing is enabled and the on-line check
    // runs instead.
    if (auto* device = drive ? dynamic_cast<TzKestDevice*>(drive->GetDevice()) : nullptr)
        device->Enable();
    else
        CheckOnLine();
}

void FennTuningNodeMgr::StartAutotune()
{
    TzDrive* drive = FennDrive();
    TzTuning* page = Tuning();
    if (!drive || !page)
        return;
    // The hardware enable input is tested before anything is sent; while it is inactive the user
    // gets a message and neither the enable nor the autotune is carried out.
    if (!drive->IsEnableActive()) {
        TzMsgBox().Show(kEnableInputInactive);
        return;
    }
    // The enable shows its own messages; the autotune starts whatever it answered.
    EnableDrive();
    page->GetAutotuneCommand().Execute(true);
}

void FennTuningNodeMgr::OpenPanel(int mode)
{
    const Panel* panel = PanelOf(mode);
    TzDriveNodeMgr* drive = DriveNode();
    // When ActivateControlPanel answers true the request is already served, and no second view is
    // built for the same mode.
    if (!panel || !drive || drive->ActivateControlPanel(mode))
        return;
    // Read once and used for both opening and filling, so that the view and its contents agree
    // even if the connection changes in between.
    const bool onLine = OnLine();
    TzPropertiesView* view = drive->OpenControlPanel(mode, panel->title, panel->icon, this, onLine);
    if (!view)
        return;
    // Shows the wait cursor until the method returns, thus also while the panel is filled and
    // shown.
    TzWaitCursor wait;
    if (CSizableChildFrame* frame = drive->GetPanelFrame())
        frame->SetHelpTopic(panel->helpTopic);
    FillPanel(*panel, *view, onLine);
    // Comes last so that the view already has its rows when it appears.
    SizeAndShowView(view, 0.7f, 0.7f);
}

// Fills up to three grids from the panel's table. The settings are filled in both states; the
// commands and status flags are added only on line.
void FennTuningNodeMgr::FillPanel(const Panel& panel, TzPropertiesView& view, bool onLine)
{
    TzTuning* page = Tuning();
    TzDrive* drive = FennDrive();
    if (TzPropertiesGrid* grid = view.GetParamGrid()) {
        auto& rows = grid->GetRows();
        for (const PanelGroup& group : panel.groups) {
            auto* groupRow = new TzGroupRow(new TzStaticHeader(group.name, ""));
            // The heading goes into the list before its rows, because the order of the list is the
            // order on screen.
            rows.push_back(groupRow);
            for (const PanelRow& entry : group.rows) {
                TzAttribute* attribute = OwnAttribute({Source::Own, entry.name, entry.id});
                TzGridRow* row = nullptr;
                // Each kind of row needs a matching attribute type. A missing attribute or one of
                // another type leaves the row null, and it is left out without a message.
                switch (entry.kind) {
                case Row::Choice:
                    if (auto* choice = dynamic_cast<TzIndexSelection*>(attribute))
                        row = new TzChoiceRow(choice, nullptr);
                    break;
                case Row::Spin:
                    if (auto* value = dynamic_cast<TzValAttribute*>(attribute))
                        row = new TzSpinRow(value, nullptr);
                    break;
                case Row::BoolEdit:
                    if (auto* flag = dynamic_cast<TzBoolAttribute*>(attribute))
                        row = new TzBoolEditRow(flag, nullptr);
                    break;
                case Row::Edit:
                    if (attribute)
                        row = new TzEditRow(attribute, nullptr);
                    break;
                }
                // A row is registered with its group and also added to the grid's flat list, which
                // holds headings and rows alike.
                if (row)
                    rows.push_back(groupRow->AddRow(row));
            }
        }
        // Added after all groups, so the warning stands below the settings.
        if (panel.warning)
            rows.push_back(new TzLabelRow(new TzStaticHeader(kWarning, "")));
    }
    if (onLine) {
        if (TzServicesGrid* services = view.GetServicesGrid()) {
            for (const PanelCommand& command : panel.commands)
                services->GetRows().push_back(new TzCommandRow(command.text, command.command, this, kServicesControl));
            services->UpdateRows();
        }
        if (TzPropertiesGrid* status = view.GetStatusGrid()) {
            std::vector<TzBoolAttribute*> flags;
            if (drive)
                flags.push_back(dynamic_cast<TzBoolAttribute*>(drive->Find("Drive Enabled")));
            // The autotuning panel collects three flags in all, the manual panels just "Drive
            // Enabled".
            if (panel.autotuneFlags && page)
                for (const char* name : {"Autotune Complete", "Autotune Failed"})
                    flags.push_back(dynamic_cast<TzBoolAttribute*>(page->Find(name)));
            // A flag that was not found, or is not a boolean, is in the list as null and gets no
            // row.
            for (TzBoolAttribute* flag : flags)
                if (flag)
                    status->GetRows().push_back(new TzBoolRow(flag, nullptr));
            status->UpdateRows();
        }
    }
    if (TzPropertiesGrid* grid = view.GetParamGrid()) {
        // Done once the last row is in, the warning included, and also off line. The focus goes to
        // the settings grid, not to the commands.
        grid->UpdateRows();
        grid->Backup();
        grid->setFocus();
    }
}
