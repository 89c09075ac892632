#pragma once
// The program's idle rounds as a test sees them: an observer of the idle notification that
// counts the rounds while it lives and notes where a simulated drive's record stood at the
// start of each. A test that checks that nothing more reaches the drive waits for rounds of
// the program, not for a time: a loaded machine runs them late, but runs them; and, where the
// step's work could ride on a timer, until every timer the program runs has fired once.

#include "framework/model/TzIdleController.h"
#include "framework/model/TzUpdate.h"
#include "platform/Observer.h"
#include "tests/support/EventWait.h"
#include "tests/support/LiveObjects.h"
#include "tests/support/SimDrive.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimerEvent>

#include <cstddef>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

namespace tztest {

class IdleRounds : public platform::Observer {
public:
    // With a drive: the number of frames its record held at each round's start (a new
    // observer is told first, so the round's own frames follow that number).
    explicit IdleRounds(const SimDrive* sim = nullptr) : m_sim(sim)
    {
        TzIdleController::Instance()->AddObserver(this);
    }
    ~IdleRounds() override
    {
        if (TzIdleController* idle = TzIdleController::Instance())
            idle->RemoveObserver(this);
    }
    IdleRounds(const IdleRounds&) = delete;
    IdleRounds& operator=(const IdleRounds&) = delete;

    void OnUpdate(platform::Subject*, platform::Message* message) override
    {
        if (TzUpdate::ReasonOf(message) != TzUpdate::Idle)
            return;
        ++m_count;
        if (m_sim)
            m_starts.push_back(m_sim->Frames().size());
    }

    int Count() const { return m_count; }
    const std::vector<std::size_t>& Starts() const { return m_starts; }

    // Runs the events until `rounds` more idle rounds have begun and `done` holds (or the
    // generous limit has passed); whether they did.
    bool RunFor(int rounds, const std::function<bool()>& done = {}, int ms = 60000)
    {
        const int until = m_count + rounds;
        return RunEventsUntil([&] { return m_count >= until && (!done || done()); }, ms);
    }
    // Runs the events until `count` (of layouts, paints, frames) has stayed the same over
    // that many idle rounds, counted from its last change; false when that takes more than
    // `ms`.
    bool RunUntilSteady(const std::function<int()>& count, int rounds, int ms = 60000)
    {
        int last = count();
        int since = m_count;
        return RunEventsUntil(
            [&] {
                if (const int now = count(); now != last) {
                    last = now;
                    since = m_count;
                }
                return m_count - since >= rounds;
            },
            ms);
    }

    // Runs the events until every timer the program runs now on this thread (Qt's event
    // dispatcher holds them: QTimer objects, parented or not, and the timers of widgets
    // alike, and the single shots, which it owns) has fired once or been stopped, and one
    // more idle round has begun; whether that came within the generous limit. The timers
    // are every live object's (LiveObjects), the window's and the program's alike.
    bool RunUntilEveryTimerFired(int ms = 60000)
    {
        struct Fired : QObject {
            std::map<int, QPointer<QObject>> waiting;  // by timer id
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Timer)
                    waiting.erase(static_cast<QTimerEvent*>(event)->timerId());
                return false;
            }
            bool Done() const
            {
                QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
                for (const auto& [id, object] : waiting) {
                    if (!object)
                        continue;
                    for (const QAbstractEventDispatcher::TimerInfo& timer : dispatcher->registeredTimers(object))
                        if (timer.timerId == id)
                            return false;
                }
                return true;
            }
        } fired;
        // The dispatcher of this thread runs timers of this thread's objects only. Qt's
        // pixmap cache trims itself every 30 seconds on a timer of its own, which nothing of
        // the program rides on: it is not waited for.
        for (const auto& [object, id] : RunningTimers())
            if (std::strcmp(object->metaObject()->className(), "QPMCache") != 0)
                fired.waiting.emplace(id, object);
        QCoreApplication::instance()->installEventFilter(&fired);
        const bool done = RunFor(1, [&] { return fired.Done(); }, ms);
        QCoreApplication::instance()->removeEventFilter(&fired);
        return done;
    }

private:
    const SimDrive* m_sim;
    int m_count = 0;
    std::vector<std::size_t> m_starts;
};

} // namespace tztest
