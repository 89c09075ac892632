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

#include "framework/model/TzModelExport.h"

#include <initializer_list>
#include <span>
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
    };
    explicit TzDerivedWrite(PutBack putBack);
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

    // Whether a derived write is under way.
    static bool Open();
    // Whether the writes under way may go to a connected drive: every source of every
    // scope open is the drive's value (outside any scope, true).
    static bool Allows();

private:
    // Opens the scope innermost, its writes allowed or not.
    struct Known {
        bool known;
    };
    explicit TzDerivedWrite(Known known);
    static bool AllKnown(std::span<const TzAttribute* const> sources);

    bool m_known;
    TzDerivedWrite* m_outer;
};
