#pragma once
// What a thread of this process waits in, as the kernel tells it: how many blocking waits
// it entered (getrusage), and the call it is blocked in (/proc/self/task/<id>/syscall). A
// simulated drive that has to answer while the library waits in an empty read waits for
// that state instead of guessing it by a sleep, and can tell whether the wait is one the
// port's bytes end (a poll or a read of the port's descriptor) or a sleep they cannot
// shorten.

#include <poll.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace tztest {

inline pid_t ThisThreadId()
{
    return static_cast<pid_t>(::syscall(SYS_gettid));
}

// The blocking waits (a poll, a sleep, a read that waited) the calling thread has entered
// so far. A wait that ends by its time-out lasts at least that time, so a loaded machine
// fits fewer of them in a stretch, never more: a count of them bounds how long the waiting
// went on in the library's own terms, whatever the machine's load.
inline long BlockingWaitsOfThisThread()
{
    rusage usage{};
    ::getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

// The blocking waits another thread of this process has entered so far, as the kernel
// counts them for it (the same count as BlockingWaitsOfThisThread on that thread); -1 when
// the thread is gone.
inline long BlockingWaitsOf(pid_t thread)
{
    std::ifstream file("/proc/self/task/" + std::to_string(thread) + "/status");
    std::string line;
    while (std::getline(file, line))
        if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
            return std::stol(line.substr(line.find(':') + 1));
    return -1;
}

// The system call a thread is blocked in, with its arguments; none while it runs.
struct BlockedCall {
    bool blocked = false;
    long number = -1;
    std::array<unsigned long, 6> args{};
};

inline BlockedCall BlockedCallOf(pid_t thread)
{
    BlockedCall call;
    std::ifstream file("/proc/self/task/" + std::to_string(thread) + "/syscall");
    std::string first;
    if (!(file >> first) || first == "running" || first.empty() || first[0] == '-')
        return call;
    call.number = std::stol(first);
    for (unsigned long& arg : call.args) {
        std::string hex;
        if (!(file >> hex))
            return call;
        arg = std::stoul(hex, nullptr, 16);
    }
    call.blocked = true;
    return call;
}

// The device a descriptor of this process is open on ("" when none).
inline std::string DescriptorPath(int fd)
{
    std::array<char, 256> target{};
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(link.c_str(), target.data(), target.size() - 1);
    return n > 0 ? std::string(target.data(), static_cast<std::size_t>(n)) : std::string();
}

// True when the call is a wait of the kind an empty read may take: on descriptors or a sleep.
inline bool IsWaitCall(long number)
{
    switch (number) {
    case SYS_poll:
    case SYS_ppoll:
    case SYS_select:
    case SYS_pselect6:
    case SYS_epoll_wait:
    case SYS_epoll_pwait:
    case SYS_nanosleep:
    case SYS_clock_nanosleep:
    case SYS_read:
        return true;
    default:
        return false;
    }
}

// One entry of a poll set of a blocked thread, read past the sanitizer: the thread may have
// left the call since, and its stack taken other shapes.
__attribute__((no_sanitize_address)) inline pollfd PollEntry(unsigned long set, unsigned long i)
{
    const volatile pollfd* entry = reinterpret_cast<const volatile pollfd*>(set) + i;
    pollfd copy{};
    copy.fd = entry->fd;
    copy.events = entry->events;
    return copy;
}

// True when the call waits for input on a descriptor open on the device: input arriving
// ends it.
inline bool WaitsForInputOn(const BlockedCall& call, const std::string& device)
{
    if (!call.blocked)
        return false;
    if (call.number == SYS_read)
        return DescriptorPath(static_cast<int>(call.args[0])) == device;
    if (call.number != SYS_poll && call.number != SYS_ppoll)
        return false;
    for (unsigned long i = 0; i < call.args[1] && i < 16; ++i)
        if (const pollfd entry = PollEntry(call.args[0], i); (entry.events & POLLIN) && DescriptorPath(entry.fd) == device)
            return true;
    return false;
}

// Waits until input is pending on the device (a descriptor of this process open on it
// reports it readable; the input stays for whoever reads it), at most `ms`; whether it is.
inline bool AwaitInputOn(const std::string& device, int ms)
{
    for (int fd = 0; fd < 1024; ++fd)
        if (DescriptorPath(fd) == device) {
            pollfd entry{fd, POLLIN, 0};
            return ::poll(&entry, 1, ms) > 0 && (entry.revents & POLLIN);
        }
    return false;
}

// Waits until the thread is blocked in a wait (`IsWaitCall`) and returns that call; after
// `tries` looks without one, the last look.
inline BlockedCall AwaitWaitCall(pid_t thread, int tries = 1000000)
{
    BlockedCall call;
    for (int i = 0; i < tries; ++i) {
        call = BlockedCallOf(thread);
        if (call.blocked && IsWaitCall(call.number))
            return call;
        std::this_thread::yield();
    }
    return call;
}

} // namespace tztest
