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
// too. The sources are looked at when a write asks (a source read again meanwhile counts as
// that read left it), so they must outlive the scope. A value held only in the program (no storage of its own, or not writable now) that
// is set under a scope takes its sources' state: received when all are the drive's,
// neither otherwise.

#include "framework/model/TzModelExport.h"

#include <initializer_list>
#include <vector>

class TzAttribute;

class TZTOOLS_API TzDerivedWrite {
public:
    // The writes while it lives derive from these attributes (null entries passed over).
    TzDerivedWrite(std::initializer_list<const TzAttribute*> sources);
    explicit TzDerivedWrite(const std::vector<const TzAttribute*>& sources);
    // A write that puts back a value kept earlier: `keptFromDrive` says whether the value
    // was the drive's when it was kept (TzKeptValue).
    struct PutBack {
        bool keptFromDrive;
    };
    explicit TzDerivedWrite(PutBack putBack);
    ~TzDerivedWrite();
    TzDerivedWrite(const TzDerivedWrite&) = delete;
    TzDerivedWrite& operator=(const TzDerivedWrite&) = delete;

    // Whether a derived write is under way.
    static bool Open();
    // Whether the writes under way may go to a connected drive: every source of every
    // scope open is the drive's value (outside any scope, true).
    static bool Allows();

private:
    bool Known() const;

    std::vector<const TzAttribute*> m_sources;
    bool m_kept = true;
    TzDerivedWrite* m_outer;
};
