#pragma once
// The root object of one Solt drive (factory type id -151), off line in a ".tdb" file or
// connected through a SoltStorage: its drive-level parameters, status and monitor values
// (built from the Solt tables), its ten pages and monitor, its eleven scale and units
// objects, and the drive operations its device and tree node call (save, reset with its
// confirmations and the deferred question, the re-attach after a factory reset). It keeps
// the acceleration rates and times coupled (time = 600000 / rate) and names the current
// operating mode from the status text and the override input.
//
// Unlike the other current families it is a TzObject, not a Drive: it has no "LIV"
// command, and its device reaches its commands through the drive object itself.

#include "drives/models/DriveParameterBuilder.h"
#include "drives/models/DriveRules.h"
#include "drives/models/VexaDeferredReset.h"
#include "framework/model/TzObject.h"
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
class SoltOperMode;
class SoltDigIn;
class SoltDigOut;
class SoltScope;
class SoltMotor;
class SoltEncoder;
class SoltTuning;
class SoltAnalogOut;
class SoltFaults;
class SoltServiceInfo;
class SoltVelocityScale;
class SoltPositionScale;
class SoltAccelScale;
class SoltCurrentScale;
class SoltVelocityUnits;
class SoltPositionUnits;
class SoltAccelUnits;
class SoltAccelUserUnits;
class SoltVelocityUserUnits;
class SoltAnalogVelocityScale;
class SoltAnalogVelocityUnits;

class SoltDrive : public TzObject, public platform::Observer {
public:
    static constexpr int kClassId = -151;
    static constexpr std::uint32_t kNewVersion = 77;
    static constexpr std::uint32_t kSavedTime = 4000; // the saved times before any is read

    SoltDrive();
    ~SoltDrive() override;

    void Init() override;
    void AttachDBChildren() override;
    void AttachOnLineChildren() override;
    // Copies another Solt drive: its own properties, then the pages; anything else is ignored.
    void Copy(TzObject* source, bool deep) override;
    void Create(TzDevice* device) override { TzObject::Create(device); }
    // The page of that class id; null for any other id (the monitor has none).
    TzObject* GetChild(int classId) override;
    // Attaches the tree again after a factory reset and re-reads the times and units.
    virtual void Reattach(TzDevice* device, int instance);

    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    // Off line: nothing (true). On line: reads "Save Powerup" and writes it back, which
    // makes the drive store its parameters; the write's result.
    bool SaveParameters();
    // Asks first when `confirm`; refused off line and while the Drive Enable input is on.
    void Reset(bool confirm);
    void ScheduleResetPrompt();
    void ResetPrompt();
    bool IsResetPromptPending() const { return m_deferredReset.IsPending(); }
    // The input that carries Drive Enable ("Pr-0.05", fourth character) is on ("IO Status").
    bool IsEnableInputActive();
    // "Current Operating Mode" from "Control Mode": its second mode while `second`.
    void SetCurrentOperatingMode(bool second);
    // How the reset waits after "HWR" and the factory reset after its "HWR" (a sleep unless set).
    void SetResetWait(std::function<void(int milliseconds)> wait) { m_resetWait = std::move(wait); }
    void WaitForReset();

    // A drive-level attribute by name (the first of that name, or of that name and id).
    TzAttribute* Find(const std::string& name) const { return m_params.Find(name); }
    TzAttribute* Find(const std::string& name, int id) const { return m_params.Find(name, id); }
    TzAttribute& Attr(const std::string& name) const { return m_params.Get(name); }
    const drive_param::Builder& Parameters() const { return m_params; }
    // The drive command of that mnemonic ("ETC", "HWR", "JOG", "SVROF", "SVRON").
    DriveCommand& Command(const std::string& mnemonic) const;

    SoltOperMode* GetOperMode() const { return m_operMode; }
    SoltDigIn* GetDigIn() const { return m_digIn; }
    SoltDigOut* GetDigOut() const { return m_digOut; }
    SoltMotor* GetMotor() const { return m_motor; }
    SoltEncoder* GetEncoder() const { return m_encoder; }
    SoltTuning* GetTuning() const { return m_tuning; }
    SoltFaults* GetFaults() const { return m_faults; }
    SoltServiceInfo* GetServiceInfo() const { return m_serviceInfo; }
    TzMonitor* GetMonitor() const { return m_monitor.get(); }
    std::uint32_t GetSavedAccelerationTime() const { return m_savedTime[0]; }
    std::uint32_t GetSavedDecelerationTime() const { return m_savedTime[1]; }

    // The scale or units object of a parameter record's kind ("VelocityScale", ...).
    TzScale* ScaleObjectOf(const std::string& kind) const;
    TzUnits* UnitsObjectOf(const std::string& kind) const;

    SoltVelocityScale* GetVelocityScale() const { return m_velocityScale.get(); }
    SoltPositionScale* GetPositionScale() const { return m_positionScale.get(); }
    SoltAccelScale* GetAccelScale() const { return m_accelScale.get(); }
    SoltCurrentScale* GetCurrentScale() const { return m_currentScale.get(); }
    SoltVelocityUnits* GetVelocityUnits() const { return m_velocityUnits.get(); }
    SoltPositionUnits* GetPositionUnits() const { return m_positionUnits.get(); }
    SoltAccelUnits* GetAccelUnits() const { return m_accelUnits.get(); }
    SoltAccelUserUnits* GetAccelUserUnits() const { return m_accelUserUnits.get(); }
    SoltVelocityUserUnits* GetVelocityUserUnits() const { return m_velocityUserUnits.get(); }
    SoltAnalogVelocityScale* GetAnalogVelocityScale() const { return m_analogVelocityScale.get(); }
    SoltAnalogVelocityUnits* GetAnalogVelocityUnits() const { return m_analogVelocityUnits.get(); }

private:
    // The pages in the order of the child list.
    std::vector<TzObject*> Pages() const;
    void ObserveUnitSources();
    void ShowRates(bool shown);
    void OnAccelerationLimits();
    void OnRateChanged(bool deceleration);
    void OnTimesChanged();
    void OnOverrideInput();
    // "IO Status" as a hexadecimal number (0 when it is none).
    std::uint64_t InputStates();

    std::function<void(int)> m_resetWait;
    drive_param::Builder m_params;
    std::vector<std::unique_ptr<DriveCommand>> m_commands;
    std::unique_ptr<TzIndexedName> m_windowName;
    std::vector<TzAttribute*> m_observed;
    TzStringAttribute* m_overrideAllocation = nullptr; // the digital inputs' "Pr-0.06"
    std::uint32_t m_savedTime[2] = {kSavedTime, kSavedTime};
    // Whether each saved time was the drive's value when it was saved: only such a time goes
    // back when the limits are switched on again.
    bool m_savedFromDrive[2] = {false, false};
    VexaDeferredReset m_deferredReset{[this] { ResetPrompt(); }};
    bool m_initialised = false;

    SoltOperMode* m_operMode;
    SoltDigIn* m_digIn;
    SoltDigOut* m_digOut;
    SoltScope* m_scope;
    SoltMotor* m_motor;
    SoltEncoder* m_encoder;
    SoltTuning* m_tuning;
    SoltAnalogOut* m_analogOut;
    std::unique_ptr<TzMonitor> m_monitor;
    SoltFaults* m_faults;
    SoltServiceInfo* m_serviceInfo;

    std::unique_ptr<SoltVelocityScale> m_velocityScale;
    std::unique_ptr<SoltPositionScale> m_positionScale;
    std::unique_ptr<SoltAccelScale> m_accelScale;
    std::unique_ptr<SoltCurrentScale> m_currentScale;
    std::unique_ptr<SoltVelocityUnits> m_velocityUnits;
    std::unique_ptr<SoltPositionUnits> m_positionUnits;
    std::unique_ptr<SoltAccelUnits> m_accelUnits;
    std::unique_ptr<SoltAccelUserUnits> m_accelUserUnits;
    std::unique_ptr<SoltVelocityUserUnits> m_velocityUserUnits;
    std::unique_ptr<SoltAnalogVelocityScale> m_analogVelocityScale;
    std::unique_ptr<SoltAnalogVelocityUnits> m_analogVelocityUnits;
};
