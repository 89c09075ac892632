#include "framework/model/TzDerivedWrite.h"

#include "framework/model/TzAttribute.h"

namespace {

// The innermost scope under way (the user-interface thread runs every handler).
thread_local TzDerivedWrite* s_innermost = nullptr;

} // namespace

TzDerivedWrite::TzDerivedWrite(Known known) : m_known(known.known), m_outer(s_innermost)
{
    s_innermost = this;
}

TzDerivedWrite::TzDerivedWrite(std::initializer_list<const TzAttribute*> sources)
    : TzDerivedWrite(Known{AllKnown({sources.begin(), sources.size()})})
{
}

TzDerivedWrite::TzDerivedWrite(const std::vector<const TzAttribute*>& sources)
    : TzDerivedWrite(Known{AllKnown(sources)})
{
}

TzDerivedWrite::TzDerivedWrite(PutBack putBack) : TzDerivedWrite(Known{putBack.keptFromDrive}) {}

TzDerivedWrite::~TzDerivedWrite()
{
    s_innermost = m_outer;
}

bool TzDerivedWrite::AllKnown(std::span<const TzAttribute* const> sources)
{
    for (const TzAttribute* source : sources)
        if (source && !source->IsDriveValue())
            return false;
    return true;
}

TzDerivedWrite::Apart::Apart() : m_kept(s_innermost)
{
    s_innermost = nullptr;
}

TzDerivedWrite::Apart::~Apart()
{
    s_innermost = m_kept;
}

bool TzDerivedWrite::Open()
{
    return s_innermost != nullptr;
}

bool TzDerivedWrite::Allows()
{
    for (const TzDerivedWrite* scope = s_innermost; scope; scope = scope->m_outer)
        if (!scope->m_known)
            return false;
    return true;
}
