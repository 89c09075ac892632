#pragma once
// The program's pauses for its drives (platform/Pause.h) in a test process: the simulated
// drives answer at once, so every suite over the program takes the pauses without their
// time (tests/support/PausesWithoutTime.cpp); a test that checks which pauses a step takes
// records them, and the periods a worker waits between its repetitions (platform::WaitPeriod)
// the same way.

#include "platform/Pause.h"

#include <cstddef>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace tztest {

// The pauses asked for while it lives, in order, each then taken as before; with `position`
// (how many frames a simulated drive has received, say), where each came.
class PauseRecord {
public:
    explicit PauseRecord(std::function<std::size_t()> position = {})
        : m_position(std::move(position)), m_previous(platform::SetPause([this](int milliseconds) {
              m_pauses.push_back(milliseconds);
              if (m_position)
                  m_at.push_back(m_position());
              m_previous(milliseconds);
          }))
    {
    }
    ~PauseRecord() { platform::SetPause(std::move(m_previous)); }
    PauseRecord(const PauseRecord&) = delete;
    PauseRecord& operator=(const PauseRecord&) = delete;

    const std::vector<int>& Pauses() const { return m_pauses; }
    const std::vector<std::size_t>& At() const { return m_at; }

private:
    std::function<std::size_t()> m_position;
    std::vector<int> m_pauses;
    std::vector<std::size_t> m_at;
    std::function<void(int)> m_previous;
};

// The periods the program's workers ask for while it lives (platform::WaitPeriod), in order,
// each then waited as before; with `position`, where each came. Asked on the workers'
// threads, read on the test's.
class PeriodRecord {
public:
    explicit PeriodRecord(std::function<std::size_t()> position = {})
        : m_position(std::move(position)), m_previous(platform::SetPeriodWatch([this](int milliseconds) {
              const std::size_t at = m_position ? m_position() : 0;
              const std::lock_guard lock(m_mutex);
              m_periods.push_back(milliseconds);
              m_at.push_back(at);
          }))
    {
    }
    ~PeriodRecord() { platform::SetPeriodWatch(std::move(m_previous)); }
    PeriodRecord(const PeriodRecord&) = delete;
    PeriodRecord& operator=(const PeriodRecord&) = delete;

    std::vector<int> Periods() const
    {
        const std::lock_guard lock(m_mutex);
        return m_periods;
    }
    std::vector<std::size_t> At() const
    {
        const std::lock_guard lock(m_mutex);
        return m_at;
    }

private:
    std::function<std::size_t()> m_position;
    mutable std::mutex m_mutex;
    std::vector<int> m_periods;
    std::vector<std::size_t> m_at;
    std::function<void(int)> m_previous;
};

} // namespace tztest
