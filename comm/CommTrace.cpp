#include "comm/CommTrace.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace {

std::atomic<bool> g_enabled{false};
std::mutex g_sinkMutex;
CommTrace::Sink g_sink;

} // namespace

bool CommTrace::IsEnabled()
{
    return g_enabled.load(std::memory_order_relaxed);
}

void CommTrace::SetEnabled(bool enabled)
{
    g_enabled.store(enabled, std::memory_order_relaxed);
}

void CommTrace::SetSink(Sink sink)
{
    std::lock_guard lock(g_sinkMutex);
    g_sink = std::move(sink);
}

void CommTrace::Write(const char* format, ...)
{
    if (!IsEnabled())
        return;
    va_list args;
    va_start(args, format);
    char buffer[1024];
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    std::string line = std::string("tz.comm: ") + buffer;
    if (line.back() != '\n')
        line += '\n';
    std::lock_guard lock(g_sinkMutex);
    if (g_sink)
        g_sink(line);
    else
        std::fputs(line.c_str(), stderr);
}
