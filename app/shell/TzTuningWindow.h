#pragma once
// What the application needs of a modeless tuning window (an auto-setup window or a
// tact-time measurement window) that keeps polling its drive on a timer. The tuning pages
// build the windows; the application keeps at most one of each kind per family.

class QWidget;

class TzTuningWindow {
public:
    static constexpr int kTimerId = 100;
    static constexpr int kTimerMs = 800;

    virtual ~TzTuningWindow() = default;
    virtual QWidget* GetWidget() = 0;
    // Tact-time windows: the tuningless gain in place of the system gain.
    virtual void SetTuningless(bool) {}
    // Moves the values into the controls and starts the refresh timer; its identifier.
    virtual int StartRefresh() = 0;
    // Kills the refresh timer, then waits for a tick that may be under way.
    virtual void StopTimer() = 0;
};
