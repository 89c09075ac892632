#pragma once
// Turns SIGTERM and SIGINT into an orderly quit of the Qt event loop, so that a session
// shutdown or a test harness ends the program through its normal shut-down path.

namespace platform {

// Call once after the QCoreApplication exists.
void QuitEventLoopOnTermination();

} // namespace platform
