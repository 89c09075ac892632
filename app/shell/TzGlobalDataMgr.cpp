#include "app/shell/TzGlobalDataMgr.h"

#include "app/factory/TzMasterFactory.h"
#include "drives/params/GroupModeOwners.h"
#include "framework/model/TzExchangeFile.h"
#include "framework/model/TzFactory.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzObject.h"
#include "platform/CText.h"
#include "platform/MessageBox.h"
#include "platform/MotorDatabaseSettings.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

TzGlobalDataMgr* TzGlobalDataMgr::s_pInstance = nullptr;
std::string TzGlobalDataMgr::s_strProgramFolder;
int TzGlobalDataMgr::m_nHelpContext = 0;

namespace {

constexpr const char* kProduct = "Tavrin";
constexpr const char* kTempRootName = "ZYN_Temp";
constexpr const char* kDumpFolderName = "ZYN_Dump";
constexpr std::size_t kMaxEngineText = 255;

std::function<void(unsigned)>& HelpHandler()
{
    static std::function<void(unsigned)> handler;
    return handler;
}

void Report(const std::string& text)
{
    TzMsgBox().Show(text, platform::MsgType::kOk | platform::MsgType::kIconWarning);
}

// A motor database file is named by a plain file name of the install folder.
bool IsPlainFileName(const std::string& name)
{
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos
        && name.find("..") == std::string::npos;
}

// A run's temporary folder is locked (a lock on the folder itself) for as long as the run
// has it. The lock goes with the process however it ends, so an unlocked folder of the
// run's name is the leftover of a run that was cut short. The temporary root is locked
// while folders are swept and made, so that a new folder is held before another starting
// program can look at it.
int LockFolder(const fs::path& dir, int how)
{
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::flock(fd, how) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void Unlock(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// "Temp<n>": the names the runs give their folders.
bool IsRunFolderName(const std::string& name)
{
    return name.size() > 4 && name.compare(0, 4, "Temp") == 0
        && std::all_of(name.begin() + 4, name.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Removes the run folders of the root that no running program holds. Only plain folders of
// this user with a run folder's name go; links inside them are removed, never followed.
void RemoveStaleRunFolders(const fs::path& root)
{
    std::vector<fs::path> stale;
    std::error_code ec;
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        struct stat info {};
        const fs::path dir = it->path();
        if (!IsRunFolderName(dir.filename().string()) || ::lstat(dir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)
            || info.st_uid != ::geteuid())
            continue;
        stale.push_back(dir);
    }
    for (const fs::path& dir : stale) {
        int lock = LockFolder(dir, LOCK_EX | LOCK_NB);
        if (lock < 0)
            continue;
        // The partial files of exports that the run left half-written go with its folder.
        TzExchangeFile::RemoveLeftovers(dir.string());
        fs::remove_all(dir, ec);
        Unlock(lock);
    }
}

} // namespace

TzGlobalDataMgr* TzGlobalDataMgr::Instance()
{
    if (!s_pInstance)
        s_pInstance = new TzGlobalDataMgr;
    return s_pInstance;
}

void TzGlobalDataMgr::DestroyInstance()
{
    delete s_pInstance;
    s_pInstance = nullptr;
}

// The master factory is made with the manager; Open installs it for the framework.
TzGlobalDataMgr::TzGlobalDataMgr() : m_pFactory(std::make_unique<TzMasterFactory>()) {}

TzGlobalDataMgr::~TzGlobalDataMgr()
{
    std::error_code ec;
    if (!m_strTempDir.empty()) {
        // Only this run's own folder goes; links inside it are removed, never followed.
        const fs::path dir(m_strTempDir);
        if (fs::is_directory(fs::symlink_status(dir, ec)))
            fs::remove_all(dir, ec);
        else
            fs::remove(dir, ec);
    }
    Unlock(m_tempDirLock);
    if (!m_strInstallPath.empty()) {
        const fs::path page = fs::path(m_strInstallPath) / "editor.html";
        if (fs::is_regular_file(fs::symlink_status(page, ec)))
            fs::remove(page, ec);
    }
    if (m_pFactory && TzObject::GetFactory() == m_pFactory.get())
        TzObject::SetFactory(nullptr);
    TzExchangeFile::SetAttributeLister(nullptr);
    TzExchangeFile::SetNotesFolder({});
}

bool TzGlobalDataMgr::Open()
{
    if (!m_MachineRegistry.Connect(TzRegistry::Hive::LocalMachine)) {
        Report("Unable to connect to local machine registry.");
        return false;
    }
    if (!m_UserRegistry.Connect(TzRegistry::Hive::CurrentUser)) {
        Report("Unable to connect to current user registry.");
        return false;
    }
    std::string install;
    if (!OpenMachineKey(""))
        return false;
    if (!ReadInstallPath(install)) {
        Report(platform::FormatC("Unable to find install path in registry.\nYou may need to reinstall %s", kProduct));
        return false;
    }
    m_strInstallPath = install;

    std::string fileName;
    if (!OpenUserKey("", false, true))
        return false;
    if (!m_UserRegistry.ReadString(platform::MotorDatabaseSettings::kFileName, fileName)) {
        Report(platform::FormatC("Unable to find Kandor filename in registry.\nYou may need to reinstall %s", kProduct));
        return false;
    }
    if (!IsPlainFileName(fileName)) {
        Report("Error opening motor database. Exiting.\nThe motor database must be named by a file name of the "
               "install folder.");
        return false;
    }

    try {
        m_MotorDatabase = platform::Database::Open((fs::path(install) / fileName).string(),
                                                   platform::Database::Mode::ReadWrite,
                                                   platform::MotorDatabaseSettings::Password());
    } catch (const platform::DatabaseError& e) {
        Report("Error opening motor database. Exiting.\n" + std::string(e.what()).substr(0, kMaxEngineText));
        return false;
    } catch (const std::exception&) {
        Report("Unable to open motor database. Exiting.");
        return false;
    }

    if (m_pFactory)
        TzObject::SetFactory(m_pFactory.get());
    // An export carries every stored parameter of a page, listed or not.
    TzExchangeFile::SetAttributeLister([](TzObject& object) { return group_mode::AttributesOf(&object); });
    return true;
}

bool TzGlobalDataMgr::ReadInstallPath(std::string& path)
{
    if (!m_MachineRegistry.IsConnected())
        m_MachineRegistry.Connect(TzRegistry::Hive::LocalMachine);
    if (m_MachineRegistry.Open("") && m_MachineRegistry.ReadString("Install", path))
        return true;
    if (s_strProgramFolder.empty())
        return false;
    path = s_strProgramFolder;
    return true;
}

bool TzGlobalDataMgr::OpenUserKey(const std::string& section, bool create, bool report)
{
    if (!m_UserRegistry.IsConnected())
        m_UserRegistry.Connect(TzRegistry::Hive::CurrentUser);
    if (m_UserRegistry.Open(section))
        return true;
    if (create) {
        if (m_UserRegistry.Create(section))
            return true;
        if (report)
            Report(platform::FormatC("Unable to create %s user registry key.\nYou may need to reinstall %s", kProduct,
                                     kProduct));
    } else if (report) {
        Report(platform::FormatC("Unable to open %s user registry key.\nYou may need to reinstall %s", kProduct,
                                 kProduct));
    }
    return false;
}

bool TzGlobalDataMgr::OpenMachineKey(const std::string& section)
{
    if (!m_MachineRegistry.IsConnected())
        m_MachineRegistry.Connect(TzRegistry::Hive::LocalMachine);
    if (m_MachineRegistry.Open(section))
        return true;
    Report(platform::FormatC("Unable to open %s local machine registry key.\nYou may need to reinstall %s", kProduct,
                             kProduct));
    return false;
}

fs::path TzGlobalDataMgr::GetUserBaseFolder()
{
    fs::path cache;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/')
        cache = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        cache = fs::path(home) / ".cache";
    else
        cache = fs::temp_directory_path();
    return cache / "Orvik Dirivarado" / kProduct;
}

fs::path TzGlobalDataMgr::GetTempRoot()
{
    return GetUserBaseFolder() / kTempRootName;
}

fs::path TzGlobalDataMgr::GetDumpFolder()
{
    return GetUserBaseFolder() / kDumpFolderName;
}

bool TzGlobalDataMgr::MakePrivateFolder(const fs::path& folder)
{
    const fs::path base = GetUserBaseFolder();
    std::error_code ec;
    fs::create_directories(base.parent_path(), ec);
    for (const fs::path& dir : {base, folder}) {
        if (::mkdir(dir.c_str(), S_IRWXU) != 0 && errno != EEXIST)
            return false;
        struct stat info {};
        if (::lstat(dir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
            return false;
        if ((info.st_mode & 0777) != S_IRWXU && ::chmod(dir.c_str(), S_IRWXU) != 0)
            return false;
    }
    return true;
}

bool TzGlobalDataMgr::CreateTempDir()
{
    const fs::path root = GetTempRoot();
    if (!MakePrivateFolder(root)) {
        Report(platform::FormatC("Failed to create Temp directory.\r\n[%s]", root.c_str()));
        return false;
    }
    int rootLock = LockFolder(root, LOCK_EX);
    RemoveStaleRunFolders(root);
    // The first free number; a folder that another instance makes at the same moment is
    // skipped, so each running program keeps its own.
    for (int number = 0; number < 100000; ++number) {
        const fs::path dir = root / platform::FormatC("Temp%d", number);
        struct stat info {};
        if (::lstat(dir.c_str(), &info) == 0)
            continue;
        if (::mkdir(dir.c_str(), S_IRWXU) == 0) {
            Unlock(m_tempDirLock);
            m_tempDirLock = LockFolder(dir, LOCK_EX | LOCK_NB);
            Unlock(rootLock);
            m_strTempDir = dir.string();
            TzExchangeFile::SetNotesFolder(m_strTempDir);
            return true;
        }
        if (errno != EEXIST) {
            Unlock(rootLock);
            Report(platform::FormatC("Failed to create Temp directory.\r\n[%s]", dir.c_str()));
            return false;
        }
    }
    Unlock(rootLock);
    Report(platform::FormatC("Failed to create Temp directory.\r\n[%s]", root.c_str()));
    return false;
}

bool TzGlobalDataMgr::ReadSectionNumber(const char* section, const char* name, std::uint32_t fallback,
                                        std::uint32_t& value)
{
    value = fallback;
    if (!OpenUserKey(section, true, true))
        return false;
    return m_UserRegistry.ReadNumber(name, value);
}

void TzGlobalDataMgr::WriteSectionNumber(const char* section, const char* name, std::uint32_t value)
{
    if (OpenUserKey(section, true, true))
        m_UserRegistry.WriteNumber(name, value);
}

bool TzGlobalDataMgr::ReadShowLineNumbers()
{
    std::uint32_t value = 1;
    ReadSectionNumber("Line Numbers", "Show", 1, value);
    return value != 0;
}

void TzGlobalDataMgr::WriteShowLineNumbers(bool show)
{
    WriteSectionNumber("Line Numbers", "Show", show ? 1 : 0);
}

bool TzGlobalDataMgr::ReadHideMotionCmds()
{
    std::uint32_t value = 0;
    ReadSectionNumber("Motion Cmds", "HideMotionCmds", 0, value);
    return value != 0;
}

void TzGlobalDataMgr::WriteHideMotionCmds(bool hide)
{
    WriteSectionNumber("Motion Cmds", "HideMotionCmds", hide ? 1 : 0);
}

std::string TzGlobalDataMgr::GetGaltClassName(long classId)
{
    switch (classId) {
    case 1: return "Jog";
    case 2: return "Input";
    case 3: return "Output";
    case 4: return "Scope";
    case 5: return "File";
    case 6: return "Filesystem";
    case 8: return "Program";
    case 9: return "Preg";
    case 10: return "Vreg";
    case 11: return "Ireg";
    case 12: return "Drive";
    case 13: return "Motor";
    case 14: return "Encoder";
    case 15: return "Axis";
    case 16: return "Control";
    case 19: return "Ratchet";
    case 20: return "Setpoint";
    case 21: return "Latch";
    case 22: return "ADC";
    case 23: return "DAC";
    case 24: return "Array";
    case 25: return "Sequencer Frame";
    case 26: return "Scope Channel";
    case 27: return "Cam Table";
    case -188: return "Move";
    case -187: return "CAM";
    case -186: return "Gear";
    default: return {};
    }
}

void TzGlobalDataMgr::SetObjectFactory(std::unique_ptr<TzFactory> factory)
{
    if (m_pFactory && TzObject::GetFactory() == m_pFactory.get())
        TzObject::SetFactory(nullptr);
    m_pFactory = std::move(factory);
}

void TzGlobalDataMgr::SetHelpHandler(std::function<void(unsigned)> handler)
{
    HelpHandler() = std::move(handler);
}

void TzGlobalDataMgr::ShowHelp(unsigned topic)
{
    const unsigned shown = m_nHelpContext != 0 ? static_cast<unsigned>(m_nHelpContext) : topic;
    if (HelpHandler())
        HelpHandler()(shown);
}
