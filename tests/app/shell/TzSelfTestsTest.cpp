/*
 * Tests the shell's self-tests, which send messages to the main window and judge the answers, by
 * putting a lambda in the window's place. The fixture points the harness at a temporary folder, so
 * the log can be read back after a run. Most tests install an answering function with
 * SetMainWindow, call RunAll and then examine the collector, the report text or the log. The
 * main-window function and the install path are shared by the whole process, so TearDown resets
 * both. The last two tests differ: one runs a single hand-made test, the other goes through the
 * runner dialog.
 */
#include "app/shell/TzSelfTests.h"
#include "app/shell/TzTestRunnerDlg.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzTestEx.h"
#include "platform/MessageBox.h"
#include "tests/app/shell/ShellTestSupport.h"
#include "tests/support/TempDir.h"

#include <cppunit/SourceLine.h>
#include <cppunit/Test.h>
#include <cppunit/TestCase.h>
#include <cppunit/TestFailure.h>
#include <cppunit/TestResultCollector.h>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>

namespace tz_self_tests_test {
namespace {

class SelfTests : public ::testing::Test {
protected:
    // The harness's log goes to the folder of the test, not to the install folder's.
    void SetUp() override { TzTestEx::SetInstallPath(m_folder.Path().string()); }
    // The functions installed by the tests capture locals of the test body by reference, so none
    // may stay installed once the body has returned. The install path is cleared while m_folder
    // still exists, since members are destroyed only after TearDown.
    void TearDown() override
    {
        TzSelfTests::SetMainWindow({});
        TzTestEx::SetInstallPath({});
    }
    std::string Log() const
    {
        std::ifstream in(m_folder.Path() / "Test.log");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    tztest::TempDir m_folder;

    // The failures refer to the tests, which therefore live as long as the fixture.
    void RunAll(CppUnit::TestResultCollector& collector)
    {
        // The tests must outlive the collector's use of them: a failure keeps a pointer to its
        // test, and failedTestName() reads through it. A local tree here would leave those
        // pointers dangling on return. A second call in one test would destroy the first tree in
        // the same way.
        m_all.reset(TzSelfTests::MakeAllTests());
        TzSelfTests::Run(m_all.get(), collector);
    }
    std::unique_ptr<CppUnit::Test> m_all;
};

TEST_F(SelfTests, AllTestsHoldsFiveTestsInThreeSuites)
{
    std::unique_ptr<CppUnit::Test> all(TzSelfTests::MakeAllTests());
    EXPECT_EQ(all->getName(), "All Tests");
    EXPECT_EQ(all->getChildTestCount(), 3);
    EXPECT_EQ(all->countTestCases(), 5);
    std::set<std::string> suites;
    for (int i = 0; i < all->getChildTestCount(); ++i)
        suites.insert(all->getChildTestAt(i)->getName());
    // A set drops duplicates, so together with the child count of 3 this shows that each name
    // occurs exactly once. The order of the suites is left open.
    EXPECT_EQ(suites, (std::set<std::string>{"UIOpenTest", "FwUpgradeTest", "TDBTest"}));
}

TEST_F(SelfTests, EachTestSendsItsMessageAndPassesOnANonZeroAnswer)
{
    // A multiset ignores the order of sending but still shows a message that was sent twice, which
    // a set would hide.
    std::multiset<int> sent;
    TzSelfTests::SetMainWindow([&sent](int message) {
        sent.insert(message);
        return 1L;
    });
    CppUnit::TestResultCollector result;
    RunAll(result);
    EXPECT_EQ(result.runTests(), 5);
    EXPECT_TRUE(result.wasSuccessful());
    EXPECT_EQ(sent, (std::multiset<int>{2029, 2030, 2031, 2032, 2033}));
}

// While the tests run, the harness answers message boxes from its queue and the run goes
// to its log; afterwards the program is out of the test behaviour again.
TEST_F(SelfTests, TheRunAnswersFromTheHarnessQueueAndWritesTheLog)
{
    std::vector<int> answers;
    TzSelfTests::SetMainWindow([&answers](int message) -> long {
        if (message == UM_TDB_SAVE_TEST) {
            EXPECT_TRUE(TzTestEx::s_bRunningTests);
            // The answer has to be in the queue before Show() asks for one. Show() then returns
            // kYes, the comparison yields 1 and the save test passes.
            TzTestEx::Instance()->AddResponseToQue(static_cast<std::uint32_t>(platform::MsgAnswer::kYes));
            answers.push_back(TzMsgBox().Show("Save the drives?", platform::MsgType::kYesNo));
            return answers.back() == static_cast<int>(platform::MsgAnswer::kYes);
        }
        // Only the firmware message gets 0 here. With the save message answered above, four tests
        // pass and one fails, which gives the "5 test(s) run, 1 failure(s)" line in the log.
        return message != UM_FW_UPGRADE_TEST;
    });
    CppUnit::TestResultCollector result;
    RunAll(result);
    EXPECT_EQ(answers, std::vector<int>{static_cast<int>(platform::MsgAnswer::kYes)}) << "no box was shown";
    EXPECT_EQ(result.testFailures(), 1);
    EXPECT_FALSE(TzTestEx::s_bRunningTests);
    const std::string log = Log();
    EXPECT_NE(log.find("Starting All Tests"), std::string::npos) << log;
    EXPECT_NE(log.find("5 test(s) run, 1 failure(s), 0 error(s)."), std::string::npos) << log;
    EXPECT_NE(log.find("FwUpgradeTest::FwUpgrade"), std::string::npos) << log;
    EXPECT_NE(log.find("Failed All Tests"), std::string::npos) << log;
}

TEST_F(SelfTests, ZeroAnswersAndRaisedErrorsAreFailuresNamingTheMessage)
{
    TzSelfTests::SetMainWindow([](int message) -> long {
        // One test meets an exception and one a zero answer, while the other three get 1. Hence
        // two failures and no errors: the exception is expected as a failure, not as a CppUnit
        // error.
        if (message == UM_TDB_LOAD_TEST)
            throw std::runtime_error("load failed");
        return message == UM_FW_UPGRADE_TEST ? 0 : 1;
    });
    CppUnit::TestResultCollector result;
    RunAll(result);
    EXPECT_EQ(result.testFailures(), 2);
    EXPECT_EQ(result.testErrors(), 0);
    std::set<std::string> failed;
    for (const CppUnit::TestFailure* failure : result.failures()) {
        failed.insert(failure->failedTestName());
        // A failure without a source position would have a line number of -1.
        EXPECT_GT(failure->sourceLine().lineNumber(), 0);
    }
    EXPECT_EQ(failed, (std::set<std::string>{"FwUpgradeTest::FwUpgrade", "TDBTest::TDBLoadTest"}));
    const std::string report = TzSelfTests::Report(result);
    EXPECT_NE(report.find("UM_FW_UPGRADE_TEST"), std::string::npos) << report;
}

// A test that raises NotRun (here one that needs what the machine lacks) is neither
// passed nor failed.
class CannotRun : public CppUnit::TestCase {
public:
    CannotRun() : CppUnit::TestCase("CannotRun") {}
    void runTest() override { throw TzSelfTests::NotRun("The machine has no serial port."); }
};

TEST_F(SelfTests, ATestThatCannotRunIsReportedAsNotRunNeitherPassedNorFailed)
{
    // Declared before the collector and the list, so it is destroyed after them.
    CannotRun test;
    CppUnit::TestResultCollector result;
    TzSelfTests::NotRunList notRun;
    TzSelfTests::Run(&test, result, &notRun);
    EXPECT_TRUE(result.wasSuccessful());
    ASSERT_EQ(notRun.size(), 1u);
    EXPECT_EQ(notRun.front().first, "CannotRun");
    const std::string report = TzSelfTests::Report(result, notRun);
    // Searching backwards from position 0 can match only at the start, so this is a "starts with"
    // check. The test counts as not run and is therefore missing from the number of tests run: 0
    // run, 1 not run.
    EXPECT_EQ(report.rfind("0 test(s) run, 0 failure(s), 0 error(s), 1 not run.\nNot run: CannotRun\n", 0), 0u)
        << report;
}

TEST_F(SelfTests, RunnerDialogRunsTheRegistryWithoutAMainWindow)
{
    tztest::EnsureApplication();
    TzTestRunnerDlg runner;
    runner.AddTest(TzSelfTests::MakeAllTests());
    runner.RunSelected();
    // This test installs no main-window function, so the five messages find nobody to answer them.
    // Each test then ends as a failure, not as an error.
    EXPECT_TRUE(runner.GetResultText().startsWith("5 test(s) run, 5 failure(s), 0 error(s)."))
        << runner.GetResultText().toStdString();
}

}  // namespace
}  // namespace tz_self_tests_test
