#pragma once
// The resonance suppression page engine: a family's notch filters, adaptive notch filter
// settings and ANF test-run profile made from its record, the notch filter reset command,
// the default text put back on every attach, the copies from a page of the same class and
// from drives of other families. A family's class (`VexaABResonant`) is a thin subclass.

#include "drives/tuning/Resonant.h"
#include "drives/tuning/TzTuningPageBody.h"
#include "drives/tuning/TzTuningRecord.h"

#include <span>

namespace tuning {

struct ResonantRecord {
    PageRecord page;
    const char* anfFunction;
    const char* dwellTime;
    std::span<const VersionText> attachDefaults; // default texts given on every attach
    const char* tarskWidth;          // the filter width whose value is 15 in the TARSK edition
    // From a page of the same class, in order (composites as texts); none: every property
    // as text.
    std::span<const char* const> copied;
    std::span<const CopySource> copies;
    std::span<const VersionText> initTexts = {}; // values and defaults by the firmware when built
    std::span<const VersionName> names = {};     // names by the firmware when built
    std::span<const VersionRange> ranges = {};   // on every attach (and when built)
    std::span<const VersionRange> attachRanges = {}; // on every attach only, each replacing the last
    // The widths a same-class copy gives 1 for 0 on a target older than `widthFloorFrom`.
    std::span<const char* const> widths = {};
    std::uint32_t widthFloorFrom = 0;
};

} // namespace tuning

// The engine itself needs no page base: a family whose page is no `Resonant` derives from
// it directly; the others from `TzResonant` below.
class TzResonantBase : public virtual TzObject {
public:
    explicit TzResonantBase(const tuning::ResonantRecord& record);

    void Init() override;
    void Attach(TzDevice* device, int instance, std::uint32_t version) override;
    void Copy(TzObject* source, bool withChildren) override;
    TzAttribute* AnfFunctionAttribute() const { return Find(m_record.anfFunction); }
    TzAttribute* DwellTimeAttribute() const { return Find(m_record.dwellTime); }
    // The notch filter reset ("TAT" "08" on a VexaAB drive).
    DriveCommand* GetNotchResetCommand() const;

    TzAttribute* Find(const std::string& name) const { return m_body.Find(name); }
    TzAttribute& Attr(const std::string& name) const { return m_body.Get(name); }
    const tuning::PageBody& Body() const { return m_body; }

private:
    const tuning::ResonantRecord& m_record;
    tuning::PageBody m_body;
};

// A resonance page that the tuningless node, the tuning windows and the Bode plot test
// reach as the drive's `Resonant`.
class TzResonant : public TzResonantBase, public Resonant {
public:
    using TzResonantBase::TzResonantBase;
    TzAttribute* GetAnfFunctionAttribute() override { return AnfFunctionAttribute(); }
    TzAttribute* GetDwellTimeAttribute() override { return DwellTimeAttribute(); }
};
