#pragma once
// The program-wide singleton behind every part of the main program: the two settings
// keys, the install folder, the open motor database, the object factory, the temporary
// folder of this run, the help file and the help context of a running modal dialog.

#include "framework/model/TzBaseGlobalDataMgr.h"
#include "framework/model/TzRegistry.h"
#include "platform/Database.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class QWidget;
class TzFactory;

class TzGlobalDataMgr : public TzBaseGlobalDataMgr {
public:
    // The singleton, created empty (not open) on first use.
    static TzGlobalDataMgr* Instance();
    static void DestroyInstance();
    // Whether the singleton exists (without making it).
    static bool Exists() { return s_pInstance != nullptr; }

    // Connects the settings keys, finds the install folder and the motor database file,
    // opens the motor database and installs the object factory. Shows one message and
    // gives false on the first failure.
    bool Open();

    TzRegistry& GetMachineRegistry() override { return m_MachineRegistry; }
    TzRegistry& GetUserRegistry() override { return m_UserRegistry; }
    bool OpenUserKey(const std::string& section, bool create, bool report) override;
    bool OpenMachineKey(const std::string& section) override;
    std::string GetInstallPath() const override { return m_strInstallPath; }

    void SetInstallPath(const std::string& path) { m_strInstallPath = path; }
    // The machine-wide "Install" value, else the program's own folder when one was given;
    // false when neither is known.
    bool ReadInstallPath(std::string& path);
    // The folder the program file lies in (start-up gives it); the install folder when
    // the machine-wide settings name none.
    static void SetProgramFolder(const std::string& folder) { s_strProgramFolder = folder; }
    static const std::string& GetProgramFolder() { return s_strProgramFolder; }

    // Makes a new numbered folder for this run under the temporary root ("Temp<n>"), held
    // for as long as the manager lives; first removes the folders of earlier runs that
    // ended without removing theirs (those no running program holds).
    bool CreateTempDir();
    std::string GetTempDir() const { return m_strTempDir; }

    // The user's own folder for the program's temporary and dump folders (owner-only),
    // the temporary root in it and the crash report folder.
    static std::filesystem::path GetUserBaseFolder();
    static std::filesystem::path GetTempRoot();
    static std::filesystem::path GetDumpFolder();
    // Creates a folder of the user's base folder (and the base) owner-only when missing;
    // false when it cannot be made or is not a plain folder of this user.
    static bool MakePrivateFolder(const std::filesystem::path& folder);

    bool ReadShowLineNumbers();
    void WriteShowLineNumbers(bool show);
    bool ReadHideMotionCmds();
    void WriteHideMotionCmds(bool hide);

    // The name of a Galt object class for messages; empty for an unknown id.
    static std::string GetGaltClassName(long classId);

    // Open after a successful Open().
    platform::Database& GetMotorDatabase() { return m_MotorDatabase; }
    // The object factory that Open installs for the framework (the program's master
    // factory); the manager owns it.
    void SetObjectFactory(std::unique_ptr<TzFactory> factory);
    TzFactory* GetObjectFactory() const { return m_pFactory.get(); }

    // The application's help entry point (the program installs it); ShowHelp opens the
    // help context of a running modal dialog when one is set, else the topic.
    static void SetHelpHandler(std::function<void(unsigned topic)> handler);
    static void ShowHelp(unsigned topic);

    std::string m_strCompileOptions;
    bool m_bProgramToggle = false;
    QWidget* m_pPrintView = nullptr;
    static int m_nHelpContext;
    std::string m_strHelpPath;
    int m_bShowPanes = 0;

    TzGlobalDataMgr(const TzGlobalDataMgr&) = delete;
    TzGlobalDataMgr& operator=(const TzGlobalDataMgr&) = delete;

private:
    TzGlobalDataMgr();
    ~TzGlobalDataMgr() override;

    bool ReadSectionNumber(const char* section, const char* name, std::uint32_t fallback, std::uint32_t& value);
    void WriteSectionNumber(const char* section, const char* name, std::uint32_t value);

    static TzGlobalDataMgr* s_pInstance;
    static std::string s_strProgramFolder;

    std::unique_ptr<TzFactory> m_pFactory;
    std::string m_strInstallPath;
    platform::Database m_MotorDatabase;
    TzRegistry m_UserRegistry;
    TzRegistry m_MachineRegistry;
    std::string m_strTempDir;
    int m_tempDirLock = -1;  // holds m_strTempDir as this run's
};
