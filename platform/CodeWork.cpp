#include "platform/CodeWork.h"

#include <atomic>

namespace {

std::atomic<std::int64_t> s_blocks{0};

} // namespace

#ifdef TAVRIN_COUNT_BLOCKS
// Called by the compiler's instrumentation at each block of the counted units (this unit is
// not one of them). Hidden, so that the counted units of this binary reach this one. A plain
// load and store, not a locked add, and no sanitizer checks: it runs at every block of every
// open in the tests. The counted work runs on one thread at a time; were two to race, a few
// blocks would go uncounted, nothing near the factors the checks tell apart.
extern "C" __attribute__((visibility("hidden"), no_sanitize("address", "undefined"))) void
__sanitizer_cov_trace_pc()
{
    s_blocks.store(s_blocks.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}
#endif

namespace platform {

bool CodeWorkCounted()
{
#ifdef TAVRIN_COUNT_BLOCKS
    return true;
#else
    return false;
#endif
}

std::int64_t CodeBlocksRun()
{
    return s_blocks.load(std::memory_order_relaxed);
}

} // namespace platform
