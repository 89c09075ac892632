#pragma once
// The one function the library calls while it waits on the line: for a reply, a busy
// drive, a "TOK", a purge, a write the port cannot take yet. The program installs it to
// keep its window painting during an exchange. It runs at most every WaitHookIntervalMs,
// and every waiting loop asks for it at least every few milliseconds, so a wait calls it
// well within every 20 ms. While it runs, every exchange is refused with TzCommError 1
// before it touches a protocol's state or the port: no second exchange ever starts
// inside the first.
//
// The hook belongs to the thread that installed it (the program's user-interface thread).
// A wait on any other thread (a worker's exchange) never runs it, and the refusal holds on
// the hook's thread only; exchanges of two threads are kept apart by the program's line
// lock, not here.

#include "comm/TzCommExport.h"

namespace tzcomm {

using WaitHook = void (*)();

constexpr int WaitHookIntervalMs = 10;

// Installs the hook (none: no hook) for the calling thread and returns the one installed
// before.
TZCOMM_API WaitHook SetWaitHook(WaitHook hook);
TZCOMM_API WaitHook GetWaitHook();

// Called by every wait of the library: runs the hook when it is due. An exception from
// the hook ends the wait and reaches the exchange's caller.
TZCOMM_API void Waiting();

// True while the hook runs on the calling thread.
TZCOMM_API bool InsideWaitHook();

// Throws TzCommError 1 "Datalink is not initialized for communication." while the hook
// runs; called where an exchange begins and where the port is used.
TZCOMM_API void RefuseInsideWaitHook();

} // namespace tzcomm
