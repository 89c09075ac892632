#include "platform/CodeWork.h"

#include <atomic>

namespace {

std::atomic<std::int64_t> s_blocks{0};

} // namespace

#ifdef TAVRIN_COUNT_BLOCKS
// Called by the compiler's instrumentation at each block of the counted units (this unit is
// not one of them). Hidden, so that the counted units of this binary reach this one.
extern "C" __attribute__((visibility("hidden"))) void __sanitizer_cov_trace_pc()
{
    s_blocks.fetch_add(1, std::memory_order_relaxed);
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
