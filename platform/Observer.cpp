#include "platform/Observer.h"

#include <algorithm>

namespace platform {

// ---- Observer ----------------------------------------------------------------------------

Observer::~Observer()
{
    // DetachAll takes every link to its subject out of m_subjects, the last one's too.
    while (!m_subjects.empty())
        m_subjects.back()->DetachAll(this);
}

void Observer::Forget(Subject* subject)
{
    auto it = std::find(m_subjects.begin(), m_subjects.end(), subject);
    if (it != m_subjects.end())
        m_subjects.erase(it);
}

// ---- Subject -----------------------------------------------------------------------------

Subject::Subject(const Subject& other)
{
    CopyObserversFrom(other);
}

Subject& Subject::operator=(const Subject& other)
{
    if (this != &other) {
        ReleaseAll();
        CopyObserversFrom(other);
    }
    return *this;
}

Subject::~Subject()
{
    for (Walk* walk = m_walks; walk; walk = walk->outer)
        walk->destroyed = true;
    ReleaseAll();
}

std::vector<Observer*>& Subject::Pending()
{
    if (!m_pending)
        m_pending = std::make_unique<std::vector<Observer*>>();
    return *m_pending;
}

void Subject::CopyObserversFrom(const Subject& other)
{
    for (Observer* observer : other.m_observers) {
        m_observers.push_back(observer);
        observer->m_subjects.push_back(this);
    }
    if (!other.m_pending)
        return;
    for (Observer* observer : *other.m_pending) {
        m_observers.push_back(observer);
        observer->m_subjects.push_back(this);
    }
}

void Subject::ReleaseAll()
{
    for (Observer* observer : m_observers)
        observer->Forget(this);
    m_observers.clear();
    if (!m_pending)
        return;
    for (Observer* observer : *m_pending)
        observer->Forget(this);
    m_pending->clear();
}

void Subject::AddObserver(Observer* observer)
{
    if (!observer)
        return;
    observer->m_subjects.push_back(this);
    if (m_notifying)
        Pending().push_back(observer);
    else
        m_observers.push_back(observer);
}

void Subject::EraseObserverAt(std::size_t index)
{
    m_observers.erase(m_observers.begin() + static_cast<std::ptrdiff_t>(index));
    // An entry below a running walk's position moves the entries it has not reached yet.
    for (Walk* walk = m_walks; walk; walk = walk->outer)
        if (index < walk->position)
            --walk->position;
}

void Subject::RemoveObserver(Observer* observer)
{
    if (!observer)
        return;
    auto it = std::find(m_observers.begin(), m_observers.end(), observer);
    if (it != m_observers.end()) {
        EraseObserverAt(static_cast<std::size_t>(it - m_observers.begin()));
        observer->Forget(this);
        return;
    }
    if (!m_pending)
        return;
    auto pending = std::find(m_pending->begin(), m_pending->end(), observer);
    if (pending != m_pending->end()) {
        m_pending->erase(pending);
        observer->Forget(this);
    }
}

void Subject::DetachAll(Observer* observer)
{
    for (std::size_t i = m_observers.size(); i-- > 0;)
        if (m_observers[i] == observer)
            EraseObserverAt(i);
    if (m_pending)
        std::erase(*m_pending, observer);
    std::erase(observer->m_subjects, this);
}

void Subject::Notify(Observer* except, Message* message)
{
    Deliver(except, message, m_observers.size(), nullptr);
}

std::size_t Subject::NotifyFrom(Observer* except, Message* message, std::size_t from,
                                const std::function<bool()>& enough)
{
    const std::size_t start = from == 0 ? m_observers.size() : std::min(from, m_observers.size());
    return Deliver(except, message, start, enough ? &enough : nullptr);
}

std::size_t Subject::Deliver(Observer* except, Message* message, std::size_t start,
                             const std::function<bool()>* enough)
{
    m_notifying = true;
    // Newest first. Removals during a handler adjust the position (EraseObserverAt), so
    // a handler may detach itself or any other observer, or send a nested message.
    Walk walk{.position = start, .outer = m_walks};
    m_walks = &walk;
    while (walk.position > 0) {
        --walk.position;
        Observer* observer = m_observers[walk.position];
        if (observer != except)
            observer->OnUpdate(this, message);
        // The subject died inside a handler; an enclosing delivery stops as well.
        if (walk.destroyed)
            return 0;
        if (enough && walk.position > 0 && (*enough)())
            break;
    }
    m_walks = walk.outer;
    m_notifying = false;
    if (m_pending && !m_pending->empty()) {
        std::vector<Observer*> pending;
        pending.swap(*m_pending);
        for (Observer* observer : pending)
            m_observers.push_back(observer); // the back-link was made when it was queued
    }
    return walk.position;
}

} // namespace platform
