#pragma once
// The work done in memory by the program's code: the database layer, the model, the
// storages, the views, the application and its drives. The sanitizer build counts each
// block of code their units run (a count that a loaded machine cannot change), so that a
// loop is counted wherever in the program it stands; any other build counts nothing.

#include <cstdint>

namespace platform {

// Whether this build counts the blocks run.
bool CodeWorkCounted();

// The blocks of code those units have run in this process, on every thread; 0 where
// nothing is counted.
std::int64_t CodeBlocksRun();

} // namespace platform
