#pragma once
// The index table of a drive: the options that apply to every stored move (auto start,
// abort deceleration, user distance per motor revolution, software limits, deceleration
// distances, jog velocity and acceleration and, on some drives, the gain bank and the
// collision detection), the status flags and the table of stored moves (indices). One
// engine for the analog Vexa drives and the Brenn drive, fed by a variant record; the
// page keeps each entry's ramp times and the display copy of its position in step and
// asks for a drive reset after a change that needs one.

#include "drives/params/ModePage.h"
#include "platform/Observer.h"

#include <memory>
#include <span>
#include <vector>

class TzAttribute;

namespace motion {

struct IndexVariant {
    int classId;
    int entries = 128;
    int dataClass = 9;           // data class of the stored parameters
    bool extraOptions = false;   // gain bank and collision detection listed, Modbus registers
    bool derived = true;         // ramp times and position display copies kept in step
    bool rampsAsTimes = false;   // acceleration and deceleration given in ms
    bool copiesOtherDrives = true; // fixed values from a VexaN drive, the table of a Brenn drive
    bool minimal = false;        // only the values another drive's table copies
};

// The variant of a page class; std::out_of_range for a class that has none.
const IndexVariant& IndexVariantOf(int classId);

class IndexTable : public mode_config::ModePage, public platform::Observer {
public:
    static constexpr int kMaxEntries = 128;
    static constexpr int kVexaNClassId = -559;
    static constexpr int kBrennClassId = -119;
    static constexpr int kBrennModeClassId = -118;
    static constexpr int kBrennIndexClassId = -114;

    struct Entry {
        TzAttribute* options = nullptr; // "Index Options", four hexadecimal digits
        TzAttribute* mode = nullptr;    // character 3: 0 Absolute, 1 Incremental
        TzAttribute* action = nullptr;  // character 2: 0 Stop, 1 Start Next Index, 2 Wait for Start
        TzAttribute* position = nullptr;
        TzAttribute* positionDisplay = nullptr; // not stored; enabled: unlocked for teaching
        TzAttribute* dwell = nullptr;
        TzAttribute* velocity = nullptr;
        TzAttribute* accel = nullptr;
        TzAttribute* accelTime = nullptr; // not stored
        TzAttribute* decel = nullptr;
        TzAttribute* decelTime = nullptr; // not stored
        TzAttribute* next = nullptr;
    };

    explicit IndexTable(const mode_config::PageRecord& record);
    ~IndexTable() override;

    void Init() override;
    // From a table of its own class: its properties. From a VexaN drive: the fixed values,
    // in drive units. From a Brenn drive: its table's entries and options. Else nothing.
    void Copy(TzObject* source, bool deep) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    const IndexVariant& Variant() const { return m_variant; }
    int EntryCount() const { return static_cast<int>(m_entries.size()); }
    const Entry& At(int index) const { return m_entries.at(static_cast<std::size_t>(index)); }
    // "Index Number": the index the control panel starts; not stored.
    TzAttribute& IndexNumber() const { return Attr("Index Number"); }
    // The drive's tuning page status value "Follower Position"; null when there is none.
    TzAttribute* FollowerPosition() const;

protected:
    std::span<const drive_param::Def> Definitions() const override;
    void List() override;

private:
    void BuildEntries();
    void CopyFixed(int from);
    void CopyFromBrenn(TzObject& brenn);
    void ApplyPositionUnits();
    void UpdateRamps(int entry, bool accel, bool decel);
    void StopObserving();

    const IndexVariant& m_variant;
    std::vector<std::unique_ptr<drive_param::Builder>> m_entryBuilders;
    std::vector<Entry> m_entries;
    std::vector<TzAttribute*> m_observed;
};

} // namespace motion
