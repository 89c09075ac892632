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

} // namespace platform
