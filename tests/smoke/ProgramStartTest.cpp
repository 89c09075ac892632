// Each program starts offscreen, reaches its event loop and ends cleanly when asked.

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Gives Tavrin what it needs to start: an install folder (the machine-wide settings) with
// an empty motor database that the user's settings name, no tip at start-up, and a serial
// line of its own (no drive answers on it) instead of the machine's first serial device.
void PrepareInstall(const std::filesystem::path& config, const std::string& line)
{
    const std::filesystem::path install = config / "install";
    std::filesystem::create_directories(install);
    std::filesystem::create_directories(config / "system" / "Orvik Dirivarado");
    std::filesystem::create_directories(config / "user" / "Orvik Dirivarado");
    std::ofstream(config / "system" / "Orvik Dirivarado" / "Tavrin.ini") << "[General]\nInstall=" << install.string() << "\n";
    std::ofstream(config / "user" / "Orvik Dirivarado" / "Tavrin.ini")
        << "[Tip%20Of%20Day]\nShowAtStartup=0\n[Serial%20Port%20Map]\nCOM1=" << line << "\n";
    const std::string setup = MOTOR_SETUP_EXE;
    pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::execl(setup.c_str(), setup.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "motor database set-up failed";
}

// A pseudo-terminal whose far end stays open and never answers.
class SilentLine {
public:
    SilentLine()
    {
        char name[256] = {};
        if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) == 0)
            m_path = name;
    }
    ~SilentLine()
    {
        if (m_master >= 0)
            ::close(m_master);
        if (m_slave >= 0)
            ::close(m_slave);
    }
    SilentLine(const SilentLine&) = delete;
    SilentLine& operator=(const SilentLine&) = delete;
    const std::string& Path() const { return m_path; }

private:
    int m_master = -1;
    int m_slave = -1;
    std::string m_path;
};

// Whether the process has a handler of its own for SIGTERM (the "SigCgt" mask of /proc).
bool CatchesTermination(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("SigCgt:", 0) == 0)
            return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1;
    return false;
}

// Runs the program, lets it settle, asks it to quit and returns its wait status.
int StartAndQuit(const std::string& program, bool& stillRunningAfterStart)
{
    tztest::ScopedConfigHome config;
    SilentLine line;
    PrepareInstall(config.Path(), line.Path());
    pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("XDG_CACHE_HOME", (config.Path() / "cache").c_str(), 1);
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    // On a loaded machine a sanitizer build may take long to reach main(): the request to
    // quit is sent only once the program catches it, then it gets time to reach its loop.
    for (int i = 0; i < 1200 && !CatchesTermination(pid); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Long enough for a sanitizer build to create its window and enter the event loop.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    stillRunningAfterStart = ::waitpid(pid, &status, WNOHANG) == 0;
    if (!stillRunningAfterStart)
        return status;
    ::kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (::waitpid(pid, &status, WNOHANG) == pid)
            return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return status;
}

class ProgramStart : public ::testing::TestWithParam<const char*> {};

TEST_P(ProgramStart, ReachesEventLoopAndQuitsCleanly)
{
    bool running = false;
    int status = StartAndQuit(GetParam(), running);
    ASSERT_TRUE(running) << GetParam() << " ended during start-up, status " << status;
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramStart, ::testing::Values(TAVRIN_EXE, KANDOR_EXE));

// A command-line firmware loader this build does not hold: the program says which one on
// its standard output and ends with a failure, without a window.
TEST(ProgramStart, AMissingCommandLineLoaderIsNamedAndFails)
{
    tztest::ScopedConfigHome config;
    SilentLine line;
    PrepareInstall(config.Path(), line.Path());
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const std::string program = TAVRIN_EXE;
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("XDG_CACHE_HOME", (config.Path() / "cache").c_str(), 1);
        ::execl(program.c_str(), program.c_str(), "-FennFW", "x.s", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    std::string printed;
    char buffer[256];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        printed.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_EQ(printed, "The Fenn firmware loader (-FennFW) is not available in this build.\n");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0);
}

} // namespace
