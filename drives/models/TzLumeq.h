#pragma once
// The root object of a drive of the programmable Galt series: the drive's control object
// (class 16, "Control"). The drive is itself a set of objects addressed by class and
// instance, with numbered attributes and services; the root owns them all (motion, axis,
// motor, encoders, I/O banks, program, archive, file and driver folders, global
// variables, oscilloscope, faults, service information, monitor, the four sequencer
// frames and the DeviceNet option while the drive has its configuration array), holds
// the drive's identity and fault status, and offers the control object's services.
// The same root serves a drive in a ".tdb" file and a connected one.

#include "drives/models/DriveParameterBuilder.h"
#include "app/programs/TzFolder.h"
#include "drives/service/TzResetPeaksGalt.h"
#include "framework/model/TzCommand.h"

#include <array>
#include <cstdint>
#include <string>

class GaltArchiveFolder;
class GaltAnaInBank;
class GaltAnaOutBank;
class GaltAxis;
class GaltDrive;
class TzDeviceNetGalt;
class TzDigInBankGalt;
class TzDigOutBankGalt;
class TzEncodersGalt;
class TzFaultsGalt;
class TzMonitor;
class TzMotion;
class TzMotorGalt;
class TzProgramsFolder;
class TzScopeGalt;
class TzSequencerFrame;
class TzServiceInfoGalt;
class TzVariablesList;

class TzLumeq : public TzFolder {
public:
    static constexpr int kClassId = 16;
    static constexpr std::uint32_t kObjectVersion = 8;
    static constexpr int kArchiveClassId = -182;
    static constexpr int kFileFolderClassId = -194;
    static constexpr int kDriverFolderClassId = -158;

    // Services of the control object.
    static constexpr int kSavePowerUp = 128;
    static constexpr int kClearFaults = 134;
    static constexpr int kUpgradeModeOn = 131;
    static constexpr int kUpgradeModeOff = 130;
    static constexpr int kFaultHistoryEntry = 136;
    static constexpr int kResetFaultHistory = 137;
    static constexpr int kResetServiceClock = 135;

    TzLumeq();
    ~TzLumeq() override;

    // The options of "Drive Type": "Invalid" and the eleven drive models of the series.
    static const drive_param::OptionList& DriveTypeOptions();

    void Init() override;
    // The framework attach, then the root's own on-line or off-line set-up.
    void Attach(TzDevice* device, int instance, std::uint32_t version) override;
    virtual void AttachDevice(TzDevice* device, long instance);
    void AttachDBChildren() override;
    void AttachOnLineChildren() override;
    void Copy(TzObject* source, bool withChildren) override;
    void Create(TzDevice* device) override;
    // Class 25 hands out the sequencer frames in order, one per call, then none; -152
    // makes the DeviceNet object when there is none.
    TzObject* GetChild(int classId) override;
    // The folder path off line; empty on line (the root directory of the drive).
    std::string GetPath() override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    // Makes the DeviceNet object when there is none (child, Init, attached with -1).
    int CreateDeviceNet();
    // The global variables hold "DNetConfigData" with 10 elements.
    bool HasDeviceNetArray() const;
    // Takes the DeviceNet object out of the child list and the storage and deletes it.
    void RemoveDeviceNet();
    TzDeviceNetGalt* GetDeviceNet() const { return m_deviceNet; }

    // Appends the drive's fault history, one line per entry that holds a fault.
    void GetFaultHistoryText(std::string& text);

    TzMotion* GetMotion() const { return m_motion; }
    GaltAxis* GetAxis() const { return m_axis; }
    TzProgramsFolder* GetProgramsFolder() const { return m_programs; }
    TzEncodersGalt* GetEncoders() const { return m_encoders; }
    TzDigInBankGalt* GetDigInBank() const { return m_digIn; }
    TzDigOutBankGalt* GetDigOutBank() const { return m_digOut; }
    GaltAnaInBank* GetAnaInBank() const { return m_anaIn; }
    GaltAnaOutBank* GetAnaOutBank() const { return m_anaOut; }
    GaltArchiveFolder* GetArchiveFolder() const { return m_archives; }
    TzFolder* GetFileFolder() const { return m_files; }
    TzProgramsFolder* GetDriverFolder() const { return m_drivers; }
    TzVariablesList* GetVariablesList() const { return m_variables; }
    TzMotorGalt* GetMotor() const { return m_motor; }
    TzScopeGalt* GetScope() const { return m_scope; }
    TzFaultsGalt* GetFaults() const { return m_faults; }
    TzServiceInfoGalt* GetServiceInfo() const { return m_serviceInfo; }
    TzMonitor* GetMonitor() const { return m_monitor; }
    GaltDrive* GetDrive() const { return m_drive; }
    TzSequencerFrame* GetFrame(int index) const { return m_frames.at(static_cast<std::size_t>(index)); }
    TzCommand& GetClearFaultsCommand() { return m_clearFaults; }
    TzCommand& GetSavePowerUpCommand() { return m_savePowerUp; }
    TzCommand& GetUpgradeModeOnCommand() { return m_upgradeOn; }
    TzCommand& GetUpgradeModeOffCommand() { return m_upgradeOff; }
    TzCommand& GetResetFaultHistoryCommand() { return m_resetFaultHistory; }
    TzCommand& GetResetServiceClockCommand() { return m_resetServiceClock; }

    TzAttribute* Find(const std::string& name) const { return m_params.Find(name); }
    TzAttribute& Attr(const std::string& name) const { return m_params.Get(name); }
    const drive_param::Builder& Parameters() const { return m_params; }

private:
    // The children in the order Init adds them (the DeviceNet object not among them).
    std::vector<TzObject*> OwnChildren() const;
    TzObject* ChildOfClass(int classId) const;
    void NameChildren();
    void EnableOnLineCommands(bool onLine);
    void CreateDirectories();
    void DeleteUnattachedChildren();

    drive_param::Builder m_params;
    TzCommand m_savePowerUp{GetDevice()};
    TzCommand m_clearFaults{GetDevice()};
    TzCommand m_upgradeOn{GetDevice()};
    TzCommand m_upgradeOff{GetDevice()};
    TzCommand m_faultHistory{GetDevice()};
    TzCommand m_resetFaultHistory{GetDevice()};
    TzCommand m_resetServiceClock{GetDevice()};
    TzResetPeaksGalt m_resetPeaks;

    TzMotion* m_motion;
    GaltAxis* m_axis;
    TzProgramsFolder* m_programs;
    TzEncodersGalt* m_encoders;
    TzDigInBankGalt* m_digIn;
    TzDigOutBankGalt* m_digOut;
    GaltAnaInBank* m_anaIn;
    GaltAnaOutBank* m_anaOut;
    GaltArchiveFolder* m_archives;
    TzFolder* m_files;
    TzProgramsFolder* m_drivers;
    TzVariablesList* m_variables;
    TzMotorGalt* m_motor;
    GaltDrive* m_drive;
    TzMonitor* m_monitor;
    TzScopeGalt* m_scope;
    TzFaultsGalt* m_faults;
    TzServiceInfoGalt* m_serviceInfo;
    std::array<TzSequencerFrame*, 4> m_frames{};
    TzDeviceNetGalt* m_deviceNet = nullptr; // a child while it exists
    int m_framesHandedOut = 0;
    bool m_bInitialised = false;
};
