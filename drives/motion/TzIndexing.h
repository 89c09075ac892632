#pragma once
// The indexing page of a Fenn indexing drive (class -173), under its Mode Configuration:
// the 64 stored moves of the drive (each an absolute, incremental, registration or jog move
// with its distance, ramps, dwell, batch count and what follows it), the indexing options,
// the indexing status bits and positions, and the start-index, start-homing and
// stop-homing commands. A move's Registration Distance shows for a registration move only,
// its Absolute Direction for an absolute move while the drive turns over ("Position
// Rollover" or "Single-Turn Absolute" on); its Distance is named after its Mode.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"
#include "platform/Observer.h"

#include <array>
#include <memory>
#include <vector>

class TzIndexedName;
class TzIvoConverter;

class TzIndexing : public TzDrivePage<-173, legacy::kFennVersion, legacy::TablePage>, public platform::Observer {
public:
    static constexpr int kEntries = 64;
    enum Field : int {
        kMode,
        kAbsoluteDirection,
        kDistance,
        kBatchCount,
        kDwell,
        kRegistrationDistance,
        kVelocity,
        kAcceleration,
        kDeceleration,
        kNextIndex,
        kActionWhenComplete,
        kFields
    };
    static constexpr int kStartIndex = 0x70FFFF;
    static constexpr int kStartHoming = 0xCDFFFF;
    static constexpr int kStopHoming = 0x11CFFFF;
    // "Index Number" on a connected drive: parameter 0xB8, written without an index.
    static constexpr int kOnLineIndexNumber = 0xB80200;

    TzIndexing();
    ~TzIndexing() override;
    void Init() override;
    // On a connected drive "Index Number" is the drive's; the drive's turn-over flags are
    // read again (the visibility follows), then the page attaches.
    void Attach(TzDevice* device, int instance, std::uint32_t version) override;
    // The property values of another indexing page, entry by entry until the user cancels.
    void Copy(TzObject* source, bool withChildren) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;
    // Observes the drive's "Position Rollover" and "Single-Turn Absolute" (once the drive
    // has them).
    void ObserveDrive();
    // Takes the indexing values of a converted legacy parameter file into entries 0 to 7.
    void ConvertLegacyParameters(TzIvoConverter* converter);

    TzAttribute& Entry(int entry, Field field) const
    {
        return *m_entries.at(static_cast<std::size_t>(entry))[static_cast<std::size_t>(field)];
    }
    TzCommand& Command(int service) const { return *CommandOf(service); }

private:
    void StopObserving();
    // Whether the drive turns over: one of its flags shown and on.
    bool TurnsOver() const;
    void ShowFieldsOf(int entry);

    std::vector<drive_param::Def> m_defs; // the builder keeps pointers into it
    std::vector<std::array<TzAttribute*, kFields>> m_entries;
    std::vector<std::unique_ptr<TzIndexedName>> m_names;
    std::vector<TzAttribute*> m_driveFlags;
};
