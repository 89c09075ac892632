#pragma once
// The presets page of a Fenn drive, under its Mode Configuration: for each of the eight
// entries a preset velocity and a preset current and, on the drive with indexing, a target
// position with its move velocity, acceleration and deceleration; the limits that apply to
// the preset velocities; the six preset select lines and "Define Position" (bits of one
// drive value, not listed as properties). On the drive without indexing the four position
// values of every entry are page-local (id -1): never read from or written to the drive.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"

#include <array>
#include <vector>

class TzIvoConverter;

class TzPreset : public TzDrivePage<-175, legacy::kFennVersion, legacy::TablePage> {
public:
    static constexpr int kEntries = 8;
    static constexpr int kSelectLines = 6;

    // The six attributes of one entry.
    struct Entry {
        TzAttribute* velocity;
        TzAttribute* current;
        TzAttribute* position;
        TzAttribute* moveVelocity;
        TzAttribute* acceleration;
        TzAttribute* deceleration;
    };

    void Init() override;
    // Takes the presets and the preset velocity limits of a legacy parameter file (drive
    // values, clamped to the attributes' range, one warning line in the results per value).
    void ImportPar(TzIvoConverter& converter);

    const Entry& GetEntry(int k) const { return m_entries.at(static_cast<std::size_t>(k)); }
    TzAttribute& GetAccelDecelLimits() const { return *m_limits; }
    TzAttribute& GetAcceleration() const { return *m_acceleration; }
    TzAttribute& GetDeceleration() const { return *m_deceleration; }
    TzAttribute& GetSelectLine(int n) const { return *m_selectLines.at(static_cast<std::size_t>(n)); }
    TzAttribute& GetDefinePosition() const { return *m_definePosition; }
    // Whether the page belongs to the drive with indexing (no mode configuration above counts
    // as one).
    bool HasIndexing() const;

private:
    std::vector<drive_param::Def> m_defs; // the builder keeps pointers into it
    std::array<Entry, kEntries> m_entries{};
    std::array<TzAttribute*, kSelectLines> m_selectLines{};
    TzAttribute* m_limits = nullptr;
    TzAttribute* m_acceleration = nullptr;
    TzAttribute* m_deceleration = nullptr;
    TzAttribute* m_definePosition = nullptr;
};
