#pragma once
// Letting the event loop run while a test waits: for a time, or until a condition holds.
// Between events the loop sleeps in the event dispatcher (a short heartbeat timer wakes it
// to look at the clock and the condition), so a waiting test costs no processor time.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <functional>

namespace tztest {

// Runs the events of the thread until `done` holds or `ms` have passed; whether it holds.
// Once the time has passed, the events already posted go too (a window's layout takes a few
// passes of them, and a loaded machine may spend the time inside the first).
inline bool RunEventsUntil(const std::function<bool()>& done, int ms = 10000)
{
    QElapsedTimer clock;
    clock.start();
    QTimer heartbeat;
    heartbeat.start(2);
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    heartbeat.stop();
    for (int pass = 0; pass < 3 && !done(); ++pass) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return done();
}

// The same, and what was deleted later at this level goes between the events, as when
// control is back in the program's own loop: a window closed by the test is gone while it
// waits, whether or not a drive exchange ran a loop of its own meanwhile.
inline bool RunEventsAndDeletesUntil(const std::function<bool()>& done, int ms = 10000)
{
    return RunEventsUntil(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return done();
        },
        ms);
}

// Runs the events of the thread for `ms`.
inline void RunEventsFor(int ms)
{
    RunEventsUntil([] { return false; }, ms);
}

} // namespace tztest
