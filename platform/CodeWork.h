#pragma once
// The work done in memory by the units that hold the workspace file's reads: the storage of
// the off-line database, the walk of its stored rows, the attributes' reads of their values
// and the database layer. The sanitizer build counts each block of code those units run (a
// count that a loaded machine cannot change); any other build counts nothing.

#include <cstdint>

namespace platform {

// Whether this build counts the blocks run.
bool CodeWorkCounted();

// The blocks of code those units have run in this process, on every thread; 0 where
// nothing is counted.
std::int64_t CodeBlocksRun();

} // namespace platform
