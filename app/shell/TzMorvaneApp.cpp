#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "framework/model/TzUlongOptions.h"

#include "app/factory/TzMasterRowFactory.h"
#include "app/online/CCommWarningHistory.h"
#include "app/online/TzCommSetup.h"
#include "app/online/TzExchangeWait.h"
#include "app/online/TzOnLineNodeMgr.h"
#include "app/shell/CDlgSelectKandor.h"
#include "app/shell/TzAboutDlg.h"
#include "app/shell/TzAppCommands.h"
#include "app/online/TzOnLine.h"
#include "app/online/TzRecoverComm.h"
#include "app/online/TzScanFamily.h"
#include "app/shell/TzAppStrings.h"
#include "app/shell/TzClassNames.h"
#include "app/shell/TzCrashDump.h"
#include "app/shell/TzFirstPlacement.h"
#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzInitFileDlg.h"
#include "app/shell/TzLanguageLibrary.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMainWindowEvent.h"
#include "app/shell/TzMessageNoshow.h"
#include "app/shell/TzModalDialog.h"
#include "app/shell/TzScopeLog.h"
#include "app/shell/TzSelfTests.h"
#include "app/shell/TzTestRunnerDlg.h"
#include "app/shell/TzTipOfDay.h"
#include "app/shell/TzTreeImages.h"
#include "app/shell/TzUserOptions.h"
#include "app/views/TzOutputView.h"
#include "app/views/TzSnapShotDialog.h"
#include "app/views/TzSnapShotTuningDialog.h"
#include "app/views/TzTextController.h"
#include "app/views/TzWebView.h"
#include "framework/model/TzClipboard.h"
#include "framework/model/TzCommWarning.h"
#include "framework/model/TzDriveRestore.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzObjectInUse.h"
#include "framework/model/TzProgress.h"
#include "framework/model/TzRegistry.h"
#include "framework/model/TzTest.h"
#include "framework/model/TzTestEx.h"
#include "framework/views/TzTestRequest.h"
#include "drives/motion/RunningMotions.h"
#include "drives/scope/TzSnapShot.h"
#include "drives/scope/VexaAScope.h"
#include "drives/scope/TzSnapShotTuning.h"
#include "framework/views/CGridControlFactory.h"
#include "framework/views/CHHCtrl.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzIdlePump.h"
#include "framework/views/TzMonitorSetup.h"
#include "framework/views/TzMonitorView.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzProgressMeter.h"
#include "framework/views/TzQtMessagePresenter.h"
#include "app/shell/TzAppMenus.h"
#include "drives/tuning/TzTuningNodes.h"
#include "app/shell/TzChoicesNoshow.h"
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzError.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzValueNotes.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzWaitCursor.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/CText.h"
#include "platform/HelpFile.h"
#include "platform/MessageBox.h"
#include "platform/Settings.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QStringList>
#include <QTreeWidgetItem>
#include <QWidget>
#include <QDialog>
#include <QDockWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSplashScreen>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <QApplication>
#include <QFileDialog>
#include <QTreeWidgetItem>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

TzMorvaneApp* s_pApp = nullptr;
// The application objects alive, oldest first: the newest is the one GetApp answers, and one
// that goes out of turn leaves no pointer to it behind.
std::vector<TzMorvaneApp*>& LiveApps()
{
    static std::vector<TzMorvaneApp*> apps;
    return apps;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

void UpperCase(std::string& text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
}

} // namespace

int TzMorvaneApp::ComNumber(const std::string& name)
{
    if (name.size() < 4 || name.size() > 7)
        return -1;
    for (std::size_t i = 0; i < 3; ++i)
        if ((name[i] | 0x20) != "com"[i])
            return -1;
    int number = 0;
    for (std::size_t i = 3; i < name.size(); ++i) {
        if (!IsDigit(name[i]))
            return -1;
        number = number * 10 + (name[i] - '0');
    }
    return number;
}

namespace {

// The leading decimal number of the text after blanks, with an optional sign.
bool LeadingNumber(const std::string& text, int& value)
{
    std::size_t i = text.find_first_not_of(" \t\r\n");
    if (i == std::string::npos)
        return false;
    if (text[i] == '+')
        ++i;
    const char* begin = text.data() + i;
    auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    return error == std::errc() && end != begin;
}

void Tell(const std::string& text)
{
    TzMsgBox().Show(text, platform::MsgType::kOk | platform::MsgType::kIconInformation);
}

// The absolute, normalised form of a path; empty stays empty.
std::string FullPath(const std::string& path)
{
    if (path.empty())
        return {};
    std::error_code ec;
    const fs::path full = fs::absolute(path, ec);
    return ec ? path : full.lexically_normal().string();
}

bool HasTdbExtension(const std::string& path)
{
    std::string extension = fs::path(path).extension().string();
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return extension == ".tdb";
}

// The splash window of the edition, shown over the main window; it takes itself off the
// screen when its time is up, and nothing waits for that.
std::unique_ptr<QSplashScreen> MakeSplash(int bitmap)
{
    QPixmap picture(420, 240);
    picture.fill(bitmap == TzMorvaneApp::kSplashTarsk ? QColor(0x20, 0x40, 0x70)
                                                      : (bitmap == TzMorvaneApp::kSplashHbr ? QColor(0x50, 0x20, 0x20)
                                                                                          : QColor(0x20, 0x30, 0x40)));
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPointSize(28);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("Tavrin"));
    painter.end();
    auto splash = std::make_unique<QSplashScreen>(picture, Qt::WindowStaysOnTopHint);
    splash->setObjectName(QStringLiteral("Splash"));
    splash->show();
    // The splash's own timer, which goes with it; a precise one: a coarse one (Qt's default
    // for seconds) may fire up to 5 % early.
    auto* time = new QTimer(splash.get());
    time->setSingleShot(true);
    time->setTimerType(Qt::PreciseTimer);
    QObject::connect(time, &QTimer::timeout, splash.get(), &QWidget::hide);
    time->start(TzMorvaneApp::kSplashMs);
    return splash;
}

} // namespace

TzMorvaneApp::TzMorvaneApp()
    : m_portName(TzAppStrings::Load(33000)), m_baudRate(TzAppStrings::Load(33001)),
      m_format(TzAppStrings::Load(33002)), m_hLanguageLib(std::make_unique<TzLanguageLibrary>()),
      m_pPrevious(s_pApp)
{
    LiveApps().push_back(this);
    s_pApp = this;
}

TzMorvaneApp::~TzMorvaneApp()
{
    // The database's node lives in the workspace tree of the main window: it goes first.
    ReleaseDatabase();
    for (const char* family : kTuningFamilies)
        CloseTuningWindows(family);
    DeleteCommWarnHistory();
    RemoveUserInterfaceHooks();
    delete m_pMainFrame;
    if (m_pOnLine)
        m_pOnLine->Shutdown();
    m_pOnLine.reset();
    RemoveMessagePresenter();
    std::erase(LiveApps(), this);
    s_pApp = LiveApps().empty() ? nullptr : LiveApps().back();
}

TzMorvaneApp* TzMorvaneApp::GetApp()
{
    return s_pApp;
}

void TzMorvaneApp::AddProductCodeOptions(TzUlongOptions* options)
{
    if (!options)
        return;
    struct Code {
        std::uint32_t value;
        const char* text;
    };
    static constexpr Code kCodes[] = {
        {0, "ZYN : Pramo "},
        {100, "QX  : 4120"},
        {200, "ZYN : Brenn"},
        {201, "ZYN : Brenn Position"},
        {202, "HBR : Brenn"},
        {210, "TARSK : Brenn"},
        {301, "ZYN : VexaA"},
        {310, "ZYN : VexaA Advanced"},
        {302, "TARSK : VexaA_T"},
        {312, "TARSK : VexaA_T Advanced"},
        {305, "ZYN : VexaN"},
        {315, "ZYN : VexaN Advanced"},
        {306, "HBR : VexaN HBR"},
        {400, "ZYN : Os"},
        {600, "ZYN : Os HBR"},
        {610, "ZYN : Os HBR Advanced"},
        {1301, "ZYN : VexaA_L"},
        {1310, "ZYN : VexaA_L Advanced"},
        {1305, "ZYN : VexaN_L"},
        {1315, "ZYN : VexaN_L Advanced"},
        {510, "DULAN : VexaA Advanced"},
        {515, "DULAN : VexaN Advanced"},
        {307, "VARNO : VexaN"},
        {317, "VARNO : VexaN Advanced"},
    };
    for (const Code& code : kCodes)
        options->Add(code.value, code.text);
}

// ---- Start-up and shut-down -------------------------------------------------------------

bool TzMorvaneApp::InitInstance(const std::vector<std::string>& arguments)
{
    TzInstallCrashFilter(TzGlobalDataMgr::GetDumpFolder().string());
    InstallMessagePresenter();

    TzCommandLineInfo info;
    info.ParseCommandLine(arguments);
    // A plain start never makes a new document by itself.
    if (info.m_nShellCommand != TzCommandLineInfo::ShellCommand::FileOpen)
        info.m_nShellCommand = TzCommandLineInfo::ShellCommand::FileNothing;
    CopyOptions(info);

    if (m_bScopeLog)
        Tell(platform::FormatC("ScopeLog is enabled\n\nScopeLog Count is %d.", m_nScopeLogCount));
    if (m_bSorn && m_bKadd) {
        Tell("-sorn and -kadd Options are Enabled !");
        return false;
    }

    InstallObjectFactory();
    TzGlobalDataMgr* data = TzGlobalDataMgr::Instance();
    if (!data->Open())
        return false;
    InstallRowFactory();
    // The framework's objects keep their names unstored; each drive class gives its own.
    TzObject::SetNameAttributeID(-1);

    ReadScanInfo();

    if (data->OpenUserKey("Settings", true, true)) {
        std::string value;
        if (data->GetUserRegistry().ReadString("Tarsk", value) && value == "1")
            m_bTarsk = true;
        value.clear();
        if (data->GetUserRegistry().ReadString("HBR", value) && value == "1")
            m_bHbr = true;
    }

    if (m_nBatchLoader != TzCommandLineInfo::BatchLoader::None) {
        // A loader without a file has nothing to load: that is a failed load too.
        const std::string path = FullPath(m_strCommandLineFile);
        if (path.empty() || !RunBatchLoader(m_nBatchLoader, path))
            ReportBatchFailure(m_nBatchLoader);
        return false;
    }
    return StartUserInterface();
}

bool TzMorvaneApp::StartUserInterface()
{
    TzGlobalDataMgr* data = TzGlobalDataMgr::Instance();
    m_bUserInterface = true;

    std::uint32_t language = 0;
    if (data->OpenUserKey("User Option", true, true))
        data->GetUserRegistry().ReadNumber("Language", language);
    m_language = static_cast<int>(language);
    // A library that cannot be loaded leaves the English texts; nothing is said.
    const std::string library = TzLanguageLibrary::FileName(m_language);
    if (!library.empty() && !TzGlobalDataMgr::GetProgramFolder().empty())
        m_hLanguageLib->Load((fs::path(TzGlobalDataMgr::GetProgramFolder()) / library).string());
    // The nodes' context menus, with the texts of the language now in use.
    TzAppMenus::Register();
    tuning::RegisterTuningWindows(*this);

    m_pGridControlFactory = std::make_unique<CGridControlFactory>();
    CGridControlFactory::SetInstance(m_pGridControlFactory.get());

    std::string install;
    if (!data->ReadInstallPath(install)) {
        Tell("Unable to initialize Tavrin. You must reinstall.");
        return false;
    }
    data->SetInstallPath(install);
    TzTestEx::SetInstallPath(install);
    CHHCtrl::SetInstallFolder(install);
    RegisterEditorLanguages();

    if (!data->CreateTempDir())
        return false;
    TzGlobalDataMgr::MakePrivateFolder(TzGlobalDataMgr::GetDumpFolder());

    CreateDocumentTemplates();

    m_pMainFrame = new TzMainFrame;
    if (!m_pMainFrame->OnCreate()) {
        delete m_pMainFrame;
        m_pMainFrame = nullptr;
        return false;
    }
    InstallUserInterfaceHooks();
    if (auto* linePane = m_pMainFrame->findChild<QLabel*>(QString::number(TzMainFrame::kLinePane))) {
        linePane->setText(QString::fromLatin1(TzTextController::kInitialLineColText));
        TzTextController::SetLineColPane(linePane);
    }

    m_nSplashBitmap = m_bTarsk ? kSplashTarsk : (m_bHbr ? kSplashHbr : kSplashStandard);
    m_pSplash = MakeSplash(m_nSplashBitmap);

    if (!RestoreWindowPlacement(m_pMainFrame))
        m_pMainFrame->show();
    TzFirstPlacement::KeepFrameWithin(*m_pMainFrame);
    // The main window shown after it does not cover it.
    m_pSplash->raise();

    m_pOutputView = CreateOutputView();
    if (QDockWidget* pane = m_pMainFrame->SetOutputView(m_pOutputView, "Output"))
        pane->hide();
    CreatePrintView();

    m_pWorkspaceView = new TzWorkspaceView;
    m_pWorkspaceView->setObjectName(QStringLiteral("Workspace"));
    m_pWorkspaceView->SetImageList(&TzTreeImages::Icon);
    m_pMainFrame->SetWorkspaceView(m_pWorkspaceView, TzAppStrings::Load(39025));
    AddWorkspaceRoots();

    data->m_strHelpPath = (fs::path(install) / "Tavrin.chm").string();

    if (!m_strCommandLineFile.empty()) {
        std::string path = FullPath(m_strCommandLineFile);
        if (!HasTdbExtension(path))
            path += ".tdb";
        CloseSplash();
        OpenDocumentFile(path);
    }
    if (!IsDatabaseOpen())
        RunStartupChoice();
    m_pSplash.reset();

    if (data->OpenUserKey("", true, true)) {
        std::string options;
        if (data->GetUserRegistry().ReadString("Compile Options", options))
            data->m_strCompileOptions = options;
        else
            data->GetUserRegistry().WriteString("Compile Options", "");
    }

    ReadSerialSettings();

    m_bShowLineNumbers = data->ReadShowLineNumbers();
    TzTextController::SetShowLineNumbers(m_bShowLineNumbers);
    data->m_bShowPanes = 1;
    ShowTipOfDay(false);

    const std::vector<std::string> ports = EnumeratePorts();
    if (!ports.empty() && std::find(ports.begin(), ports.end(), m_portName) == ports.end())
        m_portName = ports.back();

    if (m_bScopeLog && !CreateScopeLogMapping())
        return false;

    StartFirstScan();
    CreateCommWarnHistory();
    return true;
}

int TzMorvaneApp::ExitInstance()
{
    m_bShowLineNumbers = TzTextController::GetShowLineNumbers();
    if (m_bUserInterface && TzGlobalDataMgr::Exists())
        TzGlobalDataMgr::Instance()->WriteShowLineNumbers(m_bShowLineNumbers);
    TzTextController::SetLineColPane(nullptr);
    m_pScopeLog.reset();
    // The main window asked about unsaved changes when it closed; the database's node
    // goes while its tree is still there.
    ReleaseDatabase();
    RemoveUserInterfaceHooks();
    delete m_pMainFrame;
    m_pMainFrame = nullptr;
    m_pWorkspaceView = nullptr;
    m_pOutputView = nullptr;
    DeleteCommWarnHistory();
    DeleteDocumentTemplates();
    DeleteToolWindows();
    m_hLanguageLib->Free();
    if (m_pGridControlFactory && CGridControlFactory::Instance() == m_pGridControlFactory.get())
        CGridControlFactory::SetInstance(nullptr);
    m_pGridControlFactory.reset();
    DeleteRowFactory();
    ShutdownOnLine();
    TzGlobalDataMgr::DestroyInstance();
    TzProgress::DestroyInstance();
    TzClipboard::DestroyInstance();
    TzIdleController::DestroyInstance();
    TzRemoveDumpFolder(TzGlobalDataMgr::GetDumpFolder().string());
    RemoveMessagePresenter();
    m_bUserInterface = false;
    return m_nExitCode;
}

void TzMorvaneApp::InstallUserInterfaceHooks()
{
    TzAppServices::SetInstance(m_pMainFrame);
    TzProgressMeter::Install();
    m_pIdlePump = std::make_unique<TzIdlePump>();
    m_pIdlePump->Start();
    TzExchangeWait::Install();
    TzMainFrame* frame = m_pMainFrame;
    if (m_bTestMode) {
        TzSelfTests::SetMainWindow([frame](int message) { return TzMainWindowEvent::Send(frame, message); });
        TzTestRequest::Install();
    }
    TzCommWarning::SetSink(
        [frame](const std::string& text) { TzMainWindowEvent::Send(frame, TzMainWindowEvent::kFirst, &text); });
    // What a step could not put back into a drive stays in the output pane after its box.
    TzDriveRestore::SetOutput([this](const std::string& line) {
        if (auto* pane = dynamic_cast<TzOutputView*>(m_pOutputView)) {
            pane->ShowPane();
            pane->Append(line + "\n");
        }
    });
    TzGlobalDataMgr::SetHelpHandler([this](unsigned topic) { WinHelp(topic, TzCommandId::kHelpContext); });
    InstallDriveNotices(frame);
    TzSnapShot::SetViewer([frame](TzSnapShot& shot) { return TzSnapShotDialog::Show(shot, frame); });
    TzSnapShotTuning::SetViewer(
        [frame](TzSnapShotTuning& shot) { return TzSnapShotTuningDialog::Show(shot, frame); });
}

void TzMorvaneApp::RemoveUserInterfaceHooks()
{
    RemoveDriveNotices();
    if (!m_pMainFrame)
        return;
    TzSnapShot::SetViewer({});
    TzSnapShotTuning::SetViewer({});
    TzGlobalDataMgr::SetHelpHandler({});
    TzCommWarning::SetSink({});
    TzDriveRestore::SetOutput({});
    TzSelfTests::SetMainWindow({});
    TzExchangeWait::Remove();
    m_pIdlePump.reset();
    TzProgress::SetMeterOpener({});
    TzProgress::SetMainWindowEnabler({});
    if (TzAppServices::Instance() == m_pMainFrame)
        TzAppServices::SetInstance(nullptr);
}

void TzMorvaneApp::InstallMessagePresenter()
{
    // Message boxes become Qt boxes from the first message of start-up on, unless someone
    // already stands in for the user.
    if (m_pPresenter)
        return;
    std::shared_ptr<platform::MessagePresenter> qt = std::make_shared<TzQtMessagePresenter>();
    std::shared_ptr<platform::MessagePresenter> previous = platform::SetMessagePresenter(qt);
    if (previous && !dynamic_cast<platform::DefaultAnswerPresenter*>(previous.get()))
        platform::SetMessagePresenter(previous);
    else
        m_pPresenter = qt;
}

void TzMorvaneApp::RemoveMessagePresenter()
{
    if (!m_pPresenter)
        return;
    platform::SetMessagePresenter(nullptr);
    m_pPresenter.reset();
}

void TzMorvaneApp::ReportBatchFailure(TzCommandLineInfo::BatchLoader loader)
{
    using Loader = TzCommandLineInfo::BatchLoader;
    const char* line = "Firmware load failed.\n";
    switch (loader) {
    case Loader::FennDrive: line = "Parameter load failed.\n"; break;
    case Loader::GaltFW: line = "Galt firmware load failed.\n"; break;
    case Loader::Driver: line = "Loading of the driver failed.\n"; break;
    case Loader::File: line = "Loading of the file failed.\n"; break;
    default: break;
    }
    std::fputs(line, stdout);
    std::fflush(stdout);
    m_nExitCode = 1;
}

void TzMorvaneApp::CloseSplash()
{
    if (m_pSplash)
        m_pSplash->hide();
}

void TzMorvaneApp::RunStartupChoice()
{
    if (!HasFileCommands())
        return;
    TzGlobalDataMgr* data = TzGlobalDataMgr::Instance();
    std::string last;
    if (data->OpenUserKey("", false, false))
        data->GetUserRegistry().ReadString("LastOpenFile", last);
    // In front of the splash while that stands; its time running out leaves the dialog up.
    QWidget* parent = m_pSplash && m_pSplash->isVisible() ? static_cast<QWidget*>(m_pSplash.get()) : m_pMainFrame;
    TzInitFileDlg dialog(last, parent);
    TzGlobalDataMgr::m_nHelpContext = static_cast<int>(TzInitFileDlg::kHelpTopic);
    if (TzModalDialog::Exec(dialog) == QDialog::Accepted) {
        CloseSplash();
        switch (dialog.GetChoice()) {
        case TzInitFileDlg::kOpenLast:
            if (last.empty())
                Tell("No record of the last open database file.");
            else if (!OpenDocumentFile(last) && !m_bOpenCancelled && data->OpenUserKey("", true, true))
                data->GetUserRegistry().WriteString("LastOpenFile", "");
            break;
        case TzInitFileDlg::kOpenExisting: OnFileOpen(); break;
        default: OnFileNew(); break;
        }
    }
    TzGlobalDataMgr::m_nHelpContext = 0;
}

QWidget* TzMorvaneApp::CreateOutputView()
{
    auto* view = new TzOutputView;
    view->setObjectName(QStringLiteral("Output"));
    return view;
}

void TzMorvaneApp::CreatePrintView()
{
    TzWebView::CreatePrintView(m_pMainFrame);
}

void TzMorvaneApp::WinHelp(unsigned topic, unsigned command)
{
    if (TzGlobalDataMgr::m_nHelpContext != 0)
        topic = static_cast<unsigned>(TzGlobalDataMgr::m_nHelpContext);
    if (command != TzCommandId::kHelpContext && command != TzCommandId::kHelpContents)
        return;
    m_nLastHelpTopic = command == TzCommandId::kHelpContents ? 0 : topic;
    const std::string path = TzGlobalDataMgr::Exists() ? TzGlobalDataMgr::Instance()->m_strHelpPath : std::string();
    switch (platform::HelpFile::Open(path, m_nLastHelpTopic)) {
    case platform::HelpFile::Result::Opened:
        break;
    case platform::HelpFile::Result::NotInstalled:
        // A copy without its help file says so once a run, as a notice.
        if (platform::HelpFile::FirstTimeMissing())
            Tell("Help is not installed: " + (path.empty() ? std::string("Tavrin.chm") : path) + " was not found.");
        break;
    case platform::HelpFile::Result::Failed:
        Tell("Unexpected error invoking help");
        break;
    }
}

// The ten values of "Window Placement", in their stored order.
namespace {
constexpr const char* kPlacementNames[10] = {"flags", "showCmd", "ptMinPosition.x", "ptMinPosition.y",
                                             "ptMaxPosition.x", "ptMaxPosition.y", "rcNormalPosition.left",
                                             "rcNormalPosition.right", "rcNormalPosition.top",
                                             "rcNormalPosition.bottom"};
constexpr std::uint32_t kRestoreToMaximized = 2;
constexpr std::int32_t kShowNormal = 1;
constexpr std::int32_t kShowMinimized = 2;
constexpr std::int32_t kShowMaximized = 3;
} // namespace

void TzMorvaneApp::SaveWindowPlacement(QWidget* window)
{
    if (!window)
        return;
    TzGlobalDataMgr* data = TzGlobalDataMgr::Instance();
    if (!data->OpenUserKey(kPlacementSection, true, true))
        return;
    QRect normal = window->normalGeometry();
    if (!normal.isValid())
        normal = window->geometry();
    const std::int32_t show
        = window->isMinimized() ? kShowMinimized : (window->isMaximized() ? kShowMaximized : kShowNormal);
    const std::int32_t values[10] = {window->isMaximized() ? static_cast<std::int32_t>(kRestoreToMaximized) : 0,
                                     show,
                                     -1,
                                     -1,
                                     -1,
                                     -1,
                                     normal.left(),
                                     normal.left() + normal.width(),
                                     normal.top(),
                                     normal.top() + normal.height()};
    for (int i = 0; i < 10; ++i)
        data->GetUserRegistry().WriteNumber(kPlacementNames[i], static_cast<std::uint32_t>(values[i]));
}

bool TzMorvaneApp::RestoreWindowPlacement(QWidget* window)
{
    if (!window)
        return false;
    TzGlobalDataMgr* data = TzGlobalDataMgr::Instance();
    if (!data->OpenUserKey(kPlacementSection, false, false))
        return false;
    std::int32_t values[10] = {};
    for (int i = 0; i < 10; ++i) {
        std::uint32_t value = 0;
        if (!data->GetUserRegistry().ReadNumber(kPlacementNames[i], value))
            return false;
        values[i] = static_cast<std::int32_t>(value);
    }
    std::int32_t show = values[1];
    if (show == kShowMinimized)
        show = (static_cast<std::uint32_t>(values[0]) & kRestoreToMaximized) ? kShowMaximized : kShowNormal;
    const QRect normal(QPoint(values[6], values[8]), QPoint(values[7] - 1, values[9] - 1));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desk = screen ? QRect(QPoint(0, 0), screen->size()) : QRect();
    if (!normal.isValid() || !desk.intersects(normal))
        return false;
    window->setGeometry(screen ? TzFirstPlacement::Within(normal, screen->availableGeometry()) : normal);
    if (show == kShowMaximized)
        window->showMaximized();
    else
        window->showNormal();
    return true;
}

// ---- Row factory -------------------------------------------------------------------------------

void TzMorvaneApp::InstallRowFactory()
{
    TzMasterRowFactory* rows = TzMasterRowFactory::Instance();
    rows->SetEngineering(m_bEngMode);
    TzMonitorSetup::SetFactory(rows);
    TzMonitorView::SetFactory(rows);
    TzNodeMgr::SetFactory(rows);
}

void TzMorvaneApp::DeleteRowFactory()
{
    TzMonitorSetup::SetFactory(nullptr);
    TzMonitorView::SetFactory(nullptr);
    TzNodeMgr::SetFactory(nullptr);
    TzMasterRowFactory::DestroyInstance();
}

// ---- Command-line options ------------------------------------------------------------------

void TzMorvaneApp::CopyOptions(const TzCommandLineInfo& info)
{
    m_bTestMode = info.m_bTestMode;
    // The outside test tool's block and requests exist in the test mode only.
    TzTest::SetTestMode(m_bTestMode);
    m_bEngMode = info.m_bEngMode;
    m_bMfgMode = info.m_bMfgMode;
    m_bComOverride = info.m_bComOverride;
    m_strComOverride = info.m_strComOverride;
    m_bSercos = info.m_bSercos;
    m_bQuiet = info.m_bQuiet;
    m_bBlobMode = info.m_bBlobMode;
    m_bZyn = info.m_bZyn;
    m_bDravo = info.m_bDravo;
    m_bTarsk = info.m_bTarsk;
    m_bHbr = info.m_bHbr;
    m_bMulti = info.m_bMulti;
    m_bWexo = info.m_bWexo;
    // The WEXO edition's scopes keep the sample period of their set-up.
    VexaAScope::SetFixedSamplePeriod(m_bWexo);
    m_bScopeLog = info.m_bScopeLog;
    m_bAdmin = info.m_bAdmin;
    m_nScopeLogCount = info.m_nScopeLogCount;
    m_bLinear = info.m_bLinear;
    m_bSorn = info.m_bSorn;
    m_bKadd = info.m_bKadd;
    m_nBatchLoader = info.GetBatchLoader();
    m_strCommandLineFile = info.m_nShellCommand == TzCommandLineInfo::ShellCommand::FileOpen ? info.m_strFileName
                                                                                              : std::string();
}

// ---- Language ------------------------------------------------------------------------------

bool TzMorvaneApp::IsLanguageLibraryLoaded() const
{
    return m_hLanguageLib && m_hLanguageLib->IsLoaded();
}

// ---- Scope log -----------------------------------------------------------------------------

bool TzMorvaneApp::CreateScopeLogMapping()
{
    m_pScopeLog = std::make_unique<TzScopeLog>();
    if (m_pScopeLog->CreateMapping())
        return true;
    m_pScopeLog.reset();
    return false;
}

bool TzMorvaneApp::WriteScopeLog(const std::vector<double>& samples)
{
    return m_pScopeLog && m_pScopeLog->Write(samples);
}

bool TzMorvaneApp::ReadScopeLogTime(double& timeStamp)
{
    return m_pScopeLog && m_pScopeLog->ReadTime(timeStamp);
}

// ---- Messages, options and small dialogs -------------------------------------------------------

void TzMorvaneApp::ShowDriveAddedMessage(const std::string& driveName)
{
    TzMessageNoshow::ShowDriveAddedMessage(driveName);
}

void TzMorvaneApp::OnRestoreHiddenMessages()
{
    TzMessageNoshow::RestoreAllHiddenMessages();
}

void TzMorvaneApp::OnUserOptions()
{
    TzUserOptions::Run();
}

int TzMorvaneApp::ReadCopyDepth()
{
    m_nCopyDepth = TzUserOptions::ReadCopyDepth();
    return m_nCopyDepth;
}

void TzMorvaneApp::OnMotorDatabase()
{
    CDlgSelectKandor dialog;
    dialog.DoModal();
}

void TzMorvaneApp::OnAppAbout()
{
    TzAboutDlg::Editions editions;
    editions.tarsk = m_bTarsk;
    editions.wexo = m_bWexo;
    editions.linear = m_bLinear;
    editions.multi = m_bMulti;
    TzAboutDlg::ShowAbout(editions);
}

void TzMorvaneApp::ShowTipOfDay(bool force)
{
    TzTipOfDay::ShowTipOfDay(force, TzGlobalDataMgr::Instance()->GetInstallPath(), m_language);
}

void TzMorvaneApp::OnTest()
{
    if (m_bTestMode)
        TzTestRunnerDlg::OnTest();
}

void TzMorvaneApp::RunSelfTest()
{
    if (m_bTestMode)
        WriteCopyTest();
}

void TzMorvaneApp::WriteCopyTest()
{
    std::ofstream out("CopyTest.txt", std::ios::trunc);
    if (!out) {
        Tell("Unable to write CopyTest.txt");
        return;
    }
    if (TzWorkspaceView* tree = GetWorkspaceView())
        tree->TestCopy(out);
}

bool TzMorvaneApp::OnCommand(unsigned command)
{
    return TzAppCommands::Run(*this, command);
}

bool TzMorvaneApp::OnUpdateCommand(unsigned command, TzCmdUI& ui)
{
    return TzAppCommands::Update(*this, command, ui);
}

// ---- Serial settings in use ----------------------------------------------------------------

void TzMorvaneApp::ReadSerialSettings()
{
    TzGlobalDataMgr* data = TzGlobalDataMgr::Instance();
    if (!data->OpenUserKey(kSerialSection, true, true))
        return;
    TzRegistry& registry = data->GetUserRegistry();
    const auto readText = [&registry](const char* name, std::string& value, int defaultId) {
        if (!registry.ReadString(name, value)) {
            value = TzAppStrings::Load(defaultId);
            registry.WriteString(name, value);
        }
    };
    if (!registry.ReadString("Port", m_portName))
        m_portName = TzAppStrings::Load(33000);
    if (m_bComOverride)
        m_portName = m_strComOverride;
    registry.WriteString("Port", m_portName);
    readText("Baud Rate", m_baudRate, 33001);
    readText("Format", m_format, 33002);
    std::uint32_t timeout = 0;
    if (registry.ReadNumber("Response Timeout", timeout)) {
        m_responseTimeout = static_cast<int>(timeout);
    } else {
        m_responseTimeout = kDefaultResponseTimeout;
        registry.WriteNumber("Response Timeout", static_cast<std::uint32_t>(m_responseTimeout));
    }
}

void TzMorvaneApp::LoadSerialSettings()
{
    platform::Settings user(platform::Settings::Scope::User);
    m_portName = user.GetString(kSerialSection, "Port", m_portName);
    m_baudRate = user.GetString(kSerialSection, "Baud Rate", m_baudRate);
    m_format = user.GetString(kSerialSection, "Format", m_format);
    m_responseTimeout = user.GetInt(kSerialSection, "Response Timeout", m_responseTimeout);
}

const std::string& TzMorvaneApp::GetPortName()
{
    if (ComNumber(m_portName) >= 0)
        UpperCase(m_portName);
    return m_portName;
}

int TzMorvaneApp::GetBaudRate() const
{
    int value = 0;
    return LeadingNumber(m_baudRate, value) ? value : kFallbackBaudRate;
}

unsigned char TzMorvaneApp::GetParity()
{
    UpperCase(m_format);
    if (m_format.find("EVEN PARITY") != std::string::npos)
        return 2;
    if (m_format.find("ODD PARITY") != std::string::npos)
        return 1;
    return 0;
}

unsigned char TzMorvaneApp::GetDataBits()
{
    UpperCase(m_format);
    return m_format.find("7 DATA") != std::string::npos ? 7 : 8;
}

std::string TzMorvaneApp::GetPortDevice()
{
    return DeviceOfPort(GetPortName());
}

std::string TzMorvaneApp::DeviceOfPort(const std::string& name)
{
    const int number = ComNumber(name);
    if (number < 0)
        return name;
    if (number == 0)
        return {};
    platform::Settings user(platform::Settings::Scope::User);
    const std::string mapped = user.GetString(kPortMapSection, name);
    if (mapped.empty())
        return "/dev/ttyS" + std::to_string(number - 1);
    // A bare name is a device of /dev; it may not climb out of it.
    if (mapped.front() == '/')
        return mapped;
    if (mapped.find('/') != std::string::npos || mapped == "." || mapped == "..")
        return {};
    return "/dev/" + mapped;
}

// ---- On-line connection ----------------------------------------------------------------

TzOnLine& TzMorvaneApp::GetOnLine()
{
    if (!m_pOnLine) {
        m_pOnLine = std::make_unique<TzOnLine>();
        SetOnLineRoot(m_pOnLine.get());
    }
    return *m_pOnLine;
}

void TzMorvaneApp::ClearAxisItems()
{
    m_AxisItems.clear();
    m_bQuenFound = false;
    m_bOstrelFound = false;
}
// ---- The off-line database file -------------------------------------------------------

namespace {

constexpr int kRootClass = TzKestFolder::kClassId;
constexpr int kRootInstance = TzKestFolder::kInstance;
constexpr int kRootName = TzKestFolder::kNameAttribute;
constexpr std::size_t kMaxErrorText = 500;
constexpr unsigned kSaveHelp = 32821;
constexpr unsigned kCloseHelp = 61699;
constexpr int kNoDataText = 45513;
constexpr int kRootLabelText = 39028;
constexpr int kSaveChangesText = 39029;
constexpr int kUnexpectedText = 33003;
constexpr int kRootImage = 16;

// Holds a drive storage's "no question about future access" flag for one copy.
class NoAccessQuestion {
public:
    NoAccessQuestion(TzStorage* storage, bool suppress) : m_pStorage(storage)
    {
        if (m_pStorage)
            m_pStorage->SetNoShow_AlarmAccessFuture(suppress);
    }
    ~NoAccessQuestion()
    {
        if (m_pStorage)
            m_pStorage->SetNoShow_AlarmAccessFuture(false);
    }
    NoAccessQuestion(const NoAccessQuestion&) = delete;
    NoAccessQuestion& operator=(const NoAccessQuestion&) = delete;

private:
    TzStorage* m_pStorage;
};

int Say(const std::string& text, unsigned type = platform::MsgType::kOk, unsigned help = 0)
{
    return TzMsgBox().Show(text, type, help);
}

std::string Fill(const std::string& format, const std::string& text)
{
    return platform::FormatC(format.c_str(), text.c_str());
}

std::string FileNamePart(const std::string& path)
{
    return fs::path(path).filename().string();
}

bool Exists(const std::string& path)
{
    std::error_code ec;
    return fs::exists(path, ec);
}

// An existing target a save may put a new file in place of: a file (not a folder) that
// may be written, in a folder that may be written.
bool CanReplace(const std::string& path)
{
    std::error_code ec;
    const fs::path target = FullPath(path);
    return !fs::is_directory(target, ec) && ::access(target.c_str(), W_OK) == 0
        && ::access(target.parent_path().c_str(), W_OK | X_OK) == 0;
}

std::string RootName(TzKestFolder* root)
{
    return root && root->GetName() ? root->GetName()->GetValue() : std::string();
}

// The open message for a storage error code: the database engine's codes in their
// groups, and the older engine's numbers where a file still carries them.
std::string OpenErrorText(const TzError& error, const std::string& path)
{
    static constexpr int kUnrecognised[] = {3005, 3011, 3049, 3078, 3343, 3376};
    static constexpr int kNoAccess[] = {3006, 3009, 3027, 3033, 3045, 3046, 3051, 3112, 3158, 3164, 3180, 3186, 3187,
                                        3188, 3189, 3196, 3211, 3212, 3218, 3261, 3262, 3356, 3465, 3576, 3624};
    // Engine result codes (low byte): not a database, corrupt; read-only, busy, locked,
    // no permission, cannot open, not authorised.
    static constexpr int kEngineUnrecognised[] = {26, 11};
    static constexpr int kEngineNoAccess[] = {8, 5, 6, 3, 14, 23};
    const int code = error.GetError();
    auto in = [](const auto& list, int value) {
        return std::find(std::begin(list), std::end(list), value) != std::end(list);
    };
    // The older engine's numbers lie from 3000 up; the engine's own codes carry their
    // group in the low byte.
    const bool older = code >= 3000 && code < 4000;
    const int engine = older ? -1 : code & 0xFF;
    if (code == 0)
        return error.GetMessage();
    if (in(kUnrecognised, code) || in(kEngineUnrecognised, engine)) {
        // The engine's own finding follows on a line of its own.
        std::string text =
            Fill("Unable to open %s.  It may not be in a recognizable format, or the file may be corrupt.", path);
        if (!error.GetMessage().empty())
            text += "\n" + error.GetMessage();
        return text;
    }
    if (in(kNoAccess, code) || in(kEngineNoAccess, engine))
        return Fill("Unable to open or access %s.  Verify that the file is not readonly or being used by another "
                    "application.",
                    path);
    if (code == 3125)
        return Fill("Unable to find %s.", path);
    return Fill("Unable to open %s.", path);
}

// A file whose storage opened but whose tree could not be built from it: that it cannot be
// opened, then the storage's reason.
std::string DamagedFileText(const TzError& error, const std::string& path)
{
    std::string text = error.GetError() == 0
                           ? Fill("Unable to open %s.  It may not be in a recognizable format, or the file may be "
                                  "corrupt.",
                                  path)
                           : OpenErrorText(error, path);
    const std::string reason = "\n" + error.GetMessage();
    if (!error.GetMessage().empty() && error.GetMessage() != text && !text.ends_with(reason))
        text += reason;
    return text;
}

// The progress of an open: a meter with Cancel once the open has taken a second, one step an
// object row the Tarsk class remap moves and a stored child row the objects take, and one an
// object the tree's nodes show (about one a stored child row: `TzOffLineDBNodeMgr` counts
// them as it builds). The storage holds it from the copy of the file to the end of the tree
// (`DBStorage::SetAttachStep`); the meter closes when the last holder lets it go: the storage,
// or an open that failed or was cancelled once what it built is gone. While the meter shows,
// the main window takes no input (as during a copy), so that nothing the user picks works on
// the workspace the open is still building or taking down; it still paints and answers.
struct OpenMeter {
    OpenMeter(DBStorage& of, std::string file) : storage(of), name(std::move(file)) {}
    OpenMeter(const OpenMeter&) = delete;
    OpenMeter& operator=(const OpenMeter&) = delete;
    ~OpenMeter()
    {
        if (shown)
            TzProgress::Instance()->Cleanup();
    }
    // The steps of the open: those of its rows once the working copy is open, one for the
    // copy and check of the file until then.
    int Total() const { return counted ? storage.OpenSteps() + storage.LinkCount() : 1; }
    DBStorage& storage;
    const std::string name;
    const std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    int done = 0;
    bool shown = false;
    bool counted = false; // the total holds the rows of the file
};

// The meter of the open under way, while one is.
std::weak_ptr<OpenMeter>& OpenUnderWay()
{
    static std::weak_ptr<OpenMeter> s_meter;
    return s_meter;
}

std::function<bool(int)> OpenProgress(DBStorage& storage, const std::string& name)
{
    static constexpr std::chrono::seconds kQuiet{1};
    // A file whose copy and check alone take a noticeable moment (about 0.2 s) shows the
    // meter before they start.
    static constexpr std::uintmax_t kLargeFile = 16u << 20;
    auto meter = std::make_shared<OpenMeter>(storage, name);
    OpenUnderWay() = meter;
    return [meter](int steps) {
        TzProgress* progress = TzProgress::Instance();
        meter->done += steps;
        const bool counting = !meter->counted && meter->storage.IsOpen();
        if (!meter->shown) {
            if (meter->storage.GetOpeningBytes() < kLargeFile &&
                std::chrono::steady_clock::now() - meter->started < kQuiet)
                return true;
            meter->shown = true;
            meter->counted = counting;
            TzAppServices::Instance()->EnableMainWindow(false);
            // Stopping an open leaves nothing half done: its Cancel asks nothing.
            progress->Show(Fill("Opening %s...", meter->name), meter->Total(), true, false);
            progress->Increment(meter->done);
        } else {
            if (counting) {
                meter->counted = true;
                progress->SetTotal(meter->Total());
            }
            progress->Increment(steps);
        }
        return !progress->IsCancelled();
    };
}

// Between two parts of a long teardown (a folder, a drive, a branch of the tree): while a
// meter shows (the main window waiting), the window's events run once the work since they
// last ran has taken a slice of time or counts a batch of parts, whichever comes first, so
// that a large workspace that an open built and then gave up goes with the window answering,
// on a fast machine as on a slow one.
class AnsweringSlices {
public:
    void operator()()
    {
        TzProgress* progress = TzProgress::Instance();
        if (!progress->IsMeterShown())
            return;
        if (++m_parts < kBatch && std::chrono::steady_clock::now() - m_last < kSlice)
            return;
        progress->IsCancelled(); // lets the waiting events run
        m_parts = 0;
        m_last = std::chrono::steady_clock::now();
    }

private:
    static constexpr std::chrono::milliseconds kSlice{20};
    static constexpr int kBatch = 500;
    int m_parts = 0;
    std::chrono::steady_clock::time_point m_last = std::chrono::steady_clock::now();
};

// Ends the open's progress when it goes (the meter closes before anything is said).
class OpenProgressEnd {
public:
    explicit OpenProgressEnd(DBStorage& storage) : m_storage(storage) {}
    ~OpenProgressEnd() { m_storage.SetAttachStep({}); }
    OpenProgressEnd(const OpenProgressEnd&) = delete;
    OpenProgressEnd& operator=(const OpenProgressEnd&) = delete;

private:
    DBStorage& m_storage;
};

// The texts of the open's message of the rows it left out of the tree.
enum LeftOutTextId : int {
    kOneDroppedText = 39030,      // "one damaged row of %s was left out; ... until it is saved."
    kDroppedText = 39031,         // the same of "%d damaged rows"
    kOneKeptDamagedText = 39032,  // "one damaged row of %s was left out; ..., also when it is saved."
    kKeptDamagedText = 39033,     // the same of "%d damaged rows"
    kNothingLostText = 39034,     // "Nothing is lost."
    kUnknownLeadText = 39035,     // the rows of classes the program does not know: the list's lead
    kUnknownWhyText = 39036,      // ... and why one alone is kept out
    kUnheldLeadText = 39037,      // the rows their holders have no place for
    kUnheldWhyText = 39038,
    kBelowOneLeadText = 39039,    // the rows of objects stored at an instance below 1
    kPastLimitLeadText = 39087,   // ... and past the 16 bits of the file's column
    kBelowOneWhyText = 39040,
    kHoldsText = 39041,           // "%s holds %s, %s." (holder, object, why)
    kListText = 39042,            // "%s: %s." (lead, names)
    kInText = 39043,              // "%s in %s" (object, holder)
    kMoreText = 39044,            // "%s and %d more"
    kDrivePositionText = 39045,   // " (drive %d of %d)"
    kItemPositionText = 39046,    // " (item %d of %d)"
    kNamedObjectText = 39047,     // "\"%s\" (class %d)"
    kKindObjectText = 39048,      // "a %s (class %d)"
    kVowelKindObjectText = 39086, // "an %s (class %d)": of a kind said with a vowel first
    kClassObjectText = 39049,     // "an object of class %d"
    kAtInstanceText = 39050,      // "%s at instance %d"
    kStartClassText = 39051,      // "The object of class %d"
    kClassText = 39052,           // "the object of class %d"
    kStartKindText = 39053,       // "The %s"
    kKindText = 39054,            // "the %s"
    kOneDefaultText = 39057,      // "%s shows a default \"%s\" page in its place."
    kDefaultPageText = 39058,     // "%s \"%s\"" (owner, page)
    kDefaultsText = 39059,        // "Default pages stand in their places: %s."
    kOneHeldBackText = 39060,     // "%s of %s was not opened: ..."
    kHeldBackText = 39061,        // "%d drives of %s were not opened (%s): ..."
    kSaveOverOneText = 39062,     // the save's question over a file opened with one row left out
    kSaveOverText = 39063,        // ... and with "%d" rows
    kDroppedLeadText = 39064,     // the rows left out of the workspace: the list's lead
    kDroppedWhyText = 39065,
    kMissingObjectText = 39066,   // "a link to a missing object (%d)"
    kDefaultsLeadText = 39067,    // the default pages standing in, in the details
    kHeldBackLeadText = 39072,    // the drives held back, in the details
    kOneKeptText = 39084,         // "one row of %s was left out; ..., also when it is saved."
    kKeptText = 39085,            // the same of "%d rows"
};

std::string Text(int id)
{
    return TzAppStrings::Load(id);
}

// The text of the id with its fields filled in.
template <typename... Fields>
std::string TextWith(int id, Fields... fields)
{
    return platform::FormatC(Text(id).c_str(), fields...);
}

// The names a text lists before it says how many more there are.
constexpr std::size_t kNamedInText = 10;

// The first ten names, one after the other, and how many more there are.
std::string NameList(const std::vector<std::string>& names)
{
    std::string list;
    for (std::size_t i = 0; i < names.size() && i < kNamedInText; ++i)
        list += (i ? ", " : "") + names[i];
    if (names.size() > kNamedInText)
        list = TextWith(kMoreText, list.c_str(), static_cast<int>(names.size() - kNamedInText));
    return list;
}

// The tree item of the object of the class and instance in the branch below the item; null
// when none shows it.
const QTreeWidgetItem* ShownItem(const QTreeWidgetItem* item, int classId, int instance)
{
    for (int k = 0; item && k < item->childCount(); ++k) {
        const QTreeWidgetItem* child = item->child(k);
        const TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(child);
        const TzObject* object = node ? node->GetObject() : nullptr;
        if (object && object->GetClass() == classId && object->GetInstance() == instance)
            return child;
        if (const QTreeWidgetItem* below = ShownItem(child, classId, instance))
            return below;
    }
    return nullptr;
}

// How the open's message names an object of the open file (at the start of a sentence, or
// within one): the root folder by the file's name, another object by its name; one without
// (a page, a drive saved without a name) by the text the tree below `branch` shows for it, or
// as its class names it (`class_names::Of`). `Place` names where an object stands: the
// objects from the one below the root down to it, one after the other; the one below the
// root with its position among the root's items when another of them shows the same text.
class MessageNamer {
public:
    MessageNamer(const QTreeWidgetItem* branch, std::string file) : m_branch(branch), m_file(std::move(file)) {}

    std::string operator()(const DBStorage::Named& object, bool start) const
    {
        if (object.classId == kRootClass && object.instance == kRootInstance && !m_file.empty())
            return m_file;
        if (!object.name.empty())
            return object.name;
        if (const QTreeWidgetItem* item = ShownItem(m_branch, object.classId, object.instance);
            item && !item->text(0).isEmpty())
            return item->text(0).toStdString();
        if (const class_names::ClassName name = class_names::Of(object.classId); !name.text.empty())
            return name.kind ? TextWith(start ? kStartKindText : kKindText, name.text.c_str()) : name.text;
        return TextWith(start ? kStartClassText : kClassText, object.classId);
    }

    std::string Place(const DBStorage::Named& object, bool start) const
    {
        if (object.classId == kRootClass && object.instance == kRootInstance)
            return (*this)(object, start);
        std::vector<const DBStorage::Named*> path;
        for (const DBStorage::Named& above : object.above)
            path.push_back(&above);
        path.push_back(&object);
        std::string place;
        for (std::size_t k = 0; k < path.size(); ++k) {
            place += (k ? " > " : "") + (*this)(*path[k], start && k == 0);
            if (k == 0)
                place += PositionOf(*path[k]);
        }
        return place;
    }

private:
    // " (drive 3 of 13)" for an object below the root whose item's text another item there
    // shows too; empty otherwise.
    std::string PositionOf(const DBStorage::Named& object) const
    {
        int position = 0;
        int shared = 0;
        QString text;
        for (int k = 0; m_branch && k < m_branch->childCount(); ++k) {
            const TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(m_branch->child(k));
            const TzObject* shown = node ? node->GetObject() : nullptr;
            if (shown && shown->GetClass() == object.classId && shown->GetInstance() == object.instance) {
                position = k + 1;
                text = m_branch->child(k)->text(0);
            }
        }
        for (int k = 0; position && m_branch && k < m_branch->childCount(); ++k)
            shared += m_branch->child(k)->text(0) == text ? 1 : 0;
        if (shared < 2)
            return {};
        const bool drive = !class_names::InsertKind(object.classId).empty() &&
                           TzOffLineDBNodeMgr::InsertCommandOf(object.classId) != TzOffLineDBNodeMgr::kInsertProject;
        return TextWith(drive ? kDrivePositionText : kItemPositionText, position, m_branch->childCount());
    }

    const QTreeWidgetItem* m_branch;
    std::string m_file;
};

// Whether the text begins with a vowel letter: an English kind takes "an" then ("an analog
// input", "an Os drive").
bool StartsWithAVowel(const std::string& text)
{
    return !text.empty() && std::string_view("AEIOUaeiou").find(text.front()) != std::string_view::npos;
}

// What a row kept out of the tree holds: its name and class, or the name or kind its class
// gives it and its class, or its class alone ("an object of class <n>", a class the program
// does not know); with its instance where that is why it is kept out.
std::string KeptObjectText(const DBStorage::Named& object, bool withInstance)
{
    std::string text;
    if (!object.name.empty())
        text = TextWith(kNamedObjectText, object.name.c_str(), object.classId);
    else if (const class_names::ClassName name = class_names::Of(object.classId); !name.text.empty())
        text = TextWith(!name.kind                      ? kNamedObjectText
                        : StartsWithAVowel(name.text) ? kVowelKindObjectText
                                                      : kKindObjectText,
                        name.text.c_str(), object.classId);
    else
        text = TextWith(kClassObjectText, object.classId);
    return withInstance ? TextWith(kAtInstanceText, text.c_str(), object.instance) : text;
}

// What an open of the file left out, in one message: its text, and behind it the details
// (every row it names, one a line, under the lead of its kind; empty when it names one).
struct LeftOutMessage {
    std::string text;
    std::string details;
    int rows = 0;         // the rows of the file the details list
    bool cut = false;     // whether the text names only some of a list
    bool empty() const { return text.empty(); }
    // Adds the lines under their lead to the details; `rows`: whether they are rows of the
    // file (not the default pages standing in for some).
    void List(const std::string& lead, const std::vector<std::string>& lines, bool ofRows = true)
    {
        details += (details.empty() ? "" : "\n") + lead + ":";
        for (const std::string& line : lines)
            details += "\n" + line;
        rows += ofRows ? static_cast<int>(lines.size()) : 0;
        cut = cut || lines.size() > kNamedInText;
    }
};

// What stands in the place of pages whose rows were kept out: a default page each, made
// and stored anew, which the file does not hold yet.
std::string DefaultsInPlaceText(const std::vector<std::pair<DBStorage::Named, DBStorage::Named>>& defaults,
                                const MessageNamer& nameOf, LeftOutMessage& message)
{
    std::vector<std::string> names;
    for (const auto& [owner, page] : defaults)
        names.push_back(TextWith(kDefaultPageText, nameOf.Place(owner, false).c_str(), nameOf(page, false).c_str()));
    message.List(Text(kDefaultsLeadText), names, false);
    if (defaults.size() == 1)
        return TextWith(kOneDefaultText, nameOf.Place(defaults.front().first, true).c_str(),
                        nameOf(defaults.front().second, false).c_str());
    return TextWith(kDefaultsText, NameList(names).c_str());
}

// Rows an open left out, named with the places of the objects that hold them (a holder and
// what its row leads to, as text): one by the sentence "<holder> holds <object>, <why>.",
// several after the text of `leadId`, the first ten in the text; every one of them, one a
// line, in the details.
std::string RowsText(const std::vector<std::pair<const DBStorage::Named*, std::string>>& rows,
                     const MessageNamer& nameOf, int whyId, int leadId, LeftOutMessage& message)
{
    const std::string lead = Text(leadId);
    std::vector<std::string> names;
    for (const auto& [holder, object] : rows)
        names.push_back(TextWith(kInText, object.c_str(), nameOf.Place(*holder, false).c_str()));
    message.List(lead, names);
    if (rows.size() == 1)
        return TextWith(kHoldsText, nameOf.Place(*rows.front().first, true).c_str(), rows.front().second.c_str(),
                        Text(whyId).c_str());
    return TextWith(kListText, lead.c_str(), NameList(names).c_str());
}

// The same of objects kept out of the tree; `withInstance` names each object's instance too.
std::string KeptObjectsText(const std::vector<std::pair<DBStorage::Named, DBStorage::Named>>& kept,
                            const MessageNamer& nameOf, int whyId, int leadId, bool withInstance,
                            LeftOutMessage& message)
{
    std::vector<std::pair<const DBStorage::Named*, std::string>> rows;
    for (const auto& [holder, object] : kept)
        rows.emplace_back(&holder, KeptObjectText(object, withInstance));
    return RowsText(rows, nameOf, whyId, leadId, message);
}

// The same of the rows left out of the workspace: each by the object it leads to, or as a
// link to a missing object.
std::string DroppedRowsText(const std::vector<DBStorage::DroppedRow>& dropped, const MessageNamer& nameOf,
                            LeftOutMessage& message)
{
    std::vector<std::pair<const DBStorage::Named*, std::string>> rows;
    for (const DBStorage::DroppedRow& row : dropped)
        rows.emplace_back(&row.holder, row.object ? KeptObjectText(*row.object, false)
                                                  : TextWith(kMissingObjectText, row.objectNumber));
    return RowsText(rows, nameOf, kDroppedWhyText, kDroppedLeadText, message);
}

// "one damaged row of <file> ..." or "<n> damaged rows of <file> ..." (or the texts of rows
// without "damaged").
std::string RowsCountText(int oneId, int manyId, int rows, const std::string& file)
{
    return rows == 1 ? TextWith(oneId, file.c_str()) : TextWith(manyId, rows, file.c_str());
}

// What an open of the file left out: the rows it could not take (dropped from the workspace,
// or kept in the file) and the drives the Tarsk class remap held back; empty when it left
// nothing out. Only rows dropped are data lost, and damaged; the text says so when they are
// none. The objects it names are named by `nameOf`.
LeftOutMessage LeftOutText(const DBStorage& storage, const MessageNamer& nameOf)
{
    const std::string file = FileNamePart(storage.GetFileName());
    LeftOutMessage message;
    std::string& text = message.text;
    const int dropped = storage.GetLeftOutRows();
    const int kept = storage.GetKeptOutRows();
    // The system's own lead says that data may have been lost: only where rows were dropped.
    if (dropped > 0)
        text = storage.GetLeftOutText() + "\n" + RowsCountText(kOneDroppedText, kDroppedText, dropped, file);
    if (const auto& rows = storage.GetDroppedRows(); !rows.empty())
        text += " " + DroppedRowsText(rows, nameOf, message);
    // Rows kept whole are damaged where they are of objects stored at an instance no object of
    // the program is stored at (below 1, past 16 bits); one of a
    // class the program does not know, or of one its holder has no place for, may be a newer
    // program's.
    const bool damaged = static_cast<int>(storage.GetOffInstanceRows().size()) == kept;
    if (kept > 0)
        text += (text.empty() ? "" : "\n") +
                (damaged ? RowsCountText(kOneKeptDamagedText, kKeptDamagedText, kept, file)
                         : RowsCountText(kOneKeptText, kKeptText, kept, file)) +
                (dropped > 0 ? "" : " " + Text(kNothingLostText));
    // Objects of classes the program does not know, of classes it knows kept out where their
    // holders have no place for them (another drive family's page, another owner's class, a
    // second row of a page, a row past an owner's fixed pages), and objects stored at an
    // instance no object of the program is stored at.
    if (const auto& unknown = storage.GetUnknownRows(); !unknown.empty())
        text += " " + KeptObjectsText(unknown, nameOf, kUnknownWhyText, kUnknownLeadText, false, message);
    if (const auto& unheld = storage.GetUnheldRows(); !unheld.empty())
        text += " " + KeptObjectsText(unheld, nameOf, kUnheldWhyText, kUnheldLeadText, false, message);
    std::vector<std::pair<DBStorage::Named, DBStorage::Named>> belowOne;
    std::vector<std::pair<DBStorage::Named, DBStorage::Named>> pastLimit;
    for (const auto& row : storage.GetOffInstanceRows())
        (row.second.instance < 1 ? belowOne : pastLimit).push_back(row);
    if (!belowOne.empty())
        text += " " + KeptObjectsText(belowOne, nameOf, kBelowOneWhyText, kBelowOneLeadText, true, message);
    if (!pastLimit.empty())
        text += " " + KeptObjectsText(pastLimit, nameOf, kBelowOneWhyText, kPastLimitLeadText, true, message);
    if (const auto& defaults = storage.GetDefaultsInPlace(); !defaults.empty())
        text += " " + DefaultsInPlaceText(defaults, nameOf, message);
    for (const std::string& damage : storage.GetDamageTexts())
        text += (text.empty() ? "" : "\n") + damage;
    const std::vector<std::string>& held = storage.GetHeldBackNames();
    if (!held.empty()) {
        const std::string names = NameList(held);
        const std::string sentence =
            held.size() == 1
                ? TextWith(kOneHeldBackText, names.c_str(), file.c_str())
                : TextWith(kHeldBackText, static_cast<int>(held.size()), file.c_str(), names.c_str());
        text += (text.empty() ? "" : "\n") + sentence;
        message.List(Text(kHeldBackLeadText), held);
    }
    // A row named alone, with what stands in for it, needs no details.
    if (message.rows < 2 && !message.cut)
        message.details.clear();
    return message;
}

// Says what went wrong for a failure other than a TzError; called inside a catch.
void SayOtherFailure()
{
    try {
        throw;
    } catch (const std::exception& error) {
        std::string message = error.what();
        if (message.size() > kMaxErrorText)
            message.resize(kMaxErrorText);
        Say(message);
    } catch (...) {
        Say(TzAppStrings::Load(kUnexpectedText));
    }
}

} // namespace

void TzMorvaneApp::SetWorkspaceView(TzWorkspaceView* view)
{
    m_pWorkspaceView = view;
}

bool TzMorvaneApp::IsDatabaseOpen() const
{
    return m_pWorkspaceView && m_hOffLineItem && m_pDBStorage && m_pOffLineRoot
        && TzWorkspaceView::NodeMgrOf(m_hOffLineItem);
}

TzOffLineDBNodeMgr* TzMorvaneApp::GetOffLineNodeMgr() const
{
    return m_pWorkspaceView && m_hOffLineItem
               ? dynamic_cast<TzOffLineDBNodeMgr*>(TzWorkspaceView::NodeMgrOf(m_hOffLineItem))
               : nullptr;
}

DBStorage* TzMorvaneApp::CreateOffLineStorage()
{
    TzGlobalDataMgr* data = TzGlobalDataMgr::Instance();
    if (data->GetTempDir().empty())
        data->CreateTempDir();
    auto* storage = new DBStorage(data->GetTempDir());
    storage->SetBaseDir(data->GetTempDir());
    return storage;
}

bool TzMorvaneApp::EnsureRootFolder(DBStorage* storage)
{
    try {
        int object = 0;
        if (storage->FindInstance(kRootClass, kRootInstance, object))
            return true;
        int instance = kRootInstance;
        storage->Create(kRootClass, instance);
        storage->WriteString(kRootClass, kRootInstance, kRootName, FileNamePart(storage->GetFileName()));
        return true;
    } catch (const TzError& error) {
        Say(error.GetComboMessage());
    } catch (...) {
        SayOtherFailure();
    }
    return false;
}

bool TzMorvaneApp::PromptForDatabaseFile(std::string& path, const std::string& title, bool open)
{
    QFileDialog dialog(TzAppServices::Instance()->GetMainWindow(), QString::fromStdString(title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilter(QString::fromStdString(Fill("%s Database (*.tdb)", "Tavrin")));
    dialog.setDefaultSuffix(QStringLiteral("tdb"));
    if (TzModalDialog::Exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    path = dialog.selectedFiles().front().toStdString();
    if (!HasTdbExtension(path))
        path += ".tdb";
    return true;
}

DBStorage* TzMorvaneApp::CreateNewDatabase()
{
    DBStorage* storage = CreateOffLineStorage();
    try {
        storage->OpenDB();
        if (EnsureRootFolder(storage)) {
            storage->WriteString(kRootClass, kRootInstance, kRootName, "Unsaved");
            // The root and its name are the new file itself, nothing a user made.
            storage->SetModified(false);
            return storage;
        }
    } catch (const TzError& error) {
        Say(error.GetError() != 0
                ? "Unable to open temporary file.  If the condition continues, contact technical support."
                : error.GetMessage());
    } catch (...) {
        SayOtherFailure();
    }
    delete storage;
    return nullptr;
}

DBStorage* TzMorvaneApp::OpenDatabase(const std::string& path)
{
    const std::string full = FullPath(path);
    if (IsDatabaseOpen() && m_pDBStorage->GetFileName() == full) {
        Say(Fill("%s is already open.", FileNamePart(full)));
        return nullptr;
    }
    TzWaitCursor wait;
    m_bOpenCancelled = false;
    DBStorage* storage = CreateOffLineStorage();
    if (m_bTarsk)
        storage->SetTarsk(true);
    // The open's progress runs from the copy of the file (and the class remap of the Tarsk
    // edition) to the end of its tree (`AttachDatabase`).
    storage->SetAttachStep(OpenProgress(*storage, FileNamePart(full)));
    try {
        storage->OpenDB(full);
        // Opening changes nothing the user made: a root made for a file that had none
        // marks nothing modified. A file with objects but no root has lost every one.
        const bool modified = storage->IsModified();
        int root = 0;
        const int lost = storage->FindInstance(kRootClass, kRootInstance, root) ? 0 : storage->ObjectCount();
        // A database whose root cannot be written is not opened.
        if (EnsureRootFolder(storage)) {
            storage->CountLeftOut(lost, "Corrupted data file. Data may have been lost.");
            storage->SetModified(modified);
            return storage;
        }
        storage->SetAttachStep({});
    } catch (const TzError& error) {
        storage->SetAttachStep({});
        // A cancelled opening was the user's choice: the caller says the file was not opened.
        m_bOpenCancelled = error.GetMessage() == DBStorage::kOpenCancelled;
        if (!m_bOpenCancelled)
            Say(OpenErrorText(error, full));
    } catch (...) {
        storage->SetAttachStep({});
        SayOtherFailure();
    }
    delete storage;
    return nullptr;
}

bool TzMorvaneApp::AttachDatabase(DBStorage* storage)
{
    m_bOpenCancelled = false;
    m_strOpenLeftOut.clear();
    m_pDBStorage = storage;
    storage->SetTarskClassInfo(-695, -694, -685, 0x90000, 0x932C8, 0xC0001, 0xC0008);
    m_OffLineDevice.SetStorage(storage);
    m_OffLineDevice.SetOffLine(true);
    // Building the tree reads every stored row: a damaged file may fail anywhere in it, in
    // the objects or in their nodes. An open cancelled on the way keeps its meter up until
    // what it built is gone.
    std::shared_ptr<OpenMeter> meter;
    try {
        // Building the tree changes nothing the user made (a row the tree cannot take is
        // left out of the working copy): the workspace is as modified as before.
        const bool modified = storage->IsModified();
        auto* root = new TzKestFolder;
        m_pOffLineRoot = root;
        root->Init();
        root->SetClass(kRootClass);
        storage->CollectLeftOut(true);
        {
            // The objects, then the tree's nodes.
            const OpenProgressEnd end(*storage);
            if (!storage->HasAttachStep())
                storage->SetAttachStep(OpenProgress(*storage, FileNamePart(storage->GetFileName())));
            meter = OpenUnderWay().lock();
            root->Attach(&m_OffLineDevice, kRootInstance, 0);
            storage->CollectLeftOut(false);
            if (!storage->GetFileName().empty()) {
                const std::string name = FileNamePart(storage->GetFileName());
                if (RootName(root) != name)
                    root->GetName()->SetValue(name, TzValueOrigin::Own);
            }
            // A default page stored in the place of a row kept out is a change the file lacks;
            // a Tarsk remap of objects that all went back to their classes is none.
            storage->SetModified((modified && !storage->RemapUndone()) || !storage->GetDefaultsInPlace().empty());
            AddWorkspaceRoot(m_pWorkspaceView, false);
        }
        // The meter closes before anything is said.
        meter.reset();
        // One message for what the open left out, however much.
        const LeftOutMessage leftOut =
            LeftOutText(*storage, MessageNamer(m_hOffLineItem, FileNamePart(storage->GetFileName())));
        if (!leftOut.empty()) {
            // The whole list in the output pane too, where it stays once the box is closed.
            m_strOpenLeftOut = leftOut.details.empty() ? leftOut.text : leftOut.text + "\n\n" + leftOut.details;
            if (auto* pane = dynamic_cast<TzOutputView*>(m_pOutputView))
                pane->Append(m_strOpenLeftOut + "\n");
            TzMsgBox().ShowWithDetails(leftOut.text, leftOut.details);
        }
        return true;
    } catch (const TzError& error) {
        // A cancelled opening was the user's choice: the caller says the file was not opened.
        m_bOpenCancelled = error.GetMessage() == DBStorage::kOpenCancelled;
        if (!m_bOpenCancelled) {
            meter.reset();
            Say(DamagedFileText(error, storage->GetFileName()));
        }
    } catch (...) {
        meter.reset();
        SayOtherFailure();
    }
    ReleaseDatabase();
    return false;
}

void TzMorvaneApp::AddWorkspaceRoot(TzWorkspaceView* view, bool online)
{
    // The on-line branch inserts its own root item.
    if (online || !view || !m_pOffLineRoot)
        return;
    auto* item = new QTreeWidgetItem(view, {QString::fromStdString(
                                               Fill(TzAppStrings::Load(kRootLabelText), RootName(m_pOffLineRoot)))});
    item->setData(0, TzOffLineDBNodeMgr::kImageRole, kRootImage);
    m_hOffLineItem = item;
    auto* node = new TzOffLineDBNodeMgr(m_pOffLineRoot, item, view);
    TzWorkspaceView::SetNodeMgr(item, node);
    node->SetupNode();
    item->setExpanded(true);
    view->viewport()->update();
}

bool TzMorvaneApp::Opened(DBStorage* storage)
{
    if (!AttachDatabase(storage))
        return false;
    AddRecentFile(storage->GetFileName());
    m_strFilePath = storage->GetFileName();
    RememberLastFile(m_strFilePath);
    return true;
}

const std::vector<std::string>& TzMorvaneApp::GetRecentFiles()
{
    LoadRecentFiles();
    return m_recentFiles;
}

void TzMorvaneApp::OnFileNew()
{
    if (!CloseDatabase())
        return;
    TzWaitCursor wait;
    DBStorage* storage = CreateNewDatabase();
    if (!storage) {
        Say("Failed to create a new file");
        return;
    }
    AttachDatabase(storage);
    m_strFilePath.clear();
}

void TzMorvaneApp::OnFileOpen()
{
    std::string path;
    if (!PromptForDatabaseFile(path, "Open", true) || !Exists(path))
        return;
    if (!CloseDatabase())
        return;
    TzWaitCursor wait;
    DBStorage* storage = OpenDatabase(path);
    if (!storage || !Opened(storage))
        Say(Fill("Failed to open %s", path));
}

bool TzMorvaneApp::OpenDocumentFile(const std::string& path)
{
    m_bOpenCancelled = false;
    if (!CloseDatabase())
        return false;
    if (!Exists(path)) {
        Say(Fill("The database file %s does not exist.", path));
        return false;
    }
    TzWaitCursor wait;
    DBStorage* storage = OpenDatabase(path);
    if (storage && Opened(storage))
        return true;
    if (m_bOpenCancelled)
        Say(Fill("Failed to open %s", path));
    return false;
}

TzWorkspaceView* TzMorvaneApp::GetWorkspaceView() const
{
    return m_pWorkspaceView.data();
}

bool TzMorvaneApp::CloseDatabaseWindows()
{
    TzOffLineDBNodeMgr* node = GetOffLineNodeMgr();
    return !node || node->DoCloseWindows();
}

bool TzMorvaneApp::IsDatabaseModified() const
{
    return m_pDBStorage && m_pDBStorage->IsModified();
}

std::string TzMorvaneApp::GetDatabaseName() const
{
    return RootName(m_pOffLineRoot);
}

bool TzMorvaneApp::OnRecentFile(unsigned commandId)
{
    if (commandId < kFirstRecentFile || commandId > kLastRecentFile)
        return false;
    LoadRecentFiles();
    const std::size_t index = commandId - kFirstRecentFile;
    if (index >= m_recentFiles.size())
        return true;
    const std::string path = m_recentFiles[index];
    // A file whose opening the user cancelled stays in the list.
    if (!OpenDocumentFile(path) && !m_bOpenCancelled) {
        const auto found = std::find(m_recentFiles.begin(), m_recentFiles.end(), path);
        if (found != m_recentFiles.end())
            RemoveRecentFile(static_cast<std::size_t>(found - m_recentFiles.begin()));
    }
    return true;
}

TzObject* TzMorvaneApp::ConnectedDrivesRoot() const
{
    return m_pOnLineRoot ? m_pOnLineRoot : m_pOnLine.get();
}

void TzMorvaneApp::OnInsertDrive(unsigned command)
{
    // The Insert commands go to the database node, whichever node is selected.
    if (IsDatabaseOpen())
        GetOffLineNodeMgr()->OnCmdMsg(command, nullptr);
}

void TzMorvaneApp::OnFileSave()
{
    SaveWithOnLineCopy(false);
}

void TzMorvaneApp::OnFileSaveAs()
{
    SaveAs();
}

void TzMorvaneApp::OnFileClose()
{
    CloseDatabase();
}

bool TzMorvaneApp::SaveWithOnLineCopy(bool suppressQuestion)
{
    TzObject* online = ConnectedDrivesRoot();
    const bool connected = online && !online->GetChildren().empty();
    if (IsDatabaseOpen()) {
        if (connected) {
            TzChoicesNoshow question("Message3", "Do you want to copy on-line data to offline before saving?", kSaveHelp,
                                     TzAppServices::Instance()->GetMainWindow());
            // A copy that stopped leaves the file as it was.
            if (question.DoModal() == TzChoicesNoshow::IDYES && !CopyOnLineToOffLine(nullptr, suppressQuestion))
                return false;
        }
        return SaveDatabase();
    }
    TzGlobalDataMgr::m_nHelpContext = static_cast<int>(kSaveHelp);
    const int answer = Say("All online drives will be copied to offline and saved in a new .tdb file.\nPress F1 for "
                           "additional information.",
                           platform::MsgType::kOkCancel);
    TzGlobalDataMgr::m_nHelpContext = 0;
    if (answer != platform::MsgAnswer::kOk)
        return false;
    return CopyOnLineToOffLine(nullptr, suppressQuestion) && SaveDatabase();
}

bool TzMorvaneApp::CopyOnLineToOffLine(TzObject* only, bool suppressQuestion)
{
    if (!IsDatabaseOpen())
        OnFileNew();
    TzOffLineDBNodeMgr* node = GetOffLineNodeMgr();
    TzObject* online = ConnectedDrivesRoot();
    if (!IsDatabaseOpen() || !node || !online)
        return !only;
    const std::vector<TzObject*> drives = online->GetChildren();
    // A drive lost during the copy of another stays until the loop has passed it.
    const TzObjectInUse inUse(drives);
    // The values past their rows' ranges of all the drives, said once after them.
    TzValueNotes notes;
    const auto done = [&notes](bool result) {
        if (result)
            TzNodeMgr::SayCopyNotes(notes, nullptr);
        return result;
    };
    bool copied = false;
    for (TzObject* drive : drives) {
        if (only && drive != only)
            continue;
        NoAccessQuestion flag(drive->GetDevice() ? drive->GetDevice()->GetStorage() : nullptr, suppressQuestion);
        const TzNodeMgr::CopyEnd end =
            node->CopyChild(drive->GetName() ? drive->GetName()->GetValue() : std::string(), drive, copied);
        // The copy that stopped said so (and that the drives copied before it stay copied in
        // the workspace) and placed nothing; the drives after it are not copied.
        if (end == TzNodeMgr::CopyEnd::Stopped)
            return false;
        copied = copied || end == TzNodeMgr::CopyEnd::Done;
        if (only)
            return done(end == TzNodeMgr::CopyEnd::Done);
    }
    return done(!only);
}

bool TzMorvaneApp::SaveDatabase()
{
    if (!IsDatabaseOpen())
        return false;
    if (m_pOffLineRoot->GetChildren().empty()) {
        Say(TzAppStrings::Load(kNoDataText));
        return true;
    }
    if (m_strFilePath.empty())
        return SaveAs();
    // A workspace opened without some rows of its file goes over that file only when the
    // user says so.
    if (const int rows = m_pDBStorage->GetLeftOutRows(); rows > 0) {
        const std::string file = FileNamePart(m_strFilePath);
        const int answer =
            Say(rows == 1 ? TextWith(kSaveOverOneText, file.c_str()) : TextWith(kSaveOverText, file.c_str(), rows),
                platform::MsgType::kYesNoCancel);
        if (answer == platform::MsgAnswer::kNo)
            return SaveAs();
        if (answer != platform::MsgAnswer::kYes)
            return false;
    }
    GetOffLineNodeMgr()->DoSave();
    try {
        m_pDBStorage->SaveDB();
    } catch (const TzError& error) {
        Say(error.GetComboMessage());
        return false;
    }
    return true;
}

bool TzMorvaneApp::SaveAs()
{
    if (!IsDatabaseOpen())
        return false;
    std::string path;
    if (!PromptForDatabaseFile(path, "Save As", false))
        return false;
    path = FullPath(path);
    if (!m_strFilePath.empty() && path == m_strFilePath)
        return SaveWithOnLineCopy(false);
    // The old file stays until the new one is complete: it is only checked here.
    if (Exists(path) && !CanReplace(path)) {
        Say("Can not overwrite existing file.");
        return false;
    }
    GetOffLineNodeMgr()->DoSave();
    TzStringAttribute* name = m_pOffLineRoot->GetName();
    const std::string oldName = name->GetValue();
    // The saved file carries its new name; a failed save gives the old name back.
    name->SetValue(FileNamePart(path), TzValueOrigin::Own);
    try {
        m_pDBStorage->SaveDBAs(path);
    } catch (const TzError& error) {
        name->SetValue(oldName, TzValueOrigin::Own);
        Say(error.GetComboMessage());
        return false;
    }
    m_strFilePath = m_pDBStorage->GetFileName();
    RememberLastFile(m_strFilePath);
    return true;
}

bool TzMorvaneApp::CloseDatabase()
{
    if (!m_pDBStorage && !m_pOffLineRoot && !m_hOffLineItem)
        return true;
    if (TzOffLineDBNodeMgr* node = GetOffLineNodeMgr(); node && !node->DoCloseWindows())
        return false;
    if (m_pDBStorage && m_pDBStorage->IsModified()) {
        const int answer = Say(Fill(TzAppStrings::Load(kSaveChangesText), RootName(m_pOffLineRoot)),
                               platform::MsgType::kYesNoCancel, kCloseHelp);
        if (answer == platform::MsgAnswer::kCancel)
            return false;
        // Changes the user wanted kept are not thrown away by a save that failed.
        if (answer == platform::MsgAnswer::kYes && !SaveWithOnLineCopy(false))
            return false;
    }
    ReleaseDatabase();
    return true;
}

void TzMorvaneApp::ReleaseDatabase()
{
    // What a cancelled open built goes with its meter still up: the window answers between
    // two drives, while the program already has no workspace open.
    AnsweringSlices between;
    // Also a tree that was only partly built from a damaged file goes, whatever it holds.
    if (QTreeWidgetItem* item = std::exchange(m_hOffLineItem, nullptr); item && m_pWorkspaceView) {
        if (TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(item)) {
            try {
                node->CleanupChildren(std::ref(between));
                node->Cleanup();
            } catch (...) {
                // The node's own windows and timers are gone; what it could not tidy goes with it.
            }
            TzWorkspaceView::SetNodeMgr(item, nullptr);
            m_pWorkspaceView->RemoveTimerNode(node, true);
            delete node;
        }
        // Out of the tree first, then its items one branch at a time.
        if (const int top = m_pWorkspaceView->indexOfTopLevelItem(item); top >= 0)
            m_pWorkspaceView->takeTopLevelItem(top);
        while (item->childCount() > 0) {
            delete item->takeChild(item->childCount() - 1);
            between();
        }
        delete item;
    }
    between();
    if (m_pOffLineRoot) {
        // Detached first, so that removing the objects leaves the database as it is.
        m_pOffLineRoot->Detach();
        try {
            m_pOffLineRoot->RemoveChildren(std::ref(between));
            m_pOffLineRoot->Remove();
        } catch (...) {
            // Deleting the root deletes the children that refused.
        }
        delete m_pOffLineRoot;
        m_pOffLineRoot = nullptr;
    }
    between();
    m_OffLineDevice.SetStorage(nullptr);
    delete m_pDBStorage;
    m_pDBStorage = nullptr;
    m_strFilePath.clear();
    between();
}

void TzMorvaneApp::RememberLastFile(const std::string& path)
{
    TzGlobalDataMgr* data = TzGlobalDataMgr::Instance();
    if (data->OpenUserKey("", false, true))
        data->GetUserRegistry().WriteString(kLastOpenFile, path);
}

void TzMorvaneApp::LoadRecentFiles()
{
    if (m_bRecentFilesLoaded)
        return;
    m_bRecentFilesLoaded = true;
    platform::Settings user(platform::Settings::Scope::User);
    for (int i = 1; i <= kRecentFileCount; ++i) {
        const std::string path = user.GetString(kRecentFileSection, "File" + std::to_string(i));
        if (!path.empty())
            m_recentFiles.push_back(path);
    }
}

void TzMorvaneApp::StoreRecentFiles()
{
    platform::Settings user(platform::Settings::Scope::User);
    for (int i = 1; i <= kRecentFileCount; ++i) {
        const std::size_t index = static_cast<std::size_t>(i - 1);
        user.SetString(kRecentFileSection, "File" + std::to_string(i),
                       index < m_recentFiles.size() ? m_recentFiles[index] : std::string());
    }
    user.Sync();
}

void TzMorvaneApp::AddRecentFile(const std::string& path)
{
    LoadRecentFiles();
    m_recentFiles.erase(std::remove(m_recentFiles.begin(), m_recentFiles.end(), path), m_recentFiles.end());
    m_recentFiles.insert(m_recentFiles.begin(), path);
    if (m_recentFiles.size() > static_cast<std::size_t>(kRecentFileCount))
        m_recentFiles.resize(kRecentFileCount);
    StoreRecentFiles();
}

void TzMorvaneApp::RemoveRecentFile(std::size_t index)
{
    m_recentFiles.erase(m_recentFiles.begin() + static_cast<std::ptrdiff_t>(index));
    StoreRecentFiles();
}
// ---- end of the off-line database file ----------------------------------------------

bool TzMorvaneApp::CopyDriveToOffLine(TzObject* drive, bool flag)
{
    return CopyOnLineToOffLine(drive, flag);
}

void TzMorvaneApp::SaveOffLineDatabase()
{
    SaveDatabase();
}

void TzMorvaneApp::CreateCommWarnHistory()
{
    if (!m_pCommWarnHistory)
        m_pCommWarnHistory = std::make_unique<CCommWarningHistory>();
    m_pCommWarnHistory->hide();
    // Without the main window the warnings go straight to the window.
    if (!m_pMainFrame) {
        CCommWarningHistory* history = m_pCommWarnHistory.get();
        TzCommWarning::SetSink([history](const std::string& text) { history->AddWarning(text); });
    }
}

void TzMorvaneApp::DeleteCommWarnHistory()
{
    if (!m_pCommWarnHistory)
        return;
    if (!m_pMainFrame)
        TzCommWarning::SetSink({});
    m_pCommWarnHistory.reset();
}

void TzMorvaneApp::AddCommWarning(const std::string& text)
{
    if (m_pCommWarnHistory)
        m_pCommWarnHistory->AddWarning(text);
}

void TzMorvaneApp::ReadScanInfo()
{
    GetOnLine().ReadScanInfo();
}

std::vector<std::string> TzMorvaneApp::EnumeratePorts()
{
    TzCommSetup setup;
    QStringList names;
    setup.GetPortNames(names);
    std::vector<std::string> ports;
    for (const QString& name : names)
        ports.push_back(name.toStdString());
    return ports;
}

void TzMorvaneApp::StartFirstScan()
{
    TzOnLine& online = GetOnLine();
    online.SetOptions({m_bTarsk, m_bHbr, m_bAdmin});
    online.Refresh();
}

void TzMorvaneApp::ShutdownOnLine()
{
    if (m_pOnLine)
        m_pOnLine->Shutdown();
}

void TzMorvaneApp::StopRunningMotions()
{
    motion::RunningMotions::StopAll();
}

void TzMorvaneApp::OfferDisableOnClose()
{
    // Whatever the drives answer now, no motion the user started is left running: each
    // one not stopped since is stopped first.
    motion::RunningMotions::StopAll();
    if (m_pOnLine)
        m_pOnLine->AskDisableEnabledDrives();
}

void TzMorvaneApp::AddWorkspaceRoots()
{
    if (!m_pWorkspaceView)
        return;
    m_hOnLineItem = new QTreeWidgetItem(m_pWorkspaceView, {QString::fromStdString(TzAppStrings::Load(39027))});
    m_hOnLineItem->setData(0, TzOffLineDBNodeMgr::kImageRole, 0);
    auto* node = new TzOnLineNodeMgr(&GetOnLine(), m_hOnLineItem, m_pWorkspaceView);
    TzWorkspaceView::SetNodeMgr(m_hOnLineItem, node);
    node->SetupNode();
}

TzNodeMgr* TzMorvaneApp::GetOnLineNodeMgr() const
{
    return m_hOnLineItem ? TzWorkspaceView::NodeMgrOf(m_hOnLineItem) : nullptr;
}

namespace {

constexpr int kQuenFaultsClass = -986;
constexpr int kOstrelFaultsClass = -1186;
constexpr int kMonitorClass = -161;

} // namespace

void TzMorvaneApp::OnSerialPort()
{
    platform::Settings user(platform::Settings::Scope::User);
    TzCommSetup dialog;
    const std::string stored = user.GetString(kSerialSection, "Port", TzAppStrings::Load(33000));
    dialog.m_strPort = stored != m_portName ? m_portName : stored;
    dialog.m_strBaudRate = user.GetString(kSerialSection, "Baud Rate", TzAppStrings::Load(33001));
    dialog.m_strFormat = user.GetString(kSerialSection, "Format", TzAppStrings::Load(33002));
    dialog.m_nResponseTimeout = user.GetInt(kSerialSection, "Response Timeout", kDefaultResponseTimeout);
    dialog.Prepare();
    if (TzModalDialog::Exec(dialog) != QDialog::Accepted)
        return;
    user.SetString(kSerialSection, "Port", dialog.m_strPort);
    user.SetString(kSerialSection, "Baud Rate", dialog.m_strBaudRate);
    user.SetString(kSerialSection, "Format", dialog.m_strFormat);
    user.SetInt(kSerialSection, "Response Timeout", dialog.m_nResponseTimeout);
    user.Sync();
    m_portName = dialog.m_strPort;
    m_baudRate = dialog.m_strBaudRate;
    m_format = dialog.m_strFormat;
    m_responseTimeout = dialog.m_nResponseTimeout;
    GetOnLine().SetupComm();
}

namespace {

// Opens the named child window of every multi-axis drive root, the last one first, and
// tiles the document windows.
void OpenAxisWindows(const std::vector<QTreeWidgetItem*>& items, const std::string& name, int classId)
{
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        TzNodeMgr* root = TzWorkspaceView::NodeMgrOf(*it);
        if (!root || classId == 0)
            continue;
        if (TzTreeItem* child = root->FindChild(name, classId))
            if (TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(child))
                node->DefaultAction();
    }
    if (TzAppServices* services = TzAppServices::Instance())
        if (QMdiArea* area = services->GetMdiArea())
            area->tileSubWindows();
}

} // namespace

void TzMorvaneApp::OnViewFaults()
{
    if (m_AxisItems.empty())
        return;
    OpenAxisWindows(m_AxisItems, "Faults", m_bQuenFound ? kQuenFaultsClass : m_bOstrelFound ? kOstrelFaultsClass : 0);
}

void TzMorvaneApp::OnViewMonitors()
{
    if (m_AxisItems.empty())
        return;
    OpenAxisWindows(m_AxisItems, "Monitor", m_bQuenFound || m_bOstrelFound ? kMonitorClass : 0);
}

// ---- Application commands ----------------------------------------------------------------

namespace {

constexpr unsigned kRescanCommand = 32793;

// The drives that answer with one axis per node (Quen and Ostrel).
bool IsMultiAxisDrive(const TzObject* drive)
{
    const TzScanFamily* family = TzScanFamily::ByDriveClass(drive->GetClass());
    return family && family->multiAxis;
}

// Shows the docking pane that holds the view when it is hidden, hides it when it is shown.
void TogglePane(QWidget* view)
{
    for (QWidget* parent = view ? view->parentWidget() : nullptr; parent; parent = parent->parentWidget())
        if (auto* pane = qobject_cast<QDockWidget*>(parent)) {
            pane->setVisible(pane->isHidden());
            return;
        }
}

// Runs the command once the current one has finished.
void PostCommand(TzMainFrame* frame, unsigned command)
{
    if (frame)
        QMetaObject::invokeMethod(frame, [frame, command] { frame->OnCommand(command); }, Qt::QueuedConnection);
}

} // namespace

bool TzMorvaneApp::HasConnectedDrive() const
{
    TzObject* online = ConnectedDrivesRoot();
    return online && !online->GetChildren().empty();
}

void TzMorvaneApp::OnReplaceAllAxes()
{
    TzWaitCursor wait;
    if (Say("Are you sure you want to replace?", platform::MsgType::kOkCancel) != platform::MsgAnswer::kCancel)
        ReplaceAllAxes();
}

bool TzMorvaneApp::CopyIntoConnectedDrive(TzObject* connected, TzObject* offline)
{
    const TzObjectInUse inUse{connected, offline};
    if (TzNodeMgr* node = GetOnLineNodeMgr())
        node->ShowProgressMeter(offline, connected);
    return TzNodeMgr::CopyInto(connected, offline, false);
}

bool TzMorvaneApp::ReplaceAllAxes()
{
    TzObject* online = ConnectedDrivesRoot();
    if (!online || online->GetChildren().empty() || !IsDatabaseOpen())
        return false;
    const std::vector<TzObject*> offline = m_pOffLineRoot->GetChildren();
    auto next = offline.begin();
    const std::vector<TzObject*> drives = online->GetChildren();
    // A drive lost during the copy into another stays until the loop has passed it.
    const TzObjectInUse inUse(drives);
    for (TzObject* drive : drives) {
        if (next == offline.end())
            break;
        if (!IsMultiAxisDrive(drive))
            continue;
        // A copy that did not complete ends the replace: the axes after it keep their settings.
        if (!CopyIntoConnectedDrive(drive, *next))
            return false;
        ++next;
    }
    return true;
}

bool TzMorvaneApp::ReplaceSingleDrive()
{
    TzObject* online = ConnectedDrivesRoot();
    if (!online || online->GetChildren().size() != 1 || !IsDatabaseOpen()
        || m_pOffLineRoot->GetChildren().size() != 1)
        return false;
    return CopyIntoConnectedDrive(online->GetChildren().front(), m_pOffLineRoot->GetChildren().front());
}

bool TzMorvaneApp::LoadIntoConnectedDrives()
{
    OnFileOpen();
    return m_bQuenFound || m_bOstrelFound ? ReplaceAllAxes() : ReplaceSingleDrive();
}

void TzMorvaneApp::OnCloseAll()
{
    CloseAllWindows();
}

bool TzMorvaneApp::CloseAllWindows()
{
    // A window of the database that refuses to close keeps the on-line windows open too.
    if (!CloseDatabaseWindows())
        return false;
    if (TzNodeMgr* online = GetOnLineNodeMgr(); online && !online->DoCloseWindows())
        return false;
    QMdiArea* area = m_pMainFrame ? m_pMainFrame->MdiArea() : nullptr;
    if (!area)
        return true;
    for (QMdiSubWindow* window : area->subWindowList())
        if (!window->isHidden() && !window->close())
            return false;
    return true;
}

void TzMorvaneApp::OnViewWorkspace()
{
    TogglePane(m_pWorkspaceView);
}

void TzMorvaneApp::OnViewOutput()
{
    TogglePane(m_pOutputView);
}

bool TzMorvaneApp::IsWorkspaceVisible() const
{
    return m_pWorkspaceView && m_pWorkspaceView->isVisible();
}

bool TzMorvaneApp::IsOutputVisible() const
{
    return m_pOutputView && m_pOutputView->isVisible();
}

void TzMorvaneApp::OnPrintSetup()
{
    if (TzWebView* view = TzGlobalDataMgr::Exists() ? TzWebView::GetPrintView() : nullptr) {
        view->PostCommand(TzWebView::kPrintSetup);
        return;
    }
    QPrinter printer;
    QPageSetupDialog dialog(&printer, m_pMainFrame);
    TzModalDialog::Exec(dialog);
}

void TzMorvaneApp::OnUpgradeFirmware()
{
    RunFirmwareCommand(&TzMorvaneApp::RunFirmwareUpgrade);
}

void TzMorvaneApp::OnBatchDownload()
{
    RunFirmwareCommand(&TzMorvaneApp::RunBatchDownload);
}

void TzMorvaneApp::RunFirmwareCommand(bool (TzMorvaneApp::*dialog)())
{
    (this->*dialog)();
    // The line is scanned again once the dialog has closed, whatever its outcome.
    PostCommand(m_pMainFrame, kRescanCommand);
}

bool TzMorvaneApp::OnRecoverCommunications()
{
    static constexpr const char* kRecoveryComplete =
        "Communications Recovery complete. The drive is reached through the command-line loaders (-FennFW, "
        "-FennDrive); Tools/Rescan does not attach it.";
    TzOnLine& online = GetOnLine();
    const std::string baud = m_baudRate;
    const std::string format = m_format;
    TzRecoverComm sheet(online, baud, format, m_pMainFrame);
    // The PC listens as a drive with unknown settings answers after power-up.
    m_baudRate = TzRecoverComm::kListenBaud;
    m_format = TzRecoverComm::kListenFormat;
    online.SetupComm();
    int result = QDialog::Rejected;
    {
        const int previousHelp = TzGlobalDataMgr::m_nHelpContext;
        TzGlobalDataMgr::m_nHelpContext = TzRecoverComm::kHelpContext;
        sheet.SetHelp([] { TzGlobalDataMgr::ShowHelp(TzRecoverComm::kHelpContext); });
        sheet.Start();
        result = TzModalDialog::Exec(sheet);
        TzGlobalDataMgr::m_nHelpContext = previousHelp;
    }
    if (result != QDialog::Accepted) {
        sheet.DropDrive();
        m_baudRate = baud;
        m_format = format;
        online.SetupComm();
        return false;
    }
    platform::Settings user(platform::Settings::Scope::User);
    user.SetString(kSerialSection, "Baud Rate", sheet.GetPCBaudRate());
    user.SetString(kSerialSection, "Format", sheet.GetPCFormat());
    user.Sync();
    m_baudRate = sheet.GetPCBaudRate();
    m_format = sheet.GetPCFormat();
    online.SetupComm();
    // The rescan does not probe the Fenn line, which the wizard recovers: the message names
    // what reaches the drive.
    TzMsgBox().Show(kRecoveryComplete, platform::MsgType::kOk);
    return true;
}

// ---- Tuning windows --------------------------------------------------------------------

TzMorvaneApp::TuningSlots* TzMorvaneApp::SlotsOf(const std::string& family) const
{
    for (std::size_t i = 0; i < kTuningFamilyCount; ++i)
        if (family == kTuningFamilies[i])
            return &m_tuningSlots[i];
    return nullptr;
}

void TzMorvaneApp::SetTuningWindowMaker(const std::string& family, TuningWindowMaker maker)
{
    if (TuningSlots* family_slots = SlotsOf(family))
        family_slots->maker = std::move(maker);
}

TzTuningWindow* TzMorvaneApp::GetTuningWindow(const std::string& family, TuningKind kind) const
{
    TuningSlots* family_slots = SlotsOf(family);
    return family_slots ? family_slots->windows[static_cast<std::size_t>(kind)].get() : nullptr;
}

void TzMorvaneApp::CloseTuningWindow(const std::string& family, TuningKind kind)
{
    TuningSlots* family_slots = SlotsOf(family);
    if (!family_slots)
        return;
    std::unique_ptr<TzTuningWindow>& slot = family_slots->windows[static_cast<std::size_t>(kind)];
    if (!slot)
        return;
    slot->StopTimer();
    // Taken down, not closed: the window's own close (the stop frames a close box sends)
    // is the user's, and a window the user closed already sent them.
    if (QWidget* widget = slot->GetWidget())
        widget->hide();
    slot.reset();
}

void TzMorvaneApp::CloseTuningWindows(const std::string& family)
{
    CloseTuningWindow(family, TuningKind::AutoSetup);
    CloseTuningWindow(family, TuningKind::TactTime);
    CloseTuningWindow(family, TuningKind::TuninglessTactTime);
}

int TzMorvaneApp::ShowTuningWindow(const std::string& family, TuningKind kind, TzObject* drive)
{
    TuningSlots* family_slots = SlotsOf(family);
    if (!family_slots)
        return 0;
    CloseTuningWindow(family, kind);
    if (!family_slots->maker)
        return 0;
    std::unique_ptr<TzTuningWindow>& slot = family_slots->windows[static_cast<std::size_t>(kind)];
    slot = family_slots->maker(drive, kind);
    if (!slot || !slot->GetWidget())
        return 0;
    const bool tactTime = kind != TuningKind::AutoSetup;
    const bool tuningless = kind == TuningKind::TuninglessTactTime;
    if (tactTime)
        slot->SetTuningless(tuningless);
    slot->GetWidget()->show();
    if (!slot->GetWidget()->isVisible())
        return 0;
    if (tactTime)
        slot->SetTuningless(tuningless);
    const int timer = slot->StartRefresh();
    return tactTime ? 0 : timer;
}
