#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"

#include "app/online/CCommWarningHistory.h"
#include "app/online/TzCommSetup.h"
#include "app/online/TzOnLineNodeMgr.h"
#include "app/shell/CDlgSelectKandor.h"
#include "app/shell/TzAboutDlg.h"
#include "app/online/TzOnLine.h"
#include "app/online/TzRescanDlg.h"
#include "app/factory/TzMasterRowFactory.h"
#include "app/shell/TzAppStrings.h"
#include "app/shell/TzCrashDump.h"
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
#include "app/shell/TzUserOptions.h"
#include "framework/model/TzClipboard.h"
#include "framework/model/TzCommWarning.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzProgress.h"
#include "framework/model/TzRegistry.h"
#include "framework/model/TzTestEx.h"
#include "framework/views/CGridControlFactory.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzIdlePump.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzProgressMeter.h"
#include "framework/views/TzQtMessagePresenter.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/CText.h"
#include "platform/MessageBox.h"
#include "platform/Settings.h"

#include <QMdiArea>
#include <QStringList>
#include <QTreeWidgetItem>
#include <QWidget>
#include <QDesktopServices>
#include <QDialog>
#include <QDockWidget>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplashScreen>
#include <QUrl>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

TzMorvaneApp* s_pApp = nullptr;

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

// The absolute form of a command-line path; empty stays empty.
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

// The splash window of the edition, up while start-up runs.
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
    auto splash = std::make_unique<QSplashScreen>(picture);
    splash->setObjectName(QStringLiteral("Splash"));
    splash->show();
    return splash;
}

} // namespace

TzMorvaneApp::TzMorvaneApp()
    : m_portName(TzAppStrings::Load(33000)), m_baudRate(TzAppStrings::Load(33001)),
      m_format(TzAppStrings::Load(33002)), m_hLanguageLib(std::make_unique<TzLanguageLibrary>()),
      m_pPrevious(s_pApp)
{
    s_pApp = this;
}

TzMorvaneApp::~TzMorvaneApp()
{
    for (const char* family : kTuningFamilies)
        CloseTuningWindows(family);
    DeleteCommWarnHistory();
    RemoveUserInterfaceHooks();
    delete m_pMainFrame;
    if (m_pRowFactory && TzNodeMgr::GetRowFactory() == m_pRowFactory.get())
        TzNodeMgr::SetFactory(nullptr);
    if (m_pOnLine)
        m_pOnLine->Shutdown();
    m_pOnLine.reset();
    if (s_pApp == this)
        s_pApp = m_pPrevious;
}

TzMorvaneApp* TzMorvaneApp::GetApp()
{
    return s_pApp;
}

// ---- Start-up and shut-down -------------------------------------------------------------

bool TzMorvaneApp::InitInstance(const std::vector<std::string>& arguments)
{
    TzInstallCrashFilter(TzGlobalDataMgr::GetDumpFolder().string());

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

    m_pGridControlFactory = std::make_unique<CGridControlFactory>();
    CGridControlFactory::SetInstance(m_pGridControlFactory.get());

    std::string install;
    if (!data->ReadInstallPath(install)) {
        Tell("Unable to initialize Tavrin. You must reinstall.");
        return false;
    }
    data->SetInstallPath(install);
    TzTestEx::SetInstallPath(install);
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

    m_nSplashBitmap = m_bTarsk ? kSplashTarsk : (m_bHbr ? kSplashHbr : kSplashStandard);
    std::unique_ptr<QSplashScreen> splash = MakeSplash(m_nSplashBitmap);

    if (!RestoreWindowPlacement(m_pMainFrame))
        m_pMainFrame->show();

    m_pOutputView = CreateOutputView();
    if (QDockWidget* pane = m_pMainFrame->SetOutputView(m_pOutputView, "Output"))
        pane->hide();
    CreatePrintView();

    m_pWorkspaceView = new TzWorkspaceView;
    m_pWorkspaceView->setObjectName(QStringLiteral("Workspace"));
    m_pMainFrame->SetWorkspaceView(m_pWorkspaceView, TzAppStrings::Load(39025));
    AddWorkspaceRoots();

    data->m_strHelpPath = (fs::path(install) / "Tavrin.chm").string();

    if (!m_strCommandLineFile.empty()) {
        std::string path = FullPath(m_strCommandLineFile);
        if (!HasTdbExtension(path))
            path += ".tdb";
        splash.reset();
        OpenDocumentFile(path);
    }
    splash.reset();
    if (!IsDatabaseOpen())
        RunStartupChoice();

    if (data->OpenUserKey("", true, true)) {
        std::string options;
        if (data->GetUserRegistry().ReadString("Compile Options", options))
            data->m_strCompileOptions = options;
        else
            data->GetUserRegistry().WriteString("Compile Options", "");
    }

    ReadSerialSettings();

    m_bShowLineNumbers = data->ReadShowLineNumbers();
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
    if (m_bUserInterface && TzGlobalDataMgr::Exists())
        TzGlobalDataMgr::Instance()->WriteShowLineNumbers(m_bShowLineNumbers);
    m_pScopeLog.reset();
    RemoveUserInterfaceHooks();
    delete m_pMainFrame;
    m_pMainFrame = nullptr;
    m_pWorkspaceView = nullptr;
    m_pOutputView = nullptr;
    DeleteCommWarnHistory();
    CloseDatabase();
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
    m_bUserInterface = false;
    return m_nExitCode;
}

void TzMorvaneApp::InstallUserInterfaceHooks()
{
    TzAppServices::SetInstance(m_pMainFrame);
    // Message boxes become Qt boxes, unless someone already stands in for the user.
    std::shared_ptr<platform::MessagePresenter> qt = std::make_shared<TzQtMessagePresenter>();
    std::shared_ptr<platform::MessagePresenter> previous = platform::SetMessagePresenter(qt);
    if (previous && !dynamic_cast<platform::DefaultAnswerPresenter*>(previous.get()))
        platform::SetMessagePresenter(previous);
    else
        m_pPresenter = qt;
    TzProgressMeter::Install();
    m_pIdlePump = std::make_unique<TzIdlePump>();
    m_pIdlePump->Start();
    TzMainFrame* frame = m_pMainFrame;
    if (m_bTestMode)
        TzSelfTests::SetMainWindow([frame](int message) { return TzMainWindowEvent::Send(frame, message); });
    TzCommWarning::SetSink(
        [frame](const std::string& text) { TzMainWindowEvent::Send(frame, TzMainWindowEvent::kFirst, &text); });
    TzGlobalDataMgr::SetHelpHandler([this](unsigned topic) { WinHelp(topic, TzCommandId::kHelpContext); });
}

void TzMorvaneApp::RemoveUserInterfaceHooks()
{
    if (!m_pMainFrame)
        return;
    TzGlobalDataMgr::SetHelpHandler({});
    TzCommWarning::SetSink({});
    TzSelfTests::SetMainWindow({});
    m_pIdlePump.reset();
    TzProgress::SetMeterOpener({});
    TzProgress::SetMainWindowEnabler({});
    if (m_pPresenter) {
        platform::SetMessagePresenter(nullptr);
        m_pPresenter.reset();
    }
    if (TzAppServices::Instance() == m_pMainFrame)
        TzAppServices::SetInstance(nullptr);
}

bool TzMorvaneApp::RunBatchLoader(TzCommandLineInfo::BatchLoader loader, const std::string& path)
{
    // The loaders come with the firmware download; without them nothing can be loaded.
    (void)loader;
    (void)path;
    return false;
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

void TzMorvaneApp::RunStartupChoice()
{
    if (!HasFileCommands())
        return;
    TzGlobalDataMgr* data = TzGlobalDataMgr::Instance();
    std::string last;
    if (data->OpenUserKey("", false, false))
        data->GetUserRegistry().ReadString("LastOpenFile", last);
    TzInitFileDlg dialog(last, m_pMainFrame);
    TzGlobalDataMgr::m_nHelpContext = static_cast<int>(TzInitFileDlg::kHelpTopic);
    if (TzModalDialog::Exec(dialog) == QDialog::Accepted) {
        switch (dialog.GetChoice()) {
        case TzInitFileDlg::kOpenLast:
            if (last.empty())
                Tell("No record of the last open database file.");
            else if (!OpenDocumentFile(last) && data->OpenUserKey("", true, true))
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
    auto* view = new QPlainTextEdit;
    view->setObjectName(QStringLiteral("Output"));
    view->setReadOnly(true);
    return view;
}

void TzMorvaneApp::WinHelp(unsigned topic, unsigned command)
{
    if (TzGlobalDataMgr::m_nHelpContext != 0)
        topic = static_cast<unsigned>(TzGlobalDataMgr::m_nHelpContext);
    if (command != TzCommandId::kHelpContext && command != TzCommandId::kHelpContents)
        return;
    m_nLastHelpTopic = command == TzCommandId::kHelpContents ? 0 : topic;
    const std::string path = TzGlobalDataMgr::Exists() ? TzGlobalDataMgr::Instance()->m_strHelpPath : std::string();
    std::error_code ec;
    if (path.empty() || !fs::is_regular_file(path, ec))
        return;
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path))))
        Tell("Unexpected error invoking help");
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
    window->setGeometry(normal);
    if (show == kShowMaximized)
        window->showMaximized();
    else
        window->showNormal();
    return true;
}

// ---- Command-line options ------------------------------------------------------------------

void TzMorvaneApp::CopyOptions(const TzCommandLineInfo& info)
{
    m_bTestMode = info.m_bTestMode;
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

bool TzMorvaneApp::OnCommand(unsigned command)
{
    switch (command) {
    case kCmdAbout: OnAppAbout(); return true;
    case kCmdTipOfDay: OnTipOfDay(); return true;
    case kCmdRestoreHiddenMessages: OnRestoreHiddenMessages(); return true;
    case kCmdUserOptions: OnUserOptions(); return true;
    case kCmdMotorDatabase: OnMotorDatabase(); return true;
    case kCmdTest:
        if (!m_bTestMode)
            return false;
        OnTest();
        return true;
    case kCmdExit:
        if (m_pMainFrame)
            m_pMainFrame->close();
        return true;
    default: return OnCmdMsg(command, nullptr);
    }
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
    if (!m_pOnLine)
        m_pOnLine = std::make_unique<TzOnLine>();
    return *m_pOnLine;
}

void TzMorvaneApp::ClearAxisItems()
{
    m_AxisItems.clear();
    m_bQuenFound = false;
    m_bOstrelFound = false;
}

void TzMorvaneApp::SetOffLineCommands(OffLineCopier copier, OffLineSaver saver)
{
    m_offLineCopier = std::move(copier);
    m_offLineSaver = std::move(saver);
}

bool TzMorvaneApp::CopyDriveToOffLine(TzObject* drive, bool flag)
{
    return m_offLineCopier && m_offLineCopier(drive, flag);
}

void TzMorvaneApp::SaveOffLineDatabase()
{
    if (m_offLineSaver)
        m_offLineSaver();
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

void TzMorvaneApp::InstallRowFactory()
{
    if (!m_pRowFactory)
        m_pRowFactory = std::make_unique<TzMasterRowFactory>();
    TzNodeMgr::SetFactory(m_pRowFactory.get());
}

void TzMorvaneApp::DeleteRowFactory()
{
    if (TzNodeMgr::GetRowFactory() == m_pRowFactory.get())
        TzNodeMgr::SetFactory(nullptr);
    m_pRowFactory.reset();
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

void TzMorvaneApp::OfferDisableOnClose()
{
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

// Application command ids.
namespace AppCommand {
constexpr unsigned kRescan = 32793;
constexpr unsigned kRescanOptions = 33114;
constexpr unsigned kSerialPort = 32794;
constexpr unsigned kDisableAll = 32850;
constexpr unsigned kClearAllFaults = 42573;
constexpr unsigned kShowCommWarnings = 42546;
constexpr unsigned kUpgradeFirmware = 32848;
constexpr unsigned kBatchDownload = 397;
constexpr unsigned kViewFaults = 61803;
constexpr unsigned kViewMonitors = 42570;
constexpr unsigned kKestHostCommand = 32828;
constexpr unsigned kSoltHostCommand = 33112;
constexpr unsigned kBrennHostCommand = 33119;
} // namespace AppCommand

constexpr int kVexaNDriveClass = -559;
constexpr int kQuenFaultsClass = -986;
constexpr int kOstrelFaultsClass = -1186;
constexpr int kMonitorClass = -161;

} // namespace

bool TzMorvaneApp::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    using namespace AppCommand;
    const bool port = m_pOnLine && m_pOnLine->GetSerialPort();
    const bool connected = m_pOnLine && !m_pOnLine->GetChildren().empty();
    if (ui) {
        switch (commandId) {
        case kRescan:
        case kRescanOptions:
        case kSerialPort:
            ui->Enable(true);
            return true;
        case kDisableAll: {
            bool network = false;
            if (m_pOnLine)
                for (TzObject* drive : m_pOnLine->GetChildren())
                    network = network || drive->GetClass() == kVexaNDriveClass;
            ui->Enable(port && !network);
            return true;
        }
        case kClearAllFaults:
            ui->Enable(m_bQuenFound || m_bOstrelFound);
            return true;
        case kShowCommWarnings:
            ui->Enable(m_pCommWarnHistory != nullptr);
            return true;
        case kUpgradeFirmware:
        case kBatchDownload:
            ui->Enable(connected);
            return true;
        case kViewFaults:
        case kViewMonitors:
            ui->Enable(!m_AxisItems.empty());
            return true;
        case kKestHostCommand:
        case kSoltHostCommand:
        case kBrennHostCommand:
            ui->Enable(port);
            return true;
        default:
            return false;
        }
    }
    switch (commandId) {
    case kRescan:
        GetOnLine().Refresh();
        return true;
    case kRescanOptions: {
        TzRescanDlg dialog(&GetOnLine());
        TzModalDialog::Exec(dialog);
        return true;
    }
    case kSerialPort:
        OnSerialPort();
        return true;
    case kDisableAll:
        GetOnLine().DisableAllDrives();
        return true;
    case kClearAllFaults:
        GetOnLine().ClearAllFaults();
        return true;
    case kShowCommWarnings:
        if (m_pCommWarnHistory) {
            m_pCommWarnHistory->show();
            m_pCommWarnHistory->raise();
        }
        return true;
    case kViewFaults:
        OnViewFaults();
        return true;
    case kViewMonitors:
        OnViewMonitors();
        return true;
    default:
        return false;
    }
}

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
    if (QWidget* widget = slot->GetWidget())
        widget->close();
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
