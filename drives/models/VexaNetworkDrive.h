#pragma once
// The root object of one drive of the Vexa network line (VexaN, VexaNB, VexaNV, VexaND)
// or of the linear line (Ostrel, Quen, Travex): owns its pages and folders and its
// drive-level parameters, status and monitor values (built from the family's tables),
// keeps the first gear ratio and the touch probe settings consistent, and offers the
// drive operations: save of the parameters and of the EtherCAT objects, reset with its
// deferred question, enable toggle and clear faults. The same class serves an off-line
// drive in a ".tdb" file and a connected one; only its device differs.
//
// Every drive keeps its acceleration and deceleration, their drive parameters and the
// "Acceleration Limits" switch in step (AccelerationLimits), as the analog line does. The
// linear drives also keep their operating mode and fault text in step (drive_rules), are
// named by the node of their axis, and copy and reset as their family record says.
//
// The families are this drive with their own family record and page classes; none
// derives from another.

#include "app/factory/Drive.h"
#include "drives/models/DriveParameterBuilder.h"
#include "drives/models/VexaDeferredReset.h"
#include "drives/models/VexaDevice.h"
#include "drives/models/AccelerationLimits.h"
#include "drives/models/DriveRules.h"
#include "drives/models/VexaNetworkFamily.h"
#include "drives/models/VexaTouchProbe.h"
#include "platform/Observer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace group_mode {
class ListedAttributes;
}
class DriveCommand;
class TzIndexedName;
class TzIdleController;
class VexaADefault;
class VexaAFaults;
class VexaAnalogGearUpdateMgr;
class VexaNetworkLinear;
class TzMotorValues;
class VexaNetworkScope;
namespace vexaa_units {
class UnitObjectSet;
}

class VexaNetworkDrive : public Drive, public platform::Observer, public VexaDeviceTarget {
public:
    // The drive's children, in child-list order.
    using Page = VexaNetworkPage;

    ~VexaNetworkDrive() override;

    void Init() override;
    void Attach(TzDevice* device, int instance, std::uint32_t version) override;
    void AttachDBChildren() override;
    void AttachOnLineChildren() override;
    // From a drive of the same family: the drive's parameters, then each page from the
    // same page of the source. Any other source changes nothing.
    void Copy(TzObject* source, bool deep) override;
    // The child of that class id; null for any other id (the index table included).
    TzObject* GetChild(int classId) override;

    TzObject* GetTuning() override { return OfferedPage(Page::Tuning); }
    TzObject* GetTuningless() override { return OfferedPage(Page::Tuningless); }
    TzObject* GetResonant() override { return OfferedPage(Page::Resonant); }
    TzObject* GetScope() override { return OfferedPage(Page::Scope); }
    TzAttribute* GetCurrentFeedbackAttribute() override;
    DriveCommand& GetServoOffCommand() override;
    DriveCommand& GetServoOnCommand() override;
    // The drive commands in command-list order (the unlisted ones last).
    DriveCommand& GetDriveCommand(std::size_t index) { return *m_commands.at(index); }
    // The first drive command of that mnemonic (and argument, when given); null if none.
    DriveCommand* FindCommand(const std::string& mnemonic, const std::string& argument = {}) const;

    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    // On line only: refreshes and writes back "Save Powerup", then waits 100 ms.
    void SaveParameters() override;
    // On line only ("VexaN" from its EtherCAT firmware on): "PDW00101003TT&SAVE", then 100 ms.
    void SaveEcatObjects();
    void ResetDrive(bool ask) override;
    // The reset question at once: nothing off line, a warning while enabled.
    void PromptResetNow();
    // Asks the reset question at the next idle notification, once however often asked.
    void ScheduleResetPrompt();
    bool IsResetPromptPending() const { return m_deferredReset.IsPending(); }
    void ClearFaults() override;
    // Set by a copy of a family that resets with "SF2"; the next reset question resets so.
    bool IsResetAfterCopy() const { return m_resetAfterCopy; }
    double CalcTimeToMaxSpeed(double acceleration);
    double CalcIndexRampTime(double acceleration, unsigned velocity);
    void UpdateCurrentOperatingMode(bool overrideActive);
    // Re-reads "Statuses" and answers "Drive Enabled".
    bool RefreshEnabled() override;
    // Raised by the EtherCAT objects folder when a copy brought PDO maps; the next reset
    // saves them instead of the parameters.
    bool IsEcatSavePending() const { return m_ecatSavePending; }
    void SetEcatSavePending(bool pending) { m_ecatSavePending = pending; }

    // How the drive waits (the 100 ms after a save, the 3000 ms of a reset): a sleep
    // unless set.
    void SetWait(std::function<void(int milliseconds)> wait) { m_wait = std::move(wait); }
    void Wait(int milliseconds) const;

    const VexaNetworkFamily& Family() const { return m_family; }
    std::uint32_t FirmwareVersion() const;
    TzAttribute* Find(const std::string& name) const { return m_params.Find(name); }
    TzAttribute* Find(const std::string& name, int id) const { return m_params.Find(name, id); }
    TzAttribute& Attr(const std::string& name) const { return m_params.Get(name); }
    const drive_param::Builder& Parameters() const { return m_params; }

    // The page of a kind; null when the family has none.
    TzObject* GetPage(Page kind) const;
    TzMotorValues* GetMotor() const { return m_motor; }
    // The linear set-up page: a minimal one or a set-up object (drives/motor/).
    TzObject* GetLinear() const { return m_linear; }
    VexaNetworkScope* GetScopePage() const { return m_scope; }
    VexaAFaults* GetFaults() const { return m_faults; }
    // The "Monitor" child (class -161), which is not one of the pages.
    TzObject* GetMonitor() const { return m_monitor; }
    VexaAnalogGearUpdateMgr* GetGearUpdateMgr() const { return m_gear.get(); }
    vexaa_units::UnitObjectSet& GetUnitObjects() const { return *m_unitObjects; }
    // A default text that follows the drive's motor type, for a page's attribute to own.
    std::unique_ptr<VexaADefault> MakeMotorDefault(const std::string& rotary, const std::string& linear);

protected:
    // A family's drive: its constructor then makes its pages with MakeParts
    // (drives/models/VexaNetworkParts.h).
    explicit VexaNetworkDrive(const VexaNetworkFamily& family);
    template <class Parts>
    void MakeParts();

private:
    struct PageSlot {
        Page kind;
        TzObject* page;
    };
    template <class PageClass>
    void AddPage(Page kind);
    TzObject* PageOf(int classId) const;
    TzObject* OfferedPage(Page kind) const { return m_family.offersTuningPages ? GetPage(kind) : nullptr; }
    // A page the drive never copies; nor initialises and attaches, unless it is a family's
    // index table.
    static bool IsLeftAlone(Page kind) { return kind == Page::Index; }
    bool IsLeftUnattached(Page kind) const { return IsLeftAlone(kind) && !m_family.indexTable; }

    // The same, kept by the drive.
    VexaADefault* NewMotorDefault(const std::string& rotary, const std::string& linear);
    std::span<const vexaa::CommandDef> Commands() const;
    // The linear line's rules: operating mode, fault text, reset question after a write.
    bool KeepsLinearRules() const { return m_family.statusTables != nullptr; }
    void OnValueWritten(platform::Subject* subject);
    // A change of the limit switch, a rate or a rate parameter: the others follow. False
    // for any other attribute.
    bool OnAccelerationValue(platform::Subject* subject);
    void OnLinearValue(platform::Subject* subject);
    void ApplyStatusText();
    void CheckSpecialFirmware();
    void GateSpecialFirmwareParameters();
    // The family's large drive models offer "AC Line Loss Check" without its single-phase choice.
    void LimitLineLossCheck();
    void EnableStoOnLine();
    void CopyPages(VexaNetworkDrive& from);
    bool ResetAfterCopy();
    AccelerationLimits::Attributes Acceleration();
    AccelerationLimits::RampTime RampOf();
    drive_rules::RampBasis RampBasis();
    vexa_touch_probe::Lookup FindByName() const;
    // The touch probe composite (a monitor holds its name too).
    TzAttribute& TouchProbeFunction() const;
    void OnTouchProbeFunction();
    void OnTouchProbeBit();

    const VexaNetworkFamily& m_family;
    std::function<void(int)> m_wait;
    drive_param::Builder m_params;
    // The attributes the group lists name and the pages lack; gone before m_params.
    std::unique_ptr<group_mode::ListedAttributes> m_listed;
    // The scale and units objects, made with the drive and gone before its attributes.
    std::unique_ptr<vexaa_units::UnitObjectSet> m_unitObjects;
    std::vector<std::unique_ptr<DriveCommand>> m_commands;
    std::vector<std::unique_ptr<VexaADefault>> m_defaults;  // outlive the attributes' use
    std::unique_ptr<VexaADefault> (*m_makeDefault)(VexaNetworkDrive* drive) = nullptr;
    std::unique_ptr<VexaAnalogGearUpdateMgr> (*m_makeGearMgr)(VexaNetworkDrive* drive) = nullptr;
    std::unique_ptr<VexaAnalogGearUpdateMgr> m_gear;
    std::vector<TzAttribute*> m_observed;
    std::vector<PageSlot> m_pages;
    TzObject* m_monitor = nullptr;
    TzMotorValues* m_motor = nullptr;
    TzObject* m_linear = nullptr;
    VexaNetworkScope* m_scope = nullptr;
    VexaAFaults* m_faults = nullptr;
    VexaDeferredReset m_deferredReset{[this] { PromptResetNow(); }};
    bool m_ecatSavePending = false;
    bool m_resetAfterCopy = false;
    TzAttribute* m_observedInput = nullptr;  // the input page's "AllocInputSignal02"
    std::unique_ptr<TzIndexedName> m_windowName;
    bool m_initialised = false;
    bool m_updating = false;  // set while the drive writes dependent attributes itself
};
