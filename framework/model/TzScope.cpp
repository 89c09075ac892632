/*
 * Keeps the state common to scopes: the armed and tuning flags, the per-channel names and numbers,
 * and one scale-type selection per channel. Arming records the kind of capture and then executes
 * the arm command. Channel lookups go through InRange, so a wrong index gives an empty text, 0 or
 * null.
 */
#include "framework/model/TzScope.h"

#include "framework/model/TzIndexSelection.h"

#include <cstdlib>

namespace {
bool InRange(int channel)
{
    // The lower bound matters as much as the upper: -1 cast to std::size_t would become a huge
    // index.
    return channel >= 0 && channel < TzScope::kMaxChannels;
}
} // namespace

TzScope::TzScope() : m_armTrigger(GetDevice()), m_progress(GetDevice())
{
    // The scope owns these selections until its destructor; GetChnScaleType only lends them out.
    for (auto& selection : m_scaleTypes)
        selection = new TzIndexSelection(GetDevice());
}

TzScope::~TzScope()
{
    for (auto& selection : m_scaleTypes) {
        delete selection;
        selection = nullptr;
    }
}

void TzScope::Init()
{
    TzObject::Init();
    m_numSamples = 300;
    m_bRunContinuous = false;
    m_bArmed = false;
    m_snapShotTuning = 0;
}

void TzScope::ArmTrigger()
{
    // Both flags are set before Execute, so code it runs already sees the new state.
    m_bArmed = true;
    m_snapShotTuning = 0;
    m_armTrigger.Execute(true);
}

void TzScope::ArmTuningTrigger()
{
    m_bArmed = true;
    // This mark alone sets a tuning capture apart; the next ArmTrigger clears it again.
    m_snapShotTuning = 1;
    m_armTrigger.Execute(true);
}

void TzScope::SetChannelData(int, const std::vector<double>&) {}

std::string TzScope::GetChannelLegend(int channel)
{
    // Expects 0 to 3; channel 2 gives 'A' + 2, hence "Channel C".
    return std::string("Channel ") + static_cast<char>('A' + channel);
}

double TzScope::GetChannelOffset(int)
{
    return 0.0;
}

double TzScope::GetChannelScale(int)
{
    return 0.0;
}

std::string TzScope::GetScaleType(int channel)
{
    TzIndexSelection* selection = GetChnScaleType(channel);
    return selection ? selection->GetAsString() : std::string();
}

void TzScope::SetChnName(int channel, const std::string& name)
{
    if (InRange(channel))
        m_chnNames[static_cast<std::size_t>(channel)] = name;
}

std::string TzScope::GetChnName(int channel) const
{
    return InRange(channel) ? m_chnNames[static_cast<std::size_t>(channel)] : std::string();
}

void TzScope::SetChnNameNum(int channel, int number)
{
    if (InRange(channel))
        m_chnNums[static_cast<std::size_t>(channel)] = number;
}

int TzScope::GetChnNameNum(int channel) const
{
    return InRange(channel) ? m_chnNums[static_cast<std::size_t>(channel)] : 0;
}

void TzScope::InitCollectionDataProgress(int stringId)
{
    m_progress.SetObject(this);
    m_progress.Define(-1);
    m_progress.SetName(stringId);
    m_progress.SetValue(0.0f, TzValueOrigin::Own);
    m_progress.SetWritable(false);
}

TzIndexSelection* TzScope::GetChnScaleType(int channel) const
{
    return InRange(channel) ? m_scaleTypes[static_cast<std::size_t>(channel)] : nullptr;
}

int TzScope::GetScaleType_MultiLang(int channel)
{
    TzIndexSelection* selection = GetChnScaleType(channel);
    if (!selection)
        return kAutomatic;
    // The data-value mode makes the internal text the option's value, not its position.
    const bool wasDataMode = selection->GetDulanOhtMode();
    selection->SetDulanOhtMode(true);
    const std::string text = selection->GetInternalAsString();
    // The mode belongs to the selection other callers share, so it is put back as found.
    selection->SetDulanOhtMode(wasDataMode);
    // Text "3" gives 3, the range of channel B; text without a leading number gives 0, which is
    // kAutomatic.
    return std::atoi(text.c_str());
}
