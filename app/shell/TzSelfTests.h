#pragma once
// The built-in self-tests behind the "Test" option: CppUnit fixtures that drive the
// running program through its main window. Each test sends one main-window message and
// asserts a non-zero answer; the main window does the work. The fixtures are registered
// at start-up in the named registry "All Tests".

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace CppUnit {
class Test;
class TestResultCollector;
} // namespace CppUnit

// Main-window messages of the comm warnings and the self-tests (in-process calls).
enum TzMainWindowMessage : int {
    UM_COMM_WARNING = 2028,
    UM_OFFLINE_UIOPEN_TEST = 2029,
    UM_ONLINE_UIOPEN_TEST = 2030,
    UM_FW_UPGRADE_TEST = 2031,
    UM_TDB_SAVE_TEST = 2032,
    UM_TDB_LOAD_TEST = 2033,
};

class TzSelfTests {
public:
    static constexpr const char* kRegistryName = "All Tests";
    // Raised by a test that cannot run; the run reports it as not run, neither passed
    // nor failed.
    class NotRun : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };
    // The tests that did not run: the test's name and why.
    using NotRunList = std::vector<std::pair<std::string, std::string>>;

    // The main window's handler of the self-test messages; the main frame installs it
    // only when the program runs with the "Test" option (empty removes it).
    using MainWindowHandler = std::function<long(int message)>;
    static void SetMainWindow(MainWindowHandler handler);
    // Sends the message to the main window and returns its answer: 0 without a main
    // window handler or when the handler raised an error.
    static long SendToMainWindow(int message);

    // A new test holding every registered suite (the caller owns it).
    static CppUnit::Test* MakeAllTests();
    // Runs the test under the test harness (message boxes answered from its queue) and
    // collects its outcome; the collector's failures name each failed assertion with its
    // file and line. The tests that could not run go to `notRun`. The start, the account
    // and the end of the run go to the harness's log.
    static void Run(CppUnit::Test* test, CppUnit::TestResultCollector& collector, NotRunList* notRun = nullptr);
    // A plain-text account of the collected outcome, one line per failure and per test
    // that did not run.
    static std::string Report(const CppUnit::TestResultCollector& collector, const NotRunList& notRun = {});
};
