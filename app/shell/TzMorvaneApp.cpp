#include "app/shell/TzMorvaneApp.h"

#include "app/shell/TzAppStrings.h"
#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzChoicesNoshow.h"
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzModalDialog.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzError.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzWaitCursor.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/CText.h"
#include "platform/MessageBox.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QFileDialog>
#include <QTreeWidgetItem>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <unistd.h>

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

// The number of a "COMn" name (any case), or -1 for any other name.
int ComNumber(const std::string& name)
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

} // namespace

TzMorvaneApp::TzMorvaneApp()
    : m_portName(TzAppStrings::Load(33000)), m_baudRate(TzAppStrings::Load(33001)),
      m_format(TzAppStrings::Load(33002)), m_pPrevious(s_pApp)
{
    s_pApp = this;
}

TzMorvaneApp::~TzMorvaneApp()
{
    ReleaseDatabase();
    if (s_pApp == this)
        s_pApp = m_pPrevious;
}

TzMorvaneApp* TzMorvaneApp::GetApp()
{
    return s_pApp;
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
    const std::string& name = GetPortName();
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

// ---- The off-line database file -------------------------------------------------------

namespace {

namespace fs = std::filesystem;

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

std::string Absolute(const std::string& path)
{
    std::error_code ec;
    const fs::path full = fs::absolute(path, ec);
    return ec ? path : full.lexically_normal().string();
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
    const fs::path target = Absolute(path);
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
    if (in(kUnrecognised, code) || in(kEngineUnrecognised, engine))
        return Fill("Unable to open %s.  It may not be in a recognizable format, or the file may be corrupt.", path);
    if (in(kNoAccess, code) || in(kEngineNoAccess, engine))
        return Fill("Unable to open or access %s.  Verify that the file is not readonly or being used by another "
                    "application.",
                    path);
    if (code == 3125)
        return Fill("Unable to find %s.", path);
    return Fill("Unable to open %s.", path);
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

TzWorkspaceView* TzMorvaneApp::GetWorkspaceView() const
{
    return m_pWorkspaceView.data();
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
    std::string extension = fs::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension != ".tdb")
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
    const std::string full = Absolute(path);
    if (IsDatabaseOpen() && m_pDBStorage->GetFileName() == full) {
        Say(Fill("%s is already open.", FileNamePart(full)));
        return nullptr;
    }
    TzWaitCursor wait;
    DBStorage* storage = CreateOffLineStorage();
    if (m_bTarsk)
        storage->SetTarsk(true);
    try {
        storage->OpenDB(full);
        // A database whose root cannot be written is not opened.
        if (EnsureRootFolder(storage))
            return storage;
    } catch (const TzError& error) {
        Say(OpenErrorText(error, full));
    } catch (...) {
        SayOtherFailure();
    }
    delete storage;
    return nullptr;
}

void TzMorvaneApp::AttachDatabase(DBStorage* storage)
{
    m_pDBStorage = storage;
    storage->SetTarskClassInfo(-695, -694, -685, 0x90000, 0x932C8, 0xC0001, 0xC0008);
    m_OffLineDevice.SetStorage(storage);
    m_OffLineDevice.SetOffLine(true);
    auto* root = new TzKestFolder;
    root->Init();
    root->SetClass(kRootClass);
    root->Attach(&m_OffLineDevice, kRootInstance, 0);
    m_pOffLineRoot = root;
    if (!storage->GetFileName().empty()) {
        const std::string name = FileNamePart(storage->GetFileName());
        if (RootName(root) != name)
            root->GetName()->SetValue(name);
    }
    AddWorkspaceRoot(m_pWorkspaceView, false);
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

void TzMorvaneApp::Opened(DBStorage* storage)
{
    AttachDatabase(storage);
    AddRecentFile(storage->GetFileName());
    m_strFilePath = storage->GetFileName();
    RememberLastFile(m_strFilePath);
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
    if (!storage) {
        Say(Fill("Failed to open %s", path));
        return;
    }
    Opened(storage);
}

int TzMorvaneApp::OpenDocumentFile(const std::string& path)
{
    if (!CloseDatabase())
        return 0;
    if (!Exists(path)) {
        Say(Fill("The database file %s does not exist.", path));
        return 0;
    }
    TzWaitCursor wait;
    DBStorage* storage = OpenDatabase(path);
    if (!storage)
        return 0;
    Opened(storage);
    return 1;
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
    if (!OpenDocumentFile(path)) {
        const auto found = std::find(m_recentFiles.begin(), m_recentFiles.end(), path);
        if (found != m_recentFiles.end())
            RemoveRecentFile(static_cast<std::size_t>(found - m_recentFiles.begin()));
    }
    return true;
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
    const bool connected = m_pOnLineRoot && !m_pOnLineRoot->GetChildren().empty();
    if (IsDatabaseOpen()) {
        if (connected) {
            TzChoicesNoshow question("Message3", "Do you want to copy on-line data to offline before saving?", kSaveHelp,
                                     TzAppServices::Instance()->GetMainWindow());
            if (question.DoModal() == TzChoicesNoshow::IDYES)
                CopyOnLineToOffLine(nullptr, suppressQuestion);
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
    CopyOnLineToOffLine(nullptr, suppressQuestion);
    return SaveDatabase();
}

bool TzMorvaneApp::CopyOnLineToOffLine(TzObject* only, bool suppressQuestion)
{
    if (!IsDatabaseOpen())
        OnFileNew();
    TzOffLineDBNodeMgr* node = GetOffLineNodeMgr();
    if (!IsDatabaseOpen() || !node || !m_pOnLineRoot)
        return true;
    const std::vector<TzObject*> drives = m_pOnLineRoot->GetChildren();
    for (TzObject* drive : drives) {
        if (only && drive != only)
            continue;
        NoAccessQuestion flag(drive->GetDevice() ? drive->GetDevice()->GetStorage() : nullptr, suppressQuestion);
        node->CopyObject(drive->GetName() ? drive->GetName()->GetValue() : std::string(), drive);
    }
    return true;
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
    path = Absolute(path);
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
    name->SetValue(FileNamePart(path));
    try {
        m_pDBStorage->SaveDBAs(path);
    } catch (const TzError& error) {
        name->SetValue(oldName);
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
    if (m_hOffLineItem && m_pWorkspaceView) {
        if (TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(m_hOffLineItem)) {
            node->Cleanup();
            TzWorkspaceView::SetNodeMgr(m_hOffLineItem, nullptr);
            m_pWorkspaceView->RemoveTimerNode(node, true);
            delete node;
        }
        delete m_hOffLineItem;
    }
    m_hOffLineItem = nullptr;
    if (m_pOffLineRoot) {
        // Detached first, so that removing the objects leaves the database as it is.
        m_pOffLineRoot->Detach();
        m_pOffLineRoot->Remove();
        delete m_pOffLineRoot;
        m_pOffLineRoot = nullptr;
    }
    m_OffLineDevice.SetStorage(nullptr);
    delete m_pDBStorage;
    m_pDBStorage = nullptr;
    m_strFilePath.clear();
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
