#pragma once
// The root object of one Pramo drive (factory type id -136), off line in a ".tdb" file or
// connected: its drive-level parameters, status text, monitor values and status bits (from
// the Pramo tables), its ten pages and monitor, its eleven scale and units objects, and the
// drive operations its device and tree node call (save, reset with the enable-input check
// and the deferred question, the re-attach after a factory reset). It hides and zeroes the
// ramps when the acceleration limits go inactive, turns the ramp times into the rates the
// drive shows (100000 / time), and names the current operating mode from the status text
// and the override input.

#include "app/factory/Drive.h"
#include "drives/models/DriveParameterBuilder.h"
#include "drives/models/SerialDriveParts.h"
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
class TzUnits;
class PramoOperMode;
class PramoDigIn;
class PramoDigOut;
class PramoScope;
class PramoMotor;
class PramoEncoder;
class PramoTuning;
class PramoAnalogOut;
class PramoFaults;
class PramoServiceInfo;
class PramoVelocityScale;
class PramoVelocityUnits;
class PramoCurrentScale;
class PramoPositionScale;
class PramoAccelScale;
class PramoPositionUnits;
class PramoAccelUnits;
class PramoAccelUserUnits;
class PramoVelocityUserUnits;
class PramoAnalogVelocityScale;
class PramoAnalogVelocityUnits;

// The rate of a ramp time in ms: 100000 / time (the homing and index pages use it too).
double AccelTimeToRate(double timeMs);

class PramoDrive : public Drive, public platform::Observer, public VexaDeviceTarget {
public:
    static constexpr int kClassId = -136;
    static constexpr std::uint32_t kModelVersion = 256;

    PramoDrive();
    ~PramoDrive() override;

    void Init() override;
    void AttachDBChildren() override;
    void AttachOnLineChildren() override;
    // From another Pramo drive: its values, then its pages; anything else is ignored.
    void Copy(TzObject* source, bool deep) override;
    TzObject* GetChild(int classId) override;
    TzAttribute* GetCurrentFeedbackAttribute() override;
    DriveCommand& GetServoOffCommand() override { return GetDisableCommand(); }
    DriveCommand& GetServoOnCommand() override;
    DriveCommand& GetDisableCommand();
    // Attaches the tree again (after a factory reset) and re-reads the ramps and units.
    virtual void AttachAndRefresh(TzDevice* device, int instance);

    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    // Off line: nothing. On line: reads "Save Powerup" and writes it back, which makes the
    // drive store its parameters.
    void SaveParameters() override;
    void ResetDrive(bool ask) override;
    void AskResetNow();
    void ScheduleResetPrompt();
    bool IsResetPromptPending() const { return m_deferredReset.IsPending(); }
    // The drive's own clear leaves the faults alone; the index node runs the fault page's
    // "RST".
    void ClearFaults() override {}
    PramoFaults* GetFaults() const { return m_faults; }
    // Re-reads "Statuses" and answers its "Soft Enabled" field.
    bool RefreshEnabled() override;
    // The input that carries Drive Enable ("AllocInputSignal01", fourth character) is on.
    bool IsEnableInputActive();
    void ShowCurrentOperatingMode(bool overrideActive);
    // How the reset waits for the drive between "ETC16" and "LIV" (a sleep unless set).
    void SetResetWait(std::function<void(int milliseconds)> wait) { m_resetWait = std::move(wait); }

    TzAttribute* Find(const std::string& name) const { return m_params.Find(name); }
    TzAttribute* Find(const std::string& name, int id) const { return m_params.Find(name, id); }
    TzAttribute& Attr(const std::string& name) const { return m_params.Get(name); }
    // The drive command of that mnemonic and argument (the first with the mnemonic when no
    // argument is given).
    DriveCommand& Command(const std::string& mnemonic, const std::string& argument = {}) const;

    PramoDigIn* GetDigIn() const { return m_digIn; }
    PramoDigOut* GetDigOut() const { return m_digOut; }
    PramoMotor* GetMotor() const { return m_motor; }
    PramoEncoder* GetEncoder() const { return m_encoder; }
    TzMonitor* GetMonitor() const { return m_monitor.get(); }
    // The drive's units or scale object of a kind ("VelocityUnits"); null when it has none.
    TzUnits* UnitsObjectOf(const std::string& kind) const { return UnitObjects().Units(kind); }
    TzScale* ScaleObjectOf(const std::string& kind) const { return UnitObjects().Scale(kind); }

private:
    serial_drive::UnitObjects UnitObjects() const;
    std::vector<TzObject*> Pages() const;
    void ObserveUnitSources();
    void OnAccelerationLimits();
    void OnRampTime(bool deceleration);
    void OnOverrideInput();
    // The input an allocation character names (a decimal digit; 0 for any other) is on in
    // "IO Status" (a decimal number; 0 when it is none).
    bool IsInputOn(char allocation);

    std::function<void(int)> m_resetWait;
    std::vector<drive_param::Def> m_settings; // the builder keeps pointers into them
    std::vector<drive_param::Def> m_status;
    drive_param::Builder m_params;
    std::vector<std::unique_ptr<DriveCommand>> m_commands;
    std::unique_ptr<TzIndexedName> m_windowName;
    std::vector<TzAttribute*> m_observed;
    TzStringAttribute* m_overrideAllocation = nullptr; // the digital inputs' "AllocInputSignal02"
    VexaDeferredReset m_deferredReset{[this] { AskResetNow(); }};
    bool m_initialised = false;

    PramoOperMode* m_operMode;
    PramoDigIn* m_digIn;
    PramoDigOut* m_digOut;
    PramoScope* m_scope;
    PramoMotor* m_motor;
    PramoEncoder* m_encoder;
    PramoTuning* m_tuning;
    PramoAnalogOut* m_analogOut;
    std::unique_ptr<TzMonitor> m_monitor;
    PramoFaults* m_faults;
    PramoServiceInfo* m_serviceInfo;

    std::unique_ptr<PramoVelocityScale> m_velocityScale;
    std::unique_ptr<PramoVelocityUnits> m_velocityUnits;
    std::unique_ptr<PramoCurrentScale> m_currentScale;
    std::unique_ptr<PramoPositionScale> m_positionScale;
    std::unique_ptr<PramoAccelScale> m_accelScale;
    std::unique_ptr<PramoPositionUnits> m_positionUnits;
    std::unique_ptr<PramoAccelUnits> m_accelUnits;
    std::unique_ptr<PramoAccelUserUnits> m_accelUserUnits;
    std::unique_ptr<PramoVelocityUserUnits> m_velocityUserUnits;
    std::unique_ptr<PramoAnalogVelocityScale> m_analogVelocityScale;
    std::unique_ptr<PramoAnalogVelocityUnits> m_analogVelocityUnits;
};
