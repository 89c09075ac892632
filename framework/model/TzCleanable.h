#pragma once
// Something that must be cleaned up on every way out of a scope (see TzCleanup).

#include "framework/model/TzModelExport.h"

class TZTOOLS_API TzCleanable {
public:
    TzCleanable() = default;
    TzCleanable(const TzCleanable&) {}
    TzCleanable& operator=(const TzCleanable&) { return *this; }
    virtual void Cleanup() = 0;

protected:
    ~TzCleanable() = default;
};
