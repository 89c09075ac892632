#pragma once
// A write that the program derives from other values (an update handler that sets one
// parameter from another, a step that puts back a value it kept) goes to a connected drive
// only from values that are the drive's: each source received from that drive since its
// attach, or set into it (TzAttribute::IsDriveValue). While a scope lives, the attributes'
// write protocol refuses, on line, every storage write under it whose sources are not all
// so: nothing is sent, the target keeps what it holds and its setter answers false. Scopes
// nest: a write under several derives from the sources of all of them. Off line there is
// no such distinction: every source counts as held.
//
// Every notice of a changed value (reason 0) is delivered under a scope naming the
// attribute that sent it, so whatever an observer writes in answer derives from that
// value; a handler that derives from more values than the one it was told of names them
// too. The sources are looked at when the scope opens (a handler that reads a source again
// first opens its scope after that read): what the handler then does to them (it may derive
// one of them again) does not change what its writes derive from. A value held only in the
// program (no storage of its own, or not writable now) that is set under a scope takes its
// sources' state: received when all are the drive's, neither otherwise.
//
// What a user's own command (a pick or a typed value in a row or a control: a UserStep)
// sends as the user's setting, shown to him before he gave it (the rates its rows show
// that the limit switch picked Active writes, the times its put-back gives), goes to the
// drive whatever they hold: the handler names those values as the user's (UsersSetting, a
// PutBack with usersSetting). Everything else stays refused from values not the drive's:
// what the program derives on its own, and what a read announces (the attach's reads, a
// page's, a refresh, an idle poll; ByProgram) inside a user's step too, and a value of the
// drive's that a user's command writes along with his own (the other bits of a composite
// whose read failed).
//
// A refusal is said: each refused write puts "not written: <name> was not read from this
// drive" into the output pane (TzDriveRestore::SetOutput), within a user's step once a
// line, and the step shows them in one message when it ends. A step that says its own refusals (a put-back
// naming what it could not put back) takes them instead (Refusals).

#include "framework/model/TzModelExport.h"

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

class TzAttribute;

class TZTOOLS_API TzDerivedWrite {
public:
    // The writes while it lives derive from these attributes as they stand now (null
    // entries passed over).
    TzDerivedWrite(std::initializer_list<const TzAttribute*> sources);
    explicit TzDerivedWrite(const std::vector<const TzAttribute*>& sources);
    // A write that puts back a value kept earlier: `keptFromDrive` says whether the value
    // was the drive's when it was kept.
    struct PutBack {
        bool keptFromDrive;
        // The value is the user's setting under a user's step (see above).
        bool usersSetting = false;
    };
    explicit TzDerivedWrite(PutBack putBack);
    // The writes derive from these attributes as the program derives them on its own, from
    // no user's command: a notice of a value read from the drive. A user's step outside it
    // does not make its writes the user's.
    struct ByProgram {};
    TzDerivedWrite(ByProgram, std::initializer_list<const TzAttribute*> sources);
    // The writes derive from these attributes as the user's setting: under a user's step
    // (outside every notice of a read) they go whatever the sources hold; otherwise as from
    // any source.
    struct UsersSetting {};
    TzDerivedWrite(UsersSetting, std::initializer_list<const TzAttribute*> sources);
    ~TzDerivedWrite();
    TzDerivedWrite(const TzDerivedWrite&) = delete;
    TzDerivedWrite& operator=(const TzDerivedWrite&) = delete;

    // While it lives no derived write is under way: what an event loop runs inside a write
    // (the keys a person gives during an exchange's wait, a timer while a box is shown) is
    // no part of it. The scopes outside come back with its end.
    class TZTOOLS_API Apart {
    public:
        Apart();
        ~Apart();
        Apart(const Apart&) = delete;
        Apart& operator=(const Apart&) = delete;

    private:
        TzDerivedWrite* m_kept;
    };

    // While it lives a user's own command is under way (a row or a control taking what the
    // user picked or typed): the writes it derives go to the drive (see above), and the
    // writes refused within it are shown in one message when it ends. Within a step
    // already under way it joins that one.
    class TZTOOLS_API UserStep {
    public:
        UserStep();
        ~UserStep();
        UserStep(const UserStep&) = delete;
        UserStep& operator=(const UserStep&) = delete;

    private:
        std::vector<std::string> m_refused;
        TzDerivedWrite* m_scope;
    };

    // While it lives the refusals of the writes under it are not said: the step that opens
    // it says them itself. Lines gives them as they would have been said.
    class TZTOOLS_API Refusals {
    public:
        Refusals();
        ~Refusals();
        Refusals(const Refusals&) = delete;
        Refusals& operator=(const Refusals&) = delete;
        const std::vector<std::string>& Lines() const { return m_refused; }

    private:
        std::vector<std::string> m_refused;
        TzDerivedWrite* m_scope;
    };

    // Whether a derived write is under way (a user's step alone is none).
    static bool Open();
    // Whether the writes under way may go to a connected drive: every source of every scope
    // open is the drive's value, or of those inside the user's step under way each is the
    // drive's or the user's setting, with no notice of a read between (outside any scope,
    // true).
    static bool Allows();
    // Whether a user's step is under way (outside what an event loop runs within it).
    static bool UserStepOpen();
    // The write protocol refused a write into `target`: said as above.
    static void Refused(const TzAttribute& target);
    // The line said for a refused write into `target`.
    static std::string RefusedLine(const TzAttribute& target);

private:
    enum class Kind { Derived, ByProgram, User };
    // Opens the scope innermost, its writes allowed or not; `said` takes the refusals
    // under it, when not null.
    TzDerivedWrite(Kind kind, bool known, std::vector<std::string>* said, bool usersSetting = false);
    static bool AllKnown(std::span<const TzAttribute* const> sources);

    Kind m_kind;
    bool m_known;
    bool m_usersSetting;
    std::vector<std::string>* m_said;
    TzDerivedWrite* m_outer;
};

// The text of a refused write's line: "%s" is the value's name.
inline constexpr int kDerivedWriteRefusedText = 20032;
// The text of the message after a user's step: "%s" is the lines, one a line.
inline constexpr int kDerivedWritesRefusedText = 20033;
