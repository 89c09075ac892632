#pragma once
// What a thread of this process waits in, as the kernel tells it: how many blocking waits
// it entered (getrusage), and the call it is blocked in (/proc/self/task/<id>/syscall). A
// simulated drive that has to answer while the library waits in an empty read waits for
// that state instead of guessing it by a sleep, and can tell whether the wait is one the
// port's bytes end (a poll or a read of the port's descriptor) or a sleep they cannot
// shorten. The time a blocked call asks for is read from its arguments (AskedTimeOf), and a
// watch (WaitWatch) notes the waits of a thread with what each asks for, so that a check
// bounds the time a stretch of waits asks for, which a loaded machine does not change, and
// not only their number, which one long wait keeps small.

#include <dirent.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <linux/futex.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <ctime>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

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

// The threads of this process.
inline std::vector<pid_t> ThreadsOfThisProcess()
{
    std::vector<pid_t> threads;
    if (DIR* tasks = ::opendir("/proc/self/task")) {
        while (const dirent* entry = ::readdir(tasks))
            if (entry->d_name[0] != '.')
                threads.push_back(static_cast<pid_t>(std::stol(entry->d_name)));
        ::closedir(tasks);
    }
    std::sort(threads.begin(), threads.end());
    return threads;
}

// A thread of this process not among `before` (a thread started since), waited for up to
// `tries` looks; 0 when none came.
inline pid_t ThreadStartedSince(const std::vector<pid_t>& before, int tries = 1000000)
{
    for (int i = 0; i < tries; ++i) {
        for (pid_t thread : ThreadsOfThisProcess())
            if (!std::binary_search(before.begin(), before.end(), thread))
                return thread;
        std::this_thread::yield();
    }
    return 0;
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


// A time the blocked thread handed to its call (a timespec, or a timeval in microseconds),
// in nanoseconds; -1 when it cannot be read. It is read through the kernel, which fails
// where a plain read would fault: the thread may have left the call and ended since.
inline long long NanosecondsAt(unsigned long spec, bool microseconds)
{
    std::array<long, 2> fields{};
    iovec local{fields.data(), sizeof fields};
    iovec remote{reinterpret_cast<void*>(spec), sizeof fields};
    if (spec == 0 || ::process_vm_readv(::getpid(), &local, 1, &remote, 1, 0) != static_cast<ssize_t>(sizeof fields))
        return -1;
    // What the place holds once the thread went on is no time (the watch drops it then).
    if (fields[0] < 0 || fields[0] > 4000000000L || fields[1] < 0 || fields[1] >= 1000000000L)
        return -1;
    return static_cast<long long>(fields[0]) * 1000000000LL + fields[1] * (microseconds ? 1000LL : 1LL);
}

inline long long NanosecondsOn(clockid_t clock)
{
    timespec now{};
    ::clock_gettime(clock, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

inline long long MonotonicNanoseconds()
{
    return NanosecondsOn(CLOCK_MONOTONIC);
}

// The time a blocked call asks to wait, as its arguments give it: a time-out or a sleep
// relative to the call (`relativeNs`), or a deadline on the monotonic clock (`deadlineNs`,
// a futex wait on a condition's time); neither for a call without a time (it waits for its
// descriptors or its futex only).
struct AskedTime {
    long long relativeNs = -1;
    long long deadlineNs = -1;
    bool Timed() const { return relativeNs >= 0 || deadlineNs >= 0; }
};

inline AskedTime AskedTimeOf(const BlockedCall& call)
{
    AskedTime asked;
    if (!call.blocked)
        return asked;
    const auto relative = [&](unsigned long spec, bool microseconds) {
        if (spec != 0)
            asked.relativeNs = NanosecondsAt(spec, microseconds);
    };
    switch (call.number) {
    case SYS_poll:
        if (static_cast<int>(call.args[2]) >= 0)
            asked.relativeNs = static_cast<long long>(static_cast<int>(call.args[2])) * 1000000LL;
        break;
    case SYS_epoll_wait:
    case SYS_epoll_pwait:
        if (static_cast<int>(call.args[3]) >= 0)
            asked.relativeNs = static_cast<long long>(static_cast<int>(call.args[3])) * 1000000LL;
        break;
    case SYS_ppoll:
        relative(call.args[2], false);
        break;
    case SYS_select:
        relative(call.args[4], true);
        break;
    case SYS_pselect6:
        relative(call.args[4], false);
        break;
    case SYS_nanosleep:
        relative(call.args[0], false);
        break;
    case SYS_clock_nanosleep:
        if (call.args[1] & TIMER_ABSTIME) {
            if (call.args[0] == CLOCK_MONOTONIC)
                asked.deadlineNs = NanosecondsAt(call.args[2], false);
            else if (const long long at = NanosecondsAt(call.args[2], false); at >= 0)
                // a deadline on another clock: what is left of it
                asked.relativeNs = std::max(0LL, at - NanosecondsOn(static_cast<clockid_t>(call.args[0])));
        } else {
            relative(call.args[2], false);
        }
        break;
    case SYS_futex: {
        const unsigned long op = call.args[1] & FUTEX_CMD_MASK;
        if (call.args[3] == 0 || (op != FUTEX_WAIT && op != FUTEX_WAIT_BITSET))
            break;
        if (op == FUTEX_WAIT)
            relative(call.args[3], false);
        else if (!(call.args[1] & FUTEX_CLOCK_REALTIME))
            asked.deadlineNs = NanosecondsAt(call.args[3], false);
        else if (const long long at = NanosecondsAt(call.args[3], false); at >= 0)
            asked.relativeNs = std::max(0LL, at - NanosecondsOn(CLOCK_REALTIME));
        break;
    }
    default:
        break;
    }
    return asked;
}

// Waits until the thread is blocked in a wait that asks for a time (AskedTimeOf) and returns
// that call; after `tries` looks without one, the last look.
inline BlockedCall AwaitTimedWait(pid_t thread, int tries = 1000000)
{
    BlockedCall call;
    for (int i = 0; i < tries; ++i) {
        call = BlockedCallOf(thread);
        if (AskedTimeOf(call).Timed())
            return call;
        std::this_thread::yield();
    }
    return call;
}

// Watches another thread of this process from a thread of its own and notes each blocking
// wait it sees it in: the wait's number in the thread's count of blocking waits
// (BlockingWaitsOf), the call, and the time the call asks for. A wait too short for the
// watch to see is not noted: what the noted ones ask for is at most what the thread asked
// for, however loaded the machine, and a long wait is always seen.
class WaitWatch {
public:
    struct Wait {
        long number = 0;      // the thread's blocking waits with this one
        BlockedCall call;
        AskedTime asked;
        long long seenNs = 0; // the monotonic clock as the watch read the call
    };

    explicit WaitWatch(pid_t thread) : m_thread(thread), m_watcher([this] { Watch(); }) {}
    ~WaitWatch()
    {
        m_stop = true;
        m_watcher.join();
    }
    WaitWatch(const WaitWatch&) = delete;
    WaitWatch& operator=(const WaitWatch&) = delete;

    // The waits noted so far, in the thread's order.
    std::vector<Wait> Waits() const
    {
        const std::lock_guard lock(m_mutex);
        std::vector<Wait> waits;
        for (const auto& [number, wait] : m_waits)
            waits.push_back(wait);
        return waits;
    }

    // The time the noted waits numbered above `from` and up to `to` ask for relative to
    // their calls, in milliseconds; and the longest of them.
    struct Asked {
        double totalMs = 0;
        double longestMs = 0;
    };
    Asked AskedBetween(long from, long to) const
    {
        const std::lock_guard lock(m_mutex);
        Asked asked;
        for (auto it = m_waits.upper_bound(from); it != m_waits.end() && it->first <= to; ++it)
            if (it->second.asked.relativeNs >= 0) {
                const double ms = static_cast<double>(it->second.asked.relativeNs) / 1e6;
                asked.totalMs += ms;
                asked.longestMs = std::max(asked.longestMs, ms);
            }
        return asked;
    }

private:
    void Watch()
    {
        while (!m_stop) {
            const long before = BlockingWaitsOf(m_thread);
            const BlockedCall call = BlockedCallOf(m_thread);
            if (call.blocked && (IsWaitCall(call.number) || call.number == SYS_futex) && before >= 0) {
                Wait wait{before, call, AskedTimeOf(call), MonotonicNanoseconds()};
                // The same wait still, after the time was read: the call and the time read
                // belong to the wait counted before them (a thread that left the call shows
                // none, and a new blocking wait counts one more).
                const BlockedCall still = BlockedCallOf(m_thread);
                if (still.blocked && still.number == call.number && still.args == call.args &&
                    BlockingWaitsOf(m_thread) == before) {
                    const std::lock_guard lock(m_mutex);
                    m_waits.emplace(before, wait);
                }
            }
            const timespec pause{0, 100000};
            ::nanosleep(&pause, nullptr);
        }
    }

    pid_t m_thread;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::map<long, Wait> m_waits;
    std::thread m_watcher;
};

} // namespace tztest
