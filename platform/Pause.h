#pragma once
// The program's pauses for a drive: the time a drive needs after a reset, a save into its
// memory or a change of its mode before it answers again, slept on the calling thread. Every
// such pause of the program goes through Pause (the polls that pace a loop on the drive's
// answers do not), so that a process whose drives answer at once (the simulated drives of
// the tests) can take the pauses without their time.

#include <functional>

namespace platform {

// Pauses the calling thread for that long, or does what was installed in its place.
void Pause(int milliseconds);

// Replaces what a pause does; an empty function restores the sleep. Returns the previous one.
std::function<void(int milliseconds)> SetPause(std::function<void(int milliseconds)> pause);

} // namespace platform
