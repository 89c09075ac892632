#pragma once
// The motions the user started on the drives and has not stopped since, each kept with the
// stop that ends it: a homing, an index, a Galt move, jog or gear, an auto-setup, a tact-time
// run, a frequency-response test. A start keeps its motion; the stop the user gives (a
// button, Escape, a window's close box) lets it go; Exit gives every stop still kept, so no
// drive is left moving by the program's end. What is kept says nothing of the drive: a
// motion the drive ended on its own is stopped again, which does it no harm, and a motion
// whose stop could not be sent stays kept. A drive deleted (a rescan, the line closed)
// takes its motions with it.

#include <functional>
#include <string>
#include <vector>

class TzObject;

namespace motion {

class RunningMotions {
public:
    // Gives the stop; true when the drive took it.
    using StopGiver = std::function<bool()>;

    // The motion `name` runs on the drive (a start of the same name replaces its stop).
    static void Started(TzObject* drive, const std::string& name, StopGiver stop);
    // The motion was stopped (or ended as the drive said): it is no longer kept.
    static void Stopped(TzObject* drive, const std::string& name);
    // Gives the stop of the motion when it is kept, and lets it go once the drive took it.
    static bool Stop(TzObject* drive, const std::string& name);
    // Gives every stop kept, the latest motion first; each taken is let go.
    static void StopAll();
    // The names of the motions kept for the drive, in the order they started.
    static std::vector<std::string> Names(const TzObject* drive);
    static bool IsRunning(const TzObject* drive, const std::string& name);
};

} // namespace motion
