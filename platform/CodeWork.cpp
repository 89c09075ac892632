#include "platform/CodeWork.h"

namespace {

// Read and written through the compiler's atomic built-ins: no function of the standard
// library, which the counted code's instrumentation would count and so call the counter
// from the counter.
std::int64_t s_blocks = 0;

} // namespace

#ifdef TAVRIN_COUNT_BLOCKS
// Called by the compiler's instrumentation at each block of the counted units, in every
// library of the program: seen by all of them, so that the process has one count, and not
// instrumented itself. The count is taken without a locked add, which would slow every
// suite at every block: blocks two threads run at the same moment may count as one, and
// the work the tests count runs on one thread.
extern "C" __attribute__((visibility("default"), no_sanitize_coverage, no_sanitize("address", "undefined"))) void
__sanitizer_cov_trace_pc()
{
    __atomic_store_n(&s_blocks, __atomic_load_n(&s_blocks, __ATOMIC_RELAXED) + 1, __ATOMIC_RELAXED);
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
    return __atomic_load_n(&s_blocks, __ATOMIC_RELAXED);
}

} // namespace platform
