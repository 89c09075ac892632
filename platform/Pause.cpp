#include "platform/Pause.h"

#include <chrono>
#include <thread>
#include <utility>

namespace platform {

namespace {

void Sleep(int milliseconds)
{
    if (milliseconds > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::function<void(int)>& InstalledPause()
{
    static std::function<void(int)> s_pause = Sleep;
    return s_pause;
}

} // namespace

void Pause(int milliseconds)
{
    const std::function<void(int)> pause = InstalledPause();
    pause(milliseconds);
}

std::function<void(int milliseconds)> SetPause(std::function<void(int milliseconds)> pause)
{
    if (!pause)
        pause = Sleep;
    return std::exchange(InstalledPause(), std::move(pause));
}

namespace {

// The watch is set on one thread and read on the workers that wait.
std::mutex& WatchMutex()
{
    static std::mutex s_mutex;
    return s_mutex;
}

std::function<void(int)>& InstalledWatch()
{
    static std::function<void(int)> s_watch;
    return s_watch;
}

} // namespace

bool WaitPeriod(std::condition_variable& wake, std::unique_lock<std::mutex>& lock, int milliseconds,
                const std::function<bool()>& done)
{
    std::function<void(int)> watch;
    {
        const std::lock_guard guard(WatchMutex());
        watch = InstalledWatch();
    }
    if (watch)
        watch(milliseconds);
    return wake.wait_for(lock, std::chrono::milliseconds(milliseconds), done);
}

std::function<void(int milliseconds)> SetPeriodWatch(std::function<void(int milliseconds)> watch)
{
    const std::lock_guard guard(WatchMutex());
    return std::exchange(InstalledWatch(), std::move(watch));
}

} // namespace platform
