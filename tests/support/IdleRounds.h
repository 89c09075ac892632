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
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimerEvent>

#include <cstddef>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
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

    // Runs the events until no timer the program runs on this thread is left unfired and no
    // call queued to this thread is left: every timer running now (Qt's event dispatcher
    // holds them: QTimer objects, parented or not, and the timers of widgets alike, and the
    // single shots, which it owns) and every one started meanwhile, however (by a timer, a
    // slot, a single shot, a call another thread queued), has fired once or been stopped,
    // and a look after one more idle round finds no call queued (it delivers the events
    // posted so far first, in their order, so a call another thread queued after the round
    // has run) and no timer it has not waited for.
    // A timer is known by its object, id and interval: one started again as it was is a
    // repetition of what it already did, one started anew or with another interval is waited
    // for again. The timers are every live object's (LiveObjects), the window's and the
    // program's alike. Whether that came within the generous limit, all looks together;
    // when not, Unfired() names the timers still waited for and the calls still queued.
    bool RunUntilEveryTimerFired(int ms = 60000)
    {
        struct Fired : QObject {
            std::map<std::pair<QObject*, int>, QPointer<QObject>> waiting;  // by object and timer id
            int calls = 0;         // the queued calls delivered since the look began
            std::string lastCall;  // the receiver of the last
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (event->type() == QEvent::Timer) {
                    waiting.erase({watched, static_cast<QTimerEvent*>(event)->timerId()});
                } else if (event->type() == QEvent::MetaCall) {
                    ++calls;
                    lastCall = Named(watched);
                }
                return false;
            }
            // The timers waited for that still run and have not fired: with `all`, each
            // named; else the first only.
            std::vector<std::string> Left(bool all = true) const
            {
                std::vector<std::string> left;
                QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
                for (const auto& [key, object] : waiting) {
                    if (!object)
                        continue;
                    for (const QAbstractEventDispatcher::TimerInfo& timer : dispatcher->registeredTimers(object))
                        if (timer.timerId == key.second) {
                            if (!all)
                                return {std::string()};
                            left.push_back(Named(object) + " every " + std::to_string(timer.interval) + " ms");
                        }
                }
                return left;
            }
            bool Done() const { return Left(false).empty(); }
        } fired;
        QElapsedTimer elapsed;
        elapsed.start();
        std::set<std::tuple<QObject*, int, int>> known;  // object, timer id, interval
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        QCoreApplication::instance()->installEventFilter(&fired);
        bool done = false;
        int calls = 0;  // the queued calls the last look delivered
        for (int look = 0; !done; ++look) {
            // The calls queued so far, from this thread or another, go first: a timer one of
            // them starts is looked at with the rest.
            fired.calls = 0;
            QCoreApplication::sendPostedEvents();
            calls = fired.calls;
            // The dispatcher of this thread runs timers of this thread's objects only. Qt's
            // pixmap cache trims itself every 30 seconds on a timer of its own, which nothing
            // of the program rides on: it is not waited for.
            int started = 0;
            for (const auto& [object, id] : RunningTimers()) {
                if (std::strcmp(object->metaObject()->className(), "QPMCache") == 0)
                    continue;
                for (const QAbstractEventDispatcher::TimerInfo& timer : dispatcher->registeredTimers(object))
                    if (timer.timerId == id && known.emplace(object, id, timer.interval).second) {
                        fired.waiting.emplace(std::pair(object, id), object);
                        ++started;
                    }
            }
            if (look > 0 && started == 0 && calls == 0) {
                done = true;
                break;
            }
            const int left = ms - static_cast<int>(elapsed.elapsed());
            if (left <= 0 || !RunFor(1, [&] { return fired.Done(); }, left))
                break;
        }
        QCoreApplication::instance()->removeEventFilter(&fired);
        m_unfired.clear();
        if (!done) {
            const std::vector<std::string> left = fired.Left();
            m_unfired = "timers not fired after " + std::to_string(elapsed.elapsed()) + " ms, " +
                        std::to_string(known.size()) + " waited for in all:";
            for (const std::string& timer : left)
                m_unfired += " " + timer + ";";
            if (calls > 0)
                m_unfired += " calls still queued at the last look, " + std::to_string(calls) + " (the last to " +
                             fired.lastCall + ");";
            else if (left.empty())
                m_unfired += " none left, but new ones kept starting";
        }
        return done;
    }
    // What the last RunUntilEveryTimerFired that ran out of time still waited for.
    const std::string& Unfired() const { return m_unfired; }

private:
    // An object as a failure names it: its class and its name.
    static std::string Named(const QObject* object)
    {
        return std::string(object->metaObject()->className()) + " " + object->objectName().toStdString();
    }

    const SimDrive* m_sim;
    int m_count = 0;
    std::vector<std::size_t> m_starts;
    std::string m_unfired;
};

} // namespace tztest
