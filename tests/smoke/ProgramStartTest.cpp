// Each program starts offscreen, reaches its event loop and ends cleanly when asked.

#include "tests/support/FirmwareImages.h"
#include "tests/support/SimDrive.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <pty.h>
#include <sstream>
#include <string>
#include <vector>
#include <algorithm>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace program_start_test {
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

// The main thread's system call while it is blocked (/proc/<pid>/syscall), -1 while it runs.
long BlockedSyscall(pid_t pid)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/syscall");
    std::string first;
    if (!(file >> first) || first == "running")
        return -1;
    try {
        return std::stol(first);
    } catch (const std::exception&) {
        return -1;
    }
}

// The processor time the process has used so far, in clock ticks (/proc/<pid>/stat).
unsigned long long CpuTicks(pid_t pid)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    unsigned long long user = 0;
    unsigned long long system = 0;
    for (int n = 3; n <= 15 && fields >> field; ++n) {
        if (n == 14)
            user = std::stoull(field);
        if (n == 15)
            system = std::stoull(field);
    }
    return user + system;
}

// Whether the program waits in its event loop: its main thread blocked in poll or ppoll,
// with no processor time used over a tenth of a second (start-up never idles that long).
bool WaitsInEventLoop(pid_t pid)
{
    constexpr long kPoll = 7;
    constexpr long kPpoll = 271;
    const auto polling = [pid] {
        const long call = BlockedSyscall(pid);
        return call == kPoll || call == kPpoll;
    };
    if (!polling())
        return false;
    const unsigned long long before = CpuTicks(pid);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return polling() && CpuTicks(pid) == before;
}

// Runs the program, waits until it idles in its event loop, asks it to quit and returns its
// wait status.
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
    // Then it creates its window and enters the event loop, where it waits without work.
    for (int i = 0; i < 600 && !WaitsInEventLoop(pid); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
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

// --- The command-line loaders, the program run as a process --------------------------

struct LoaderRun {
    std::string printed;  // standard output
    int status = 0;
    std::string log;      // "log.txt" of the working folder
};

// Runs the program with the arguments in a working folder of its own, COM1 mapped to the
// line; what it printed, its exit status and its log.
LoaderRun RunLoader(const std::vector<std::string>& arguments, const std::string& line, const tztest::TempDir& work)
{
    tztest::ScopedConfigHome config;
    PrepareInstall(config.Path(), line);
    int out[2];
    EXPECT_EQ(::pipe(out), 0);
    const std::string program = TAVRIN_EXE;
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        if (::chdir(work.Path().c_str()) != 0)
            ::_exit(126);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("XDG_CACHE_HOME", (config.Path() / "cache").c_str(), 1);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    LoaderRun run;
    char buffer[256];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        run.printed.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    ::waitpid(pid, &run.status, 0);
    run.log = work.Read("log.txt");
    return run;
}

int ExitCode(int status)
{
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// On a line where nothing answers the Fenn firmware loader finds no drive at node 0: one
// log line, the failure line, exit code 1; "Quiet" opens no console and changes nothing of
// what is printed.
TEST(CommandLineLoaders, TheFennFirmwareLoaderOnASilentLineFindsNoDrive)
{
    SilentLine line;
    for (bool quiet : {false, true}) {
        SCOPED_TRACE(quiet ? "Quiet" : "with a console");
        tztest::TempDir work;
        std::vector<std::string> arguments{"-FennFW", work.File("image.s")};
        if (quiet)
            arguments.push_back("-Quiet");
        const LoaderRun run = RunLoader(arguments, line.Path(), work);
        EXPECT_EQ(run.printed, "Preparing to load Fenn firmware...\nFirmware load failed.\n");
        EXPECT_EQ(ExitCode(run.status), 1);
        EXPECT_EQ(std::count(run.log.begin(), run.log.end(), '\n'), 1) << run.log;
        EXPECT_NE(run.log.find("\tFennFW error\tNo drive connected.\n"), std::string::npos) << run.log;
    }
}

// A VexaA drive at node 1 and an engineering image without "eng": the image is refused
// after the scan, before anything goes to the drive.
TEST(CommandLineLoaders, TheVexaALoaderRefusesAnEngineeringImageWithoutEngineeringMode)
{
    tztest::SimAsciiDrive drive{1, "310"};
    tztest::SetVexaAValues(drive);
    tztest::SimDrive sim{tztest::SimFraming::Ascii};
    sim.SetResponder(drive.Responder());
    tztest::TempDir work;
    const std::string image = work.File("image.bin");
    std::ofstream(image, std::ios::binary) << "Vx_B" << std::string(300, 'Z');

    const LoaderRun run = RunLoader({"-VexaAFW", image}, sim.Path(), work);
    EXPECT_EQ(run.printed, "Preparing to load VexaA firmware...\nSuccessfully attached to device\n"
                           "Firmware load failed.\n");
    EXPECT_EQ(ExitCode(run.status), 1);
    EXPECT_EQ(std::count(run.log.begin(), run.log.end(), '\n'), 1) << run.log;
    EXPECT_NE(run.log.find("\tVexaA F/W error\t Invalid Format: " + image + "\n"), std::string::npos) << run.log;
    const std::string received = sim.Received();
    EXPECT_NE(received.find("VER"), std::string::npos) << "the drive was scanned";
    for (const char* step : {"EFU", "ETC", "FU1"})
        EXPECT_EQ(received.find(step), std::string::npos) << step;
}

// The driver loader on a Galt drive at station 1 refuses a base name of nine characters.
TEST(CommandLineLoaders, TheDriverLoaderRefusesANameLongerThanEightCharacters)
{
    tztest::SimGaltDrive drive{1, [](const std::string& request) -> std::string {
                                   switch (static_cast<unsigned char>(request[1])) {
                                   case 1: case 5: case 6: case 8: return std::string(2, '\0');
                                   case 3: return std::string(5, '\0');
                                   default: return std::string(1, '\0');
                                   }
                               }};
    tztest::SimDrive sim{tztest::SimFraming::Df1};
    sim.SetResponder(drive.Responder());
    tztest::TempDir work;
    const std::string file = work.File("ninechars.bin");
    std::ofstream(file) << "driver";

    const LoaderRun run = RunLoader({"-Driver", file}, sim.Path(), work);
    EXPECT_EQ(run.printed, "Preparing to load driver " + file + "...\nSuccessfully attached to device\n"
                           "Loading of the driver failed.\n");
    EXPECT_EQ(ExitCode(run.status), 1);
    EXPECT_NE(run.log.find("\tLoadDrive error\tInvalid file name:" + file + "\n"), std::string::npos) << run.log;
    EXPECT_FALSE(drive.Requests().empty()) << "the drive root was read";
}

// The requests of a Fenn drive that write (the upgrade switch, the erase, the data lines,
// the reset), the reads left out.
std::vector<std::string> FennWrites(const tztest::SimKestDrive& drive)
{
    std::vector<std::string> writes;
    for (const std::string& request : drive.Requests())
        if (request.size() > 3 && request[3] != '0')
            writes.push_back(request);
    return writes;
}

// A Fenn drive in its boot loader at node 0: a cut image is refused before the upgrade mode,
// with one log line and exit code 1; an image GNU objcopy made loads with "Quiet", prints
// each step, exits with 0 and the drive receives exactly its bytes.
TEST(CommandLineLoaders, TheFennFirmwareLoaderRefusesACutImageAndLoadsAnObjcopyImage)
{
    namespace images = tztest::firmware_images;
    tztest::SimKestDrive drive{0};
    drive.SetValue("1D70", "00");  // the switch of firmware 1.43.1 to 1.60.3 answers
    tztest::SimDrive sim{tztest::SimFraming::Kest};
    sim.SetResponder(drive.Responder());
    std::string bytes;
    for (int i = 0; i < 80; ++i)
        bytes += static_cast<char>(0x41 + i);
    const std::string good = images::ObjcopySRecord(bytes, 0x4000, images::Header(1, 43, 0));
    ASSERT_FALSE(good.empty()) << "objcopy (binutils) is needed";

    tztest::TempDir work;
    const std::string path = work.File("image.s");
    std::ofstream(path, std::ios::binary) << good.substr(0, good.rfind("S9"));  // cut before its end record
    LoaderRun run = RunLoader({"-FennFW", path}, sim.Path(), work);
    EXPECT_EQ(run.printed, "Preparing to load Fenn firmware...\nSuccessfully attached to device\nFirmware load failed.\n");
    EXPECT_EQ(ExitCode(run.status), 1);
    EXPECT_EQ(std::count(run.log.begin(), run.log.end(), '\n'), 1) << run.log;
    EXPECT_NE(run.log.find("\tFennFW error\tInvalid File: " + path + ": The end record (S9, S8 or S7) is missing.\n"),
              std::string::npos)
        << run.log;
    EXPECT_TRUE(FennWrites(drive).empty()) << "no upgrade mode, no erase, no data";

    tztest::TempDir again;
    const std::string whole = again.File("image.s");
    std::ofstream(whole, std::ios::binary) << good;
    drive.ClearRequests();
    // Run as a batch script runs it, without a console: the progress is on standard output.
    run = RunLoader({"-FennFW", whole, "-Quiet"}, sim.Path(), again);
    EXPECT_EQ(ExitCode(run.status), 0) << run.printed << run.log;
    EXPECT_EQ(run.printed, "Preparing to load Fenn firmware...\nSuccessfully attached to device\n"
                           "Successfully opened firmware file...\nSuccessfully enabled firmware upgrade...\n"
                           "Beginning firmware load...\nSuccessfully restarted drive...\n"
                           "Firmware load completed successfully...\n");
    EXPECT_TRUE(run.log.empty()) << run.log;
    std::map<std::uint32_t, std::uint8_t> expected;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        expected[0x4000 + static_cast<std::uint32_t>(i)] = static_cast<std::uint8_t>(bytes[i]);
    EXPECT_EQ(images::FennMemory(drive.Requests()), expected);
}

// A Galt drive already in its boot loader (it answers only its flash control): the scan's
// refused reads are said, the image goes in and the loader exits with 0.
TEST(CommandLineLoaders, TheGaltFirmwareLoaderLoadsADriveAlreadyInItsBootLoader)
{
    bool left = false;
    int programmed = 0;
    tztest::SimGaltDrive drive{1, [&](const std::string& request) -> std::string {
                                   const int cls = static_cast<unsigned char>(request[0]);
                                   const int service = static_cast<unsigned char>(request[1]);
                                   if (cls != 16)
                                       return std::string(1, '\xFF') + std::string("\x08\0\0\0", 4);
                                   if (service == 0x82)
                                       left = true;
                                   if (service == 0x82 || service == 0x83)
                                       return {};
                                   if (service == 0x85 || service == 0x91)
                                       ++programmed;
                                   if (service == 3 && static_cast<unsigned char>(request[3]) == 128)
                                       return std::string(1, '\0') + std::string(1, left ? '\1' : '\0') +
                                              std::string(3, '\0');
                                   return service == 3 ? std::string(5, '\0') : std::string(1, '\0');
                               }};
    tztest::SimDrive sim{tztest::SimFraming::Df1};
    sim.SetResponder(drive.Responder());
    tztest::TempDir work;
    const std::string path = work.File("galt.hex");
    std::ofstream(path, std::ios::binary) << tztest::firmware_images::GoodTekhex();
    const LoaderRun run = RunLoader({"-GaltFW", path}, sim.Path(), work);
    EXPECT_EQ(ExitCode(run.status), 0) << run.printed << run.log;
    EXPECT_NE(run.printed.find("Firmware load completed successfully...\n"), std::string::npos) << run.printed;
    EXPECT_EQ(run.printed.find("failed"), std::string::npos) << run.printed;
    EXPECT_TRUE(run.log.empty()) << run.log;
    EXPECT_EQ(programmed, 3) << "two runs and the checksum word";
}

}  // namespace
}  // namespace program_start_test
