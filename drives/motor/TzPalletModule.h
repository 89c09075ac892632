#pragma once
// The linear motor module page with the pallet offset table, written once for the Ostrel
// axes and the Travex drive and fed by a record per family: the set-up object's record
// (the module's parameters, composites and monitors, and the six pallet commands) plus the
// FT base of the table's rows and the number of axes the current-pallet monitor reports.
// The 600 pallet records and the monitor exist only in the program; they follow the page
// in a copy and move to and from the drive's RAM only by "EWR" and "ERD".

#include "drives/motor/TravexPalletMonitor.h"
#include "drives/motor/TravexPalletRecord.h"
#include "drives/motor/TzSetupObject.h"

#include <memory>
#include <string>

namespace pallet_module {

inline constexpr int kPallets = 600;

struct Record {
    const setup_object::Record& page;
    int ftBase; // pallet n shows "<ftBase + n>:01".., the monitor "<ftBase>:01"..
    int axes;   // the monitor's axes (three on an Ostrel axis, one on a Travex drive)
};

const Record& Ostrel();
const Record& Travex();

// The parameter whose value 0 disables the loop's velocity feedback choice.
inline constexpr const char* kCutoff = "Plx Velocity Feedback Filter Cutoff Frequency";
inline constexpr const char* kLoopFeedback = "Velocity Feedback Select for Velocity Loop";

} // namespace pallet_module

class TzPalletModule : public TzSetupObject {
public:
    explicit TzPalletModule(const pallet_module::Record& record);
    ~TzPalletModule() override;

    void Init() override;
    // Re-reads the page from its current storage, attaches it, then applies the enable rule.
    void Attach(TzDevice* device, int instance, std::uint32_t version) override;
    // Only from a page of its own class, and only into a page of a drive: every property
    // as text (the pallet values and the monitor included), never children.
    void Copy(TzObject* source, bool deep) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    // Record i (0..599) of the table; pallet number i + 1. No range check.
    TravexPalletRecord& GetPalletRecord(int i) { return m_pallets[static_cast<std::size_t>(i)]; }
    TravexPalletMonitor& Monitor() { return *m_monitor; }
    const pallet_module::Record& Module() const { return m_module; }

    // The exchanges, each with the command's error display; false when it failed.
    // "ERD*" into the monitor:
    bool ReadMonitor();
    // "ERD007*" into record i, "EWR007%..." from it:
    bool ReadPallet(int i);
    bool WritePallet(int i);
    // One of "EWR300*", "EWR300$", "EWR300@", "EWR300!".
    bool RunTableCommand(const char* mnemonic);

protected:
    void AddLeadingProperties() override;

private:
    // "Velocity Feedback Select for Velocity Loop" enabled unless the cut-off reads 0.
    void ApplyEnableRule();

    const pallet_module::Record& m_module;
    std::unique_ptr<TravexPalletRecord[]> m_pallets;
    std::unique_ptr<TravexPalletMonitor> m_monitor;
    TzAttribute* m_cutoff = nullptr; // observed
};
