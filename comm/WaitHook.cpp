#include "comm/WaitHook.h"

#include "comm/CommClock.h"
#include "comm/NodeLink.h"
#include "comm/TzCommError.h"

#include <cstdint>

namespace tzcomm {

namespace {

WaitHook s_hook = nullptr;
bool s_inside = false;
std::uint32_t s_lastCall = 0;

} // namespace

WaitHook SetWaitHook(WaitHook hook)
{
    WaitHook previous = s_hook;
    s_hook = hook;
    return previous;
}

WaitHook GetWaitHook()
{
    return s_hook;
}

void Waiting()
{
    if (!s_hook || s_inside || TicksSince(s_lastCall) < WaitHookIntervalMs)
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
    s_hook();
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
