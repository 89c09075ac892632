#pragma once
// The program's idle rounds as a test sees them: an observer of the idle notification that
// counts the rounds while it lives and notes where a simulated drive's record stood at the
// start of each. A test that checks that nothing more reaches the drive waits for rounds of
// the program, not for a time: a loaded machine runs them late, but runs them.

#include "framework/model/TzIdleController.h"
#include "framework/model/TzUpdate.h"
#include "platform/Observer.h"
#include "tests/support/EventWait.h"
#include "tests/support/SimDrive.h"

#include <cstddef>
#include <functional>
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

private:
    const SimDrive* m_sim;
    int m_count = 0;
    std::vector<std::size_t> m_starts;
};

} // namespace tztest
