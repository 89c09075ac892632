#pragma once
// A program project of the Galt drive kept in the off-line database (class -199, folder
// extension "prj"): its C source and header files, its build settings (the power-up mode
// of the program, the firmware it is built for and the compiler version), stored in its
// own "Settings.prj", and after a successful build the program "<name>.exe". The firmware
// versions offered are those of the install folder's "Versions.dat" whose library folder
// "Lib_<version>" exists.

#include "app/programs/TzFolder.h"

#include <memory>
#include <string>
#include <vector>

class TzFile;
class TzIndexSelection;

class TzProject : public TzFolder {
public:
    static constexpr int kClassId = -199;
    static constexpr int kArchiveFolderClass = -182;
    static constexpr int kProgramClass = 8;
    static constexpr int kSettingsClass = 5;
    static constexpr int kPowerupModeId = 0x83;
    static constexpr int kTargetId = -999;
    static constexpr int kCompilerId = -998;
    static constexpr const char* kSettingsName = "Settings.prj";
    static constexpr const char* kDefaultTarget = "1.2.x";

    TzProject();
    ~TzProject() override;

    void Init() override;
    // Off an archive folder's project the built program stays behind; then the folder
    // and the settings.
    void Create(TzDevice* device) override;
    void AttachDBChildren() override;
    void AttachOnLineChildren() override;
    // The other project's values, settings and files (a new object per file).
    void Copy(TzObject* source, bool withChildren) override;
    // Sources, headers and settings; the program does not count.
    bool DoGetSize(std::int32_t& size) override;
    bool DoGetTransCount(std::int32_t& count) override;
    // The settings file for class 5; else a new child of the class (an import's).
    TzObject* GetChild(int classId) override;
    // A rename of the directory, then reason 12 to the observers (the program follows).
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    // The project's folder under the off-line storage's temporary folder on disk.
    virtual bool CreateTempDirectory();
    void ReadSettings();
    void WriteSettings();
    // The firmware versions of "Versions.dat" that have their library folder, in order;
    // "1.2.x" alone (after the message) when there are none to read.
    static std::vector<std::string> LoadTargetVersions();
    // The same of the install folder, with what its files tell (once said, LoadTargetVersions
    // says it again only once it changes).
    static std::vector<std::string> ReadTargetVersions(const std::string& install, std::vector<std::string>& messages);
    // A version as the install folder's names write it: "2.0.x" is "2_0_x" ("Lib_2_0_x").
    static std::string FolderSuffix(std::string version);

    TzIndexSelection* GetPowerupMode() const { return m_powerupMode.get(); }
    TzIndexSelection* GetTargetedFirmware() const { return m_target.get(); }
    TzIndexSelection* GetCompilerVersion() const { return m_compiler.get(); }
    TzFile* GetSettingsFile() const { return m_settings; }
    // The firmware versions offered.
    const std::vector<std::string>& GetTargets() const { return m_targets; }

private:
    bool SumChildren(bool (TzObject::*own)(std::int32_t&), bool (TzObject::*subtree)(std::int32_t&),
                     std::int32_t& total);

    std::unique_ptr<TzIndexSelection> m_powerupMode;
    TzFile* m_settings; // one of the children once adopted
    bool m_settingsAdopted = false;
    std::unique_ptr<TzIndexSelection> m_target;
    std::unique_ptr<TzIndexSelection> m_compiler;
    std::vector<std::string> m_targets;
};
