/*
 * Holds a copied capture and works out what a window needs to draw it: ranges, axis choice, cursor
 * positions and readout texts. A caller sets the counts and sample period, then calls
 * SetChannelData, which computes the ranges from those counts, and then DoModal. DoModal runs Open
 * to reset the view and passes the object to the installed viewer. While the window is up,
 * StepPair and the cursor setters change the state that PairReadout and RefreshReadout turn into
 * text.
 */
#include "drives/scope/TzSnapShot.h"

#include "platform/CText.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

// One viewer serves every TzSnapShot. As a local static it is constructed on first use, so it can
// be set even during static initialization.
TzSnapShot::Viewer& TheViewer()
{
    static TzSnapShot::Viewer viewer;
    return viewer;
}

constexpr TzSnapShot::Colors kSchemes[2] = {
    {0x000000, 0x008000, 0xFFFFFF, {0xFF0000, 0x0000FF, 0xC0C0C0, 0x00FF00}},
    {0xFFFFFF, 0x008080, 0x000000, {0xFF0000, 0x0000FF, 0x000000, 0x00FF00}},
};

} // namespace

std::size_t TzSnapShot::Index(int channel)
{
    // Bad channel numbers are pulled to the nearest end, so -1 reads channel 0 and 7 reads channel
    // 3.
    return static_cast<std::size_t>(std::clamp(channel, 0, kMaxChannels - 1));
}

void TzSnapShot::SetChannelEnabled(int channel, bool enabled)
{
    if (channel >= 0 && channel < kMaxChannels)
        m_enabled[static_cast<std::size_t>(channel)] = enabled;
}

bool TzSnapShot::IsChannelEnabled(int channel) const
{
    return channel >= 0 && channel < kMaxChannels && m_enabled[static_cast<std::size_t>(channel)];
}

int TzSnapShot::ShownChannels() const
{
    return std::clamp(channelCount, 0, kMaxChannels);
}

int TzSnapShot::Points() const
{
    return std::clamp(pointCount, 0, kMaxPoints);
}

void TzSnapShot::SetChannelData(const double* data, int bytes)
{
    // The size is in bytes, and a record has four values even when fewer channels are shown: 300
    // points take 300 * 4 * 8 = 9600 bytes. A shorter copy leaves the rest of the buffer as it
    // was.
    const int count = std::clamp(bytes, 0, kBufferBytes);
    if (data && count > 0)
        std::memcpy(m_buffer.data(), data, static_cast<std::size_t>(count));
    // Uses channelCount and pointCount, so both must be set before the data is handed over.
    ComputeRanges();
}

void TzSnapShot::ComputeRanges()
{
    // Starting from 0 keeps zero inside each range: values from 5 to 8 give a minimum of 0 and a
    // maximum of 8. Channels that are not shown keep 0 for both.
    m_min.fill(0);
    m_max.fill(0);
    for (int n = 0; n < Points(); ++n)
        for (int k = 0; k < ShownChannels(); ++k) {
            const double v = Value(n, k);
            const auto i = static_cast<std::size_t>(k);
            if (v <= m_min[i])
                m_min[i] = v;
            if (v > m_max[i])
                m_max[i] = v;
        }
}

double TzSnapShot::Value(int point, int channel) const
{
    if (point < 0 || point >= kMaxPoints || channel < 0 || channel >= kMaxChannels)
        return 0;
    return m_buffer[static_cast<std::size_t>(point) * kMaxChannels + static_cast<std::size_t>(channel)];
}

TzSnapShot::Range TzSnapShot::AxisRange(int channel) const
{
    const double low = Minimum(channel), high = Maximum(channel);
    // With a minimum of -5 and a maximum of 10, the axis starts at -6 and spans 18, so it ends at
    // 12.
    return {low - std::fabs(0.1 * high), 1.2 * std::fabs(high - low)};
}

TzSnapShot::Range TzSnapShot::ChartRange(int channel) const
{
    Range range = AxisRange(channel);
    if (range.span == 0) {
        range.low -= 1;
        range.span = 2;
    }
    return range;
}

const TzSnapShot::Colors& TzSnapShot::GetColors() const
{
    return kSchemes[m_scheme == 0 ? 0 : 1];
}

int TzSnapShot::SelectScale(int selection)
{
    // Entry 0 is "Auto", so the last valid entry equals the number of shown channels: with two
    // channels, 2 is kept and 3 becomes 0.
    if (selection < 0 || selection > ShownChannels())
        selection = 0;
    if (selection > 0 && !IsChannelEnabled(selection - 1))
        selection = 0;
    m_scale = selection;
    return m_scale;
}

int TzSnapShot::AxisChannel(int channel) const
{
    return m_scale == 0 ? channel : m_scale - 1;
}

bool TzSnapShot::IsAxisVisible(int channel) const
{
    // Under a common scale just the chosen channel's axis shows; a scale of 2 leaves that of
    // channel 1.
    return AxisChannel(channel) == channel && IsChannelEnabled(channel);
}

int TzSnapShot::FollowedChannel(int cursor) const
{
    if (IsChannelEnabled(cursor))
        return cursor;
    for (int k = cursor + 1; k < ShownChannels(); ++k)
        if (IsChannelEnabled(k))
            return k;
    // The minimum keeps the backward search within the shown channels: cursor 3 with two channels
    // starts at channel 1. If no channel is found, the cursor keeps its own.
    for (int k = std::min(cursor, ShownChannels()) - 1; k >= 0; --k)
        if (IsChannelEnabled(k))
            return k;
    return cursor;
}

double TzSnapShot::CursorY(int cursor) const
{
    // Without points the clamp below would get an upper limit of -1, under its lower one, which
    // std::clamp does not allow.
    if (Points() == 0)
        return 0;
    // At 0.5 ms per sample a cursor at 30 ms reads sample 60. A period of 0 reads sample 0 instead
    // of dividing by it.
    int n = samplePeriod > 0 ? static_cast<int>(std::lround(CursorX(cursor) / samplePeriod)) : 0;
    n = std::clamp(n, 0, Points() - 1);
    return Value(n, FollowedChannel(cursor));
}

void TzSnapShot::StepPair(int pair)
{
    if (pair != 0 && !HasPairCD())
        return;
    const int first = pair == 0 ? 0 : 2;
    int& state = m_pairState[pair == 0 ? 0 : 1];
    // Repeated calls cycle through three states: 1 shows the pair, 2 keeps it shown with the
    // readout reversed, and the next call hides it and returns to 0.
    if (IsCursorVisible(first)) {
        if (++state >= 3) {
            SetCursorVisible(first, false);
            SetCursorVisible(first + 1, false);
            state = 0;
        }
    } else {
        SetCursorVisible(first, true);
        SetCursorVisible(first + 1, true);
        state = 1;
    }
}

std::string TzSnapShot::PairReadout(int pair) const
{
    if (pair != 0 && !HasPairCD())
        return {};
    const int first = pair == 0 ? 0 : 2;
    if (!IsCursorVisible(first))
        return {};
    const char a = static_cast<char>('A' + first), b = static_cast<char>('B' + first);
    double dx = CursorX(first + 1) - CursorX(first);
    double dy = CursorY(first + 1) - CursorY(first);
    // With cursors A at 60 and B at 120, state 1 gives "Ch B - Ch A" with 60.000, and state 2
    // gives "Ch A - Ch B" with -60.000.
    if (PairState(pair) == 1)
        return platform::FormatC("Ch %c - Ch %c : Diff. time = %.3f, Diff. Y = %.3f", b, a, dx, dy);
    return platform::FormatC("Ch %c - Ch %c : Diff. time = %.3f, Diff. Y = %.3f", a, b, -dx, -dy);
}

bool TzSnapShot::RefreshReadout(int pair, std::string& text)
{
    std::string now = PairReadout(pair);
    std::string& last = m_readout[pair == 0 ? 0 : 1];
    // The text is left untouched when nothing changed. Open empties the kept copies, so a visible
    // pair is reported anew after each opening.
    if (now == last)
        return false;
    last = now;
    text = std::move(now);
    return true;
}

std::vector<std::string> TzSnapShot::ScaleEntries() const
{
    std::vector<std::string> entries{"Auto"};
    for (int k = 0; k < ShownChannels(); ++k)
        entries.push_back(platform::FormatC("Same As Ch %c", static_cast<char>('A' + k)));
    return entries;
}

void TzSnapShot::Open()
{
    m_scale = 0;
    m_readout = {};
    const double width = Points() * samplePeriod;
    for (int k = 0; k < kMaxChannels; ++k) {
        // 300 points at 1 ms make a width of 300, which puts the cursors at 60, 120, 180 and 240.
        m_cursorX[static_cast<std::size_t>(k)] = width * 0.2 * (k + 1);
        m_cursorShown[static_cast<std::size_t>(k)] = m_pairState[k < 2 ? 0 : 1] != 0;
    }
}

int TzSnapShot::DoModal()
{
    Open();
    const Viewer& viewer = TheViewer();
    return viewer ? viewer(*this) : kNotShown;
}

void TzSnapShot::SetViewer(Viewer viewer)
{
    TheViewer() = std::move(viewer);
}
