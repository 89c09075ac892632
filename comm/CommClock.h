#pragma once
// The millisecond tick counter of the library's waits: a free-running 32-bit count from a
// monotonic clock. Differences are taken as signed 32-bit values, so they survive the wrap.

#include <cstdint>

namespace tzcomm {

std::uint32_t TickCount();

inline std::int32_t TicksBetween(std::uint32_t from, std::uint32_t to)
{
    return static_cast<std::int32_t>(to - from);
}

inline std::int32_t TicksSince(std::uint32_t start)
{
    return TicksBetween(start, TickCount());
}

void SleepMs(unsigned long ms);  // 0 yields the processor

} // namespace tzcomm
