#pragma once
// Lets the user-interface thread handle its waiting events in the middle of a long
// operation, so that the window stays live and a Cancel button can be pressed.

#include <functional>

namespace platform {

// Handles the events that are waiting (none when no event loop exists). Returns at
// once when nothing waits.
void PumpPendingMessages();

// Replaces the pump (the program's views or a test); an empty function restores the
// default. Returns the previous one.
std::function<void()> SetMessagePump(std::function<void()> pump);

} // namespace platform
