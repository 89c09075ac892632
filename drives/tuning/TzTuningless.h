#pragma once
// The tuningless page engine: a family's "Tuningless" page made from its record (the
// tuning mode and its composites, the tuningless gains, the auto-setup conditions and
// results, the advanced smart tuning gains and the "TAS" commands as a table), with the
// tuning-mode rule that enables this page's settings and the Tuning page's gains by the
// selected mode, the units of the target position by the motor type, and the copy from
// another drive of the family. A family's class (`VexaABTuningless`) is a thin subclass.

#include "drives/tuning/Tuningless.h"
#include "drives/tuning/TzTuningPageBody.h"
#include "drives/tuning/TzTuningRecord.h"
#include "platform/Observer.h"

class TzGainTuning;

#include <optional>
#include <span>
#include <vector>

namespace tuning {

// What an attach does to an attribute by the drive's firmware: enables it (or disables it
// on older firmware) and shows it (or hides it), as told.
struct AttachRule {
    const char* name;
    std::uint32_t from;
    bool enables;
    bool shows;
};

struct TuninglessRecord {
    PageRecord page;
    // The accessors' attributes, by name.
    const char* targetPosition;
    const char* targetVelocity;
    const char* accDecTime;
    const char* tuninglessGain;
    const char* direction;
    const char* tactTime;
    const char* overshoot;
    const char* loadFactorPeak;
    const char* velocityFeedbackPeak;
    // The accessors' commands, by mnemonic (the auto-setup start has no accessor).
    const char* autoSetupCommand;
    const char* stopCommand;
    const char* runStartCommand;
    const char* runStopCommand;
    const char* servoOnCommand;
    // The tuning-mode rule.
    const char* tuningMode;
    const char* tuningModeComposite;
    const char* inertiaLevel;   // enabled in mode 1
    const char* inertiaSetting; // enabled in mode 2
    const char* fineGain;       // enabled while the tuningless gain is at most fineGainMax
    double fineGainMax;
    std::span<const char* const> tuninglessSettings; // off in gain tuning (with the two above and the gain)
    std::span<const char* const> tuningGains;        // the Tuning page's, on in gain tuning
    std::span<const char* const> gainTuningOnly;     // this page's, on in gain tuning
    std::span<const char* const> tuninglessOnly;     // this page's, on in the tuningless modes
    // Attach: made usable again (enabled, and shown where told).
    std::span<const char* const> enabledOnAttach;
    std::span<const char* const> shownOnAttach;
    // Copies from a page of the same class: this composite's fields keep the source's values.
    const char* keptComposite;
    std::span<const char* const> keptFields;
    // Target position units by motor type.
    const char* rotaryUnits;
    const char* linearUnits;
    // The tuning-mode rule runs on drives of this firmware or later only (0: any).
    std::uint32_t tuningModeFrom = 0;
    // Enabled with the inertia level (null: none).
    const char* inertiaSensitivity = nullptr;
    // Values and default texts by the firmware when the page is built, default texts on
    // every attach, ranges set on every attach.
    std::span<const VersionText> initTexts = {};
    std::span<const VersionText> attachDefaults = {};
    std::span<const VersionRange> attachRanges = {};
    // After the attach's reads, after `shownOnAttach`.
    std::span<const AttachRule> attachRules = {};
    // Copies from drives of other families (each then re-applies the tuning mode).
    std::span<const CopySource> copies = {};
    // An attach makes the drive's firmware the page's version.
    bool versionFromFirmware = false;
    // The fine gain is the drive's Tuning page's, not this page's.
    bool fineGainOnTuning = false;
};

} // namespace tuning

class TzTuningless : public Tuningless, public platform::Observer {
public:
    explicit TzTuningless(const tuning::TuninglessRecord& record);
    ~TzTuningless() override;

    void Init() override;
    void Attach(TzDevice* device, int instance, std::uint32_t version) override;
    // It holds no stored rows: any the file gives it is kept and named.
    void AttachDBChildren() override { KeepStoredChildren(); }
    void Copy(TzObject* source, bool withChildren) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    // A page without smart tuning (no such names in its record) answers null.
    TzAttribute* GetTargetPositionAttribute() override { return Named(m_record.targetPosition); }
    TzAttribute* GetTargetVelocityAttribute() override { return Named(m_record.targetVelocity); }
    TzAttribute* GetAccDecTimeAttribute() override { return Named(m_record.accDecTime); }
    TzAttribute* GetTuninglessGainAttribute() override { return Named(m_record.tuninglessGain); }
    TzAttribute* GetDirectionAttribute() override { return Named(m_record.direction); }
    TzAttribute* GetTactTimeAttribute() override { return Named(m_record.tactTime); }
    TzAttribute* GetOvershootAttribute() override { return Named(m_record.overshoot); }
    TzAttribute* GetLoadFactorPeakAttribute() override { return Named(m_record.loadFactorPeak); }
    TzAttribute* GetVelocityFeedbackPeakAttribute() override { return Named(m_record.velocityFeedbackPeak); }
    DriveCommand* GetStopCommand() override { return CommandNamed(m_record.stopCommand); }
    DriveCommand* GetProgrammedRunStartCommand() override { return CommandNamed(m_record.runStartCommand); }
    DriveCommand* GetProgrammedRunStopCommand() override { return CommandNamed(m_record.runStopCommand); }
    DriveCommand* GetServoOnCommand() override { return CommandNamed(m_record.servoOnCommand); }
    DriveCommand* GetAutoSetupCommand() { return CommandNamed(m_record.autoSetupCommand); }

    // Runs the tuning-mode rule for the current tuning mode.
    void ApplyTuningMode();
    // "Pole Pitch" for a linear motor, else "Turn"; observers told when they change.
    void SetTargetPositionUnits();
    // The tuning mode refreshed from the drive (its position).
    int RefreshedTuningMode();
    // The tuning mode a step decides by: a connected drive's read now, none (after saying
    // so) when that read failed; off line the page's.
    std::optional<int> DriveTuningMode();

    // The first attribute of that name (a composite comes before a field of its name).
    TzAttribute* Find(const std::string& name) const { return m_body.Find(name); }
    TzAttribute* Find(const std::string& name, int id) const { return m_body.Parameters().Find(name, id); }
    TzAttribute& Attr(const std::string& name) const { return m_body.Get(name); }
    const tuning::PageBody& Body() const { return m_body; }
    // The tuning mode field (its composite carries the same name).
    TzAttribute* TuningModeField() const { return Find(m_record.tuningMode, -1); }
    const tuning::TuninglessRecord& Record() const { return m_record; }

    // The record's firmware gates in that form for the drive's firmware.
    void ApplyGates(tuning::GateForm form);

private:
    TzAttribute* Named(const char* name) const { return name ? Find(name) : nullptr; }
    DriveCommand* CommandNamed(const char* mnemonic) const { return mnemonic ? m_body.Command(mnemonic) : nullptr; }
    std::uint32_t Firmware() const;
    void SameClassCopy(TzTuningless& source);
    // The kept fields this page has (the interlocking options of one composite).
    std::vector<TzAttribute*> KeptFields();
    void ApplyFineGain();
    // The drive's Tuning page, of either line (null: none).
    TzGainTuning* TuningPage() const;
    TzAttribute* FineGain() const;
    void Observe(TzAttribute* attribute);
    TzAttribute* MotorType() const;

    const tuning::TuninglessRecord& m_record;
    tuning::PageBody m_body;
    std::vector<TzAttribute*> m_observed;
    std::uint32_t m_attachFirmware = 0; // the firmware of the last attach (0: none yet)
    bool m_inRule = false;
};
