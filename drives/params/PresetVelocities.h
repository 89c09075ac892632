#pragma once
// The seven preset velocities of a drive ("Preset Velocity 1" to "Preset Velocity 7"), a
// page below its "Mode Configuration": signed drive parameters in the drive's internal
// velocity unit, shown through its velocity units and scale objects, bounded in drive
// units. The parameter ids, the bound, the names and the default are the family's record.

#include "drives/params/ModePage.h"

#include <array>
#include <vector>

class TzAttribute;

namespace mode_config {

// Another family's drive the presets copy from: its preset page's seven values (0: the
// drive has none and all seven become 0), taken as drive values or as displayed values.
struct PresetSource {
    int driveClassId;
    int modeClassId;
    int presetClassId;
    bool displayed;
};

struct PresetRecord {
    PageRecord page;
    int firstId;          // Preset Velocity 1; the others follow
    int firstNameId;      // string table text of Preset Velocity 1 (0: "Preset Velocity %d")
    double limit;         // the bound either side of 0, in drive units
    bool motorDefault;    // a default of "0" rotary, "0.000" linear
    std::span<const PresetSource> otherDrives = {};
    int firstModbus = 0;  // the Modbus register of Preset Velocity 1, the others follow (0: none)
};

class PresetVelocities : public ModePage {
public:
    static constexpr int kCount = 7;

    explicit PresetVelocities(const PresetRecord& record);

    void Init() override;
    void Copy(TzObject* source, bool deep) override;
    // Preset Velocity `number` (1 to 7).
    TzAttribute& Velocity(int number) const;
    const PresetRecord& Presets() const { return m_presets; }

protected:
    std::span<const drive_param::Def> Definitions() const override { return m_defs; }

private:
    const PresetRecord& m_presets;
    std::vector<drive_param::Def> m_defs;
};

} // namespace mode_config
