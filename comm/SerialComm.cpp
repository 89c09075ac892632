#include "comm/SerialComm.h"

#include "comm/CommClock.h"
#include "comm/CommTrace.h"
#include "comm/TzCommError.h"
#include "comm/WaitHook.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

namespace {

// True when some process has the terminal as its controlling terminal: the seventh field
// of /proc/<pid>/stat is the device of that terminal, encoded as the kernel encodes it.
bool IsControllingTerminal(int fd)
{
    struct stat device {};
    if (::fstat(fd, &device) != 0 || !S_ISCHR(device.st_mode))
        return false;
    DIR* proc = ::opendir("/proc");
    if (!proc)
        return false;
    bool held = false;
    while (const dirent* entry = ::readdir(proc)) {
        if (entry->d_name[0] < '0' || entry->d_name[0] > '9')
            continue;
        const std::string path = std::string("/proc/") + entry->d_name + "/stat";
        const int stat = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (stat < 0)
            continue;
        char text[1024];
        const ssize_t size = ::read(stat, text, sizeof text - 1);
        ::close(stat);
        if (size <= 0)
            continue;
        text[size] = '\0';
        // The command name stands in parentheses and may hold anything, ')' too.
        const char* rest = std::strrchr(text, ')');
        char state = 0;
        int parent = 0, group = 0, session = 0;
        unsigned long terminal = 0;
        if (!rest || std::sscanf(rest + 1, " %c %d %d %d %lu", &state, &parent, &group, &session, &terminal) != 5 ||
            terminal == 0)
            continue;
        const unsigned major = (terminal >> 8) & 0xFFF;
        const unsigned minor = (terminal & 0xFF) | ((terminal >> 12) & 0xFFF00);
        if (major == ::major(device.st_rdev) && minor == ::minor(device.st_rdev)) {
            held = true;
            break;
        }
    }
    ::closedir(proc);
    return held;
}

bool BaudConstant(int baudRate, speed_t& speed)
{
    struct Entry {
        int baud;
        speed_t constant;
    };
    static constexpr Entry table[] = {
        {50, B50}, {75, B75}, {110, B110}, {134, B134}, {150, B150}, {200, B200},
        {300, B300}, {600, B600}, {1200, B1200}, {1800, B1800}, {2400, B2400},
        {4800, B4800}, {9600, B9600}, {19200, B19200}, {38400, B38400}, {57600, B57600},
        {115200, B115200}, {230400, B230400}, {460800, B460800}, {500000, B500000},
        {576000, B576000}, {921600, B921600}, {1000000, B1000000}, {1152000, B1152000},
        {1500000, B1500000}, {2000000, B2000000},
    };
    for (const Entry& e : table) {
        if (e.baud == baudRate) {
            speed = e.constant;
            return true;
        }
    }
    return false;
}

bool ByteSizeFlag(unsigned char byteSize, tcflag_t& flag)
{
    switch (byteSize) {
    case 5: flag = CS5; return true;
    case 6: flag = CS6; return true;
    case 7: flag = CS7; return true;
    case 8: flag = CS8; return true;
    default: return false;
    }
}

bool ParityFlags(unsigned char parity, tcflag_t& flags)
{
    switch (parity) {
    case 0: flags = 0; return true;
    case 1: flags = PARENB | PARODD; return true;
    case 2: flags = PARENB; return true;
    case 3: flags = PARENB | PARODD | CMSPAR; return true;
    case 4: flags = PARENB | CMSPAR; return true;
    default: return false;
    }
}

// Writing one byte takes about a millisecond at the usual rates; a full output queue is
// waited for that long per byte, plus a second of slack.
constexpr int WriteSlackMs = 1000;

// The longest single wait of a write for room in the output queue, so that the wait hook
// comes round while the queue drains.
constexpr int WriteWaitStepMs = 5;

} // namespace

SerialComm::SerialComm() = default;

SerialComm::~SerialComm()
{
    Close();
}

unsigned long SerialComm::SleepTimeForBaud(int baudRate)
{
    if (baudRate >= 9600)
        return 1;
    if (baudRate < 2400)
        return 8;
    return 4;
}

void SerialComm::Init(const std::string& port, int baudRate)
{
    Init(port, baudRate, 0, 8);
}

void SerialComm::Init(const std::string& port, int baudRate, unsigned char parity, unsigned char byteSize)
{
    Close();

    int fd = ::open(port.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw TzCommError(TzCommError::OpenFailed);

    // The advisory lock keeps out every program that honours it, administrators included;
    // TIOCEXCL keeps every other opener out of the tty, administrators excepted.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int error = (errno == EWOULDBLOCK) ? EBUSY : errno;
        ::close(fd);
        throw TzCommError(TzCommError::OpenFailed, error);
    }
    ::ioctl(fd, TIOCEXCL);  // a device that is no tty fails below

    // A terminal that is some session's controlling terminal (a console, a login, another
    // program's pseudo-terminal) is in use: raw mode and drive commands would land in it.
    if (IsControllingTerminal(fd)) {
        ::ioctl(fd, TIOCNXCL);
        ::close(fd);
        throw TzCommError(TzCommError::OpenFailed, EBUSY);
    }

    auto fail = [fd](int error) {
        ::ioctl(fd, TIOCNXCL);
        ::close(fd);
        throw TzCommError(TzCommError::PortFailed, error);
    };

    termios tio{};
    if (::tcgetattr(fd, &tio) != 0)
        fail(errno);
    speed_t speed = 0;
    tcflag_t sizeFlag = 0;
    tcflag_t parityFlags = 0;
    if (!BaudConstant(baudRate, speed) || !ByteSizeFlag(byteSize, sizeFlag) || !ParityFlags(parity, parityFlags))
        fail(EINVAL);

    ::cfmakeraw(&tio);
    tio.c_iflag &= ~(IXON | IXOFF | IXANY | IGNPAR | PARMRK);
    tio.c_iflag |= parityFlags ? INPCK : 0;
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    tio.c_cflag |= sizeFlag | parityFlags | CREAD | CLOCAL;
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    if (::cfsetispeed(&tio, speed) != 0 || ::cfsetospeed(&tio, speed) != 0)
        fail(errno);
    if (::tcsetattr(fd, TCSANOW, &tio) != 0)
        fail(errno);

    // Held on, as the drives' interface converters expect; pseudo-terminals have no
    // modem lines, so a failure here means nothing.
    int lines = TIOCM_DTR | TIOCM_RTS;
    if (::ioctl(fd, TIOCMBIS, &lines) != 0)
        CommTrace::Write("DTR/RTS not raised on %s\n", port.c_str());

    m_fd = fd;
    m_sleepTime = SleepTimeForBaud(baudRate);
    DiscardBuffer();
}

void SerialComm::Close()
{
    DiscardBuffer();
    if (m_fd < 0)
        return;
    ::ioctl(m_fd, TIOCNXCL);
    ::close(m_fd);
    m_fd = -1;
}

bool SerialComm::Fill()
{
    ssize_t n = ::read(m_fd, m_buffer.data(), m_buffer.size());
    if (n < 0 && errno != EAGAIN && errno != EINTR)
        throw TzCommError(TzCommError::PortFailed);
    if (n <= 0)
        return false;
    m_head = 0;
    m_tail = static_cast<std::size_t>(n);
    return true;
}

bool SerialComm::ReadPending(unsigned char& byte)
{
    m_readCount = 0;
    if (m_head == m_tail && !Fill())
        return false;
    m_lastByte = m_buffer[m_head++];
    m_readCount = 1;
    byte = m_lastByte;
    return true;
}

bool SerialComm::WaitFor(short events, int ms)
{
    pollfd p{m_fd, events, 0};
    return ::poll(&p, 1, ms) > 0;
}

bool SerialComm::ReadByte(unsigned char& byte)
{
    tzcomm::RefuseInsideWaitHook();
    // Also while bytes keep coming: a reader may wait for a frame end in a stream of them.
    tzcomm::Waiting();
    if (ReadPending(byte))
        return true;
    const int wait = static_cast<int>(m_sleepTime);
    if (!WaitFor(POLLIN, wait))
        return false;
    if (ReadPending(byte))
        return true;
    // Signalled without data (a line hung up): pace the callers' loops as an empty wait.
    tzcomm::SleepMs(m_sleepTime);
    return false;
}

void SerialComm::Write(const unsigned char* data, unsigned long length)
{
    tzcomm::RefuseInsideWaitHook();
    std::uint32_t start = tzcomm::TickCount();
    const std::int32_t limit = static_cast<std::int32_t>(length) + WriteSlackMs;
    unsigned long done = 0;
    while (done < length) {
        ssize_t n = ::write(m_fd, data + done, length - done);
        if (n > 0) {
            done += static_cast<unsigned long>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            throw TzCommError(TzCommError::PortFailed);
        std::int32_t left = limit - tzcomm::TicksSince(start);
        if (left <= 0)
            throw TzCommError(TzCommError::PortFailed, ETIMEDOUT);
        tzcomm::Waiting();
        WaitFor(POLLOUT, std::min<int>(left, WriteWaitStepMs));
    }
}

void SerialComm::Purge(bool wait)
{
    tzcomm::RefuseInsideWaitHook();
    // Bytes read ahead and not yet handed out are pending input too.
    const bool buffered = m_head != m_tail;
    DiscardBuffer();
    if (!wait && !buffered && !Fill())
        return;
    const std::uint32_t start = tzcomm::TickCount();
    std::uint32_t last = start;
    for (;;) {
        tzcomm::Waiting();
        bool got = Fill();
        DiscardBuffer();
        if (tzcomm::TicksSince(start) > PurgeLimitMs)
            throw TzCommError(TzCommError::PurgeTimeLimit, "Purge time limit exceeded.");
        if (got) {
            last = tzcomm::TickCount();
            continue;
        }
        if (tzcomm::TicksSince(last) > PurgeQuietMs)
            return;
        WaitFor(POLLIN, static_cast<int>(m_sleepTime));
    }
}
