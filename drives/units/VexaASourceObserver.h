#pragma once
// Shared part of the VexaA scale and units objects: the drive attributes an object
// depends on, observing them once the drive asks, forwarding their changes to the
// object's own observers, and letting go of them when one of them goes.

#include "framework/model/TzChannelScale.h"
#include "framework/model/TzUnits.h"

#include <functional>
#include <span>
#include <vector>

class TzAttribute;
class TzObject;
class VexaADrive;

namespace vexaa_units {

// An attribute an object follows: the drive's attribute of that name, or the motor
// page's motor type for kMotorType.
inline constexpr const char* kMotorType = "Motor Type";

template <class Base>
class SourceObserver : public Base {
public:
    // The attribute of a source name; null when the owner has none.
    using Lookup = std::function<TzAttribute*(const char* name)>;

    ~SourceObserver() override;

    // Looks up and starts observing every source, then counts as ready. Called once by
    // the drive's Init, before any attribute takes the object.
    virtual void ObserveSources();
    bool IsReady() const { return m_ready; }
    VexaADrive* GetDrive() const { return m_drive; }
    // The attribute of the source at that position while observed; null otherwise.
    TzAttribute* Source(std::size_t position) const
    {
        return position < m_slots.size() ? m_slots[position] : nullptr;
    }

    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

protected:
    // `changed` is the reason sent when a source changes (0 for scales, 11 for units).
    SourceObserver(VexaADrive* drive, std::span<const char* const> sources, int changed);
    // An object of another family's drive, which finds the sources with `lookup`.
    SourceObserver(TzObject* owner, Lookup lookup, std::span<const char* const> sources, int changed);

private:
    void StopObserving();

    VexaADrive* m_drive = nullptr;
    Lookup m_lookup;
    std::vector<const char*> m_sources;
    int m_changed;
    std::vector<TzAttribute*> m_observed;
    std::vector<TzAttribute*> m_slots; // one per source, null when it has none
    bool m_ready = false;
};

// Scales are channel scales too, so that a scope channel divides its samples alike.
using SourceScale = SourceObserver<TzChannelScale>;
using SourceUnits = SourceObserver<TzUnits>;

} // namespace vexaa_units
