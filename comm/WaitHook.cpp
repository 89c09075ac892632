#include "comm/WaitHook.h"

#include "comm/CommClock.h"
#include "comm/NodeLink.h"
#include "comm/TzCommError.h"

#include <atomic>
#include <cstdint>
#include <thread>

namespace tzcomm {

namespace {

// The hook and the thread that installed it (written in that order, read the other way).
std::atomic<WaitHook> s_hook{nullptr};
std::atomic<std::thread::id> s_hookThread{};
// Whether this thread is inside the hook: only the hook's thread ever is.
thread_local bool s_inside = false;
std::uint32_t s_lastCall = 0;  // the hook's thread only

} // namespace

WaitHook SetWaitHook(WaitHook hook)
{
    s_hookThread.store(std::this_thread::get_id());
    return s_hook.exchange(hook);
}

WaitHook GetWaitHook()
{
    return s_hook.load();
}

void Waiting()
{
    const WaitHook hook = s_hook.load();
    if (!hook || s_inside || std::this_thread::get_id() != s_hookThread.load() ||
        TicksSince(s_lastCall) < WaitHookIntervalMs)
        return;
    struct Inside {
        Inside() { s_inside = true; }
        ~Inside()
        {
            s_inside = false;
            s_lastCall = TickCount();
        }
        Inside(const Inside&) = delete;
        Inside& operator=(const Inside&) = delete;
    } inside;
    hook();
}

bool InsideWaitHook()
{
    return s_inside;
}

void RefuseInsideWaitHook()
{
    if (s_inside)
        throw TzCommError(TzCommError::NotInitialized, NodeLink::NotInitializedText);
}

} // namespace tzcomm
