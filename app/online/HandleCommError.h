#pragma once
// What every on-line storage does when an exchange with its drive fails for good (one body
// for the Solt, Brenn, Pramo and Fenn storages and the Vexa and linear ones), and the
// question that offers to retry a lost link first.

#include <functional>
#include <string>

class TzError;
class TzOnLineStorage;

inline constexpr const char* kCommBadMessageText =
    "An improperly formatted message was sent to the drive. \nNotify technical support.";

// Code 5 (bad response) throws TzError 0 "An improperly formatted message was sent to the
// drive. \nNotify technical support." and changes nothing. Any other code marks the
// storage's link lost, sends reason 0 to the storage's observers and shows the code's
// message (OK): 6 port overflow, 3 unreadable port, 1 not initialised, any other
// "Communications have been lost with node %d". On a worker thread (TzBackgroundExchange)
// the flag is set at once and the rest is kept for the user-interface thread.
void HandleCommError(TzOnLineStorage& storage, int code);

// Re-probes the storage's node; true when the node answers again. A TzCommError passes.
using TzNodeProbe = std::function<bool()>;

// For codes 0 (node not active) and 4 (no response) only: marks the link lost, asks
// "Communications have been lost with the drive, Retry?" (Retry/Cancel) and on Retry
// probes the node; true, with the flag cleared, when the node answers again. A failed
// probe ends in HandleCommError and false. On a worker thread the question counts as Cancel.
// The stops given while the question is open are kept (TzDriveStop), and Retry sends the
// stops kept before it probes: a line still silent for them answers false. HandleCommError's
// message says which motion may still be running.
bool AskRetryLostLink(TzOnLineStorage& storage, int code, const TzNodeProbe& probe);

// An exchange the communication library refused because this thread waits inside another
// one (code 1 from within the wait hook): nothing was sent and the link is as good as it
// was, so the storage answers false with nothing shown. Traces the command and answers
// true then; false for any other failure.
bool RefusedDuringAnotherExchange(int code, const std::string& command);

// The storages' version queries that fail with a TzError say so: its text, a line break
// and "Unable to determine version information." (OK).
void ShowVersionError(const TzError& error);
