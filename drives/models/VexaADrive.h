#pragma once
// The root object of one VexaA drive: owns its pages and its drive-level parameters,
// status and monitor values (built from the VexaA tables), keeps the values that depend
// on each other consistent, and offers the drive operations (save, reset with its
// deferred question, clear faults, ramp-time formulas). The same class serves an off-line
// drive in a ".tdb" file and a connected one; only its device differs.
//
// The other variants of the analog line (VexaAB, VexaAD, VexaT) are this drive with
// their own family description (tables, class id, the rules that differ) and their own
// page and scale classes, which derive from the VexaA ones.

#include "app/factory/Drive.h"
#include "drives/models/AccelerationLimits.h"
#include "drives/models/DriveRules.h"
#include "drives/models/DriveParameterBuilder.h"
#include "drives/models/VexaAnalogFamily.h"
#include "drives/models/VexaDeferredReset.h"
#include "drives/models/VexaDevice.h"
#include "drives/models/VexaTouchProbe.h"
#include "platform/Observer.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace group_mode {
class ListedAttributes;
}
class BrennDrive;
class DriveCommand;
class TzIndexedName;
class VexaADefault;
class VexaAOperMode;
class TzDigitalIOPage;
class VexaAScope;
class TzMotorValues;
class TzSetupObject;
class TzEncoderPage;
class VexaATuning;
class VexaATuningless;
class VexaAResonant;
class VexaAVibration;
class VexaABodePlot;
namespace analog_out {
class Page;
}
class VexaAFaults;
class VexaAServiceInfo;
class VexaAGroupMode;
class VexaAFullyClosed;
class VexaNetworkDrive;
class VexaAVelocityScale;
class VexaAVelocityScale100;
class VexaAPositionScale;
class VexaAPositionMeterScale;
class VexaAAccelScale;
class VexaACurrentScale;
class VexaAAnalogVelocityScale;
class VexaAVelocityUnits;
class VexaAPositionUnits;
class VexaAAccelUnits;
class VexaAAccelUserUnits;
class VexaAVelocityUserUnits;
class VexaAAnalogVelocityUnits;
class VexaAAnalogOut1Units;
class VexaAAnalogOut2Units;
class VexaAViscousFrictionCoefficientUnits;
class VexaATuningInPositionSizeUnits;
class TzIndexSelection;
class TzScale;
class TzUnits;

class VexaADrive : public Drive, public platform::Observer, public VexaDeviceTarget {
public:
    static constexpr int kClassId = -600;
    static constexpr std::uint32_t kNewVersion = 526;
    static constexpr int kVexaNClassId = -559;

    VexaADrive();
    ~VexaADrive() override;

    void Init() override;
    void Attach(TzDevice* device, int instance, std::uint32_t version) override;
    void AttachDBChildren() override;
    void AttachOnLineChildren() override;
    void Copy(TzObject* source, bool deep) override;
    void Create(TzDevice* device) override { TzObject::Create(device); }
    // The page of that class id; null for any other id.
    TzObject* GetChild(int classId) override;

    TzObject* GetTuning() override;
    TzObject* GetTuningless() override;
    TzObject* GetResonant() override;
    TzObject* GetScope() override;
    TzAttribute* GetCurrentFeedbackAttribute() override;
    DriveCommand& GetServoOffCommand() override;
    DriveCommand& GetServoOnCommand() override;
    // The drive commands in command-list order.
    DriveCommand& GetDriveCommand(std::size_t index) { return *m_commands.at(index); }

    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    void SaveParameters() override;
    void ResetDrive(bool ask) override;
    void PromptReset();
    void ScheduleResetPrompt();
    bool IsResetPromptPending() const { return m_deferredReset.IsPending(); }
    void ClearFaults() override;
    // Re-reads "Statuses" and answers "Drive Enabled".
    bool RefreshEnabled() override;
    double CalcTimeToMaxSpeed(double acceleration);
    double CalcIndexRampTime(double acceleration, unsigned velocity);
    void UpdateCurrentOperatingMode(bool overrideActive);
    // How the reset waits for the drive between "ETC16" and "LIV" (a sleep unless set).
    void SetResetWait(std::function<void(int milliseconds)> wait) { m_resetWait = std::move(wait); }
    const VexaAnalogFamily& Family() const { return m_family; }
    // The value of the family's firmware-version attribute.
    std::uint32_t FirmwareVersion();

    // A drive-level attribute by name (the first of that name); null when there is none.
    TzAttribute* Find(const std::string& name) const { return m_params.Find(name); }
    TzAttribute* Find(const std::string& name, int id) const { return m_params.Find(name, id); }
    TzAttribute& Attr(const std::string& name) const { return m_params.Get(name); }
    const drive_param::Builder& Parameters() const { return m_params; }

    TzMotorValues* GetMotor() const { return m_motor; }
    TzSetupObject* GetLinear() const { return m_linear; }
    TzEncoderPage* GetEncoder() const { return m_encoder; }
    // The fully closed page (VexaA, VexaAD) or the rotary set-up page (VexaAB).
    TzObject* GetExtraPage() const { return m_extraPage; }
    TzDigitalIOPage* GetDigIn() const { return m_digIn; }
    TzDigitalIOPage* GetDigOut() const { return m_digOut; }
    VexaAScope* GetScopePage() const { return m_scope; }
    analog_out::Page* GetAnalogOut() const { return m_analogOut; }
    VexaAFaults* GetFaults() const { return m_faults; }
    VexaAServiceInfo* GetServiceInfo() const { return m_serviceInfo; }
    // The "Monitor" child (class -161), which is not one of the pages.
    TzObject* GetMonitor() const { return m_monitor; }

    // The scale or units object of a parameter record's kind ("VelocityScale", ...): null
    // where the variant has none, std::out_of_range for a kind no variant has.
    TzScale* ScaleObjectOf(const std::string& kind) const;
    TzUnits* UnitsObjectOf(const std::string& kind) const;
    // A new default of the variant's class for a page's attribute, following the motor type;
    // the attribute that takes it owns it.
    std::unique_ptr<VexaADefault> MakeMotorDefault(const std::string& rotary, const std::string& linear);

    // The drive's scale and units objects; pages give them to their own attributes.
    VexaAVelocityScale* GetVelocityScale() const { return m_velocityScale.get(); }
    VexaAVelocityScale100* GetVelocityScale100() const { return m_velocityScale100.get(); }
    VexaAPositionScale* GetPositionScale() const { return m_positionScale.get(); }
    VexaAPositionMeterScale* GetPositionMeterScale() const { return m_positionMeterScale.get(); }
    VexaAAccelScale* GetAccelScale() const { return m_accelScale.get(); }
    VexaACurrentScale* GetCurrentScale() const { return m_currentScale.get(); }
    VexaAAnalogVelocityScale* GetAnalogVelocityScale() const { return m_analogVelocityScale.get(); }
    VexaAVelocityUnits* GetVelocityUnits() const { return m_velocityUnits.get(); }
    VexaAPositionUnits* GetPositionUnits() const { return m_positionUnits.get(); }
    VexaAAccelUnits* GetAccelUnits() const { return m_accelUnits.get(); }
    VexaAAccelUserUnits* GetAccelUserUnits() const { return m_accelUserUnits.get(); }
    VexaAVelocityUserUnits* GetVelocityUserUnits() const { return m_velocityUserUnits.get(); }
    VexaAAnalogVelocityUnits* GetAnalogVelocityUnits() const { return m_analogVelocityUnits.get(); }
    VexaAAnalogOut1Units* GetAnalogOut1Units() const { return m_analogOut1Units.get(); }
    VexaAAnalogOut2Units* GetAnalogOut2Units() const { return m_analogOut2Units.get(); }
    VexaAViscousFrictionCoefficientUnits* GetViscousFrictionCoefficientUnits() const
    {
        return m_viscousFrictionUnits.get();
    }
    VexaATuningInPositionSizeUnits* GetTuningInPositionSizeUnits() const { return m_tuningInPositionSizeUnits.get(); }
    // The scale or units object of a record's kind ("VelocityScale", ...); null when the
    // variant has none of that kind.
    TzScale* ScaleObject(const std::string& kind) const { return ScaleObjectOf(kind); }
    TzUnits* UnitsObject(const std::string& kind) const { return UnitsObjectOf(kind); }

protected:
    // A variant's drive: its constructor then makes its pages and scale objects with
    // MakeParts (drives/models/VexaADriveParts.h).
    explicit VexaADrive(const VexaAnalogFamily& family);
    template <class Parts>
    void MakeParts();
    // The ServiceInfo page's "Drive Model" of the variants that have one.
    virtual TzIndexSelection* GetDriveModel() { return nullptr; }

private:
    // One page of the drive: its class id and the pointer the drive keeps.
    struct PageSlot {
        int classId;
        TzObject* page;
    };
    std::vector<PageSlot> Pages() const;
    TzObject* PageOf(int classId) const;

    void CopyFromSameFamily(VexaADrive& from);
    // The page a copy step asks; null for a step that is no page.
    TzObject* CopiedPage(VexaAnalogCopyPage page) const;
    // Asks the pages of the steps in order, each with its source (`sourceOf`; null: the
    // page is left alone) and followed by a cancel check; false when the user cancelled.
    bool CopyPages(std::span<const VexaAnalogCopyStep> steps,
                   const std::function<TzObject*(VexaAnalogCopyPage)>& sourceOf);
    void SetGainBankAgain();
    // After a copy into a connected drive: the Motor page's pending angle-search warning.
    void WarnAngleSearchOnLine();
    void CopyFromVexaN(VexaNetworkDrive& from);
    void CopyFromBrenn(BrennDrive& from);
    // The attribute of a parameter id; null when the drive has none.
    TzAttribute* ByNumber(int id) const;
    void LimitLineLossCheck();
    void ObserveUnitSources();
    void DeleteUnitObjects();
    void DefineFirmwareDependent();
    VexaADefault* NewMotorDefault(const std::string& rotary, const std::string& linear);
    void SetZeroClamp(std::uint32_t version);
    void ApplyStatusText();
    void OnAccelerationLimits();
    void OnAccelerationTimes();
    void OnOverrideInput();
    vexa_touch_probe::Lookup FindByName() const;
    void OnTouchProbeFunction();
    void OnTouchProbeBit();
    AccelerationLimits::Attributes Acceleration();
    AccelerationLimits::RampTime RampOf();
    drive_rules::RampBasis RampBasis();

    const VexaAnalogFamily& m_family;
    std::function<void(int)> m_resetWait;
    bool& m_updating; // the family's guard, set while OnUpdate writes dependent attributes
    drive_param::Builder m_params;
    // The attributes the group lists name and the pages lack; gone before m_params.
    std::unique_ptr<group_mode::ListedAttributes> m_listed;
    std::vector<std::unique_ptr<DriveCommand>> m_commands;
    std::vector<std::unique_ptr<VexaADefault>> m_defaults; // outlive the attributes' use
    std::unique_ptr<VexaADefault> (*m_makeDefault)(VexaADrive* drive) = nullptr; // the variant's class
    std::unique_ptr<TzIndexedName> m_windowName;
    std::vector<TzAttribute*> m_observed;
    TzAttribute* m_observedInput = nullptr;
    VexaDeferredReset m_deferredReset{[this] { PromptReset(); }};
    bool m_initialised = false;

    VexaAOperMode* m_operMode = nullptr;
    TzDigitalIOPage* m_digIn = nullptr;
    TzDigitalIOPage* m_digOut = nullptr;
    VexaAScope* m_scope = nullptr;
    TzMotorValues* m_motor = nullptr;
    TzSetupObject* m_linear = nullptr;
    TzEncoderPage* m_encoder = nullptr;
    // The tuning pages: the VexaA classes, or a variant's pages of the tuning engines.
    TzObject* m_tuning = nullptr;
    TzObject* m_tuningless = nullptr;
    TzObject* m_resonant = nullptr;
    TzObject* m_vibration = nullptr;
    TzObject* m_bodePlot = nullptr;
    TzObject* m_monitor = nullptr;
    analog_out::Page* m_analogOut = nullptr;
    VexaAFaults* m_faults = nullptr;
    VexaAServiceInfo* m_serviceInfo = nullptr;
    TzObject* m_groupMode = nullptr; // the group mode folder
    TzObject* m_controlPanel = nullptr; // the control panel folder
    TzObject* m_extraPage = nullptr; // the fully closed page, or a variant's rotary page

    std::unique_ptr<VexaAVelocityScale> m_velocityScale;
    std::unique_ptr<VexaAVelocityScale100> m_velocityScale100;
    std::unique_ptr<VexaAVelocityUnits> m_velocityUnits;
    std::unique_ptr<VexaACurrentScale> m_currentScale;
    std::unique_ptr<VexaAPositionScale> m_positionScale;
    std::unique_ptr<VexaAPositionMeterScale> m_positionMeterScale;
    std::unique_ptr<VexaAAccelScale> m_accelScale;
    std::unique_ptr<VexaAPositionUnits> m_positionUnits;
    std::unique_ptr<VexaAAccelUnits> m_accelUnits;
    std::unique_ptr<VexaAAccelUserUnits> m_accelUserUnits;
    std::unique_ptr<VexaAVelocityUserUnits> m_velocityUserUnits;
    std::unique_ptr<VexaAAnalogVelocityScale> m_analogVelocityScale;
    std::unique_ptr<VexaAAnalogVelocityUnits> m_analogVelocityUnits;
    std::unique_ptr<VexaAAnalogOut1Units> m_analogOut1Units;
    std::unique_ptr<VexaAAnalogOut2Units> m_analogOut2Units;
    std::unique_ptr<VexaAViscousFrictionCoefficientUnits> m_viscousFrictionUnits;
    std::unique_ptr<VexaATuningInPositionSizeUnits> m_tuningInPositionSizeUnits; // VexaAD only
};
