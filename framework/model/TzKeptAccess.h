#pragma once
// The access (readable, writable) of some attributes, put back as it was when the guard ends,
// however the work between ends: a copy rule gives a source's values read-only access and a
// target's write-only access for the copy, and an error on the way must not leave a page (a
// file's page, whose access is what it stores) read-only or unwritten for what comes next.

#include "framework/model/TzModelExport.h"

#include <initializer_list>
#include <span>
#include <vector>

class TzAttribute;

class TZTOOLS_API TzKeptAccess {
public:
    TzKeptAccess() = default;
    // Keeps the access each attribute has now; null entries are passed over.
    TzKeptAccess(std::initializer_list<TzAttribute*> attributes);
    ~TzKeptAccess();
    TzKeptAccess(const TzKeptAccess&) = delete;
    TzKeptAccess& operator=(const TzKeptAccess&) = delete;

    // Keeps the access these have now as well.
    void Keep(std::span<TzAttribute* const> attributes);

private:
    struct Kept {
        TzAttribute* attribute;
        bool readable;
        bool writable;
    };
    std::vector<Kept> m_kept;
};
