/*
 * Ties a scale or units object to the attributes it depends on. Construction only stores the names
 * and a lookup; ObserveSources resolves them and registers with each attribute found. From then on
 * OnUpdate passes a source's value change to the object's own observers under the reason chosen at
 * construction. When a source is destroyed, or the object itself is, all registrations are
 * dropped.
 */
#include "drives/units/VexaASourceObserver.h"

#include "drives/models/VexaADrive.h"
#include "drives/motor/TzMotorValues.h"
#include "drives/units/UnitObjectSet.h"
#include "framework/model/TzAttribute.h"

#include <algorithm>
#include <cstring>

namespace vexaa_units {

template <class Base>
SourceObserver<Base>::SourceObserver(VexaADrive* drive, std::span<const char* const> sources, int changed)
    : SourceObserver(drive,
                     [drive](const char* name) -> TzAttribute* {
                         // The motor is asked first, so its attribute wins over one of the same
                         // name on the drive.
                         if (TzAttribute* motor = MotorSource(drive->GetMotor(), name))
                             return motor;
                         return drive->Find(name);
                     },
                     sources, changed)
{
    // Set by this constructor alone; an object built from an owner and a lookup returns null from
    // GetDrive.
    m_drive = drive;
}

template <class Base>
SourceObserver<Base>::SourceObserver(TzObject* owner, Lookup lookup, std::span<const char* const> sources,
                                     int changed)
    : m_lookup(std::move(lookup)), m_sources(sources.begin(), sources.end()), m_changed(changed)
{
    Base::SetObject(owner);
}

template <class Base>
SourceObserver<Base>::~SourceObserver()
{
    // Unregister first, so that no source keeps a pointer to an object that is going away.
    StopObserving();
    Base::UpdateAllObservers(TzUpdate::Destroying);
}

template <class Base>
void SourceObserver<Base>::ObserveSources()
{
    // Dropping earlier registrations lets a repeated call start afresh instead of registering
    // twice.
    StopObserving();
    // Slots keep the positions of the names: if the first of two sources is missing, the slots are
    // null and the second, and Source(1) still finds it.
    m_slots.assign(m_sources.size(), nullptr);
    for (std::size_t i = 0; i < m_sources.size(); ++i) {
        TzAttribute* source = m_lookup(m_sources[i]);
        if (!source)
            continue;
        m_slots[i] = source;
        // One attribute may stand for two sources; it is observed once.
        if (std::find(m_observed.begin(), m_observed.end(), source) != m_observed.end())
            continue;
        source->AddObserver(this);
        m_observed.push_back(source);
    }
    // Ready means the lookup has run, not that every source was found.
    m_ready = true;
}

template <class Base>
void SourceObserver<Base>::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    if (!subject)
        return;
    bool observed = false;
    // The cast matters because the Subject part of an attribute may lie at another address than
    // the attribute.
    for (TzAttribute* source : m_observed)
        observed = observed || static_cast<platform::Subject*>(source) == subject;
    if (!observed)
        return;
    const int reason = TzUpdate::ReasonOf(message);
    if (reason == TzUpdate::ValueChanged)
        Base::UpdateAllObservers(m_changed);
    else if (reason == TzUpdate::Destroying)
        StopObserving();
}

template <class Base>
void SourceObserver<Base>::StopObserving()
{
    // This runs over the observed list, not the slots, so an attribute filling two slots is
    // removed once.
    for (TzAttribute* source : m_observed)
        source->RemoveObserver(this);
    m_observed.clear();
    m_slots.assign(m_slots.size(), nullptr);
    m_ready = false;
}

// The member bodies are visible only in this source file, so another base class needs its own
// instantiation here.
template class SourceObserver<TzScale>;
template class SourceObserver<TzChannelScale>;
template class SourceObserver<TzUnits>;

} // namespace vexaa_units
