#pragma once
// Turns SIGTERM and SIGINT into an orderly quit of the Qt event loop, so that a session
// shutdown or a test harness ends the program through its normal shut-down path.

namespace platform {

// Call first thing in main: from now on a termination request is kept, not fatal.
void CatchTerminationSignals();

// Call once the QCoreApplication exists: a kept or later request quits its event loop.
void QuitEventLoopOnTermination();

} // namespace platform
