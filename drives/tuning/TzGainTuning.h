#pragma once
// The gain tuning page engine: a family's "Tuning" page made from its record (the gains,
// gain sets, autotuning settings and monitors as a table), with the rules every family's
// page follows: the I-gain disable threshold shown in the units of the I gain mode, the
// reset question after writes of the current regulator settings, the relative positions
// of the velocity control panel, and the copies from another drive. A family's class
// (`VexaABTuning`) is a thin subclass that hands its record to the constructor.

#include "drives/tuning/Tuning.h"
#include "drives/tuning/TzTuningPageBody.h"
#include "drives/tuning/TzTuningRecord.h"
#include "platform/Observer.h"

#include <array>
#include <span>

namespace tuning {

// How the threshold shows for one I gain mode (by the mode's text).
enum class ThresholdUnits : std::uint8_t { Hidden, Text, Velocity, Position };
struct ThresholdRule {
    const char* mode;
    ThresholdUnits units;
    const char* text = nullptr; // Text: the unit text
};

// A monitor, the page-local attribute that shows it relative to a reference position.
struct RelativeRow {
    Ref monitor;
    Ref relative;
};

// One gain set: its gains in the order they are copied (unused places have no name); the
// first set is the main one.
struct GainSet {
    Ref gains[5];
};

// The enabled states that a composite's characters 0 and 2 give three groups of
// attributes (the real-time gain optimization of the Brenn drive).
struct EnableState {
    char first;
    char third;
    bool enabled[3];
};

// A gain of the alternate set and the main gain it takes its value from.
struct AlternatePair {
    Ref alternate;
    Ref main;
};

struct GainTuningRecord {
    PageRecord page;
    const char* systemGain;
    const char* iGainMode;
    const char* threshold;
    std::span<const ThresholdRule> thresholdRules;
    std::span<const char* const> resetOnWrite;
    std::span<const RelativeRow> relatives;
    std::span<const Ref> currentMonitors; // "Amps", scale 1000 in the engineering mode
    std::span<const GainSet> gainSets;
    // Copies from a drive of another line, by that drive's class id.
    std::span<const CopySource> copies;
    // A page-only composite whose characters 0 and 2 go into `maskTarget` while the
    // drive is disabled (null: none).
    const char* mask = nullptr;
    const char* maskTarget = nullptr;
    // The mask also follows the target: the target's text with characters 1 and 3 zeroed,
    // then the enabled states of its characters 0 and 2.
    bool maskFollowsTarget = false;
    const char* maskField = nullptr; // the choice on the mask (withdrawn while the drive is enabled)
    std::span<const EnableState> enableStates = {};
    std::array<std::span<const Ref>, 3> enableGroups = {};
    // A row of the drive's motor page that goes with the first group (null: none).
    int motorPageClass = 0;
    const char* motorRow = nullptr;
    // The alternate gain set of the serial drives (a copy without the alternates' ranges).
    std::span<const AlternatePair> alternates = {};
    // The I gain mode's id where a composite of its name holds it (its field is -1).
    int iGainModeId = kAnyId;
    // Values and default texts by the firmware when the page is built (an empty text: no
    // default text).
    std::span<const VersionText> initTexts = {};
};

} // namespace tuning

// The engine itself needs no page base: a family whose page is no `Tuning` derives from
// it directly; the others from `TzGainTuning` below.
class TzGainTuningBase : public virtual TzObject, public platform::Observer {
public:
    explicit TzGainTuningBase(const tuning::GainTuningRecord& record);
    ~TzGainTuningBase() override;

    void Init() override;
    // The firmware gates first, so the attach's reads already keep to them.
    void Attach(TzDevice* device, int instance, std::uint32_t version) override;
    void AttachDBChildren() override;
    void AttachOnLineChildren() override;
    void Copy(TzObject* source, bool withChildren) override;
    // The record's system gain (null without one).
    TzAttribute* SystemGainAttribute();
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    // The three reference positions become 0.
    void ClearPositionReferences();
    // Reads the monitors from the drive, keeps them as references, relative positions 0.
    void SetPositionZero();
    // The main gains (set 1) into gain set 2, 3 or 4 (or all three: 0).
    void CopyMainGains(int set);
    // Each main gain's shown value into its alternate, pair by pair; the alternates' ranges
    // do not apply, and a refused value does not stop the pairs after it.
    void CopyMainGainsToAlternate();

    TzAttribute* Find(const std::string& name) const { return m_body.Find(name); }
    TzAttribute* Find(const tuning::Ref& ref) const { return m_body.Find(ref); }
    TzAttribute& Attr(const std::string& name) const { return m_body.Get(name); }
    const tuning::PageBody& Body() const { return m_body; }
    DriveCommand* GetAutotuningCommand() const;
    const tuning::GainTuningRecord& Record() const { return m_record; }

    // The record's gates in that form for the drive's firmware; the copy forms on a
    // connected drive only.
    void ApplyGates(tuning::GateForm form);

private:
    // The threshold's visibility and units by the I gain mode's text. On a new page a mode
    // that hides it leaves it as its table has it (it hides it once the mode changes); one
    // that shows it gives it its units from the start.
    void ApplyThresholdUnits(bool newPage = false);
    void ApplyMask();
    // The mask from the target's text, and the enabled states it gives.
    void FollowMaskTarget();
    // A page of this class: each property read where the source's firmware has it and
    // written where this page's has it.
    void GatedCopy(TzGainTuningBase& source);

    const tuning::GainTuningRecord& m_record;
    tuning::PageBody m_body;
    std::vector<TzAttribute*> m_observed;
    std::array<double, 3> m_references{};
    // A choice on the mask made while the drive is enabled is set back (until one is
    // made while it is disabled); a mask set from the target is not written back to it.
    bool m_withdrawing = false;
    bool m_restoring = false;
};

// A gain tuning page that the tuningless page, the tuning windows and the copies reach as
// the drive's `Tuning`.
class TzGainTuning : public TzGainTuningBase, public Tuning {
public:
    using TzGainTuningBase::TzGainTuningBase;
    TzAttribute* GetSystemGainAttribute() override { return SystemGainAttribute(); }
};
