/*
 * Presents a drive's own parameters as a scope, by observing the attributes handed in through
 * BindChannel and BindSweep. OnUpdate sorts their notices: a new signal or trigger code is looked
 * up in the channel option list, and the option found supplies the units and, with
 * m_scaleObjectsFollow, the scale object. Samples come either from a capture through
 * ReadChannelData or from the caller through SetChannelData, and the slot's fromFile flag tells
 * GetChannelData which to deliver. Unbind undoes the observing and works from the slots as they
 * stand at that moment.
 */
#include "drives/scope/ParameterScope.h"

#include "drives/models/LegacyPage.h"
#include "framework/model/TzChannelOption.h"
#include "framework/model/TzChannelOptionList.h"
#include "framework/model/TzChannelScale.h"
#include "framework/model/TzFloatAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzUnits.h"
#include "framework/model/TzUpdate.h"
#include "framework/model/TzValAttribute.h"

#include <algorithm>

namespace {

// Callers test this before they index m_channels, since a negative channel cast to std::size_t
// would become a huge index.
bool InRange(int channel)
{
    return channel >= 0 && channel < TzScope::kMaxChannels;
}

// The value an attribute shows, as a number.
double Shown(TzAttribute* attribute)
{
    // A null attribute fails both casts, so an unbound scale, offset or sample period reads as 0,
    // as does an attribute of another type.
    if (auto* value = dynamic_cast<TzValAttribute*>(attribute))
        return value->GetValue();
    if (auto* value = dynamic_cast<TzFloatAttribute*>(attribute))
        return value->GetValue();
    return 0.0;
}

void Tell(TzAttribute* attribute, int reason)
{
    if (attribute)
        static_cast<TzMvcModel*>(attribute)->UpdateAllObservers(reason);
}

} // namespace

ParameterScope::ParameterScope() = default;

ParameterScope::~ParameterScope()
{
    // Detaches the scope from its attributes so that none of them goes on notifying a destroyed
    // observer.
    Unbind();
}

void ParameterScope::Init()
{
    TzScope::Init();
    SetNumSamples(kSamples);
}

TzLongOptions* ParameterScope::MakeOptions(TzObject* owner, int size,
                                           std::initializer_list<std::pair<int, const char*>> options)
{
    auto* list = new TzLongOptions(owner, size);
    for (const auto& [value, text] : options)
        list->Add(value, text);
    return list;
}

// Gives a channel its scale choices: Auto, Manual, then one entry for each channel before it. For
// channel 2 the values are 0 Auto, 1 Manual, 2 "Same As ChA" and 3 "Same As ChB". There are three
// such texts, so the channel can be at most 3.
void ParameterScope::DefineScaleType(int channel, TzObject* owner, int id, int size)
{
    TzIndexSelection* type = GetChnScaleType(channel);
    if (!type)
        return;
    TzLongOptions* types = MakeOptions(owner, size, {{0, "Auto"}, {1, "Manual"}});
    static constexpr const char* kSameAs[] = {"Same As ChA", "Same As ChB", "Same As ChC"};
    for (int other = 0; other < channel; ++other)
        types->Add(2 + other, kSameAs[other]);
    type->SetObject(owner);
    type->Define(id);
    type->SetName("Scale Type");
    type->SetOptions(types);
    type->SetValue(0, TzValueOrigin::Own);
}

void ParameterScope::Unbind()
{
    if (!m_bound)
        return;
    for (TzAttribute* attribute : Observed())
        attribute->RemoveObserver(this);
    m_bound = false;
}

// Collects the attributes that BindChannel and BindSweep observe, leaving out null ones. Unbind
// relies on this list, so an attribute newly observed there has to be added here as well, or it
// would keep its pointer to this scope.
std::vector<TzAttribute*> ParameterScope::Observed() const
{
    std::vector<TzAttribute*> observed;
    for (int k = 0; k < kMaxChannels; ++k) {
        const ChannelSlots& bound = m_channels[static_cast<std::size_t>(k)].bound;
        for (TzAttribute* attribute : {static_cast<TzAttribute*>(bound.signal),
                                       static_cast<TzAttribute*>(GetChnScaleType(k)), bound.scale, bound.offset})
            if (attribute)
                observed.push_back(attribute);
    }
    for (TzAttribute* attribute : {m_samplePeriod, m_samplesPerDivision, static_cast<TzAttribute*>(m_triggerSource)})
        if (attribute)
            observed.push_back(attribute);
    return observed;
}

// Stores a channel's attributes and observes those that are not null, together with the channel's
// scale type. The slot's earlier attributes are not detached here; call Unbind before replacing
// them, because afterwards they can no longer be found through the slot.
void ParameterScope::BindChannel(int channel, ChannelSlots bound)
{
    if (!InRange(channel))
        return;
    Channel& slot = m_channels[static_cast<std::size_t>(channel)];
    slot.bound = bound;
    for (TzAttribute* attribute : {static_cast<TzAttribute*>(bound.signal),
                                   static_cast<TzAttribute*>(GetChnScaleType(channel)), bound.scale, bound.offset})
        if (attribute)
            attribute->AddObserver(this);
    m_bound = true;
}

void ParameterScope::BindSweep(TzAttribute* samplePeriod, TzAttribute* samplesPerDivision,
                               TzUlongAttribute* triggerSource, TzAttribute* triggerThreshold,
                               TzIndexSelection* triggerStatus, int doneStatus)
{
    m_samplePeriod = samplePeriod;
    m_samplesPerDivision = samplesPerDivision;
    m_triggerSource = triggerSource;
    // The threshold and the status are kept but not observed: OnTriggerSource writes to the one,
    // and PollTrigger refreshes the other when asked.
    m_triggerThreshold = triggerThreshold;
    m_triggerStatus = triggerStatus;
    m_doneStatus = doneStatus;
    for (TzAttribute* attribute : {samplePeriod, samplesPerDivision, static_cast<TzAttribute*>(triggerSource)})
        if (attribute)
            attribute->AddObserver(this);
    m_bound = true;
}

TzUlongAttribute* ParameterScope::GetInputSignal(int channel) const
{
    return InRange(channel) ? m_channels[static_cast<std::size_t>(channel)].bound.signal : nullptr;
}

TzAttribute* ParameterScope::GetScale(int channel) const
{
    return InRange(channel) ? m_channels[static_cast<std::size_t>(channel)].bound.scale : nullptr;
}

TzAttribute* ParameterScope::GetOffset(int channel) const
{
    return InRange(channel) ? m_channels[static_cast<std::size_t>(channel)].bound.offset : nullptr;
}

TzChannelOption* ParameterScope::GetChannelOption(int channel) const
{
    return InRange(channel) ? m_channels[static_cast<std::size_t>(channel)].option : nullptr;
}

void ParameterScope::EnableChannel(int channel, bool enable)
{
    // This switches the signal attribute itself, while IsChannelEnabled goes by its value: a
    // channel counts as enabled when its signal code is not 0.
    if (TzUlongAttribute* signal = GetInputSignal(channel))
        signal->SetEnabled(enable);
}

bool ParameterScope::IsChannelEnabled(int channel)
{
    TzUlongAttribute* signal = GetInputSignal(channel);
    return signal && static_cast<long long>(signal->GetValue()) != 0;
}

bool ParameterScope::IsChannelDataValid(int channel)
{
    return InRange(channel) && m_channels[static_cast<std::size_t>(channel)].hasData;
}

void ParameterScope::GetChannelData(int channel, std::vector<double>& data)
{
    if (!InRange(channel))
        return;
    Channel& slot = m_channels[static_cast<std::size_t>(channel)];
    if (slot.fromFile) {
        // The smaller size bounds the copy. With 100 loaded values and room for 300, the last 200
        // entries of data keep what they held.
        std::copy_n(slot.loaded.begin(), std::min(slot.loaded.size(), data.size()), data.begin());
        return;
    }
    CaptureValues(channel, data);
}

void ParameterScope::SetChannelData(int channel, const std::vector<double>& data)
{
    if (!InRange(channel))
        return;
    Channel& slot = m_channels[static_cast<std::size_t>(channel)];
    // Values beyond kSamples are dropped. An empty vector still marks the slot as loaded but
    // leaves it without valid data.
    slot.loaded.assign(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(data.size(), kSamples)));
    slot.fromFile = true;
    slot.hasData = !slot.loaded.empty();
}

std::string ParameterScope::GetChannelLegend(int channel)
{
    TzChannelOption* option = GetChannelOption(channel);
    return option ? option->GetName() : std::string("Unassigned");
}

double ParameterScope::GetChannelOffset(int channel)
{
    return Shown(GetOffset(channel));
}

double ParameterScope::GetChannelScale(int channel)
{
    return Shown(GetScale(channel));
}

std::string ParameterScope::GetChannelUnits(int channel)
{
    TzUnits* units = InRange(channel) ? m_channels[static_cast<std::size_t>(channel)].units : nullptr;
    return units ? units->GetUnits() : std::string();
}

double ParameterScope::GetSampleInterval()
{
    return Shown(m_samplePeriod);
}

int ParameterScope::GetSamplesPerDiv()
{
    return static_cast<int>(Shown(m_samplesPerDivision));
}

// Reports a finished capture once. The status is refreshed first and then compared with the
// family's done value; the armed flag keeps a done status left from an earlier capture from
// counting. Clearing that flag makes the next poll return false until the scope is armed again.
bool ParameterScope::PollTrigger()
{
    if (!m_triggerStatus)
        return false;
    m_triggerStatus->Refresh(false);
    if (legacy::OptionValue(m_triggerStatus) != m_doneStatus || !IsArmed())
        return false;
    SetArmed(false);
    return true;
}

void ParameterScope::ReadChannelData(int channel)
{
    if (!InRange(channel))
        return;
    Channel& slot = m_channels[static_cast<std::size_t>(channel)];
    // A fresh read replaces loaded data: from here on GetChannelData takes the capture, even if
    // ReadCapture fails and the channel ends up without valid data.
    slot.fromFile = false;
    slot.hasData = ReadCapture(channel);
}

// Follows a change of a channel's signal code. The caller has checked that the slot has a signal,
// which is used here unchecked. The capture learns of the option even when it is null, whereas
// scale and offset are touched only when the code was found.
void ParameterScope::OnSignal(int channel)
{
    Channel& slot = m_channels[static_cast<std::size_t>(channel)];
    TzChannelOptionList* list = GetChannelOptionList();
    const auto code = static_cast<std::uint32_t>(static_cast<long long>(slot.bound.signal->GetValue()));
    TzChannelOption* option = list ? list->FindOption(code) : nullptr;
    slot.option = option;
    SetCaptureOption(channel, option);
    if (option) {
        slot.units = option->GetUnitsObject();
        for (TzAttribute* attribute : {slot.bound.scale, slot.bound.offset}) {
            if (!attribute)
                continue;
            // The scale object is exchanged before anyone is told, so observers that read the
            // value on ValueChanged already see it in the new signal's scale.
            if (m_scaleObjectsFollow)
                if (auto* value = dynamic_cast<TzValAttribute*>(attribute))
                    value->SetScaleObject(option->GetScaleObject());
            attribute->SetUnitsObject(slot.units);
            if (m_scaleObjectsFollow)
                Tell(attribute, TzUpdate::ValueChanged);
            Tell(attribute, TzUpdate::UnitsChanged);
        }
    }
    // The samples held belong to the former signal, so the channel has no valid data until the
    // next read or load. The scope's observers are told last, when the slot is complete.
    slot.hasData = false;
    slot.fromFile = false;
    UpdateAllObservers(TzUpdate::ValueChanged);
}

void ParameterScope::OnTriggerSource()
{
    TzChannelOptionList* list = GetChannelOptionList();
    const auto code = static_cast<std::uint32_t>(static_cast<long long>(m_triggerSource->GetValue()));
    TzChannelOption* option = list ? list->FindOption(code) : nullptr;
    if (!m_triggerThreshold)
        return;
    // Only a known signal that is not analog hides the threshold. A code missing from the list
    // leaves it visible, with its units and scale as they were.
    m_triggerThreshold->SetHidden(option && !option->IsAnalogType());
    if (!option)
        return;
    m_triggerUnits = option->GetUnitsObject();
    if (m_scaleObjectsFollow)
        if (auto* value = dynamic_cast<TzValAttribute*>(m_triggerThreshold))
            value->SetScaleObject(option->GetScaleObject());
    m_triggerThreshold->SetUnitsObject(m_triggerUnits);
    if (m_scaleObjectsFollow)
        Tell(m_triggerThreshold, TzUpdate::ValueChanged);
    Tell(m_triggerThreshold, TzUpdate::UnitsChanged);
}

// Sorts a notice by its sender, channels first, then the trigger source and the sweep. Each match
// returns, even when its reason calls for no action, so OnOwnUpdate sees only senders that are not
// bound here.
void ParameterScope::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    if (reason == TzUpdate::Destroying) {
        // A bound attribute goes with its owner: nothing more is observed.
        for (Channel& slot : m_channels)
            if (subject == static_cast<platform::Subject*>(slot.bound.signal))
                slot.bound.signal = nullptr;
        return;
    }
    for (int k = 0; k < kMaxChannels; ++k) {
        Channel& slot = m_channels[static_cast<std::size_t>(k)];
        if (slot.bound.signal && subject == static_cast<platform::Subject*>(slot.bound.signal)) {
            if (reason == TzUpdate::ValueChanged)
                OnSignal(k);
            return;
        }
        if (subject == static_cast<platform::Subject*>(GetChnScaleType(k))) {
            if (reason == TzUpdate::ValueChanged) {
                // Scale and offset are shown only for "Manual"; "Auto" and the "Same As" choices
                // hide both. The test is on the text, so it has to match the option name given in
                // DefineScaleType.
                const bool manual = GetChnScaleType(k)->GetAsString() == "Manual";
                for (TzAttribute* attribute : {slot.bound.scale, slot.bound.offset})
                    if (attribute)
                        attribute->SetHidden(!manual);
            }
            return;
        }
        if ((slot.bound.scale && subject == static_cast<platform::Subject*>(slot.bound.scale)) ||
            (slot.bound.offset && subject == static_cast<platform::Subject*>(slot.bound.offset))) {
            // A changed scale, offset or unit alters how the trace is drawn but not its samples,
            // so the scope's observers are told and the data stays valid.
            if (reason == TzUpdate::ValueChanged || reason == TzUpdate::UnitsChanged)
                UpdateAllObservers(TzUpdate::ValueChanged);
            return;
        }
    }
    if (m_triggerSource && subject == static_cast<platform::Subject*>(m_triggerSource)) {
        if (reason == TzUpdate::ValueChanged)
            OnTriggerSource();
        return;
    }
    if ((m_samplePeriod && subject == static_cast<platform::Subject*>(m_samplePeriod)) ||
        (m_samplesPerDivision && subject == static_cast<platform::Subject*>(m_samplesPerDivision))) {
        if (reason == TzUpdate::ValueChanged)
            UpdateAllObservers(TzUpdate::ValueChanged);
        return;
    }
    // Reached only by senders that matched no channel, trigger source or sweep attribute, which
    // leaves them to the derived scope.
    OnOwnUpdate(subject, reason);
}
