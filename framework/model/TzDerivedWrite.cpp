#include "framework/model/TzDerivedWrite.h"

#include "framework/model/TzAttribute.h"
#include "framework/model/TzDriveRestore.h"
#include "framework/model/TzStringTable.h"
#include "platform/CText.h"

#include <algorithm>

namespace {

// The innermost scope under way (the user-interface thread runs every handler).
thread_local TzDerivedWrite* s_innermost = nullptr;

} // namespace

TzDerivedWrite::TzDerivedWrite(Kind kind, bool known, std::vector<std::string>* said, bool usersSetting)
    : m_kind(kind), m_known(known), m_usersSetting(usersSetting), m_said(said), m_outer(s_innermost)
{
    s_innermost = this;
}

TzDerivedWrite::TzDerivedWrite(std::initializer_list<const TzAttribute*> sources)
    : TzDerivedWrite(Kind::Derived, AllKnown({sources.begin(), sources.size()}), nullptr)
{
}

TzDerivedWrite::TzDerivedWrite(const std::vector<const TzAttribute*>& sources)
    : TzDerivedWrite(Kind::Derived, AllKnown(sources), nullptr)
{
}

TzDerivedWrite::TzDerivedWrite(PutBack putBack)
    : TzDerivedWrite(Kind::Derived, putBack.keptFromDrive, nullptr, putBack.usersSetting)
{
}

TzDerivedWrite::TzDerivedWrite(UsersSetting, std::initializer_list<const TzAttribute*> sources)
    : TzDerivedWrite(Kind::Derived, AllKnown({sources.begin(), sources.size()}), nullptr, true)
{
}

TzDerivedWrite::TzDerivedWrite(ByProgram, std::initializer_list<const TzAttribute*> sources)
    : TzDerivedWrite(Kind::ByProgram, AllKnown({sources.begin(), sources.size()}), nullptr)
{
}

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

TzDerivedWrite::UserStep::UserStep() : m_scope(nullptr)
{
    // Within a step under way the refusals are that step's to say.
    std::vector<std::string>* outer = nullptr;
    for (TzDerivedWrite* scope = s_innermost; scope && !outer; scope = scope->m_outer)
        if (scope->m_kind == Kind::User)
            outer = scope->m_said;
    m_scope = new TzDerivedWrite(Kind::User, true, outer ? outer : &m_refused);
}

TzDerivedWrite::UserStep::~UserStep()
{
    delete m_scope;
    if (!m_refused.empty())
        TzDriveRestore::Say(kDerivedWritesRefusedText, m_refused, false);
}

TzDerivedWrite::Refusals::Refusals() : m_scope(new TzDerivedWrite(Kind::Derived, true, &m_refused)) {}

TzDerivedWrite::Refusals::~Refusals()
{
    delete m_scope;
}

bool TzDerivedWrite::Open()
{
    // A user's step alone derives nothing: what it sets is set.
    for (const TzDerivedWrite* scope = s_innermost; scope; scope = scope->m_outer)
        if (scope->m_kind != Kind::User)
            return true;
    return false;
}

bool TzDerivedWrite::Allows()
{
    // A user's step reached through the drive's values and the user's settings alone, with
    // no notice of a read between.
    for (const TzDerivedWrite* scope = s_innermost; scope; scope = scope->m_outer) {
        if (scope->m_kind == Kind::User)
            return true;
        if (scope->m_kind == Kind::ByProgram || (!scope->m_known && !scope->m_usersSetting))
            break;
    }
    for (const TzDerivedWrite* scope = s_innermost; scope; scope = scope->m_outer)
        if (!scope->m_known)
            return false;
    return true;
}

bool TzDerivedWrite::UserStepOpen()
{
    for (const TzDerivedWrite* scope = s_innermost; scope; scope = scope->m_outer)
        if (scope->m_kind == Kind::User)
            return true;
    return false;
}

std::string TzDerivedWrite::RefusedLine(const TzAttribute& target)
{
    return platform::FillIn(TzStringTable::Load(kDerivedWriteRefusedText), {target.GetName()});
}

void TzDerivedWrite::Refused(const TzAttribute& target)
{
    const std::string line = RefusedLine(target);
    // The innermost scope that takes the refusals: a step that says them itself, or the
    // user's step under way, which has each line in the output pane once and shows them all
    // when it ends. Outside both, the line goes to the output pane.
    for (const TzDerivedWrite* scope = s_innermost; scope; scope = scope->m_outer) {
        if (!scope->m_said)
            continue;
        std::vector<std::string>& said = *scope->m_said;
        const bool first = std::find(said.begin(), said.end(), line) == said.end();
        if (first)
            said.push_back(line);
        if (first && scope->m_kind == Kind::User)
            TzDriveRestore::ToOutput(line);
        return;
    }
    TzDriveRestore::ToOutput(line);
}
