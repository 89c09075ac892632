#pragma once
// The root object of one Brenn drive (factory type id -119), off line in a ".tdb" file or
// connected: its drive-level parameters, status text, monitor values and status bits,
// software limits and version attributes (built from the Brenn tables), its ten pages and
// monitor, its fourteen scale and units objects, and the drive operations its device and
// tree nodes call (save, reset with the deferred question, the re-attach after a factory
// reset, clear faults, the ramp-time formulas). It keeps the acceleration limits, rates and
// times consistent, names the current operating mode from the status text and the override
// input, gates the tree by the firmware version, and copies a Brenn or a Pramo drive.

#include "app/factory/Drive.h"
#include "drives/models/AccelerationLimits.h"
#include "drives/models/DriveParameterBuilder.h"
#include "drives/models/SerialDriveParts.h"
#include "drives/models/DriveRules.h"
#include "drives/models/VexaDeferredReset.h"
#include "drives/models/VexaDevice.h"
#include "platform/Observer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class DriveCommand;
class TzIndexedName;
class TzMonitor;
class TzScale;
class TzStringAttribute;
class TzUlongAttribute;
class TzUnits;
class BrennOperMode;
class BrennDigIn;
class BrennDigOut;
class BrennScope;
class BrennMotor;
class BrennEncoder;
class BrennTuning;
class BrennAnalogOut;
class BrennFaults;
class BrennServiceInfo;
class BrennVelocityScale;
class BrennVelocityUnits;
class BrennCurrentScale;
class BrennPositionScale;
class BrennPositionMeterScale;
class BrennAccelScale;
class BrennPositionUnits;
class BrennAccelUnits;
class BrennAccelUserUnits;
class BrennVelocityUserUnits;
class BrennAnalogVelocityScale;
class BrennAnalogVelocityUnits;
class BrennAnalogOut1Units;
class BrennAnalogOut2Units;

class BrennDrive : public Drive, public platform::Observer, public VexaDeviceTarget {
public:
    static constexpr int kClassId = -119;
    static constexpr int kPramoClassId = -136;
    static constexpr std::uint32_t kNewVersion = 75525; // 1.39.5
    static constexpr std::uint32_t kFirstFullModbus = 70656; // 1.20.0
    static constexpr std::uint32_t kFirstHiddenIden = 70912; // 1.21.0
    static constexpr std::uint32_t kLastOldFirmware = 73216; // 1.30.0
    static constexpr std::uint32_t kNewHardware = 200;      // CPLD versions from here

    // How the program tells the user of old firmware in new hardware ("Message7" and the
    // main window's warning bar): called with true to show, false to hide. The application
    // installs it; without one nothing is shown.
    static void SetHardwareNotice(std::function<void(bool oldFirmwareInNewHardware)> notice);

    BrennDrive();
    ~BrennDrive() override;

    void Init() override;
    void AttachDBChildren() override;
    void AttachOnLineChildren() override;
    // From a Brenn drive (its values and pages) or a Pramo drive (its configuration taken
    // over by name); anything else is ignored.
    void Copy(TzObject* source, bool deep) override;
    // The page of that class id; null for any other id.
    TzObject* GetChild(int classId) override;
    TzAttribute* GetCurrentFeedbackAttribute() override;
    DriveCommand& GetServoOffCommand() override;
    DriveCommand& GetServoOnCommand() override;
    // Attaches the tree again after a factory reset and re-reads the rates, times and units.
    virtual void ReattachAfterFactoryReset(TzDevice* device, int instance);

    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    void SaveParameters() override;
    void ResetDrive(bool ask) override;
    void PromptReset();
    void ScheduleResetPrompt();
    bool IsResetPromptPending() const { return m_deferredReset.IsPending(); }
    void ClearFaults() override;
    // Re-reads "Statuses" and answers its "Enabled" field.
    bool RefreshEnabled() override;
    double CalcRampTime(double rate);
    double CalcIndexRampTime(double rate, unsigned speed);
    void UpdateCurrentOperatingMode(bool overrideActive);
    // How the reset waits for the drive between "ETC16" and "LIV" (a sleep unless set).
    void SetResetWait(std::function<void(int milliseconds)> wait) { m_resetWait = std::move(wait); }

    TzAttribute* Find(const std::string& name) const { return m_params.Find(name); }
    TzAttribute* Find(const std::string& name, int id) const { return m_params.Find(name, id); }
    TzAttribute& Attr(const std::string& name) const { return m_params.Get(name); }
    const drive_param::Builder& Parameters() const { return m_params; }
    // The drive command of that mnemonic and argument (the first with the mnemonic when no
    // argument is given).
    DriveCommand& Command(const std::string& mnemonic, const std::string& argument = {}) const;
    std::uint32_t FirmwareVersion() const;
    std::uint32_t CpldVersion() const;

    BrennMotor* GetMotor() const { return m_motor; }
    BrennDigIn* GetDigIn() const { return m_digIn; }
    BrennDigOut* GetDigOut() const { return m_digOut; }
    BrennFaults* GetFaults() const { return m_faults; }
    TzMonitor* GetMonitor() const { return m_monitor.get(); }
    // The drive's units or scale object of a kind ("VelocityUnits"); null when it has none.
    TzUnits* UnitsObjectOf(const std::string& kind) const { return UnitObjects().Units(kind); }
    // The units of analog output 1 or 2.
    TzUnits* GetAnalogOutUnits(int channel) const;
    TzScale* ScaleObjectOf(const std::string& kind) const { return UnitObjects().Scale(kind); }

private:
    serial_drive::UnitObjects UnitObjects() const;
    std::vector<TzObject*> Pages() const;
    void ObserveUnitSources();
    void DeleteUnitObjects();
    AccelerationLimits::Attributes Acceleration();
    AccelerationLimits::RampTime RampOf();
    drive_rules::RampBasis RampBasis();
    void SetFirmwareVersion(std::uint32_t version);
    void SetCpldVersion(std::uint32_t version);
    void ApplyFirmwareGates(std::uint32_t version);
    void ReduceModbusInput();
    void CheckHardware();
    void OnOverrideInput();
    void CopyFromBrenn(BrennDrive& from);
    void CopyFromPramo(TzObject& from);
    bool CopyPages(const std::function<TzObject*(TzObject* page)>& sourceOf);
    // The drive's own attributes that its pages list among theirs.
    std::vector<TzAttribute*> ListedByPages() const;

    std::function<void(int)> m_resetWait;
    std::vector<drive_param::Def> m_settings; // the builder keeps pointers into it
    drive_param::Builder m_params;
    std::vector<std::unique_ptr<DriveCommand>> m_commands;
    std::unique_ptr<TzIndexedName> m_windowName;
    std::vector<TzAttribute*> m_observed;
    TzStringAttribute* m_overrideAllocation = nullptr; // the digital inputs' "AllocInputSignal02"
    VexaDeferredReset m_deferredReset{[this] { PromptReset(); }};
    bool m_initialised = false;
    bool m_modbusReduced = false;

    BrennOperMode* m_operMode;
    BrennDigIn* m_digIn;
    BrennDigOut* m_digOut;
    BrennScope* m_scope;
    BrennMotor* m_motor;
    BrennEncoder* m_encoder;
    BrennTuning* m_tuning;
    BrennAnalogOut* m_analogOut;
    std::unique_ptr<TzMonitor> m_monitor;
    BrennFaults* m_faults;
    BrennServiceInfo* m_serviceInfo;

    std::unique_ptr<BrennVelocityScale> m_velocityScale;
    std::unique_ptr<BrennVelocityUnits> m_velocityUnits;
    std::unique_ptr<BrennCurrentScale> m_currentScale;
    std::unique_ptr<BrennPositionScale> m_positionScale;
    std::unique_ptr<BrennPositionMeterScale> m_positionMeterScale;
    std::unique_ptr<BrennAccelScale> m_accelScale;
    std::unique_ptr<BrennPositionUnits> m_positionUnits;
    std::unique_ptr<BrennAccelUnits> m_accelUnits;
    std::unique_ptr<BrennAccelUserUnits> m_accelUserUnits;
    std::unique_ptr<BrennVelocityUserUnits> m_velocityUserUnits;
    std::unique_ptr<BrennAnalogVelocityScale> m_analogVelocityScale;
    std::unique_ptr<BrennAnalogVelocityUnits> m_analogVelocityUnits;
    std::unique_ptr<BrennAnalogOut1Units> m_analogOut1Units;
    std::unique_ptr<BrennAnalogOut2Units> m_analogOut2Units;
};
