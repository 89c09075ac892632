#pragma once
// A program of the Galt drive (class 8): a file whose contents are the executable, with
// its "Powerup Mode" (0x83: "Idle" 0, "Run" 1, whether the drive starts it at power-up),
// its run state (128: 0 not running, 1 starting, 2 running, 3 stopping), its fault code
// (129: 0 none, -24 invalid symbol, else a drive error code), its path in the drive (130)
// and the Run, Stop and Kill services (128, 129, 130), enabled while the drive is on line.
// The program a build leaves in a project follows the project: its name and power-up mode.

#include "app/programs/TzFile.h"
#include "framework/model/TzCommand.h"

#include <memory>

class TzIndexSelection;
class TzLongAttribute;
class TzStringAttribute;

class TzProgram : public TzFile {
public:
    static constexpr int kClassId = 8;
    static constexpr int kRunStateId = 128;
    static constexpr int kFaultCodeId = 129;
    static constexpr int kPathId = 130;
    static constexpr int kRunService = 128;
    static constexpr int kStopService = 129;
    static constexpr int kKillService = 130;
    static constexpr int kInvalidSymbol = -24;

    TzProgram();
    ~TzProgram() override;
    void Init() override;
    // Attaches the object and enables the commands on line.
    virtual void AttachToDrive(TzDevice* device, long instance);
    void Attach(TzDevice* device, int instance, std::uint32_t version) override;
    // An archived project keeps no executable; then the drive object, its file and path.
    void Create(TzDevice* device) override;
    // The run state, fault code and path, then the contents.
    void Refresh() override;
    // The contents, then the path.
    void SaveAll() override;
    void Copy(TzObject* source, bool withChildren) override;
    // Follows a project it is moved into; the path attribute takes the new path.
    void SetParent(TzObject* parent) override;
    void Export(std::ostream& out) override;
    bool Import(std::istream& in) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    TzIndexSelection* GetPowerupMode() const { return m_powerupMode.get(); }
    TzCommand& GetRun() { return m_run; }
    TzCommand& GetStop() { return m_stop; }
    TzCommand& GetKill() { return m_kill; }
    TzLongAttribute& GetRunState() const { return *m_runState; }
    TzLongAttribute& GetFaultCode() const { return *m_faultCode; }
    TzStringAttribute& GetPathAttribute() const { return *m_path; }

protected:
    const char* RenameFailureText() const override { return "Error renaming the program %s to %s.\n%s"; }
    // The base name of "<project>.exe" is counted, as the drive keeps 8.3 names.
    bool LengthCheckExtension(std::string& extension) const override;

private:
    void EnableCommands();
    void FollowProject(TzObject* parent);
    void StopFollowing();

    std::unique_ptr<TzIndexSelection> m_powerupMode;
    TzCommand m_run{GetDevice()};
    TzCommand m_stop{GetDevice()};
    TzCommand m_kill{GetDevice()};
    std::unique_ptr<TzLongAttribute> m_runState;
    std::unique_ptr<TzLongAttribute> m_faultCode;
    std::unique_ptr<TzStringAttribute> m_path;
    TzObject* m_pProject = nullptr;
    TzIndexSelection* m_pProjectMode = nullptr;
};
