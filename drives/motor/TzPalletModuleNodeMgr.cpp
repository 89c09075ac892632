#include "drives/motor/TzPalletModuleNodeMgr.h"

#include "drives/motor/FeedbackWait.h"
#include "drives/motor/OstrelTravexNodeMgr.h"
#include "drives/motor/TravexTravexNodeMgr.h"
#include "drives/motor/TzPalletModule.h"
#include "framework/model/TzCleanup.h"
#include "framework/model/TzMvcModel.h"
#include "framework/model/TzObjectInUse.h"
#include "framework/model/TzProgress.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzWaitCursor.h"

#include <QTimer>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace pallet_node {

namespace {

using tuning::CommandRow;
using tuning::Entry;
using tuning::Group;
using tuning::NodeRecord;
using tuning::Source;

constexpr Source Own = Source::Own;

// The move, home, detection and alarm rows both families start with; then the limit band's
// four enables and the dead-zone rows.
#define TZ_PROFILE_ROWS                                                                                        \
    {Own, "Plx Positive Distance/Position"}, {Own, "Plx Negative Distance/Position"}, {Own, "Plx 1st Velocity"}, \
        {Own, "Plx 1st Acceleration time"}, {Own, "Plx 1st Deceleration time"}, {Own, "Plx 2nd Velocity"},       \
        {Own, "Plx 2nd Acceleration time"}, {Own, "Plx 2nd Deceleration time"},                                 \
        {Own, "Plx Home Positive Distance/Position"}, {Own, "Plx Home Negative Distance/Position"},             \
        {Own, "Plx Home 1st Velocity"}, {Own, "Plx Home 1st Acceleration time"},                                \
        {Own, "Plx Home 1st Deceleration time"}, {Own, "Plx Home 2nd Velocity"},                                \
        {Own, "Plx Home 2nd Acceleration time"}, {Own, "Plx Home 2nd Deceleration time"},                       \
        {Own, "Plx Two Pallet Detection Threshold"}, {Own, "Plx Step Distance/Position"},                       \
        {Own, "Pallet Alarm Enable"}, {Own, "Over Speed Alarm Enable"}, {Own, "Motor Jerk Function Enable"},    \
        {Own, "Plx Over Speed Alarm Threshold"}, {Own, "Plx Motor Jerk Detection Threshold"},                   \
        {Own, "Plx Position Switching Distance"}, {Own, "Positive Limit Enable"},                               \
        {Own, "Negative Limit Enable"}, {Own, "Positive VC IntegralSum Enable"},                                \
        {Own, "Negative VC IntegralSum Enable"}, {Own, "Plx Deadzone Current Level"},                           \
        {Own, "Plx Pallet Magnet Length"}, {Own, "Plx Actuator Coil Length"},                                   \
        {Own, "Plx Deadzone Distance Offset"}, {Own, "Plx Pallet ID"}
#define TZ_FEEDBACK_ROWS                                                                                       \
    {Own, "Plx Velocity Feedback Filter Cutoff Frequency"}, {Own, "Plx Jerk Acc/Dec Time"},                     \
        {Own, "Velocity Feedback Select for Moving"}, {Own, "Velocity Feedback Select for Velocity Loop"},      \
        {Own, "Jerk Limited Dec Profile Enable"}, {Own, "Plx Velocity Cmd Following Threshold"},                \
        {Own, "Plx Encoder Delta Threshold for Motor Stop Detection"}
#define TZ_POSITION_ROWS                                                                                       \
    {Own, "Plx Home User Position"}, {Own, "Incremental Pos Latch Enable"},                                     \
        {Own, "Servo Pallet Offset Apply Enable"}, {Own, "User Home Position Enable"},                          \
        {Own, "User Position Start Enable"}, {Own, "Plx Positive Start Offset"}, {Own, "Plx Negative Start Offset"}, \
        {Own, "Plx Current Load Moving Avg Time Setting"}, {Own, "Plx Hall Encoder ID Setting"}
#define TZ_ASSIST_ROWS                                                                                         \
    {Own, "Plx Emergency Stop Deceleration"}, {Own, "Plx Emergency Stop Torque Limit"},                         \
        {Own, "Plx 2nd Positive Distance/Position"}, {Own, "Plx 2nd Negative Distance/Position"},               \
        {Own, "Plx Positive Torque Assist Value"}, {Own, "Plx Negative Torque Assist Value"}

// Ostrel: the main rows, then "Position" and a group without a name.
constexpr Entry kOstrelSetting[] = {TZ_PROFILE_ROWS, TZ_FEEDBACK_ROWS};
constexpr Entry kOstrelPosition[] = {TZ_POSITION_ROWS};
constexpr Entry kOstrelAssist[] = {TZ_ASSIST_ROWS};
constexpr Group kOstrelGroups[] = {{0, nullptr, false, kOstrelSetting},
                                   {0, "Position", false, kOstrelPosition},
                                   {0, "", false, kOstrelAssist}};
// Travex: one group of 59 rows, ending with the four pallet counters.
constexpr Entry kTravexSetting[] = {
    TZ_PROFILE_ROWS,
    TZ_POSITION_ROWS,
    TZ_ASSIST_ROWS,
    TZ_FEEDBACK_ROWS,
    {Own, "Pallet Counter for CW Moving"},
    {Own, "Pallet Counter for CCW Moving"},
    {Own, "Pallet Counter for CW Moving2"},
    {Own, "Pallet Counter for CCW Moving2"},
};
constexpr Group kTravexGroups[] = {{0, nullptr, false, kTravexSetting}};

#undef TZ_PROFILE_ROWS
#undef TZ_FEEDBACK_ROWS
#undef TZ_POSITION_ROWS
#undef TZ_ASSIST_ROWS

constexpr CommandRow kOstrelRows[] = {{4810, "Save Parameters", 42552},
                                      {61803, "Pallet Offset Setup", kPalletOffsetSetup}};
constexpr CommandRow kTravexRows[] = {{4810, "Save Parameters", 61704},
                                      {61803, "Pallet Offset Setup", kPalletOffsetSetup}};

constexpr NodeRecord Node(unsigned menu, unsigned help, unsigned propsHelp, std::span<const Group> groups,
                          std::span<const CommandRow> rows, unsigned save)
{
    return NodeRecord{.menu = menu,
                      .subMenu = 5,
                      .titleId = 4735,
                      .title = "%s - Travex",
                      .icon = 19748,
                      .helpTopic = help,
                      .propsHelpTopic = propsHelp,
                      .labels = false,
                      .properties = groups,
                      .rootName = "Travex Setting",
                      .status = {},
                      .statusName = nullptr,
                      .rows = rows,
                      .saveCommand = save,
                      .greysDriveCommands = true};
}

// The window's six commands, captioned by the string of their own id.
struct WindowCommand {
    unsigned id;
    const char* text;
};
constexpr int kNameColumn = 2;
constexpr int kValueColumn = 4;
constexpr int kValueWidth = 400;
constexpr int kNarrowestName = 160;
constexpr int kNarrowestValue = 100;

constexpr WindowCommand kWindowCommands[] = {
    {kWriteRamToFlash, "Write RAM Values to Flash"},
    {kReadRamFromFlash, "Read RAM Values from Flash"},
    {kWriteRamAsZero, "Write All Values in RAM as Zero"},
    {kWriteRamAsDefault, "Write All Values in RAM as Default"},
    {kDownload, "Download Pallet Offset to SERVO"},
    {kUpload, "Upload Pallet Offset from SERVO"},
};

} // namespace

const Record kOstrel{.node = {.node = Node(514, 2129, 2173, kOstrelGroups, kOstrelRows, 42552)}, .windowHelp = 2173};
const Record kTravex{.node = {.node = Node(61674, 2052, 2094, kTravexGroups, kTravexRows, 61704)},
                     .windowHelp = 2094};

TzNodeMgr* MakeNode(TzObject* page, QTreeWidgetItem* item, TzWorkspaceView* tree)
{
    if (!page)
        return nullptr;
    switch (page->GetClass()) {
    case OstrelTravex::kClassId: return new OstrelTravexNodeMgr(page, item, tree);
    case TravexTravex::kClassId: return new TravexTravexNodeMgr(page, item, tree);
    default: return nullptr;
    }
}

} // namespace pallet_node

using namespace pallet_node;

TzPalletModuleNodeMgr::TzPalletModuleNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree,
                                             const pallet_node::Record& record)
    : TzFeedbackNodeMgr(page, item, tree, record.node), m_pallet(record)
{
    m_palletGroup.SetName("Pallet Offset Setup");
}

TzPalletModuleNodeMgr::~TzPalletModuleNodeMgr() = default;

TzPalletModule* TzPalletModuleNodeMgr::Module() const
{
    return dynamic_cast<TzPalletModule*>(Page());
}

void TzPalletModuleNodeMgr::SetupNode()
{
    TzFeedbackNodeMgr::SetupNode();
    TzPalletModule* module = Module();
    if (!module || !m_palletGroup.GetGroups().empty())
        return;
    auto* monitor = new TzPropertyGroup;
    monitor->SetName("Pallet Encoder Offset Monitor");
    monitor->SetCollapsed(false);
    TravexPalletMonitor& values = module->Monitor();
    for (int a = 0; a < values.Axes(); ++a)
        for (int f = 0; f < TravexPalletRecord::kFields; ++f)
            monitor->AddProperty(&values.Value(a, f));
    m_palletGroup.AddGroup(monitor);
    for (int i = 0; i < pallet_module::kPallets; ++i) {
        auto* group = new TzPropertyGroup;
        group->SetName("Pallet Encoder Offset " + std::to_string(i + 1));
        group->SetCollapsed(false);
        for (int f = 0; f < TravexPalletRecord::kFields; ++f)
            group->AddProperty(&module->GetPalletRecord(i).Field(f));
        m_palletGroup.AddGroup(group);
    }
}

bool TzPalletModuleNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    if (commandId != kPalletOffsetSetup)
        return TzFeedbackNodeMgr::OnCmdMsg(commandId, ui);
    if (ui)
        ui->Enable(Module() != nullptr);
    else
        OnPalletOffsetSetup();
    return true;
}

bool TzPalletModuleNodeMgr::RunCommand(unsigned commandId)
{
    switch (commandId) {
    case kPalletOffsetSetup: OnPalletOffsetSetup(); return true;
    case kWriteRamToFlash: RunTableCommand("Do you want to write RAM values to flash?", "EWR300*", 500); return true;
    case kReadRamFromFlash: RunTableCommand("Do you want to read RAM values from flash?", "EWR300$", 0); return true;
    case kWriteRamAsZero: RunTableCommand("Do you want to write RAM values as zero?", "EWR300@", 0); return true;
    case kWriteRamAsDefault: RunTableCommand("Do you want to write RAM values as default?", "EWR300!", 0); return true;
    case kDownload: OnDownloadPalletOffset(); return true;
    case kUpload: OnUploadPalletOffset(); return true;
    default: return TzFeedbackNodeMgr::RunCommand(commandId);
    }
}

void TzPalletModuleNodeMgr::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    if (m_window && TzUpdate::ReasonOf(message) == TzUpdate::Destroying &&
        subject == static_cast<platform::Subject*>(static_cast<TzMvcModel*>(m_window)))
        m_window = nullptr; // the next opening builds a new window
    TzFeedbackNodeMgr::OnUpdate(subject, message);
}

bool TzPalletModuleNodeMgr::CheckDriveOnLine() const
{
    if (OnLine())
        return true;
    Tell(kOffLine);
    return false;
}

void TzPalletModuleNodeMgr::RunTableCommand(const char* question, const char* mnemonic, int pause)
{
    TzPalletModule* module = Module();
    if (!module || !CheckDriveOnLine() || Ask(question) != kYes)
        return;
    TzWaitCursor wait;
    module->RunTableCommand(mnemonic);
    if (pause > 0)
        feedback::Wait(pause); // whatever the result
}

void TzPalletModuleNodeMgr::OnDownloadPalletOffset()
{
    TzPalletModule* module = Module();
    if (!module || !CheckDriveOnLine() || Ask(kDownloadQuestion) != kYes)
        return;
    const TzObjectInUse inUse(module);
    TzAppServices::Instance()->EnableMainWindow(false);
    TzProgress* progress = TzProgress::Instance();
    progress->Show(kSaving, pallet_module::kPallets, true);
    // Runs the meter to its end, enables the main window and closes the meter on every
    // way out. The transfer does not look at Cancel: a table half written is the drive's
    // to sort out, and each record is one exchange.
    TzCleanup guard(*progress);
    for (int i = 0; i < pallet_module::kPallets; ++i)
        if (!module->WritePallet(i))
            break;
}

void TzPalletModuleNodeMgr::OnUploadPalletOffset()
{
    if (!Module() || !CheckDriveOnLine() || Ask(kUploadQuestion) != kYes)
        return;
    LoadPalletOffsets();
}

void TzPalletModuleNodeMgr::LoadPalletOffsets()
{
    TzPalletModule* module = Module();
    if (!module)
        return;
    const TzObjectInUse inUse(module);
    TzAppServices::Instance()->EnableMainWindow(false);
    TzProgress* progress = TzProgress::Instance();
    progress->Show(kLoading, pallet_module::kPallets + 1, true);
    TzCleanup guard(*progress);
    module->ReadMonitor(); // a failed monitor read does not stop the table's
    for (int i = 0; i < pallet_module::kPallets; ++i)
        if (!module->ReadPallet(i))
            break;
}

void TzPalletModuleNodeMgr::OnPalletOffsetSetup()
{
    if (!Module())
        return;
    if (m_window) {
        ActivateWindow(kWindowIcon);
        return;
    }
    {
        TzWaitCursor wait;
        TzPropertiesView* view = NewWindow(false, true);
        if (!view)
            return;
        m_window = view;
        std::vector<std::pair<std::string, unsigned>> commands;
        for (const WindowCommand& command : kWindowCommands)
            commands.emplace_back(Text(static_cast<int>(command.id), command.text), command.id);
        TzObject* drive = DriveObject();
        ShowGroupsWindow(view, {.icon = kWindowIcon,
                                .titleFormat = "%s - Pallet Offset Setup",
                                .titleAttribute = drive ? drive->GetName() : nullptr,
                                .helpTopic = m_pallet.windowHelp,
                                .offLine = !OnLine(),
                                .properties = &m_palletGroup,
                                .commands = std::move(commands),
                                .commandIcon = kServicesControl,
                                .ftCaption = "Index",
                                // name 250, value 400; units, default, minimum and maximum hidden
                                .columnWidths = {{2, 250}, {4, kValueWidth}, {7, 0}, {8, 0}, {9, 0}, {10, 0}}});
        // On a small screen (or a large scale) the value column ends inside the pane, its
        // caption in sight; measured once the shown window has its size.
        if (TzPropertiesGrid* grid = view->GetParamGrid())
            QTimer::singleShot(0, grid, [grid] {
                int before = 0; // the columns before the name
                for (int column = 0; column < kNameColumn; ++column)
                    before += grid->GetColWidth(column);
                const int room = grid->viewport()->width() - before;
                const int name = grid->GetColWidth(kNameColumn);
                if (room >= name + grid->GetColWidth(kValueColumn))
                    return;
                // The name keeps what its texts need at most, the value the rest.
                const int shared = std::min(name, std::max(kNarrowestName, room - kNarrowestValue));
                grid->SetColWidth(kNameColumn, shared);
                grid->SetColWidth(kValueColumn, std::max(kNarrowestValue, room - shared));
            });
    }
    // At once, without a question or an off-line check: off line both reads say so.
    LoadPalletOffsets();
}
