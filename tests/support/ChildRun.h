#pragma once
// A piece of work run in a child process (a fork of the test) that ends only when the test
// kills it, as a crash or a power cut ends a program: its locks go with it and its files
// stay as they are.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

namespace tztest {

class ChildRun {
public:
    // Starts the child, which runs `work` (that may loop until it is killed) and then waits.
    explicit ChildRun(const std::function<void()>& work)
    {
        int ready[2] = {-1, -1};
        if (::pipe(ready) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            try {
                work();
            } catch (...) {
                ::_exit(1);
            }
            const char done = 1;
            (void)!::write(ready[1], &done, 1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        m_ready = ready[0];
    }
    ~ChildRun() { Kill(); }
    ChildRun(const ChildRun&) = delete;
    ChildRun& operator=(const ChildRun&) = delete;

    bool Started() const { return m_pid > 0; }
    // Waits until the child's work has finished; false when the child ended before.
    bool WaitDone()
    {
        char done = 0;
        return m_ready >= 0 && ::read(m_ready, &done, 1) == 1;
    }
    // Waits (at most `ms`) until the condition holds; whether it holds.
    static bool WaitFor(const std::function<bool()>& condition, int ms = 20000)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!condition() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        return condition();
    }
    void Stop() const
    {
        if (m_pid > 0)
            ::kill(m_pid, SIGSTOP);
    }
    void Continue() const
    {
        if (m_pid > 0)
            ::kill(m_pid, SIGCONT);
    }
    // Ends the child at once with SIGKILL and reaps it.
    void Kill()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            int status = 0;
            ::waitpid(m_pid, &status, 0);
            m_pid = -1;
        }
        if (m_ready >= 0)
            ::close(m_ready);
        m_ready = -1;
    }

private:
    pid_t m_pid = -1;
    int m_ready = -1;
};

} // namespace tztest
