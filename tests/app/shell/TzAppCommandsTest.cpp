// The main window's commands as a user meets them: Tavrin started in the test process with
// a simulated VexaA drive on the port its settings name, the menu bar, toolbars and
// accelerators built from the command table, each command's enabling rule in the states
// a commissioning engineer goes through, and what the commands do.

#include "app/online/TzCommSetup.h"
#include "app/online/TzOnLine.h"
#include "app/shell/TzAppCommands.h"
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "app/shell/TzSelfTests.h"
#include "app/views/TzWebView.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaANodeMgr.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/MessageBox.h"
#include "tests/app/online/OnLineFixture.h"
#include "tests/app/shell/ProgramTestSupport.h"
#include "tests/app/shell/ShellTestSupport.h"
#include "tests/support/SimDrive.h"

#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QDockWidget>
#include <QFileDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QToolBar>
#include <QTreeWidgetItem>

#include <cppunit/Test.h>
#include <cppunit/TestResultCollector.h>

#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tz_app_commands_test {
namespace {

using namespace tztest;
namespace fs = std::filesystem;

constexpr unsigned kInsertVexaA = 42541;

class MainWindow : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        InstallProgram(m_install, m_sim.Path());
        platform::Settings user(platform::Settings::Scope::User);
        user.SetInt("Tip Of Day", "ShowAtStartup", 0);
        // The scan looks for a VexaA drive at node 1 only.
        for (std::size_t i = 0; i < TzScanInfo::kFamilyCount; ++i) {
            user.SetInt(TzScanInfo::kSection, TzScanInfo::FlagName(i), i == TzScanInfo::VexaA ? 1 : 0);
            user.SetInt(TzScanInfo::kSection, TzScanInfo::FromName(i), 1);
            user.SetInt(TzScanInfo::kSection, TzScanInfo::ToName(i), 1);
        }
        user.Sync();
        SetVexaAValues(m_drive);
    }
    void TearDown() override
    {
        Stop();
        ShellTest::TearDown();
    }

    // Starts the program (the drive stays silent until ConnectDrive) and waits for the scan.
    void Start(std::vector<std::string> arguments = {"-Test"})
    {
        arguments.insert(arguments.begin(), "Tavrin");
        m_app = std::make_unique<TzMorvaneApp>();
        ASSERT_TRUE(m_app->InitInstance(arguments));
        ASSERT_TRUE(RunEventsUntil([this] { return !m_app->GetOnLine().IsScanning(); }));
    }
    void Stop()
    {
        if (m_app)
            m_app->ExitInstance();
        m_app.reset();
    }
    // The drive answers from now on; Rescan attaches it.
    void ConnectDrive()
    {
        m_sim.SetResponder(m_drive.Responder());
        Frame()->OnCommand(32793);
        TzOnLine& online = m_app->GetOnLine();
        ASSERT_TRUE(RunEventsUntil([&] { return !online.IsScanning() && online.GetChildren().size() == 1; }))
            << ::testing::PrintToString(m_messages.Texts());
    }

    TzMainFrame* Frame() const { return m_app->GetMainFrame(); }
    QAction* Action(unsigned command) const { return Frame()->CommandAction(command); }
    // The states of the commands with no node selected: the application's rules alone.
    void Refresh() const
    {
        m_app->GetWorkspaceView()->setCurrentItem(nullptr);
        Frame()->UpdateCommandStates();
    }
    bool Enabled(unsigned command) const
    {
        Refresh();
        return Action(command) && Action(command)->isEnabled();
    }
    QMenu* MenuOf(QAction* action) const
    {
        for (QAction* top : Frame()->menuBar()->actions())
            if (top->menu() && top->menu()->actions().contains(action))
                return top->menu();
        return nullptr;
    }
    // The node of the connected drive.
    TzNodeMgr* DriveNode() const
    {
        TzTreeItem* item = m_app->GetOnLineNodeMgr()->GetNode();
        return item->childCount() > 0 ? TzWorkspaceView::NodeMgrOf(item->child(0)) : nullptr;
    }
    // A saved database whose one VexaA drive has the "Initial Current Bias".
    std::string SavedDatabase(const std::string& name, const std::string& bias)
    {
        m_app->OnFileNew();
        auto* drive = dynamic_cast<VexaADrive*>(m_app->GetOffLineNodeMgr()->InsertDrive(kInsertVexaA));
        EXPECT_NE(drive, nullptr);
        if (drive) {
            EXPECT_TRUE(drive->Attr("Initial Current Bias").SetAsString(bias, TzValueOrigin::Given));
        }
        const std::string path = m_install.File(name);
        m_files.push_back(path);
        m_app->OnFileSaveAs();
        EXPECT_TRUE(m_app->CloseDatabase());
        return path;
    }

    TempDir m_install;
    SimDrive m_sim{SimFraming::Ascii};
    SimAsciiDrive m_drive{1, "310"};
    std::unique_ptr<TzMorvaneApp> m_app;
    // The next file dialogs choose these files; the wizard question after an attach is
    // answered No; any other dialog is recorded by its class and rejected.
    std::deque<std::string> m_files;
    std::vector<std::string> m_dialogs;
    std::function<void(QDialog&)> m_onDialog;
    DialogDriver m_driver{[this](QDialog& dialog) {
        if (dialog.findChild<QLabel*>(QStringLiteral("question")))
            return 7;
        if (auto* files = qobject_cast<QFileDialog*>(&dialog); files && !m_files.empty()) {
            files->selectFile(QString::fromStdString(m_files.front()));
            m_files.pop_front();
            return static_cast<int>(QDialog::Accepted);
        }
        m_dialogs.emplace_back(dialog.metaObject()->className());
        if (m_onDialog)
            m_onDialog(dialog);
        return static_cast<int>(QDialog::Rejected);
    }};
};

// Every command of the main menu, the four toolbars and the accelerators: its place, its
// text and its state with no database and no drive, with a database open, and with a
// VexaA drive connected (and the database closed again).
TEST_F(MainWindow, EveryCommandHasItsPlaceTextAndRuleInThreeStates)
{
    struct Case {
        unsigned id;
        const char* menu;  // the pop-up holding the item; null: none
        unsigned bar;      // the toolbar holding the button; 0: none
        const char* text;  // the menu text, else the tooltip
        bool none, database, drive;
        const char* shortcut = nullptr;
    };
    constexpr unsigned kFile = TzMainFrame::kFileToolBar;
    constexpr unsigned kEdit = TzMainFrame::kEditToolBar;
    constexpr unsigned kProgram = TzMainFrame::kProgramToolBar;
    constexpr unsigned kEnable = TzMainFrame::kEnableToolBar;
    const Case cases[] = {
        {57600, "&File", kFile, "&New...", true, true, true, "Ctrl+N"},
        {57601, "&File", kFile, "&Open...", true, true, true, "Ctrl+O"},
        {32781, "&File", 0, "&Close", false, true, false},
        {32821, "&File", kFile, "&Save\tCtrl+S", false, true, true, "Ctrl+S"},
        {32780, "&File", 0, "Save &As...", false, true, false},
        {32792, "&File", 0, "&Replace (All Axes)", true, true, true},
        {57607, "&File", kFile, "&Print...\tCtrl+P", false, false, false, "Ctrl+P"},
        {57609, "&File", 0, "Print Pre&view", false, false, false},
        {57606, "&File", 0, "P&rint Setup...", true, true, true},
        // The firmware dialogs are not part of this build: greyed out even with a drive.
        {32848, "&File", 0, "Upgrade Firmware...", false, false, true},
        {397, "&File", 0, "Batch Download..", false, false, true},
        {57616, "&File", 0, "Recent File", false, false, false},
        {57665, "&File", 0, "E&xit", true, true, true},
        {32784, "&View", 0, "&Workspace", true, true, true},
        {32785, "&View", 0, "&Output", true, true, true},
        {32783, "&View", 0, "&Toolbars...", true, true, true},
        {200, "&View", 0, "&Customize...", true, true, true},
        {32786, "&View", 0, "Workbook &Mode", true, true, true},
        // The families whose drive classes the factory makes and whose nodes the tree shows:
        // VexaA and its T, L and D kinds, VexaN and its L, D and V kinds, Fenn, Galt, Solt,
        // Brenn, Pramo and the linear Travex, Quen and Ostrel drives.
        {33131, "&Insert", 0, "&Pramo", false, true, false},
        {33117, "&Insert", 0, "&Brenn", false, true, false},
        {42541, "&Insert", 0, "&VexaA", false, true, false},
        {42561, "&Insert", 0, "&VexaN", false, true, false},
        {42700, "&Insert", 0, "&VexaA_T", false, true, false},
        {42811, "&Insert", 0, "&VexaA_L", false, true, false},
        {42847, "&Insert", 0, "&VexaN_L", false, true, false},
        {61715, "&Insert", 0, "&Vx_Travex", false, true, false},
        {46042, "&Insert", 0, "&Os", false, true, false},
        {61540, "&Insert", 0, "&VexaA_D", false, true, false},
        {61606, "&Insert", 0, "&VexaN_D", false, true, false},
        {42548, "&Insert", 0, "&Os_Travex", false, true, false},
        {42637, "&Insert", 0, "&VexaN_V", false, true, false},
        {32774, nullptr, 0, "Insert Project", false, true, false},
        {32772, nullptr, 0, "Insert Fenn", false, true, false},
        {32773, nullptr, 0, "Insert Galt", false, true, false},
        {32947, nullptr, 0, "Insert Solt", false, true, false},
        {32793, "&Tools", 0, "&Rescan", true, true, true, "F5"},
        {33114, "&Tools", 0, "Rescan &Options...", true, true, true},
        {32794, "&Tools", 0, "&Serial Port...", true, true, true},
        {42638, "&Tools", 0, "Motor Database...", true, true, true},
        {304, "&Tools", 0, "Restore all hidden messages", true, true, true},
        {32957, "&Tools", 0, "User Options...", true, true, true},
        {32922, "&Window", 0, "Close Al&l", true, true, true},
        {61803, "&Window", 0, "&View Faults", false, false, false},
        {42570, "&Window", 0, "&View Monitors", false, false, false},
        {32795, "&Help", 0, "Contents and Index", true, true, true},
        {32935, "&Help", 0, "Release Notes", true, true, true},
        {32883, "&Help", 0, "&Tip Of The Day...", true, true, true},
        {57664, "&Help", kFile, "&About Tavrin...", true, true, true},
        {33113, "&Help", 0, "Test", true, true, true},
        {42501, nullptr, kFile, "Locate", false, false, false},
        {42546, nullptr, kFile, "CommWarn", true, true, true},
        {57635, nullptr, kEdit, "Cut", false, false, false},
        {57634, nullptr, kEdit, "Copy", false, false, false},
        {57637, nullptr, kEdit, "Paste", false, false, false},
        {57632, nullptr, kEdit, "Delete", false, false, false},
        {57636, nullptr, kEdit, "Find", false, false, false},
        {45041, nullptr, kEdit, "Find in Files", false, false, false},
        {57643, nullptr, kEdit, "Undo", false, false, false},
        {57644, nullptr, kEdit, "Redo", false, false, false},
        {45267, nullptr, kEdit, "Toggle Bookmark", false, false, false},
        {45300, nullptr, kEdit, "Next Bookmark", false, false, false},
        {45333, nullptr, kEdit, "Previous Bookmark", false, false, false},
        {45366, nullptr, kEdit, "Clear All Bookmarks", false, false, false},
        {32788, nullptr, kProgram, "Build", false, false, false},
        {32789, nullptr, kProgram, "Run", false, false, false},
        {32790, nullptr, kProgram, "Stop", false, false, false},
        {32791, nullptr, kProgram, "Kill", false, false, false},
        {42500, "&Commands", kEnable, "&Enabled", false, false, false},
        // The serial port exists from the first scan on, and no VexaN drive is connected.
        {32850, nullptr, kEnable, "Disable All", true, true, true},
        {32853, nullptr, kEnable, "Reset", false, false, false},
        {32855, nullptr, kEnable, "Clear Faults", false, false, false},
        // Only a scan that found a Quen or Ostrel drive enables it.
        {42573, nullptr, kEnable, "Clear All Faults", false, false, false},
        {42585, nullptr, kEnable, "Save Parameters", false, false, false},
        {32884, nullptr, 0, "Workspace", true, true, true},
        {32943, nullptr, 0, "Motion Library", false, false, false},
        {57608, nullptr, 0, "Print", false, false, false},
        // The host command terminals need the serial port, which exists from the first scan on.
        {32828, nullptr, 0, "Fenn Host Command", true, true, true},
        {33112, nullptr, 0, "Solt Host Command", true, true, true},
        {33119, nullptr, 0, "Brenn Host Command", true, true, true, "Ctrl+Shift+F12"},
        {32887, nullptr, 0, "Recover Communications", true, true, true},
    };
    Start();
    for (const Case& c : cases) {
        QAction* action = Action(c.id);
        ASSERT_NE(action, nullptr) << c.id;
        QMenu* menu = MenuOf(action);
        EXPECT_EQ(menu ? menu->title().toStdString() : "<none>", c.menu ? c.menu : "<none>") << c.id;
        if (c.bar) {
            EXPECT_TRUE(Frame()->ToolBar(c.bar)->actions().contains(action)) << c.id;
        }
        EXPECT_EQ((c.menu ? action->text() : action->toolTip()).toStdString(), c.text) << c.id;
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromUtf8(c.shortcut ? c.shortcut : ""))) << c.id;
    }
    const auto check = [&](const char* state, bool Case::*expected) {
        for (const Case& c : cases)
            EXPECT_EQ(Enabled(c.id), c.*expected) << state << ": " << c.id;
    };
    check("no database, no drive", &Case::none);
    m_app->OnFileNew();
    ASSERT_TRUE(m_app->IsDatabaseOpen());
    check("a database open", &Case::database);
    m_messages.Answer(platform::MsgAnswer::kNo);
    ASSERT_TRUE(m_app->CloseDatabase());
    ConnectDrive();
    check("a drive connected", &Case::drive);
}

TEST_F(MainWindow, WithoutTheTestOptionTheHelpMenuHasNoTestItem)
{
    Start({});
    EXPECT_EQ(Action(TzMorvaneApp::kCmdTest), nullptr);
    QAction* about = Action(TzMorvaneApp::kCmdAbout);
    ASSERT_NE(MenuOf(about), nullptr);
    EXPECT_EQ(MenuOf(about)->actions().back(), about);
}

TEST_F(MainWindow, SaveWithADriveAndNoDatabaseCopiesItIntoANewFile)
{
    Start();
    ConnectDrive();
    ASSERT_TRUE(Enabled(32821));
    const std::string path = m_install.File("Copied.tdb");
    m_files = {path};
    m_messages.Clear();
    m_messages.Answer(platform::MsgAnswer::kOk);
    Action(32821)->trigger();
    ASSERT_FALSE(m_messages.Texts().empty());
    EXPECT_EQ(m_messages.Texts().front(), "All online drives will be copied to offline and saved in a new .tdb "
                                          "file.\nPress F1 for additional information.");
    ASSERT_TRUE(fs::is_regular_file(path)) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(m_app->GetFilePath(), path);

    ASSERT_TRUE(m_app->CloseDatabase());
    ASSERT_TRUE(m_app->OpenDocumentFile(path));
    const TzObject::ObjectList& drives = m_app->GetOffLineRoot()->GetChildren();
    ASSERT_EQ(drives.size(), 1u);
    auto* stored = dynamic_cast<VexaADrive*>(drives.front());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetName()->GetValue(), "Drive");
}

TEST_F(MainWindow, RecentFilesNewestFirstAVanishedOneLeavesAndTheListSurvivesARestart)
{
    Start();
    const std::string first = SavedDatabase("First.tdb", "1");
    const std::string second = SavedDatabase("Second.tdb", "2");
    // Saving under a name leaves the list alone; opening puts the file first.
    Refresh();
    EXPECT_EQ(Action(57616)->text(), "Recent File");
    EXPECT_FALSE(Action(57616)->isEnabled());
    for (const std::string& path : {first, second}) {
        m_files = {path};
        Action(57601)->trigger();
        ASSERT_EQ(m_app->GetFilePath(), path);
    }
    Refresh();
    EXPECT_EQ(Action(57616)->text().toStdString(), "&1 " + second);
    EXPECT_EQ(Action(57617)->text().toStdString(), "&2 " + first);
    EXPECT_TRUE(Action(57617)->isVisible());
    EXPECT_FALSE(Action(57618)->isVisible());
    EXPECT_EQ(UserValue("", "LastOpenFile"), second);

    fs::remove(first);
    m_messages.Clear();
    m_messages.Answer(platform::MsgAnswer::kNo);  // should the open one ask to be saved
    ASSERT_TRUE(Enabled(57617));
    Action(57617)->trigger();
    ASSERT_FALSE(m_messages.Texts().empty());
    EXPECT_EQ(m_messages.Texts().back(), "The database file " + first + " does not exist.");
    EXPECT_FALSE(m_app->IsDatabaseOpen());
    Refresh();
    EXPECT_EQ(Action(57616)->text().toStdString(), "&1 " + second);
    EXPECT_FALSE(Action(57617)->isVisible());

    Stop();
    Start();
    Refresh();
    EXPECT_EQ(Action(57616)->text().toStdString(), "&1 " + second);
    Action(57616)->trigger();
    EXPECT_EQ(m_app->GetFilePath(), second);
}

TEST_F(MainWindow, ReplaceCopiesTheOffLineDriveIntoTheConnectedDrive)
{
    Start();
    // Nothing connected: nothing to pair.
    EXPECT_FALSE(m_app->ReplaceSingleDrive());
    EXPECT_FALSE(m_app->ReplaceAllAxes());
    ConnectDrive();
    const std::string path = SavedDatabase("Line.tdb", "5");
    ASSERT_EQ(m_drive.Value("SET412").substr(0, 1), "0");

    // The load self-test opens the file and copies its drive into the connected one.
    m_files = {path};
    EXPECT_EQ(TzSelfTests::SendToMainWindow(UM_TDB_LOAD_TEST), 1) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(m_app->GetFilePath(), path);
    EXPECT_EQ(m_drive.Value("SET412").substr(0, 1), "5");

    // Replace (All Axes) pairs only multi-axis drives: a VexaA drive is passed over.
    ASSERT_TRUE(dynamic_cast<VexaADrive*>(m_app->GetOffLineRoot()->GetChildren().front())
                    ->Attr("Initial Current Bias")
                    .SetAsString("3", TzValueOrigin::Given));
    m_messages.Clear();
    m_messages.Answer(platform::MsgAnswer::kOk);
    Frame()->OnCommand(32792);
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"Are you sure you want to replace?"});
    EXPECT_EQ(m_drive.Value("SET412").substr(0, 1), "5");

    // Two off-line drives leave the single-drive replace nothing to choose from.
    m_app->GetOffLineNodeMgr()->InsertDrive(kInsertVexaA);
    EXPECT_FALSE(m_app->ReplaceSingleDrive());
    EXPECT_EQ(m_drive.Value("SET412").substr(0, 1), "5");
}

TEST_F(MainWindow, TheFirmwareSelfTestRunsTheUpgradeDialog)
{
    Start();
    std::unique_ptr<CppUnit::Test> all(TzSelfTests::MakeAllTests());
    CppUnit::Test* firmware = nullptr;
    for (int i = 0; i < all->getChildTestCount(); ++i)
        if (all->getChildTestAt(i)->getName() == "FwUpgradeTest")
            firmware = all->getChildTestAt(i);
    ASSERT_NE(firmware, nullptr);
    CppUnit::TestResultCollector collector;
    TzSelfTests::NotRunList notRun;
    TzSelfTests::Run(firmware, collector, &notRun);
    EXPECT_EQ(collector.testFailures(), 0);
    EXPECT_EQ(collector.testErrors(), 0);
    EXPECT_EQ(TzSelfTests::Report(collector, notRun), "1 test(s) run, 0 failure(s), 0 error(s).\n");
    // Recover Communications runs its wizard; cancelled at once it says nothing.
    m_messages.Clear();
    DialogDriver cancel([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
    Frame()->OnCommand(32887);
    EXPECT_EQ(cancel.Runs(), 1);
    EXPECT_TRUE(m_messages.Texts().empty());
}

// A node that keeps its windows open, as an editor with unsaved text whose user cancels.
class RefusingNode : public TzNodeMgr {
public:
    using TzNodeMgr::TzNodeMgr;
    void SetupNode() override {}
    bool CloseWindows() override { return false; }
};

TEST_F(MainWindow, ViewPanesToggleWithTheirMarksAndCloseAllStopsAtARefusingDatabaseWindow)
{
    Start();
    const struct {
        unsigned command;
        QDockWidget* pane;
        bool shown;
    } panes[] = {{32784, Frame()->WorkspacePane(), true}, {32785, Frame()->OutputPane(), false}};
    for (const auto& p : panes) {
        for (const bool shown : {p.shown, !p.shown, p.shown}) {
            Refresh();
            EXPECT_EQ(p.pane->isVisible(), shown) << p.command;
            EXPECT_EQ(Action(p.command)->isChecked(), shown) << p.command;
            Action(p.command)->trigger();
        }
        Action(p.command)->trigger();  // back as it was
    }

    ConnectDrive();
    TzNodeMgr* online = DriveNode();
    ASSERT_NE(online, nullptr);
    online->DoDefaultAction();
    m_app->OnFileNew();
    TzObject* drive = m_app->GetOffLineNodeMgr()->InsertDrive(kInsertVexaA);
    TzNodeMgr* offline = TzWorkspaceView::NodeMgrOf(m_app->GetOffLineNodeMgr()->FindChild("Drive", drive->GetClass()));
    ASSERT_NE(offline, nullptr);
    offline->DoDefaultAction();
    ASSERT_NE(online->GetPropsView(), nullptr);
    ASSERT_NE(offline->GetPropsView(), nullptr);
    auto* refusingItem = new QTreeWidgetItem(m_app->GetOffLineItem(), {QStringLiteral("Editor")});
    auto* refusing = new RefusingNode(refusingItem, nullptr, m_app->GetWorkspaceView());
    TzWorkspaceView::SetNodeMgr(refusingItem, refusing);

    Frame()->OnCommand(32922);
    EXPECT_TRUE(RunEventsAndDeletesUntil([&] { return offline->GetPropsView() == nullptr; }));
    EXPECT_NE(online->GetPropsView(), nullptr) << "the on-line windows stay while a database window refuses";

    TzWorkspaceView::SetNodeMgr(refusingItem, nullptr);
    delete refusing;
    delete refusingItem;
    Frame()->OnCommand(32922);
    EXPECT_TRUE(RunEventsAndDeletesUntil([&] { return online->GetPropsView() == nullptr; }));
}

TEST_F(MainWindow, PrintAndPrintPreviewFollowTheActiveDriveReport)
{
    Start();
    ConnectDrive();
    EXPECT_FALSE(Enabled(57607));
    EXPECT_FALSE(Enabled(57609));
    TzNodeMgr* node = DriveNode();
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(node->OnCmdMsg(VexaANodeMgr::kDriveReport, nullptr));
    QMdiSubWindow* report = Frame()->MdiArea()->activeSubWindow();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->windowTitle().toStdString(), "Drive - Report");

    // Each command writes the report as the print view's page and runs its dialog.
    std::vector<std::string> pages;
    m_dialogs.clear();
    m_onDialog = [&pages](QDialog&) { pages.push_back(TzWebView::GetPrintView()->GetPage().toPlainText().toStdString()); };
    for (const unsigned command : {57607u, 57609u, 57606u}) {
        ASSERT_TRUE(Enabled(command)) << command;
        const std::size_t before = m_dialogs.size();
        Action(command)->trigger();
        EXPECT_TRUE(RunEventsUntil([&] { return m_dialogs.size() > before; })) << command;
    }
    EXPECT_EQ(m_dialogs, (std::vector<std::string>{"QPrintDialog", "QPrintPreviewDialog", "QPageSetupDialog"}));
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_NE(pages[0].find("Drive Address"), std::string::npos) << pages[0];
    EXPECT_EQ(pages[1], pages[0]);
    EXPECT_EQ(TzWebView::GetPrintView()->GetPage().metaInformation(QTextDocument::DocumentTitle), "Drive - Report");

    report->close();
    EXPECT_TRUE(RunEventsUntil([&] { return Frame()->MdiArea()->subWindowList().isEmpty(); }));
    EXPECT_FALSE(Enabled(57607));
    EXPECT_FALSE(Enabled(57609));
}

// Tools > Serial Port...: a serial adapter that comes while the dialog is open (here a
// pseudo-terminal given a name in the port map) is listed when the port list drops down.
TEST_F(MainWindow, TheSerialPortListIsFilledAgainWhenItDropsDown)
{
    Start();
    QStringList before;
    QStringList after;
    std::unique_ptr<SimDrive> adapter;
    m_onDialog = [&](QDialog& dialog) {
        auto* setup = qobject_cast<TzCommSetup*>(&dialog);
        if (!setup)
            return;
        QComboBox* ports = setup->GetPortList();
        for (int i = 0; i < ports->count(); ++i)
            before.push_back(ports->itemData(i).toString());
        adapter = std::make_unique<SimDrive>(SimFraming::Ascii);
        platform::Settings user(platform::Settings::Scope::User);
        user.SetString(TzMorvaneApp::kPortMapSection, "COM7", adapter->Path());
        user.Sync();
        ports->showPopup();
        ports->hidePopup();
        for (int i = 0; i < ports->count(); ++i)
            after.push_back(ports->itemData(i).toString());
    };
    m_dialogs.clear();
    Action(32794)->trigger();
    EXPECT_EQ(m_dialogs, std::vector<std::string>{"TzCommSetup"});
    EXPECT_FALSE(before.contains(QStringLiteral("COM7"))) << before.join(' ').toStdString();
    EXPECT_TRUE(after.contains(QStringLiteral("COM7"))) << after.join(' ').toStdString();
    for (const QString& port : before)
        EXPECT_TRUE(after.contains(port)) << port.toStdString();
    m_onDialog = nullptr;
}

// A menu item or a button given while a box waits for its answer (a screen reader presses
// them under a modal box) waits for the answer: no idle step gives it while the box is up,
// and the steps after give each command once, one a step, in the order given.
TEST_F(MainWindow, CommandsGivenUnderABoxRunAfterItsAnswerOnceEachInTheirOrder)
{
    constexpr unsigned kViewWorkspace = 32784;
    constexpr unsigned kViewOutput = 32785;
    Start();
    TzIdleController* idle = TzIdleController::Instance();
    const bool workspace = m_app->IsWorkspaceVisible();
    const bool output = m_app->IsOutputVisible();
    const auto changed = [&] {
        return std::make_pair(m_app->IsWorkspaceVisible() != workspace, m_app->IsOutputVisible() != output);
    };
    using Changed = std::pair<bool, bool>;
    std::vector<Changed> underTheBox;
    struct Asking : platform::MessagePresenter {
        std::function<void()> whileAsked;
        int Present(const std::string&, unsigned, unsigned) override
        {
            whileAsked();
            return platform::MsgAnswer::kOk;
        }
    };
    auto asking = std::make_shared<Asking>();
    asking->whileAsked = [&] {
        for (const unsigned command : {kViewOutput, kViewWorkspace, kViewOutput}) {
            Action(command)->trigger();
            idle->DoIdle();
            underTheBox.push_back(changed());
        }
    };
    const std::shared_ptr<platform::MessagePresenter> before = platform::SetMessagePresenter(asking);
    platform::ShowMessageBox("Name: Communication Error. Check cables.");
    platform::SetMessagePresenter(before);
    EXPECT_EQ(underTheBox, std::vector<Changed>(3, Changed{false, false}));
    std::vector<Changed> steps;
    for (int step = 0; step < 3; ++step) {
        idle->DoIdle();
        steps.push_back(changed());
    }
    EXPECT_EQ(steps, (std::vector<Changed>{{false, true}, {true, true}, {true, true}}));
}

}  // namespace
}  // namespace tz_app_commands_test
