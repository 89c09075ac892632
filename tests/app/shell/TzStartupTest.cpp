// The program's start-up and shut-down as a whole, run in the test process: the main
// window with its bars and panes, the options of the command line, the failures that end
// start-up, the temporary folder of the run, the close sequence and the main-window
// messages.

#include "app/factory/TzMasterRowFactory.h"
#include "app/programs/TzMotionCmdsDlgBar.h"
#include "app/shell/TzAppCommands.h"
#include "app/shell/TzChildFrame.h"
#include "app/shell/TzInitFileDlg.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMainWindowEvent.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzSelfTests.h"
#include "app/views/TzEditFrame.h"
#include "app/views/TzOutputView.h"
#include "app/views/TzWebView.h"
#include "framework/model/TzCommWarning.h"
#include "framework/model/TzObject.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzMonitorSetup.h"
#include "framework/views/TzMonitorView.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/shell/ShellTestSupport.h"
#include "tests/support/ChildRun.h"
#include "tests/support/MotionCatalogue.h"
#include "tests/support/MotorDatabaseFixture.h"

#include <QDockWidget>
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QToolBar>

#include <fstream>

namespace tz_startup_test {
namespace {

namespace fs = std::filesystem;

// An application whose database and on-line steps are stand-ins the tests control.
class TestApp : public TzMorvaneApp {
public:
    bool IsDatabaseOpen() const override { return databaseOpen; }
    bool IsDatabaseModified() const override { return modified; }
    std::string GetDatabaseName() const override { return "Line 3"; }
    bool SaveDatabase() override
    {
        ++saves;
        return saveSucceeds;
    }
    void OfferDisableOnClose() override { ++disableOffers; }
    // The machine's own serial devices stay untouched: parallel test runs would fight over them.
    void StartFirstScan() override { ++firstScans; }
    void AddCommWarning(const std::string& text) override { warnings.push_back(text); }
    bool RunFirmwareUpgrade() override { return true; }
    // The loaders themselves would open the serial line; here they fail at once.
    bool RunBatchLoader(TzCommandLineInfo::BatchLoader, const std::string&) override { return false; }
    int firstScans = 0;
    bool HasFileCommands() const override { return fileCommands; }
    bool OpenDocumentFile(const std::string& path) override
    {
        opened.push_back(path);
        return false;
    }
    void OnFileNew() override { ++fileNews; }
    void OnFileOpen() override { ++fileOpens; }
    using TzMorvaneApp::RunStartupChoice;

    bool databaseOpen = false;
    bool modified = false;
    bool saveSucceeds = true;
    int saves = 0;
    int disableOffers = 0;
    std::vector<std::string> warnings;
    bool fileCommands = false;
    std::vector<std::string> opened;
    int fileNews = 0;
    int fileOpens = 0;
};

class Startup : public tztest::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        tztest::CreateMotorDatabase(m_install.File("Motors.mdb"));
        Prepare();
    }
    // The settings of an installed program: the install folder and its motor database.
    void Prepare()
    {
        SetMachineValue("Install", m_install.Path().string());
        tztest::WriteMotionCatalogue(m_install.Path());
        SetUserValue("", "Kandor Filename", "Motors.mdb");
    }
    static void RemoveValue(platform::Settings::Scope scope, const std::string& name)
    {
        platform::Settings settings(scope);
        settings.Remove("", name);
        ASSERT_TRUE(settings.Sync());
    }
    void TearDown() override
    {
        if (m_app)
            m_app->ExitInstance();
        m_app.reset();
        ShellTest::TearDown();
    }

    // Starts with the arguments after the program name; the tip of the day is closed.
    bool Start(std::vector<std::string> arguments = {}, bool fileCommands = false)
    {
        arguments.insert(arguments.begin(), "Tavrin");
        m_app = std::make_unique<TestApp>();
        m_app->fileCommands = fileCommands;
        return m_app->InitInstance(arguments);
    }
    void Stop()
    {
        m_app->ExitInstance();
        m_app.reset();
    }

    tztest::TempDir m_install;
    tztest::DialogDriver m_dialogs {[](QDialog& dialog) {
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    }};
    std::unique_ptr<TestApp> m_app;
};

TEST_F(Startup, FirstStartOpensTheMainWindowWithItsBarsAndPanesAndWritesSerialDefaults)
{
    ASSERT_TRUE(Start());
    EXPECT_TRUE(m_messages.Texts().empty());
    TzMainFrame* frame = m_app->GetMainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(TzAppServices::Instance()->GetMainWindow(), frame);

    std::vector<std::string> bars;
    for (const TzAppCommands::ToolBar& def : TzAppCommands::ToolBars()) {
        QToolBar* bar = frame->ToolBar(def.id);
        ASSERT_NE(bar, nullptr) << def.name;
        EXPECT_TRUE(bar->isVisible()) << def.name;
        EXPECT_EQ(frame->toolBarArea(bar), Qt::TopToolBarArea) << def.name;
        bars.push_back(bar->windowTitle().toStdString());
    }
    EXPECT_EQ(bars, (std::vector<std::string> {"File", "Edit", "Program", "Enable"}));

    ASSERT_NE(frame->WorkspacePane(), nullptr);
    EXPECT_TRUE(frame->WorkspacePane()->isVisible());
    EXPECT_EQ(frame->WorkspacePane()->windowTitle(), "Workspace");
    EXPECT_EQ(frame->dockWidgetArea(frame->WorkspacePane()), Qt::LeftDockWidgetArea);
    EXPECT_EQ(frame->WorkspacePane()->widget(), m_app->GetWorkspaceView());
    // The output pane exists and starts hidden until something is written to it.
    ASSERT_NE(frame->OutputPane(), nullptr);
    EXPECT_EQ(frame->OutputPane()->windowTitle(), "Output");
    EXPECT_EQ(frame->OutputPane()->widget(), m_app->GetOutputView());
    EXPECT_TRUE(frame->OutputPane()->isHidden());
    // Both panes are held by the pane frame; the other docked bars are plain bars.
    EXPECT_NE(qobject_cast<TzChildFrame*>(frame->WorkspacePane()), nullptr);
    EXPECT_NE(qobject_cast<TzChildFrame*>(frame->OutputPane()), nullptr);
    EXPECT_EQ(frame->findChildren<TzChildFrame*>().size(), 2);
    // The text windows: the output view, the hidden print view and the line pane.
    EXPECT_NE(qobject_cast<TzOutputView*>(m_app->GetOutputView()), nullptr);
    ASSERT_NE(TzWebView::GetPrintView(), nullptr);
    EXPECT_EQ(TzWebView::GetPrintView()->parentWidget(), frame);
    auto* linePane = frame->findChild<QLabel*>(QString::number(TzMainFrame::kLinePane));
    ASSERT_NE(linePane, nullptr);
    EXPECT_EQ(linePane->text(), "Ln 1, Col 1");
    EXPECT_TRUE(frame->NoticeBar()->isHidden());
    EXPECT_EQ(m_app->GetSplashBitmap(), TzMorvaneApp::kSplashStandard);

    EXPECT_EQ(UserValue("Serial Port", "Port"), "COM1");
    EXPECT_EQ(UserValue("Serial Port", "Baud Rate"), "115200");
    EXPECT_EQ(UserValue("Serial Port", "Format"), "8 DATA BITS, NO PARITY");
    EXPECT_EQ(UserValue("Serial Port", "Response Timeout"), "1000");
    EXPECT_EQ(UserValue("", "Compile Options"), "");
    EXPECT_EQ(TzObject::GetNameAttributeID(), -1);
    // Buttons follow their commands: the frame's and the application's own are on, one
    // that nothing handles yet is greyed out.
    frame->UpdateCommandStates();
    EXPECT_TRUE(frame->CommandAction(TzMorvaneApp::kCmdAbout)->isEnabled());
    EXPECT_TRUE(frame->CommandAction(TzMainFrame::kCmdWorkbookMode)->isChecked());
    EXPECT_FALSE(frame->CommandAction(32788)->isEnabled()); // Build
    // The file commands: New always, Save only with an open database.
    EXPECT_TRUE(frame->CommandAction(TzMorvaneApp::kCmdFileNew)->isEnabled());
    EXPECT_FALSE(frame->CommandAction(TzMorvaneApp::kCmdFileSave)->isEnabled());
    frame->CommandAction(TzMorvaneApp::kCmdFileNew)->trigger();
    EXPECT_EQ(m_app->fileNews, 1);
    frame->OnCommand(TzMainFrame::kCmdWorkbookMode);
    frame->UpdateCommandStates();
    EXPECT_FALSE(frame->CommandAction(TzMainFrame::kCmdWorkbookMode)->isChecked());
    EXPECT_FALSE(frame->IsWorkbookMode());
    // Help goes to the topic asked for, or to the running dialog's help context.
    frame->OnCommand(TzMainFrame::kCmdReleaseNotes);
    EXPECT_EQ(m_app->GetLastHelpTopic(), 1131u);
    TzGlobalDataMgr::m_nHelpContext = 1110;
    m_app->WinHelp(57664, 1);
    TzGlobalDataMgr::m_nHelpContext = 0;
    EXPECT_EQ(m_app->GetLastHelpTopic(), 1110u);
    // Without the "Test" option the Help menu has no "Test" item and no self-test entry.
    EXPECT_EQ(frame->CommandAction(TzMorvaneApp::kCmdTest), nullptr);
    EXPECT_EQ(TzSelfTests::SendToMainWindow(UM_FW_UPGRADE_TEST), 0);
}

TEST_F(Startup, CommandLineOptions)
{
    struct Case {
        std::vector<std::string> arguments;
        bool starts;
        std::vector<std::string> messages;
        std::string port;
    } cases[] = {
        {{"-scopelog:200"}, true, {"ScopeLog is enabled\n\nScopeLog Count is 200."}, "COM1"},
        {{"-sorn", "-kadd"}, false, {"-sorn and -kadd Options are Enabled !"}, "<absent>"},
        {{"-com3"}, true, {}, "COM3"},
        {{"-com129"}, true, {}, "COM1"},
    };
    for (const Case& c : cases) {
        tztest::ScopedConfigHome config;
        Prepare();
        m_messages.Clear();
        EXPECT_EQ(Start(c.arguments), c.starts) << c.arguments[0];
        EXPECT_EQ(m_messages.Texts(), c.messages) << c.arguments[0];
        EXPECT_EQ(UserValue("Serial Port", "Port"), c.port) << c.arguments[0];
        if (!c.starts) {
            EXPECT_EQ(m_app->GetMainFrame(), nullptr);
        }
        m_app->ExitInstance();
        m_app.reset();
    }
}

TEST_F(Startup, TheRowFactoryServesEveryGridWhileTheProgramRuns)
{
    ASSERT_TRUE(Start({"-eng"}));
    TzMonitorRowFactory* rows = TzNodeMgr::GetRowFactory();
    ASSERT_EQ(rows, TzMasterRowFactory::Instance());
    EXPECT_EQ(TzMonitorView::GetFactory(), rows);
    EXPECT_EQ(TzMonitorSetup::GetFactory(), rows);
    EXPECT_TRUE(TzMasterRowFactory::Instance()->IsEngineering());
    Stop();
    EXPECT_EQ(TzNodeMgr::GetRowFactory(), nullptr);
    EXPECT_EQ(TzMonitorView::GetFactory(), nullptr);
    EXPECT_EQ(TzMonitorSetup::GetFactory(), nullptr);
}

TEST_F(Startup, EachStartUpFailureShowsItsMessageAndEnds)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::string message; // the text the message starts with
        bool engineText;     // the engine's own text follows
    } cases[] = {
        {"no install value", [] { RemoveValue(platform::Settings::Scope::Machine, "Install"); },
         "Unable to find install path in registry.\nYou may need to reinstall Tavrin", false},
        {"no motor database name", [] { RemoveValue(platform::Settings::Scope::User, "Kandor Filename"); },
         "Unable to find Kandor filename in registry.\nYou may need to reinstall Tavrin", false},
        {"unreadable motor database",
         [this] {
             std::ofstream(m_install.File("Plain.mdb")) << "plain text, no database";
             SetUserValue("", "Kandor Filename", "Plain.mdb");
         },
         "Error opening motor database. Exiting.\n", true},
    };
    for (const Case& c : cases) {
        tztest::ScopedConfigHome config;
        Prepare();
        c.arrange();
        m_messages.Clear();
        EXPECT_FALSE(Start()) << c.what;
        ASSERT_EQ(m_messages.Texts().size(), 1u) << c.what;
        const std::string text = m_messages.Texts().front();
        EXPECT_EQ(text.rfind(c.message, 0), 0u) << text;
        EXPECT_EQ(text.size() > c.message.size(), c.engineText) << text;
        EXPECT_EQ(m_app->GetMainFrame(), nullptr) << c.what;
        m_app->ExitInstance();
        m_app.reset();
    }
}

TEST_F(Startup, BatchLoadersEndStartUpWithTheirLine)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string line;
    } cases[] = {
        // No file argument: nothing to load, which is a failed load.
        {{"-VexaNFW"}, "Firmware load failed.\n"},
        // The first loader in start-up order runs.
        {{"-File", "-FennDrive", "drive.par"}, "Parameter load failed.\n"},
        {{"-Driver", "driver.bin"}, "Loading of the driver failed.\n"},
        {{"-VexaAFW", "x.bin"}, "Firmware load failed.\n"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStdout();
        EXPECT_FALSE(Start(c.arguments, false));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.line) << c.arguments[0];
        EXPECT_EQ(m_app->GetMainFrame(), nullptr);
        EXPECT_EQ(m_app->ExitInstance(), 1) << c.arguments[0];
        m_app.reset();
    }
}

TEST_F(Startup, TheRunTakesTheFirstFreeTempFolderAndRemovesOnlyIt)
{
    const fs::path root = TzGlobalDataMgr::GetTempRoot();
    // Temp0 is another running program's; Temp1 was left by a run that was cut short.
    tztest::ChildRun running([] { TzGlobalDataMgr::Instance()->CreateTempDir(); });
    ASSERT_TRUE(running.WaitDone());
    fs::create_directories(root / "Temp1" / "left");
    // The cut-short run was exporting: its note names the half-written file.
    const std::string part = m_install.File("drive.uxf.part");
    std::ofstream(part) << "BeginObject:-600\n";
    std::ofstream(root / "Temp1" / "1.export") << part;
    ASSERT_TRUE(Start());
    EXPECT_EQ(fs::path(TzGlobalDataMgr::Instance()->GetTempDir()), root / "Temp1");
    EXPECT_FALSE(fs::exists(root / "Temp1" / "left"));
    EXPECT_FALSE(fs::exists(part)) << "the half-written export went with its run";
    EXPECT_TRUE(fs::is_directory(TzGlobalDataMgr::GetDumpFolder()));
    EXPECT_EQ(m_app->ExitInstance(), 0);
    m_app.reset();
    EXPECT_TRUE(fs::is_directory(root / "Temp0"));
    EXPECT_FALSE(fs::exists(root / "Temp1"));
    EXPECT_FALSE(fs::exists(TzGlobalDataMgr::GetDumpFolder()));
}

TEST_F(Startup, LanguageLibraryIsLoadedByFileNameAndAMissingOneIsSilent)
{
    SetUserValue("User Option", "Language", "2");
    TzGlobalDataMgr::SetProgramFolder(TZCHN_FOLDER);
    ASSERT_TRUE(Start());
    EXPECT_EQ(m_app->GetLanguage(), 2);
    EXPECT_TRUE(m_app->IsLanguageLibraryLoaded());
    m_app->ExitInstance();
    m_app.reset();

    SetUserValue("User Option", "Language", "1"); // no Korean library is built
    ASSERT_TRUE(Start());
    EXPECT_FALSE(m_app->IsLanguageLibraryLoaded());
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(Startup, CommandLineFileIsOpenedWithTheTdbExtension)
{
    const std::string cwd = fs::current_path().string();
    const std::pair<const char*, std::string> cases[] = {
        {"drives", cwd + "/drives.tdb"},
        {"Line.TDB", cwd + "/Line.TDB"},
    };
    for (const auto& [argument, path] : cases) {
        ASSERT_TRUE(Start({"-Test", argument}));
        EXPECT_TRUE(m_app->IsTestMode());
        EXPECT_EQ(m_app->opened, (std::vector<std::string> {path})) << argument;
        Stop();
    }
}

TEST_F(Startup, StartUpChoice)
{
    struct Case {
        const char* lastFile;
        int choice; // -1: Cancel
        std::vector<std::string> opened;
        int fileOpens;
        int fileNews;
        std::string lastAfter;
    } cases[] = {
        // The last file cannot be opened: it is forgotten for the next start.
        {"/data/old.tdb", 0, {"/data/old.tdb"}, 0, 0, ""},
        {"", 1, {}, 1, 0, ""},
        {"/data/old.tdb", 2, {}, 0, 1, "/data/old.tdb"},
        {"/data/old.tdb", -1, {}, 0, 0, "/data/old.tdb"},
    };
    int shown = 0;
    int choice = -1;
    std::string firstLine;
    bool lastEnabled = true;
    tztest::DialogDriver driver([&](QDialog& dialog) {
        auto* choiceDialog = dynamic_cast<TzInitFileDlg*>(&dialog);
        if (!choiceDialog) {
            dialog.reject();
            return static_cast<int>(QDialog::Rejected);
        }
        ++shown;
        firstLine = choiceDialog->GetFirstLine();
        lastEnabled = choiceDialog->ChoiceButton(TzInitFileDlg::kOpenLast)->isEnabled();
        if (choice < 0)
            return static_cast<int>(QDialog::Rejected);
        choiceDialog->ChoiceButton(choice)->setChecked(true);
        return static_cast<int>(QDialog::Accepted);
    });
    // Without the file commands there is nothing to choose.
    ASSERT_TRUE(Start());
    EXPECT_EQ(shown, 0);
    m_app->fileCommands = true;
    for (const Case& c : cases) {
        SetUserValue("", "LastOpenFile", c.lastFile);
        choice = c.choice;
        shown = 0;
        m_app->opened.clear();
        m_app->fileOpens = m_app->fileNews = 0;
        m_app->RunStartupChoice();
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(firstLine, "Tavrin requires a '.tdb' file to store off-line data.");
        EXPECT_EQ(lastEnabled, std::string(c.lastFile) != "") << c.choice;
        EXPECT_EQ(m_app->opened, c.opened) << c.choice;
        EXPECT_EQ(m_app->fileOpens, c.fileOpens) << c.choice;
        EXPECT_EQ(m_app->fileNews, c.fileNews) << c.choice;
        EXPECT_EQ(UserValue("", "LastOpenFile"), c.lastAfter) << c.choice;
        EXPECT_EQ(TzGlobalDataMgr::m_nHelpContext, 0);
    }
    // No last file and its choice: nothing is opened, the user is told.
    SetUserValue("", "LastOpenFile", "");
    m_messages.Clear();
    tztest::DialogDriver pickLast([](QDialog& dialog) {
        static_cast<TzInitFileDlg&>(dialog).ChoiceButton(TzInitFileDlg::kOpenLast)->setChecked(true);
        return static_cast<int>(QDialog::Accepted);
    });
    m_app->RunStartupChoice();
    EXPECT_EQ(m_messages.Texts(), (std::vector<std::string> {"No record of the last open database file."}));
}

TEST_F(Startup, EditionsChooseTheSplash)
{
    SetUserValue("Settings", "HBR", "1");
    ASSERT_TRUE(Start({"-Tarsk"}));
    EXPECT_EQ(m_app->GetSplashBitmap(), TzMorvaneApp::kSplashTarsk);
    m_app->ExitInstance();
    m_app.reset();
    ASSERT_TRUE(Start());
    EXPECT_EQ(m_app->GetSplashBitmap(), TzMorvaneApp::kSplashHbr);
}

TEST_F(Startup, ClosingWithAnUnsavedDatabase)
{
    struct Case {
        int answer;
        bool saveSucceeds;
        bool closes;
        int saves;
    } cases[] = {
        {platform::MsgAnswer::kCancel, true, false, 0},
        {platform::MsgAnswer::kYes, false, false, 1}, // the save failed: nothing is lost
        {platform::MsgAnswer::kYes, true, true, 1},
        {platform::MsgAnswer::kNo, true, true, 0},
    };
    ASSERT_TRUE(Start());
    for (const Case& c : cases) {
        platform::Settings user(platform::Settings::Scope::User);
        user.Remove("Window Placement", "showCmd");
        ASSERT_TRUE(user.Sync());
        m_app->databaseOpen = true;
        m_app->modified = true;
        m_app->saveSucceeds = c.saveSucceeds;
        m_app->saves = 0;
        m_app->disableOffers = 0;
        m_messages.Clear();
        m_messages.Answer(c.answer);
        EXPECT_EQ(m_app->GetMainFrame()->OnClose(), c.closes) << c.answer;
        EXPECT_EQ(m_messages.Texts(), (std::vector<std::string> {"Save changes to Line 3?"}));
        EXPECT_EQ(m_app->saves, c.saves);
        EXPECT_EQ(m_app->disableOffers, c.closes ? 1 : 0);
        // The placement is remembered only by a close that goes through.
        EXPECT_EQ(UserValue("Window Placement", "showCmd") != "<absent>", c.closes);
    }

    // No database open: no question, the drives are still offered to be disabled.
    m_app->databaseOpen = false;
    m_app->disableOffers = 0;
    m_messages.Clear();
    EXPECT_TRUE(m_app->GetMainFrame()->OnClose());
    EXPECT_TRUE(m_messages.Texts().empty());
    EXPECT_EQ(m_app->disableOffers, 1);
    EXPECT_NE(UserValue("Toolbar03", "State"), "<absent>");
}

TEST_F(Startup, WindowPlacementIsRestoredOnlyOnScreen)
{
    ASSERT_TRUE(Start());
    TzMainFrame* frame = m_app->GetMainFrame();
    frame->setGeometry(40, 50, 700, 500);
    m_app->SaveWindowPlacement(frame);
    EXPECT_EQ(UserValue("Window Placement", "rcNormalPosition.left"), "40");
    EXPECT_EQ(UserValue("Window Placement", "rcNormalPosition.right"), "740");
    frame->setGeometry(0, 0, 300, 200);
    ASSERT_TRUE(m_app->RestoreWindowPlacement(frame));
    EXPECT_EQ(frame->geometry(), QRect(40, 50, 700, 500));

    const QSize screen = QGuiApplication::primaryScreen()->size();
    SetUserValue("Window Placement", "rcNormalPosition.left", std::to_string(screen.width() + 10));
    SetUserValue("Window Placement", "rcNormalPosition.right", std::to_string(screen.width() + 400));
    EXPECT_FALSE(m_app->RestoreWindowPlacement(frame));
    platform::Settings user(platform::Settings::Scope::User);
    user.Remove("Window Placement", "flags");
    ASSERT_TRUE(user.Sync());
    EXPECT_FALSE(m_app->RestoreWindowPlacement(frame));
}

TEST_F(Startup, MainWindowMessages)
{
    ASSERT_TRUE(Start());
    TzMainFrame* frame = m_app->GetMainFrame();
    // Comm warnings reach the history; one without text adds nothing.
    TzCommWarning::Send("Communication Error. Check cables.");
    const std::string empty;
    EXPECT_EQ(TzMainWindowEvent::Send(frame, 2028, &empty), 0);
    EXPECT_EQ(TzMainWindowEvent::Send(frame, 2028, nullptr), 0);
    EXPECT_EQ(m_app->warnings, (std::vector<std::string> {"Communication Error. Check cables."}));
    // Without the "Test" option the self-test requests are not answered.
    EXPECT_EQ(TzMainWindowEvent::Send(frame, UM_FW_UPGRADE_TEST), 0);
    m_app->ExitInstance();
    m_app.reset();

    ASSERT_TRUE(Start({"-Test"}));
    frame = m_app->GetMainFrame();
    EXPECT_NE(frame->CommandAction(TzMorvaneApp::kCmdTest), nullptr);
    // The firmware test runs the dialog.
    EXPECT_EQ(TzSelfTests::SendToMainWindow(UM_FW_UPGRADE_TEST), 1);
    // No off-line database node: opening its children fails.
    EXPECT_EQ(TzSelfTests::SendToMainWindow(UM_OFFLINE_UIOPEN_TEST), 0);
    // The save request offers to copy the connected drives into a new file; Cancel ends it.
    m_messages.Clear();
    m_messages.Answer(platform::MsgAnswer::kCancel);
    EXPECT_EQ(TzSelfTests::SendToMainWindow(UM_TDB_SAVE_TEST), 0);
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_EQ(m_messages.Texts()[0].rfind("All online drives will be copied to offline", 0), 0u);
    // Saving with no database asks for a new one first, then saves.
    EXPECT_EQ(TzSelfTests::SendToMainWindow(UM_TDB_SAVE_TEST), 1);
    EXPECT_EQ(m_app->fileNews, 1);
    EXPECT_EQ(m_app->saves, 1);
}

TEST_F(Startup, ToolbarsDialogLeadsToTheCustomizeSheet)
{
    ASSERT_TRUE(Start());
    TzMainFrame* frame = m_app->GetMainFrame();
    std::vector<std::pair<std::string, int>> shown; // title and help context
    tztest::DialogDriver driver([&](QDialog& dialog) {
        shown.emplace_back(dialog.windowTitle().toStdString(), TzGlobalDataMgr::m_nHelpContext);
        if (shown.size() == 1) {
            dialog.findChild<QCheckBox*>(QString::number(TzMainFrame::kFileToolBar))->setChecked(false);
            dialog.findChild<QPushButton*>(QStringLiteral("customize"))->click();
            return dialog.result();
        }
        return static_cast<int>(QDialog::Rejected);
    });
    frame->OnCommand(TzMainFrame::kCmdToolbars);
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, int>> {{"Toolbars", 32783}, {"Customize", 200}}));
    EXPECT_FALSE(frame->ToolBar(TzMainFrame::kFileToolBar)->isVisible());
    EXPECT_EQ(TzGlobalDataMgr::m_nHelpContext, 0);
}

TEST_F(Startup, EditorTabsShowTheFileNameAndTheMotionBarCommandNeedsAnEditor)
{
    ASSERT_TRUE(Start());
    TzMainFrame* frame = m_app->GetMainFrame();
    QAction* motionBar = new QAction(frame);
    motionBar->setData(TzMainFrame::kCmdMotionCmds);
    frame->UpdateCommandStates();
    EXPECT_FALSE(motionBar->isEnabled());

    auto* editor = new TzEditFrame;
    editor->setWindowTitle(QStringLiteral("Conveyor/Programs/main.c"));
    frame->MdiArea()->addSubWindow(editor);
    editor->show();
    frame->MdiArea()->setActiveSubWindow(editor);
    frame->UpdateCommandStates();
    EXPECT_TRUE(motionBar->isEnabled());
    auto* tabs = frame->MdiArea()->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 1);
    EXPECT_EQ(tabs->tabText(0), "main.c");
}

// Every checkable command of the table shows no check while it is greyed, whatever its
// item showed before (an earlier state, or the mark Qt toggles on a click): with nothing in
// the tree chosen, and with a program editor the current window, neither of which answers
// for the drive's "Enabled". The Motion Library's bar shown while no editor is current
// leaves its command greyed and unchecked too; with an editor current it is checked.
TEST_F(Startup, AGreyedCommandShowsNoCheck)
{
    ASSERT_TRUE(Start());
    TzMainFrame* frame = m_app->GetMainFrame();
    m_app->GetWorkspaceView()->setCurrentItem(nullptr);
    auto* motionBar = new QAction(frame);
    motionBar->setData(TzMainFrame::kCmdMotionCmds);
    motionBar->setCheckable(true);
    frame->MotionCmdsBar()->show();
    ASSERT_TRUE(frame->MotionCmdsBar()->isVisible());
    frame->UpdateCommandStates();
    EXPECT_FALSE(motionBar->isEnabled());
    EXPECT_FALSE(motionBar->isChecked()) << "the bar is shown, but the command is greyed";
    const auto expectGreyedUnchecked = [&](const char* where) {
        int greyed = 0;
        for (const TzAppCommands::Command& row : TzAppCommands::Commands()) {
            QAction* action = row.checkable ? frame->CommandAction(row.id) : nullptr;
            if (!action)
                continue;
            action->setChecked(true);
            frame->UpdateCommandStates();
            if (action->isEnabled())
                continue;
            ++greyed;
            EXPECT_FALSE(action->isChecked()) << where << ": " << row.id;
        }
        EXPECT_GT(greyed, 0) << where;
        EXPECT_FALSE(frame->CommandAction(TzCommandId::kEnableDrive)->isEnabled()) << where;
        EXPECT_FALSE(frame->CommandAction(TzCommandId::kEnableDrive)->isChecked()) << where;
    };
    expectGreyedUnchecked("nothing chosen");

    auto* editor = new TzEditFrame;
    frame->MdiArea()->addSubWindow(editor);
    editor->show();
    frame->MdiArea()->setActiveSubWindow(editor);
    expectGreyedUnchecked("a program editor");
    frame->MotionCmdsBar()->show();
    frame->UpdateCommandStates();
    EXPECT_TRUE(motionBar->isEnabled());
    EXPECT_TRUE(motionBar->isChecked()) << "the bar shown beside the editor";
}

TEST_F(Startup, ScreenshotShowsBarsAndPanes)
{
    ASSERT_TRUE(Start());
    TzMainFrame* frame = m_app->GetMainFrame();
    frame->resize(1024, 768);
    QCoreApplication::processEvents();
    const QImage shot = frame->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    if (const char* path = std::getenv("TAVRIN_SCREENSHOT"))
        shot.save(QString::fromLocal8Bit(path));
    // The workspace pane sits left of the workbook, the toolbars above both.
    const QRect pane = frame->WorkspacePane()->geometry();
    const QRect bar = frame->ToolBar(TzMainFrame::kFileToolBar)->geometry();
    EXPECT_GT(pane.width(), 100);
    EXPECT_LE(bar.bottom(), pane.top());
    EXPECT_LE(pane.right(), frame->MdiArea()->geometry().left());
}

}  // namespace
}  // namespace tz_startup_test
