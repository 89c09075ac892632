#pragma once
// The index table of a drive: the options that apply to every stored move (auto start,
// abort deceleration, user distance per motor revolution, software limits, deceleration
// distances, jog velocity and acceleration and, on some drives, the gain bank and the
// collision detection), the status flags and the table of stored moves (indices). One
// engine for the analog Vexa drives, the Brenn and Pramo drives and the Travex and Quen
// drives (whose table is the drive's own child, not a mode page's), fed by a variant
// record; the page keeps each entry's ramp times (or, where the ramps are times, the rates
// beside them) and the display copy of its position in step, follows the firmware of a
// connected Brenn drive and asks for a drive reset after a change that needs one.

#include "drives/params/ModePage.h"
#include "platform/Observer.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class TzAttribute;

namespace motion {

// The table's layout: the analog Vexa one, the Brenn one (64 entries on extended
// parameters, a Tarsk edition with ramp times), the Pramo one (8 entries, ramps as times
// with their rates beside them, one set of options for the whole table) or the linear one
// (Travex, Quen: the Vexa entries, each listed with its mode and action, and the options
// without an index number, gain bank or collision detection).
enum class IndexLayout : unsigned char { Vexa, Brenn, Pramo, Linear };

struct IndexVariant {
    int classId;
    IndexLayout layout = IndexLayout::Vexa;
    int entries = 128;
    int dataClass = 9;           // data class of the stored parameters
    bool extraOptions = false;   // gain bank and collision detection listed, Modbus registers
    bool derived = true;         // ramp times and position display copies kept in step
    bool rampsAsTimes = false;   // acceleration and deceleration given in ms
    bool copiesOtherDrives = true; // Vexa: fixed values from a VexaN drive, the table of a Brenn drive;
                                   // Brenn: fixed values from a Pramo drive
    // The drive class whose copy gives a Vexa or linear table the fixed values (VexaN; the
    // linear drive itself).
    int fixedFrom = -559;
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
    static constexpr int kPramoIndexClassId = -131;
    static constexpr int kPramoClassId = -136;
    // Brenn firmware: the user distance from 1.20.0, a smallest velocity of 1 from 1.23.0.
    static constexpr std::uint32_t kUserDistanceFirmware = 70656;
    static constexpr std::uint32_t kVelocityFloorFirmware = 71424;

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
        TzAttribute* registration = nullptr; // Pramo: hidden
        TzAttribute* accelRate = nullptr;    // Pramo: not stored, 100000 / the time
        TzAttribute* decelRate = nullptr;
    };

    explicit IndexTable(const mode_config::PageRecord& record);
    ~IndexTable() override;

    void Init() override;
    // A connected Brenn drive below 1.20.0 has no user distance; below 1.23.0 its index
    // velocities may be 0.
    void Attach(TzDevice* device, int instance, std::uint32_t version) override;
    // From a table of its own class: its properties (a Brenn table from a drive below
    // 1.20.0 leaves the user distance alone). From a VexaN drive into a Vexa table, its own
    // drive's class into a linear table or a Pramo drive into a Brenn table: the fixed
    // values, in drive units. From a Brenn drive into a Vexa or linear table: its table's
    // entries and options. Else nothing.
    void Copy(TzObject* source, bool deep) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    const IndexVariant& Variant() const { return m_variant; }
    int EntryCount() const { return static_cast<int>(m_entries.size()); }
    const Entry& At(int index) const { return m_entries.at(static_cast<std::size_t>(index)); }
    // "Index Number": the index the control panel starts; not stored.
    TzAttribute& IndexNumber() const { return Attr("Index Number"); }
    // The entry's display copy takes the position the entry holds, count for count: no
    // scale converts it on the way, so a position its scale cannot show now goes over too,
    // and both read "Scaling Error". Its observers redraw when it changed.
    void ShowPosition(const Entry& entry) const;
    // The drive's tuning page status value "Follower Position"; null when there is none.
    TzAttribute* FollowerPosition() const;
    // The firmware version of a Brenn drive above the page (0 for any other).
    std::uint32_t DriveFirmware() const;
    // The options the node lists above the entries, in its order.
    std::vector<TzAttribute*> NodeOptions() const;
    // The rows of an entry's group in the node, in their order.
    std::vector<TzAttribute*> NodeRows(int entry) const;

protected:
    std::span<const drive_param::Def> Definitions() const override;
    void List() override;

private:
    void BuildEntries();
    void CopyFixed(int from);
    void CopyFromPramo();
    void CopyBrennTable(IndexTable& theirs);
    // The stored columns of the entries both tables have, read again; their count.
    int CopyEntries(IndexTable& theirs);
    void HideUserDistance();
    void UpdateRate(TzAttribute* time, TzAttribute* rate);
    void CopyFromBrenn(TzObject& brenn);
    void ApplyPositionUnits();
    void UpdateRamps(int entry, bool accel, bool decel);
    void StopObserving();
    // The software limits switch: "Software Limits" ("Enable Software Limits" on the linear
    // tables).
    TzAttribute& Limits() const;

    const IndexVariant& m_variant;
    std::vector<std::unique_ptr<drive_param::Builder>> m_entryBuilders;
    std::vector<Entry> m_entries;
    std::vector<TzAttribute*> m_observed;
    bool m_ramps = false; // the ramp times follow the rates and velocities
};

// The records of the Travex and Quen tables: class, version, name and the linear drive's
// hooks.
const mode_config::PageRecord& TravexIndexRecord();
const mode_config::PageRecord& QuenIndexRecord();

} // namespace motion
