/*
 * A thread-local pointer to the innermost guard decides whether a job runs at once or is kept in
 * that guard.
 */
#include "app/online/TzBackgroundExchange.h"

namespace {
thread_local TzBackgroundExchange* t_guard = nullptr;
} // namespace

TzBackgroundExchange::TzBackgroundExchange() : m_previous(t_guard)
{
    t_guard = this;
}

TzBackgroundExchange::~TzBackgroundExchange()
{
    // Nested guards must end in reverse order, or the pointer would dangle.
    t_guard = m_previous;
}

bool TzBackgroundExchange::OnWorker()
{
    return t_guard != nullptr;
}

void TzBackgroundExchange::RunOrKeep(const TzStorage* about, Job job)
{
    if (t_guard)
        t_guard->m_kept.push_back({about, std::move(job)});
    else
        job();
}

std::vector<TzBackgroundExchange::Deferred> TzBackgroundExchange::TakeKept()
{
    std::vector<Deferred> kept;
    kept.swap(m_kept);
    return kept;
}
