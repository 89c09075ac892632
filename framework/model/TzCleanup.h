#pragma once
// Scope guard: calls the cleanable object's Cleanup once when the scope ends, also when it
// is left by an exception.

#include "framework/model/TzCleanable.h"

class TZTOOLS_API TzCleanup {
public:
    explicit TzCleanup(TzCleanable& cleanable) : m_pCleanable(&cleanable) {}
    // A copy would clean up twice.
    TzCleanup(const TzCleanup&) = delete;
    TzCleanup& operator=(const TzCleanup&) = delete;
    virtual ~TzCleanup();

private:
    TzCleanable* m_pCleanable;
};
