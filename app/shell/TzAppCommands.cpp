#include "app/shell/TzAppCommands.h"

#include "app/online/CCommWarningHistory.h"
#include "app/online/TzOnLine.h"
#include "app/online/TzRescanDlg.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzModalDialog.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "app/shell/TzSercosSwitch.h"
#include "drives/models/QueuedCommand.h"
#include "framework/model/TzMsgBox.h"
#include "framework/views/TzCommandTarget.h"
#include "platform/CText.h"
#include "platform/MessageBox.h"

#include <algorithm>

namespace {

using Command = TzAppCommands::Command;
using Target = TzAppCommands::Target;

constexpr int kVexaNDriveClass = -559;

// Adaptors from the application's handlers to the table's rules and actions.
template <auto Handler>
void Call(TzMorvaneApp& app, unsigned)
{
    (app.*Handler)();
}
template <auto Handler>
void CallWith(TzMorvaneApp& app, unsigned command)
{
    (app.*Handler)(command);
}

// ---- The enabling rules ------------------------------------------------------------------

void OnUpdateSave(TzMorvaneApp& app, unsigned, TzCmdUI& ui)
{
    // Until the workspace and its on-line item exist the item stays as it is.
    if (!app.GetWorkspaceView() || !app.GetOnLineNodeMgr())
        return;
    ui.Enable(app.IsDatabaseOpen() || app.HasConnectedDrive());
}

void OnUpdateIfDatabaseOpen(TzMorvaneApp& app, unsigned, TzCmdUI& ui)
{
    ui.Enable(app.IsDatabaseOpen());
}

// The firmware dialogs run for the connected drives.
void OnUpdateFirmware(TzMorvaneApp& app, unsigned, TzCmdUI& ui)
{
    ui.Enable(app.HasConnectedDrive());
}

void OnUpdateRecentFiles(TzMorvaneApp& app, unsigned command, TzCmdUI& ui)
{
    ui.Enable(command - TzMorvaneApp::kFirstRecentFile < app.GetRecentFiles().size());
}

void OnUpdateViewWorkspace(TzMorvaneApp& app, unsigned, TzCmdUI& ui)
{
    ui.Enable(true);
    ui.SetCheck(app.IsWorkspaceVisible());
}

void OnUpdateViewOutput(TzMorvaneApp& app, unsigned, TzCmdUI& ui)
{
    ui.Enable(true);
    ui.SetCheck(app.IsOutputVisible());
}

// An Insert entry is enabled while a database is open, the object factory makes the entry's
// class and the database node has a node for it: the work that builds a family enables its
// entries by registering the family's drive class in the factory
// (TzMasterFactory::RegisterBuiltClasses) and its node in the database node's rows.
void OnUpdateInsert(TzMorvaneApp& app, unsigned command, TzCmdUI& ui)
{
    ui.Enable(app.IsDatabaseOpen() && TzOffLineDBNodeMgr::CanInsert(command));
}

void OnUpdateViewAxes(TzMorvaneApp& app, unsigned, TzCmdUI& ui)
{
    ui.Enable(!app.GetAxisItems().empty());
}

void OnUpdateDisableAll(TzMorvaneApp& app, unsigned, TzCmdUI& ui)
{
    TzOnLine* online = app.HasOnLine() ? &app.GetOnLine() : nullptr;
    const bool port = online && online->GetSerialPort();
    bool network = false;
    if (online)
        for (TzObject* drive : online->GetChildren())
            network = network || drive->GetClass() == kVexaNDriveClass;
    ui.Enable(port && !network);
}

void OnUpdateClearAllFaults(TzMorvaneApp& app, unsigned, TzCmdUI& ui)
{
    ui.Enable(app.IsQuenFound() || app.IsOstrelFound());
}

void OnUpdateShowCommWarnings(TzMorvaneApp& app, unsigned, TzCmdUI& ui)
{
    ui.Enable(app.GetCommWarnHistory() != nullptr);
}

// A host command terminal (Fenn, Solt, Brenn) is enabled while the serial port object exists.
void OnUpdateHostCommand(TzMorvaneApp& app, unsigned command, TzCmdUI& ui)
{
    constexpr unsigned kKestHostCommand = 32828;
    constexpr unsigned kSoltHostCommand = 33112;
    constexpr unsigned kBrennHostCommand = 33119;
    const bool port = app.HasOnLine() && app.GetOnLine().GetSerialPort();
    ui.Enable((command == kKestHostCommand || command == kSoltHostCommand || command == kBrennHostCommand) && port);
}

void OnUpdateTest(TzMorvaneApp& app, unsigned, TzCmdUI& ui)
{
    ui.Enable(app.IsTestMode());
}

// ---- Actions that are one call ----------------------------------------------------------

void Rescan(TzMorvaneApp& app, unsigned)
{
    app.GetOnLine().Refresh();
}

void RescanOptions(TzMorvaneApp& app, unsigned)
{
    TzRescanDlg dialog(&app.GetOnLine());
    TzModalDialog::Exec(dialog);
}

void DisableAll(TzMorvaneApp& app, unsigned)
{
    app.GetOnLine().DisableAllDrives();
}

void ClearAllFaults(TzMorvaneApp& app, unsigned)
{
    app.GetOnLine().ClearAllFaults();
}

void SwitchSercos(TzMorvaneApp&, unsigned command)
{
    sercos_switch::Run(command, queued_command::PostedNode());
}

void ShowCommWarnings(TzMorvaneApp& app, unsigned)
{
    if (CCommWarningHistory* history = app.GetCommWarnHistory()) {
        history->show();
        history->raise();
    }
}

void Exit(TzMorvaneApp& app, unsigned)
{
    if (TzMainFrame* frame = app.GetMainFrame())
        frame->close();
}

// A command of a window: the table gives its texts only.
constexpr Command Window(unsigned id, const char* text, const char* prompt, const char* shortcut = nullptr)
{
    return {.id = id, .text = text, .prompt = prompt, .shortcut = shortcut, .target = Target::Window};
}

// An Insert command of the main menu or of no menu.
constexpr Command Insert(unsigned id, const char* text, const char* prompt)
{
    return {.id = id,
            .text = text,
            .prompt = prompt,
            .target = Target::App,
            .rule = &OnUpdateInsert,
            .action = &CallWith<&TzMorvaneApp::OnInsertDrive>};
}

const std::vector<Command> kCommands = {
    // File
    {.id = 57600, .text = "&New...", .prompt = "Create a new off-line database\nNew", .shortcut = "Ctrl+N",
     .target = Target::App, .action = &Call<&TzMorvaneApp::OnFileNew>},
    {.id = 57601, .text = "&Open...", .prompt = "Open an off-line database\nOpen", .shortcut = "Ctrl+O",
     .target = Target::App, .action = &Call<&TzMorvaneApp::OnFileOpen>},
    {.id = 32821, .text = "&Save\tCtrl+S", .prompt = "Save the off-line database\nSave", .shortcut = "Ctrl+S",
     .target = Target::App, .rule = &OnUpdateSave, .action = &Call<&TzMorvaneApp::OnFileSave>},
    {.id = 32780, .text = "Save &As...", .prompt = "Save the off-line database under a new name\nSave As",
     .target = Target::App, .rule = &OnUpdateIfDatabaseOpen, .action = &Call<&TzMorvaneApp::OnFileSaveAs>},
    {.id = 32781, .text = "&Close", .prompt = "Close the off-line database\nClose", .target = Target::App,
     .rule = &OnUpdateIfDatabaseOpen, .action = &Call<&TzMorvaneApp::OnFileClose>},
    {.id = 32792, .text = "&Replace (All Axes)",
     .prompt = "Copy the off-line drives into the connected multi-axis drives\nReplace (All Axes)",
     .target = Target::App, .action = &Call<&TzMorvaneApp::OnReplaceAllAxes>},
    Window(57607, "&Print...\tCtrl+P", "Print the active window\nPrint", "Ctrl+P"),
    Window(57608, nullptr, "Print the active window\nPrint"),
    Window(57609, "Print Pre&view", "Show the pages of the active window as they will print\nPrint Preview"),
    {.id = 57606, .text = "P&rint Setup...", .prompt = "Choose the printer and the page\nPrint Setup",
     .target = Target::App, .action = &Call<&TzMorvaneApp::OnPrintSetup>},
    {.id = 32848, .text = "Upgrade Firmware...", .prompt = "Download new firmware into a connected drive\nUpgrade Firmware",
     .target = Target::App, .rule = &OnUpdateFirmware, .action = &Call<&TzMorvaneApp::OnUpgradeFirmware>},
    {.id = 397, .text = "Batch Download..", .prompt = "Download firmware archives into the connected drives\nBatch Download",
     .target = Target::App, .rule = &OnUpdateFirmware, .action = &Call<&TzMorvaneApp::OnBatchDownload>},
    {.id = TzMorvaneApp::kFirstRecentFile, .lastId = TzMorvaneApp::kLastRecentFile, .text = "Recent File",
     .prompt = "Open this off-line database\nRecent File", .target = Target::App, .rule = &OnUpdateRecentFiles,
     .action = &CallWith<&TzMorvaneApp::OnRecentFile>},
    {.id = TzMorvaneApp::kCmdExit, .text = "E&xit", .prompt = "Quit the program\nExit", .target = Target::App,
     .action = &Exit},

    // View
    {.id = 32784, .text = "&Workspace", .prompt = "Show or hide the workspace\nWorkspace", .target = Target::App,
     .rule = &OnUpdateViewWorkspace, .action = &Call<&TzMorvaneApp::OnViewWorkspace>, .checkable = true},
    {.id = 32785, .text = "&Output", .prompt = "Show or hide the output window\nOutput", .target = Target::App,
     .rule = &OnUpdateViewOutput, .action = &Call<&TzMorvaneApp::OnViewOutput>, .checkable = true},
    {.id = TzMainFrame::kCmdToolbars, .text = "&Toolbars...", .prompt = "Show or hide the toolbars\nToolbars",
     .target = Target::Frame},
    {.id = TzMainFrame::kCmdCustomize, .text = "&Customize...", .prompt = "Customize the toolbars\nCustomize",
     .target = Target::Frame},
    {.id = TzMainFrame::kCmdWorkbookMode, .text = "Workbook &Mode", .prompt = "Show the windows as tabs\nWorkbook Mode",
     .target = Target::Frame, .checkable = true},
    {.id = TzMainFrame::kCmdWorkspace, .prompt = "Show and activate the workspace\nWorkspace", .target = Target::Frame},
    {.id = TzMainFrame::kCmdMotionCmds, .prompt = "Show or hide the motion commands\nMotion Library",
     .target = Target::Frame, .checkable = true},

    // Insert: the thirteen drive families of the main menu, then the entries without a
    // menu item of their own (a project, a Fenn, a Galt and a Solt drive).
    Insert(33131, "&Pramo", "Insert a new off-line Pramo\nInsert Pramo"),
    Insert(33117, "&Brenn", "Insert a new off-line Brenn\nInsert Brenn"),
    Insert(42541, "&VexaA", "Insert a new off-line VexaA\nInsert VexaA"),
    Insert(42561, "&VexaN", "Insert a new off-line VexaN\nInsert VexaN"),
    Insert(42700, "&VexaA_T", "Insert a new off-line VexaA_T\nInsert VexaA_T"),
    Insert(42811, "&VexaA_L", "Insert a new off-line VexaA_L\nInsert VexaA_L"),
    Insert(42847, "&VexaN_L", "Insert a new off-line VexaN_L\nInsert VexaN_L"),
    Insert(61715, "&Vx_Travex", "Insert a new off-line Vx_Travex\nInsert Vx_Travex"),
    Insert(46042, "&Os", "Insert a new off-line Os\nInsert Os"),
    Insert(61540, "&VexaA_D", "Insert a new off-line VexaA_D\nInsert VexaA_D"),
    Insert(61606, "&VexaN_D", "Insert a new off-line VexaN_D\nInsert VexaN_D"),
    Insert(42548, "&Os_Travex", "Insert a new off-line Os_Travex\nInsert Os_Travex"),
    Insert(42637, "&VexaN_V", "Insert a new off-line VexaN_V\nInsert VexaN_V"),
    Insert(TzOffLineDBNodeMgr::kInsertProject, nullptr, "Insert a new project\nInsert Project"),
    Insert(TzOffLineDBNodeMgr::kInsertFenn, nullptr, "Insert a new off-line Fenn\nInsert Fenn"),
    Insert(TzOffLineDBNodeMgr::kInsertGalt, nullptr, "Insert a new off-line Galt\nInsert Galt"),
    Insert(32947, nullptr, "Insert a new off-line Solt\nInsert Solt"),

    // Tools
    {.id = 32793, .text = "&Rescan", .prompt = "Scan the serial line for drives\nRescan", .shortcut = "F5",
     .target = Target::App, .action = &Rescan},
    {.id = 33114, .text = "Rescan &Options...",
     .prompt = "Choose the drive families and node addresses the scan looks at\nRescan Options", .target = Target::App,
     .action = &RescanOptions},
    {.id = 32794, .text = "&Serial Port...", .prompt = "Set up the serial port\nSerial Port", .target = Target::App,
     .action = &Call<&TzMorvaneApp::OnSerialPort>},
    {.id = TzMorvaneApp::kCmdMotorDatabase, .text = "Motor Database...",
     .prompt = "Choose the motor database\nMotor Database", .target = Target::App,
     .action = &Call<&TzMorvaneApp::OnMotorDatabase>},
    {.id = TzMorvaneApp::kCmdRestoreHiddenMessages, .text = "Restore all hidden messages",
     .prompt = "Show every message again that was hidden\nRestore Messages", .target = Target::App,
     .action = &Call<&TzMorvaneApp::OnRestoreHiddenMessages>},
    {.id = TzMorvaneApp::kCmdUserOptions, .text = "User Options...", .prompt = "Set the user options\nUser Options",
     .target = Target::App, .action = &Call<&TzMorvaneApp::OnUserOptions>},

    // Window
    {.id = 32922, .text = "Close Al&l", .prompt = "Close all windows\nClose All", .target = Target::App,
     .action = &Call<&TzMorvaneApp::OnCloseAll>},
    {.id = 61803, .text = "&View Faults", .prompt = "Open the faults window of every multi-axis drive\nView Faults",
     .target = Target::App, .rule = &OnUpdateViewAxes, .action = &Call<&TzMorvaneApp::OnViewFaults>},
    {.id = 42570, .text = "&View Monitors", .prompt = "Open the monitor of every multi-axis drive\nView Monitors",
     .target = Target::App, .rule = &OnUpdateViewAxes, .action = &Call<&TzMorvaneApp::OnViewMonitors>},

    // Help
    {.id = TzMainFrame::kCmdHelpContents, .text = "Contents and Index", .prompt = "Show the help contents\nHelp",
     .target = Target::Frame},
    {.id = TzMainFrame::kCmdReleaseNotes, .text = "Release Notes", .prompt = "Show the release notes\nRelease Notes",
     .target = Target::Frame},
    {.id = TzMorvaneApp::kCmdTipOfDay, .text = "&Tip Of The Day...", .prompt = "Show a tip\nTip Of The Day",
     .target = Target::App, .action = &Call<&TzMorvaneApp::OnTipOfDay>},
    {.id = TzMorvaneApp::kCmdAbout, .text = "&About Tavrin...",
     .prompt = "Show the program's version and edition\nAbout", .target = Target::App,
     .action = &Call<&TzMorvaneApp::OnAppAbout>},
    {.id = TzMorvaneApp::kCmdTest, .text = "Test", .prompt = "Run the built-in self-tests\nTest", .target = Target::App,
     .rule = &OnUpdateTest, .action = &Call<&TzMorvaneApp::OnTest>},

    // The toolbars' commands of the windows and the application.
    Window(TzCommandId::kLocate, nullptr, "Locate the workspace item for the current window\nLocate"),
    {.id = 42546, .prompt = "Show communication warning history\nCommWarn", .target = Target::App,
     .rule = &OnUpdateShowCommWarnings, .action = &ShowCommWarnings},
    Window(TzCommandId::kCut, nullptr, "Cut the selection to the clipboard\nCut"),
    Window(TzCommandId::kCopy, nullptr, "Copy the selection to the clipboard\nCopy"),
    Window(TzCommandId::kPaste, nullptr, "Insert the clipboard's contents\nPaste"),
    Window(TzCommandId::kErase, nullptr, "Delete the selection\nDelete"),
    Window(57636, nullptr, "Find a text\nFind"),
    Window(57641, nullptr, "Replace a text with another\nReplace", "Ctrl+H"),
    Window(45041, nullptr, "Find a text in files\nFind in Files"),
    Window(57643, nullptr, "Undo the last change\nUndo"),
    Window(57644, nullptr, "Redo the change undone last\nRedo"),
    Window(45267, nullptr, "Set or clear a bookmark on the line\nToggle Bookmark"),
    Window(45300, nullptr, "Go to the next bookmark\nNext Bookmark"),
    Window(45333, nullptr, "Go to the previous bookmark\nPrevious Bookmark"),
    Window(45366, nullptr, "Clear all bookmarks\nClear All Bookmarks"),
    Window(32788, nullptr, "Build the project\nBuild"),
    Window(32789, nullptr, "Run the program\nRun"),
    Window(32790, nullptr, "Stop the program\nStop"),
    Window(32791, nullptr, "Kill the program\nKill"),
    // Checked while the drive of the window or node reports itself enabled.
    {.id = TzCommandId::kEnableDrive, .text = "&Enabled", .prompt = "Enable or disable the drive\nEnabled",
     .target = Target::Window, .checkable = true},
    {.id = 32850, .prompt = "Disable all connected drives\nDisable All", .target = Target::App,
     .rule = &OnUpdateDisableAll, .action = &DisableAll},
    Window(TzCommandId::kResetDrive, nullptr, "Reset the drive\nReset"),
    Window(TzCommandId::kClearFaults, nullptr, "Clear the drive's faults\nClear Faults"),
    {.id = 42573, .prompt = "Clear all drive faults\nClear All Faults", .target = Target::App,
     .rule = &OnUpdateClearAllFaults, .action = &ClearAllFaults},
    Window(TzCommandId::kSaveParameters, nullptr, "Save the parameters in the drive\nSave Parameters"),

    // Commands without a menu item or a button.
    {.id = 32828, .prompt = "Open the Fenn host command terminal\nFenn Host Command", .target = Target::App,
     .rule = &OnUpdateHostCommand, .action = &Call<&TzMorvaneApp::OnKestHostCommand>},
    {.id = 33112, .prompt = "Open the Solt host command terminal\nSolt Host Command", .target = Target::App,
     .rule = &OnUpdateHostCommand, .action = &Call<&TzMorvaneApp::OnSoltHostCommand>},
    {.id = 33119, .prompt = "Open the Brenn host command terminal\nBrenn Host Command", .shortcut = "Ctrl+Shift+F12",
     .target = Target::App, .rule = &OnUpdateHostCommand, .action = &Call<&TzMorvaneApp::OnBrennHostCommand>},
    {.id = 32887, .prompt = "Bring a drive back to communication\nRecover Communications", .target = Target::App,
     .action = &Call<&TzMorvaneApp::OnRecoverCommunications>},
    // Posted by a Fenn drive's node with itself: the drive becomes a SERCOS drive, or one of
    // the serial line again.
    {.id = sercos_switch::kActivate, .prompt = "Reset the drive as a SERCOS drive\nSercos Activation",
     .target = Target::App, .action = &SwitchSercos},
    {.id = sercos_switch::kDeactivate, .prompt = "Reset the drive as a non-SERCOS drive\nDeactivate Sercos",
     .target = Target::App, .action = &SwitchSercos},
};

const std::vector<TzAppCommands::Menu> kMainMenu = {
    {"&File",
     {57600, 57601, 32781, 32821, 32780, 0, 32792, 0, 57607, 57609, 57606, 0, 32848, 397, 0,
      TzMorvaneApp::kFirstRecentFile, 0, TzMorvaneApp::kCmdExit}},
    {"&View",
     {32784, 32785, 0, TzMainFrame::kCmdToolbars, TzMainFrame::kCmdCustomize, 0, TzMainFrame::kCmdWorkbookMode}},
    {"&Insert", {33131, 33117, 42541, 42561, 42700, 42811, 42847, 61715, 46042, 61540, 61606, 42548, 42637}},
    {"&Tools",
     {32793, 33114, 32794, 0, TzMorvaneApp::kCmdMotorDatabase, 0, TzMorvaneApp::kCmdRestoreHiddenMessages,
      TzMorvaneApp::kCmdUserOptions}},
    // Its first two items stay; a node that gets the focus removes the others.
    {"&Commands", {TzCommandId::kEnableDrive, 0}},
    {"&Window", {32922, 0, 61803, 42570}, true},
    {"&Help",
     {TzMainFrame::kCmdHelpContents, TzMainFrame::kCmdReleaseNotes, TzMorvaneApp::kCmdTipOfDay, 0,
      TzMorvaneApp::kCmdAbout, TzMorvaneApp::kCmdTest}},
};

const std::vector<TzAppCommands::ToolBar> kToolBars = {
    {TzMainFrame::kFileToolBar, "File", {57600, 57601, 32821, 57607, 57664, 42501, 42546}},
    {TzMainFrame::kEditToolBar,
     "Edit",
     {57635, 57634, 57637, 57632, 0, 57636, 45041, 0, 57643, 57644, 0, 45267, 45300, 45333, 45366}},
    {TzMainFrame::kProgramToolBar, "Program", {32788, 32789, 32790, 32791}},
    {TzMainFrame::kEnableToolBar, "Enable", {42500, 32850, 32853, 32855, 42573, 42585}},
};

} // namespace

const std::vector<Command>& TzAppCommands::Commands()
{
    return kCommands;
}

const Command* TzAppCommands::Find(unsigned id)
{
    const auto row = std::find_if(kCommands.begin(), kCommands.end(), [id](const Command& command) {
        return command.id == id || (command.lastId != 0 && command.id <= id && id <= command.lastId);
    });
    return row != kCommands.end() ? &*row : nullptr;
}

const std::vector<TzAppCommands::Menu>& TzAppCommands::MainMenu()
{
    return kMainMenu;
}

const std::vector<TzAppCommands::ToolBar>& TzAppCommands::ToolBars()
{
    return kToolBars;
}

std::string TzAppCommands::StatusText(const Command& command)
{
    const std::string prompt = command.prompt ? command.prompt : "";
    return prompt.substr(0, prompt.find('\n'));
}

std::string TzAppCommands::ToolTip(const Command& command)
{
    const std::string prompt = command.prompt ? command.prompt : "";
    const std::size_t newline = prompt.find('\n');
    if (newline != std::string::npos)
        return prompt.substr(newline + 1);
    std::string text = command.text ? command.text : "";
    text = text.substr(0, text.find('\t'));
    std::erase(text, '&');
    return text;
}

bool TzAppCommands::IsMainWindowCommand(unsigned id)
{
    const Command* row = Find(id);
    if (!row || row->target != Target::App)
        return false;
    const auto holds = [row](const std::vector<unsigned>& ids) {
        return std::find(ids.begin(), ids.end(), row->id) != ids.end();
    };
    return std::any_of(kMainMenu.begin(), kMainMenu.end(), [&](const Menu& menu) { return holds(menu.items); }) ||
           std::any_of(kToolBars.begin(), kToolBars.end(), [&](const ToolBar& bar) { return holds(bar.buttons); });
}

bool TzAppCommands::Run(TzMorvaneApp& app, unsigned command)
{
    const Command* row = Find(command);
    if (!row || row->target != Target::App || !row->action)
        return false;
    row->action(app, command);
    return true;
}

bool TzAppCommands::Update(TzMorvaneApp& app, unsigned command, TzCmdUI& ui)
{
    const Command* row = Find(command);
    if (!row || row->target != Target::App)
        return false;
    if (row->rule)
        row->rule(app, command, ui);
    else
        ui.Enable(true);
    return true;
}

