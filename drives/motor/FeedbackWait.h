#pragma once
// The fixed pauses of the motor and feedback pages (100 ms to 5500 ms on the user-interface
// thread): a sleep, or what a test sets in its place.

#include <functional>

namespace feedback {

using Waiter = std::function<void(int milliseconds)>;
// Replaces the sleep (an empty waiter restores it).
void SetWaiter(Waiter waiter);
void Wait(int milliseconds);

} // namespace feedback
