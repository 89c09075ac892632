#include "drives/units/VexaASourceObserver.h"

#include "drives/models/VexaADrive.h"
#include "drives/motor/VexaAMotor.h"
#include "framework/model/TzAttribute.h"

#include <cstring>

namespace vexaa_units {

template <class Base>
SourceObserver<Base>::SourceObserver(VexaADrive* drive, std::span<const char* const> sources, int changed)
    : SourceObserver(drive,
                     [drive](const char* name) -> TzAttribute* {
                         if (std::strcmp(name, kMotorType) == 0)
                             return drive->GetMotor() ? &drive->GetMotor()->GetMotorType() : nullptr;
                         return drive->Find(name);
                     },
                     sources, changed)
{
    m_drive = drive;
}

template <class Base>
SourceObserver<Base>::SourceObserver(TzObject* owner, Lookup lookup, std::span<const char* const> sources,
                                     int changed)
    : m_lookup(std::move(lookup)), m_sources(sources), m_changed(changed)
{
    Base::SetObject(owner);
}

template <class Base>
SourceObserver<Base>::~SourceObserver()
{
    StopObserving();
    Base::UpdateAllObservers(TzUpdate::Destroying);
}

template <class Base>
void SourceObserver<Base>::ObserveSources()
{
    StopObserving();
    for (const char* name : m_sources) {
        TzAttribute* source = m_lookup(name);
        if (!source)
            continue;
        source->AddObserver(this);
        m_observed.push_back(source);
    }
    m_ready = true;
}

template <class Base>
void SourceObserver<Base>::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    if (!subject)
        return;
    bool observed = false;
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
    for (TzAttribute* source : m_observed)
        source->RemoveObserver(this);
    m_observed.clear();
    m_ready = false;
}

template class SourceObserver<TzScale>;
template class SourceObserver<TzUnits>;

} // namespace vexaa_units
