// What a test program was doing when it hangs. With TAVRIN_HANG_REPORT_SECONDS set (the test
// command sets it a little short of the time CTest gives a program), a program still running
// by then writes the case under way and the stack of its main thread to its output, where
// CTest shows it once it ends the program. It decides nothing: the program goes on, and
// CTest's own time limit fails it as before.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <pthread.h>
#include <thread>
#include <unistd.h>

extern "C" void __sanitizer_print_stack_trace() __attribute__((weak));

namespace hang_report {
namespace {

pthread_t s_main;

void PrintStack(int)
{
    static const char kHeading[] = "\n[hang report] the main thread's stack:\n";
    (void)::write(STDERR_FILENO, kHeading, sizeof kHeading - 1);
    if (__sanitizer_print_stack_trace)
        __sanitizer_print_stack_trace();
}

void Watch(long seconds)
{
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const ::testing::TestInfo* running = ::testing::UnitTest::GetInstance()->current_test_info();
    std::fprintf(stderr, "\n[hang report] still running after %ld s, in %s.%s\n", seconds,
                 running ? running->test_suite_name() : "no case", running ? running->name() : "");
    std::fflush(stderr);
    pthread_kill(s_main, SIGUSR2);
}

bool Start()
{
    const char* text = std::getenv("TAVRIN_HANG_REPORT_SECONDS");
    const long seconds = text ? std::strtol(text, nullptr, 10) : 0;
    if (seconds <= 0)
        return false;
    s_main = pthread_self();
    struct sigaction action {};
    action.sa_handler = PrintStack;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGUSR2, &action, nullptr);
    std::thread(Watch, seconds).detach();
    return true;
}

const bool s_started = Start();

} // namespace
} // namespace hang_report
