#include "drives/io/VexaAAnalogOut.h"

#include "drives/io/VexaAAnalogOutSignals.h"
#include "drives/models/VexaADrive.h"
#include "drives/units/VexaAUnitObjects.h"
#include "framework/model/TzChannelOption.h"
#include "framework/model/TzChannelScale.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/model/TzValAttribute.h"

namespace {

using namespace drive_param;

constexpr Def kOutputs[] = {
    {.id = 505, .name = "Analog Output Ch 1 Selection", .kind = Kind::Ulong, .valueKind = Value::Internal,
     .value = "0"},
    {.id = 506, .name = "Analog Output Ch 2 Selection", .kind = Kind::Ulong, .valueKind = Value::Internal,
     .value = "1"},
    {.id = 507, .name = "Analog Output Ch 1 Scale", .kind = Kind::Ulong, .unitsObject = "AnalogOut1Units",
     .range = Range::Shown, .min = 1, .max = 99999},
    {.id = 508, .name = "Analog Output Ch 2 Scale", .kind = Kind::Ulong, .unitsObject = "AnalogOut2Units",
     .range = Range::Shown, .min = 1, .max = 99999},
};
constexpr double kInitialScale = 500;

} // namespace

VexaAAnalogOut::VexaAAnalogOut() : m_params(this, GetDevice())
{
    SetClass(kClassId);
}

VexaAAnalogOut::~VexaAAnalogOut()
{
    for (int channel = 0; channel < 2; ++channel) {
        if (m_selection[channel])
            m_selection[channel]->RemoveObserver(this);
        // The list's scales go with it.
        if (m_scale[channel])
            m_scale[channel]->SetScaleObject(nullptr);
    }
}

void VexaAAnalogOut::Init()
{
    TzObject::Init();
    SetClass(kClassId);
    GetName()->SetValue("Analog Outputs");
    if (!HasMonitorOutputs())
        return;
    auto* drive = dynamic_cast<VexaADrive*>(GetParent());
    m_params.unitsObjectOf = [drive](const char* kind) -> TzUnits* {
        if (!drive)
            return nullptr;
        return std::string(kind) == "AnalogOut1Units" ? static_cast<TzUnits*>(drive->GetAnalogOut1Units())
                                                      : drive->GetAnalogOut2Units();
    };
    m_params.Build(kOutputs);
    m_params.AssignUnitObjects();
    for (int channel = 0; channel < 2; ++channel) {
        m_selection[channel] = &m_params.Get(channel == 0 ? "Analog Output Ch 1 Selection"
                                                          : "Analog Output Ch 2 Selection");
        m_scale[channel] = dynamic_cast<TzValAttribute*>(
            &m_params.Get(channel == 0 ? "Analog Output Ch 1 Scale" : "Analog Output Ch 2 Scale"));
        m_selection[channel]->AddObserver(this);
        ApplySignalScale(channel);
        // 500 signal units per volt, stored through the signal's scale.
        m_scale[channel]->SetValue(kInitialScale);
    }
    for (TzAttribute* attribute : {m_selection[0], m_selection[1], static_cast<TzAttribute*>(m_scale[0]),
                                   static_cast<TzAttribute*>(m_scale[1])})
        AddProperty(attribute);
}

TzChannelOptionList* VexaAAnalogOut::GetChannelOptionList()
{
    if (!m_signals)
        if (auto* drive = dynamic_cast<VexaADrive*>(GetParent()))
            m_signals = std::make_unique<VexaAAnalogOutSignals>(*drive);
    return m_signals.get();
}

void VexaAAnalogOut::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    for (int channel = 0; channel < 2; ++channel) {
        if (!m_selection[channel] || subject != static_cast<platform::Subject*>(m_selection[channel]))
            continue;
        const int reason = TzUpdate::ReasonOf(message);
        if (reason == TzUpdate::Destroying) {
            m_selection[channel] = nullptr;
        } else if (reason == TzUpdate::ValueChanged) {
            ApplySignalScale(channel);
        }
    }
}

void VexaAAnalogOut::ApplySignalScale(int channel)
{
    TzChannelOptionList* signals = GetChannelOptionList();
    TzValAttribute* scale = m_scale[channel];
    if (!signals || !scale || !m_selection[channel])
        return;
    auto* selection = dynamic_cast<TzValAttribute*>(m_selection[channel]);
    const double value = selection ? selection->GetValue() : -1;
    if (value < 0)
        return;
    TzChannelOption* signal = signals->FindOption(static_cast<std::uint32_t>(value));
    if (!signal)
        return;
    // The stored value stays; its shown value, units and default follow the signal.
    scale->SetScaleObject(signal->GetScaleObject());
    scale->UpdateAllObservers(TzUpdate::UnitsChanged);
    scale->UpdateAllObservers(TzUpdate::ValueChanged);
    scale->UpdateAllObservers(TzUpdate::DefaultChanged);
}
