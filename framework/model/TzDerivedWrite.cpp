#include "framework/model/TzDerivedWrite.h"

#include "framework/model/TzAttribute.h"

namespace {

// The innermost scope under way (the user-interface thread runs every handler).
thread_local TzDerivedWrite* s_innermost = nullptr;

} // namespace

TzDerivedWrite::TzDerivedWrite(std::initializer_list<const TzAttribute*> sources)
    : m_sources(sources), m_outer(s_innermost)
{
    s_innermost = this;
}

TzDerivedWrite::TzDerivedWrite(const std::vector<const TzAttribute*>& sources)
    : m_sources(sources), m_outer(s_innermost)
{
    s_innermost = this;
}

TzDerivedWrite::TzDerivedWrite(PutBack putBack) : m_kept(putBack.keptFromDrive), m_outer(s_innermost)
{
    s_innermost = this;
}

TzDerivedWrite::~TzDerivedWrite()
{
    s_innermost = m_outer;
}

bool TzDerivedWrite::Known() const
{
    if (!m_kept)
        return false;
    for (const TzAttribute* source : m_sources)
        if (source && !source->IsDriveValue())
            return false;
    return true;
}

bool TzDerivedWrite::Open()
{
    return s_innermost != nullptr;
}

bool TzDerivedWrite::Allows()
{
    for (const TzDerivedWrite* scope = s_innermost; scope; scope = scope->m_outer)
        if (!scope->Known())
            return false;
    return true;
}
