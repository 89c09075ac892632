#pragma once
// Shows the wait cursor for the life of the guard (nothing without an application).

#include "framework/views/TzViewsExport.h"

class TZTOOLS_API TzWaitCursor {
public:
    TzWaitCursor();
    ~TzWaitCursor();
    TzWaitCursor(const TzWaitCursor&) = delete;
    TzWaitCursor& operator=(const TzWaitCursor&) = delete;

private:
    bool m_bShown;
};
