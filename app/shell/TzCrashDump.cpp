#include "app/shell/TzCrashDump.h"

#include <csignal>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr std::size_t kPathCapacity = 4096;
constexpr int kMaxFrames = 64;

// Everything the handler needs is prepared here in advance: it may not allocate.
char s_dumpFolder[kPathCapacity] = {};
long s_utcOffsetSeconds = 0;
alignas(16) char s_alternateStack[64 * 1024];

// Appends text to a fixed buffer; false when it does not fit.
struct FixedText {
    char* data;
    std::size_t capacity;
    std::size_t size = 0;

    bool Append(const char* text)
    {
        const std::size_t length = std::strlen(text);
        if (size + length + 1 > capacity)
            return false;
        std::memcpy(data + size, text, length);
        size += length;
        data[size] = '\0';
        return true;
    }
    bool AppendNumber(long value, int width)
    {
        char digits[24];
        int count = 0;
        bool negative = value < 0;
        unsigned long magnitude = negative ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
        do {
            digits[count++] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0 && count < 20);
        while (count < width && count < 20)
            digits[count++] = '0';
        char text[24];
        int pos = 0;
        if (negative)
            text[pos++] = '-';
        while (count > 0)
            text[pos++] = digits[--count];
        text[pos] = '\0';
        return Append(text);
    }
};

// Civil date of a day count since 1970-01-01 (proleptic Gregorian).
void CivilFromDays(long days, int& year, int& month, int& day)
{
    days += 719468;
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long dayOfEra = days - era * 146097;
    const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long monthIndex = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

bool ComposeName(FixedText& out, int year, int month, int day, int hour, int minute, int second)
{
    return out.Append("ZYN_") && out.AppendNumber(year, 4) && out.AppendNumber(month, 2) && out.AppendNumber(day, 2)
        && out.Append("_") && out.AppendNumber(hour, 2) && out.AppendNumber(minute, 2) && out.AppendNumber(second, 2)
        && out.Append(".crash.txt");
}

const char* SignalName(int signalNumber)
{
    switch (signalNumber) {
    case SIGSEGV: return "SIGSEGV (invalid memory access)";
    case SIGBUS: return "SIGBUS (bus error)";
    case SIGFPE: return "SIGFPE (arithmetic error)";
    case SIGILL: return "SIGILL (illegal instruction)";
    case SIGABRT: return "SIGABRT (abort)";
    default: return "fatal signal";
    }
}

void WriteAll(int fd, const char* text, std::size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(fd, text, length);
        if (written <= 0)
            return;
        text += written;
        length -= static_cast<std::size_t>(written);
    }
}

void Handler(int signalNumber)
{
    TzCrashFilter(signalNumber);
}

} // namespace

std::string TzCrashReportName(int year, int month, int day, int hour, int minute, int second)
{
    char buffer[64];
    FixedText name {buffer, sizeof buffer};
    ComposeName(name, year, month, day, hour, minute, second);
    return buffer;
}

void TzInstallCrashFilter(const std::string& dumpFolder)
{
    if (dumpFolder.size() + 1 > kPathCapacity)
        return;
    std::memcpy(s_dumpFolder, dumpFolder.c_str(), dumpFolder.size() + 1);
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    ::localtime_r(&now, &local);
    s_utcOffsetSeconds = local.tm_gmtoff;
    // The first backtrace loads the unwinder, which allocates: done now, not in the handler.
    void* frames[2];
    ::backtrace(frames, 2);

    stack_t alternate {};
    alternate.ss_sp = s_alternateStack;
    alternate.ss_size = sizeof s_alternateStack;
    ::sigaltstack(&alternate, nullptr);

    struct sigaction action {};
    action.sa_handler = Handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    for (int signalNumber : kFatalSignals)
        ::sigaction(signalNumber, &action, nullptr);
}

void TzCrashFilter(int signalNumber)
{
    TzWriteMiniDump(signalNumber);
    // The system's own handling follows: the default action of the same signal.
    ::signal(signalNumber, SIG_DFL);
    ::raise(signalNumber);
}

void TzWriteMiniDump(int signalNumber)
{
    if (s_dumpFolder[0] == '\0')
        return;
    const long local = static_cast<long>(std::time(nullptr)) + s_utcOffsetSeconds;
    long days = local / 86400;
    long secondOfDay = local % 86400;
    if (secondOfDay < 0) {
        secondOfDay += 86400;
        --days;
    }
    int year = 0, month = 0, day = 0;
    CivilFromDays(days, year, month, day);

    char pathBuffer[kPathCapacity + 64];
    FixedText path {pathBuffer, sizeof pathBuffer};
    if (!path.Append(s_dumpFolder) || !path.Append("/")
        || !ComposeName(path, year, month, day, static_cast<int>(secondOfDay / 3600),
                        static_cast<int>(secondOfDay / 60 % 60), static_cast<int>(secondOfDay % 60)))
        return;
    const int fd = ::open(pathBuffer, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return;
    char headerBuffer[256];
    FixedText header {headerBuffer, sizeof headerBuffer};
    header.Append("Tavrin crash report\nSignal: ");
    header.AppendNumber(signalNumber, 1);
    header.Append(" ");
    header.Append(SignalName(signalNumber));
    header.Append("\nProcess: ");
    header.AppendNumber(static_cast<long>(::getpid()), 1);
    header.Append("\nBacktrace:\n");
    WriteAll(fd, headerBuffer, header.size);
    void* frames[kMaxFrames];
    const int count = ::backtrace(frames, kMaxFrames);
    ::backtrace_symbols_fd(frames, count, fd);
    ::close(fd);
}

void TzRemoveDumpFolder(const std::string& dumpFolder)
{
    std::error_code ec;
    const std::filesystem::path folder(dumpFolder);
    if (std::filesystem::is_directory(std::filesystem::symlink_status(folder, ec)))
        std::filesystem::remove_all(folder, ec);
}
