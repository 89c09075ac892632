/*
 * Checks the crash report's name and contents and the removal of the dump folder. The fatal
 * signals are raised in a forked child, so the parent survives to read the exit status and then
 * the report the child left in a temporary folder.
 */
#include "app/shell/TzCrashDump.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tz_crash_dump_test {
namespace {

// Single digits are padded with zeros, so month 5 and day 3 become 0503 and the name has the same
// length at any time.
TEST(TzCrashDump, ReportNameCarriesTheLocalTime)
{
    EXPECT_EQ(TzCrashReportName(2024, 5, 3, 7, 8, 9), "ZYN_20240503_070809.crash.txt");
    EXPECT_EQ(TzCrashReportName(1999, 12, 31, 23, 59, 58), "ZYN_19991231_235958.crash.txt");
}

// A crashing child writes its report and still ends by the signal.
TEST(TzCrashDump, FatalSignalWritesABacktraceReportAndEndsTheProcess)
{
    for (int signalNumber : {SIGSEGV, SIGABRT}) {
        // A new folder for each signal, so that exactly one report is expected in it.
        tztest::TempDir dumps;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Installed after the fork, so the test process keeps its own signal handling.
            TzInstallCrashFilter(dumps.Path().string());
            ::kill(::getpid(), signalNumber);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // If the handler returned or exited by itself, the child would end with an exit status and
        // this would fail.
        ASSERT_TRUE(WIFSIGNALED(status)) << "signal " << signalNumber << " status " << status;
        EXPECT_EQ(WTERMSIG(status), signalNumber);

        std::vector<std::filesystem::path> reports;
        for (const auto& entry : std::filesystem::directory_iterator(dumps.Path()))
            reports.push_back(entry.path());
        ASSERT_EQ(reports.size(), 1u) << "signal " << signalNumber;
        const std::string name = reports[0].filename().string();
        EXPECT_EQ(name.rfind("ZYN_", 0), 0u) << name;
        // The crash time is not known here, so the name is checked by its prefix and its length.
        EXPECT_EQ(name.size(), std::string("ZYN_20240503_070809.crash.txt").size()) << name;
        std::stringstream text;
        text << std::ifstream(reports[0]).rdbuf();
        EXPECT_NE(text.str().find("Signal: " + std::to_string(signalNumber)), std::string::npos) << text.str();
        EXPECT_NE(text.str().find("Backtrace:\n"), std::string::npos);
        struct stat info {};
        ASSERT_EQ(::stat(reports[0].c_str(), &info), 0);
        // The mask keeps the permission bits alone: the owner may read and write, group and others
        // have no access.
        EXPECT_EQ(info.st_mode & 0777, 0600u);
    }
}

TEST(TzCrashDump, NormalExitRemovesTheDumpFolder)
{
    tztest::TempDir base;
    const std::filesystem::path folder = base.Path() / "ZYN_Dump";
    std::filesystem::create_directories(folder);
    // A file inside makes the folder non-empty, so the removal has to take the contents too.
    std::ofstream(folder / "ZYN_20240503_070809.crash.txt") << "old";
    TzRemoveDumpFolder(folder.string());
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_TRUE(std::filesystem::exists(base.Path()));
}

}  // namespace
}  // namespace tz_crash_dump_test
