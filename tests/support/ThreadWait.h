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
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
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

// One entry of a poll set of a blocked thread, read through the kernel: the thread may have
// left the call since, its stack taken other shapes or gone with it (an entry of fd -1 then).
inline pollfd PollEntry(unsigned long set, unsigned long i)
{
    pollfd copy{-1, 0, 0};
    iovec local{&copy, sizeof copy};
    iovec remote{reinterpret_cast<pollfd*>(set) + i, sizeof copy};
    if (set == 0 || ::process_vm_readv(::getpid(), &local, 1, &remote, 1, 0) != static_cast<ssize_t>(sizeof copy))
        return pollfd{-1, 0, 0};
    copy.revents = 0;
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

// The devices a blocked poll or read waits on (what its descriptors are open on), read while
// it waits: its poll set lies on its stack, which holds other things once it went on.
inline std::vector<std::string> DevicesWaitedOn(const BlockedCall& call)
{
    std::vector<std::string> devices;
    if (call.blocked && (call.number == SYS_poll || call.number == SYS_ppoll))
        for (unsigned long i = 0; i < call.args[1] && i < 16; ++i)
            devices.push_back(DescriptorPath(PollEntry(call.args[0], i).fd));
    else if (call.blocked && call.number == SYS_read)
        devices.push_back(DescriptorPath(static_cast<int>(call.args[0])));
    return devices;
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
    if (fields[0] < 0 || fields[0] > 4000000000L || fields[1] < 0 || fields[1] >= (microseconds ? 1000000L : 1000000000L))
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

// What is left until a timer descriptor of this process expires (its fdinfo's it_value), in
// nanoseconds; -1 when the descriptor is no armed timer. A read of a timer waits that long,
// and a poll on it no longer.
inline long long TimerLeftNs(int fd)
{
    if (DescriptorPath(fd) != "anon_inode:[timerfd]")
        return -1;
    std::ifstream info("/proc/self/fdinfo/" + std::to_string(fd));
    std::string line;
    while (std::getline(info, line)) {
        long long seconds = -1;
        long long nanoseconds = -1;
        if (std::sscanf(line.c_str(), "it_value: (%lld, %lld)", &seconds, &nanoseconds) == 2)
            return seconds > 0 || nanoseconds > 0 ? seconds * 1000000000LL + nanoseconds : -1;
    }
    return -1;
}

// The time a blocked call asks to wait, as its arguments give it: a time-out or a sleep
// relative to the call (`relativeNs`), or a deadline on a clock (`deadlineNs` on `clock`: a
// futex wait on a condition's time, a sleep to a time, a timed lock, a message queue's);
// neither for a call without a time (it waits for its descriptors or its futex only). A
// read or a poll of a timer descriptor asks for what is left of the timer.
struct AskedTime {
    long long relativeNs = -1;
    long long deadlineNs = -1;
    clockid_t clock = CLOCK_MONOTONIC;
    bool Timed() const { return relativeNs >= 0 || deadlineNs >= 0; }
    // What the wait asks for from `now` on its clock: the relative time, or what is left to
    // the deadline (the time from the call's start to its deadline is at least that).
    long long LeftNs(long long now) const
    {
        if (relativeNs >= 0)
            return relativeNs;
        return deadlineNs >= 0 ? std::max(0LL, deadlineNs - now) : -1;
    }
    long long LeftNsNow() const { return LeftNs(NanosecondsOn(clock)); }
};

inline AskedTime AskedTimeOf(const BlockedCall& call)
{
    AskedTime asked;
    if (!call.blocked)
        return asked;
    const auto relative = [&](unsigned long spec, bool microseconds = false) {
        if (spec != 0)
            asked.relativeNs = NanosecondsAt(spec, microseconds);
    };
    const auto deadline = [&](unsigned long spec, clockid_t clock) {
        if (spec != 0) {
            asked.deadlineNs = NanosecondsAt(spec, false);
            asked.clock = clock;
        }
    };
    const auto milliseconds = [&](unsigned long ms) {
        if (static_cast<int>(ms) >= 0)
            asked.relativeNs = static_cast<long long>(static_cast<int>(ms)) * 1000000LL;
    };
    // A wait on descriptors among which a timer waits no longer than that timer.
    const auto timers = [&](const std::vector<int>& fds) {
        for (int fd : fds)
            if (const long long left = TimerLeftNs(fd); left >= 0 && (asked.relativeNs < 0 || left < asked.relativeNs))
                asked.relativeNs = left;
    };
    const auto pollSet = [&] {
        std::vector<int> fds;
        for (unsigned long i = 0; i < call.args[1] && i < 16; ++i)
            if (const pollfd entry = PollEntry(call.args[0], i); entry.events & POLLIN)
                fds.push_back(entry.fd);
        return fds;
    };
    switch (call.number) {
    case SYS_poll:
        milliseconds(call.args[2]);
        timers(pollSet());
        break;
    case SYS_ppoll:
        relative(call.args[2]);
        timers(pollSet());
        break;
    case SYS_epoll_wait:
    case SYS_epoll_pwait:
        milliseconds(call.args[3]);
        break;
    case SYS_epoll_pwait2:
        relative(call.args[3]);
        break;
    case SYS_select:
        relative(call.args[4], true);
        break;
    case SYS_pselect6:
        relative(call.args[4]);
        break;
    case SYS_read:
        timers({static_cast<int>(call.args[0])});
        break;
    case SYS_nanosleep:
        relative(call.args[0]);
        break;
    case SYS_clock_nanosleep:
        if (call.args[1] & TIMER_ABSTIME)
            deadline(call.args[2], static_cast<clockid_t>(call.args[0]));
        else
            relative(call.args[2]);
        break;
    case SYS_rt_sigtimedwait:
        relative(call.args[2]);
        break;
    case SYS_semtimedop:
        relative(call.args[3]);
        break;
    case SYS_io_getevents:
    case SYS_recvmmsg:
        relative(call.args[4]);
        break;
    case SYS_mq_timedreceive:
    case SYS_mq_timedsend:
        deadline(call.args[4], CLOCK_REALTIME);
        break;
    case SYS_futex_waitv:
        deadline(call.args[3], static_cast<clockid_t>(call.args[4]));
        break;
    case SYS_futex: {
        const unsigned long op = call.args[1] & FUTEX_CMD_MASK;
        const clockid_t clock = (call.args[1] & FUTEX_CLOCK_REALTIME) ? CLOCK_REALTIME : CLOCK_MONOTONIC;
        if (op == FUTEX_WAIT)
            relative(call.args[3]);  // whatever the clock flag: relative
        else if (op == FUTEX_LOCK_PI)
            deadline(call.args[3], CLOCK_REALTIME);
        else if (op == FUTEX_WAIT_BITSET || op == FUTEX_WAIT_REQUEUE_PI || op == FUTEX_LOCK_PI2)
            deadline(call.args[3], clock);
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
// (BlockingWaitsOf), the call, the time the call asks for and what of it was left when the
// watch saw it. Every call with a time counts, whatever it is: a poll, a sleep relative or
// to a deadline, a wait on a condition's time, a timed lock, a timer's read. A wait too
// short for the watch to see is not noted, and a deadline counts from the moment the watch
// saw it: what the noted ones ask for is at most what the thread asked for, however loaded
// the machine, and a long wait is always seen.
class WaitWatch {
public:
    struct Wait {
        long number = 0;      // the thread's blocking waits with this one
        BlockedCall call;
        AskedTime asked;
        long long seenNs = 0; // the monotonic clock as the watch read the call
        long long leftNs = -1; // what the call asked for from then on (AskedTime::LeftNs); -1 untimed
        std::vector<std::string> devices; // what a poll or a read waits on (DevicesWaitedOn)
        double LeftMs() const { return static_cast<double>(leftNs) / 1e6; }
        // A wait of a line: a poll or a read of descriptors open on the device only, for input
        // or for room to write, which the line's bytes end.
        bool OnlyOn(const std::string& device) const
        {
            return !devices.empty() &&
                   std::all_of(devices.begin(), devices.end(), [&](const std::string& d) { return d == device; });
        }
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

    // The time the noted waits numbered above `from` and up to `to` ask for, in milliseconds,
    // every one of them however short, and the longest of them. Waits on one deadline (a
    // condition woken and waiting again for the same time) count once, by the first seen.
    struct Asked {
        double totalMs = 0;
        double longestMs = 0;
    };
    Asked AskedBetween(long from, long to) const
    {
        const std::lock_guard lock(m_mutex);
        std::vector<Wait> stretch;
        for (auto it = m_waits.upper_bound(from); it != m_waits.end() && it->first <= to; ++it)
            stretch.push_back(it->second);
        return Sum(stretch);
    }
    Asked AskedInAll() const { return Sum(Waits()); }

    // The sum above over any list of waits.
    static Asked Sum(const std::vector<Wait>& waits)
    {
        Asked asked;
        std::set<std::pair<clockid_t, long long>> deadlines;
        for (const Wait& wait : waits) {
            if (wait.leftNs < 0)
                continue;
            if (wait.asked.relativeNs < 0 && !deadlines.emplace(wait.asked.clock, wait.asked.deadlineNs).second)
                continue;
            asked.totalMs += wait.LeftMs();
            asked.longestMs = std::max(asked.longestMs, wait.LeftMs());
        }
        return asked;
    }

private:
    void Watch()
    {
        while (!m_stop) {
            const long before = BlockingWaitsOf(m_thread);
            const BlockedCall call = BlockedCallOf(m_thread);
            const AskedTime asked = AskedTimeOf(call);
            if (call.blocked && (asked.Timed() || IsWaitCall(call.number) || call.number == SYS_futex) && before >= 0) {
                Wait wait{before, call, asked, MonotonicNanoseconds(), asked.Timed() ? asked.LeftNsNow() : -1,
                          DevicesWaitedOn(call)};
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
