#pragma once
// The program's pauses for a drive: the time a drive needs after a reset, a save into its
// memory or a change of its mode before it answers again, slept on the calling thread. Every
// such pause of the program goes through Pause (the polls that pace a loop on the drive's
// answers do not), so that a process whose drives answer at once (the simulated drives of
// the tests) can take the pauses without their time.

#include <condition_variable>
#include <functional>
#include <mutex>

namespace platform {

// Pauses the calling thread for that long, or does what was installed in its place.
void Pause(int milliseconds);

// Replaces what a pause does; an empty function restores the sleep. Returns the previous one.
std::function<void(int milliseconds)> SetPause(std::function<void(int milliseconds)> pause);

// A wait of the program's own pace, no pause for a drive (a repetition's period): up to
// `milliseconds` on `wake` with `lock` held, ended at once when `done` holds; true when
// `done` ended it. It always takes its time, also in a test process, where the periods
// asked for can be watched.
bool WaitPeriod(std::condition_variable& wake, std::unique_lock<std::mutex>& lock, int milliseconds,
                const std::function<bool()>& done);

// Called with each period asked for, on the thread that asks, before its wait (an empty
// function: nothing). Returns the previous one.
std::function<void(int milliseconds)> SetPeriodWatch(std::function<void(int milliseconds)> watch);

} // namespace platform
