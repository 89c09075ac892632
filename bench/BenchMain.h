#pragma once
// The end of a benchmark program: what a program keeps for all its cases (its application
// object, a shared environment with its files) is released by the program's own main once
// the cases have run, the last kept first, before any exit handler runs.

#include <functional>

namespace bench {

// Runs `release` at the end of main, before what was kept earlier is released.
void AtEnd(std::function<void()> release);

} // namespace bench
