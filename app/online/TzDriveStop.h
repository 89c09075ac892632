#pragma once
// The one place where a stop of a motion the user started (a jog's "JOG0", a disable
// "SVROF", an index's or a homing's stop) is given to a connected drive, shared by every
// engine that starts one. A stop:
// - never waits on a read: it is sent as it stands, whatever the program holds of the
//   drive (its enable state, a mode), and never goes through an attribute, so the
//   derived-write mark (TzDerivedWrite) has nothing to refuse;
// - is never dropped: given while the lost-link question of its drive is open, while the
//   drive's line is lost, or while the thread waits inside another exchange, it is kept
//   and goes out as soon as the line answers, before any other frame: Retry sends the kept
//   stops before it probes the node, and every exchange of the storage sends them first;
// - when the user gives the line up (Cancel), the message of the lost link says which
//   motion may still be running and what was last sent to it (StillMovingText).
//
// What starts a motion says so (Started) with the command it sends, so that the message can
// name it; a stop that reaches the drive ends it.

#include <functional>
#include <string>

class TzOnLineStorage;

class TzDriveStop {
public:
    // A motion starts on the storage's drive: `motion` names it to the user ("Jog
    // Forward"), `sent` is the command text sent for it ("JOG+"). Said before the command
    // goes: a command whose answer is lost may have started it all the same.
    static void Started(TzOnLineStorage& storage, std::string motion, std::string sent);
    // The motion ended by itself (a command run until the drive says it is done).
    static void Ended(TzOnLineStorage& storage);
    // Whether a motion said started has not been stopped since.
    static bool Running(const TzOnLineStorage& storage);

    // Gives the stop `text` (the command as sent: "JOG0", "SVROF", "XCE0&3") of the
    // transaction kind (acknowledged unless told): sent now when the line can take it, with
    // the storage's handling of a lost link; kept otherwise (see above). True when it
    // reached the drive now; false when it was kept (or refused by the drive).
    static bool Give(TzOnLineStorage& storage, std::string text, int kind = 0);
    // Keeps the stop without sending it here: the next exchange of the storage sends it before
    // anything else, as does SendStops (a thread that exchanges for the caller: the jog worker).
    static void Keep(TzOnLineStorage& storage, std::string text, int kind = 0);
    // Whether a stop given to the storage has not reached the drive yet.
    static bool HasKept(const TzOnLineStorage& storage);
    // The text of the oldest stop kept; empty when none is.
    static std::string Kept(const TzOnLineStorage& storage);
    // Runs `then` in the program's thread, queued, once no stop is kept for the storage any
    // more (at once when none is), outside any exchange's wait: a window that shows what a
    // stop changes reads the drive again when the stop has reached it, not what a silent line
    // left it with.
    static void WhenReached(TzOnLineStorage& storage, std::function<void()> then);

    // For the storages: sends the stops kept, the oldest first, each by `send` (the
    // storage's SendStopFrame unless given) and dropped once the drive answered it (a
    // refusal is an answer). A TzCommError (the line did not answer) passes, the stops
    // still kept; a sender that sends no frame (false) leaves them kept. No-op while the
    // storage sends them already.
    using Sender = std::function<bool(const std::string& text, int kind, bool& acknowledged)>;
    static void SendKept(TzOnLineStorage& storage, const Sender& send = {});

    // "The drive may still be moving..." naming the motion running, the command last sent
    // for it and the stop kept; empty when no motion runs and no stop is kept.
    static std::string StillMovingText(const TzOnLineStorage& storage);

    // The storage is gone (its destructor): a motion running or a stop kept passes to the
    // next storage of the same line and node (TzOnLineStorage::LineKey), whose first exchange
    // sends the stop before anything else.
    static void Forget(const TzOnLineStorage& storage);

    // While it lives the storage's lost-link question is open: the stops given are kept
    // (the line is silent, and the box's answer decides what comes next).
    class Asking {
    public:
        explicit Asking(TzOnLineStorage& storage);
        ~Asking();
        Asking(const Asking&) = delete;
        Asking& operator=(const Asking&) = delete;

    private:
        TzOnLineStorage& m_storage;
    };
};
