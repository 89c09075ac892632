/*
 * Finds the stretch between a move's end and its settling in a two-channel capture, and marks it
 * with cursors 0 and 1. Open runs FindTact and places the cursors, and TactReadout gives the time
 * between them.
 */
#include "drives/scope/TzSnapShotTuning.h"

#include "platform/CText.h"

#include <utility>

namespace {

TzSnapShotTuning::Viewer& TheViewer()
{
    static TzSnapShotTuning::Viewer viewer;
    return viewer;
}

} // namespace

TzSnapShotTuning::TzSnapShotTuning()
{
    channelCount = 2;
}

void TzSnapShotTuning::FindTact()
{
    m_start = 0;
    m_end = 0;
    const int points = Points();
    if (points < 2)
        return;
    // The start is the first sample after sample 0 where channel 0 equals its final value exactly.
    // The end is the first sample from there on with channel 1 at or below settleThreshold. If
    // channel 0 reads 0, 2, 5, 5, 5, the start is 2.
    const double last = Value(points - 1, 0);
    int start = 0;
    for (int n = 1; n < points; ++n)
        if (Value(n, 0) == last) {
            start = n;
            break;
        }
    if (start == 0)
        return;
    m_start = start;
    for (int n = start; n < points; ++n)
        if (Value(n, 1) <= settleThreshold) {
            m_end = n;
            break;
        }
}

void TzSnapShotTuning::ToggleCursors()
{
    const bool show = !IsCursorVisible(0);
    SetCursorVisible(0, show);
    SetCursorVisible(1, show);
}

std::string TzSnapShotTuning::TactReadout() const
{
    if (!IsCursorVisible(0))
        return {};
    return platform::FormatC("Tact time = %.0f ms", CursorX(1) - CursorX(0));
}

bool TzSnapShotTuning::RefreshTact(std::string& text)
{
    std::string now = TactReadout();
    if (now == m_readout[0])
        return false;
    m_readout[0] = now;
    text = std::move(now);
    return true;
}

void TzSnapShotTuning::Open()
{
    // The base places and shows the cursors its own way, so it must run before they are set here.
    TzSnapShot::Open();
    FindTact();
    const double width = Points() * samplePeriod;
    const double points = Points() > 0 ? Points() : 1;
    SetCursorX(0, m_start / points * width);
    SetCursorX(1, m_end / points * width);
    for (int k = 0; k < kMaxChannels; ++k)
        SetCursorVisible(k, k < 2);
}

int TzSnapShotTuning::DoModal()
{
    Open();
    const Viewer& viewer = TheViewer();
    const int answer = viewer ? viewer(*this) : kNotShown;
    // Runs even when no viewer is installed.
    Closed();
    return answer;
}

void TzSnapShotTuning::SetViewer(Viewer viewer)
{
    TheViewer() = std::move(viewer);
}
