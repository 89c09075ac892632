#pragma once

#include "drives/scope/TzSnapShot.h"

// The "Tact Time Snap Shot": a snapshot of a tuning capture (channel A the commanded
// position, channel B the position error) that finds where the command ends and where the
// error has settled within the threshold, and reads the time between as the tact time.
// Takes the same 1000-point buffer as the scope snapshot.
class TzSnapShotTuning : public TzSnapShot {
public:
    static constexpr double kDefaultThreshold = 10.0;

    TzSnapShotTuning();

    double settleThreshold = kDefaultThreshold;

    // From point 1 on, the first point where channel A equals its last value (start), then
    // from there the first where channel B is at most the threshold (end); 0 when not found.
    void FindTact();
    double GetStartIndex() const { return m_start; }
    double GetEndIndex() const { return m_end; }
    // "A-B": hides both cursors when A shows, else shows both.
    void ToggleCursors();
    // "Tact time = %.0f ms" from the two cursors; empty while cursor A is hidden.
    std::string TactReadout() const;
    bool RefreshTact(std::string& text);
    // Readies an opening: the search, cursor A at start / N, B at end / N, both shown.
    void Open() override;
    // After closing: the threshold back to its default.
    void Closed() { settleThreshold = kDefaultThreshold; }

    int DoModal();
    using Viewer = std::function<int(TzSnapShotTuning&)>;
    static void SetViewer(Viewer viewer);

private:
    double m_start = 0;
    double m_end = 0;
};
