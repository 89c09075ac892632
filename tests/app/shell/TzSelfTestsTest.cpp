#include "app/shell/TzSelfTests.h"
#include "app/shell/TzTestRunnerDlg.h"
#include "tests/app/shell/ShellTestSupport.h"

#include <cppunit/SourceLine.h>
#include <cppunit/Test.h>
#include <cppunit/TestCase.h>
#include <cppunit/TestFailure.h>
#include <cppunit/TestResultCollector.h>

#include <memory>
#include <set>
#include <stdexcept>

namespace tz_self_tests_test {
namespace {

class SelfTests : public ::testing::Test {
protected:
    void TearDown() override { TzSelfTests::SetMainWindow({}); }

    // The failures refer to the tests, which therefore live as long as the fixture.
    void RunAll(CppUnit::TestResultCollector& collector)
    {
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
    EXPECT_EQ(suites, (std::set<std::string>{"UIOpenTest", "FwUpgradeTest", "TDBTest"}));
}

TEST_F(SelfTests, EachTestSendsItsMessageAndPassesOnANonZeroAnswer)
{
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

TEST_F(SelfTests, ZeroAnswersAndRaisedErrorsAreFailuresNamingTheMessage)
{
    TzSelfTests::SetMainWindow([](int message) -> long {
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
    CannotRun test;
    CppUnit::TestResultCollector result;
    TzSelfTests::NotRunList notRun;
    TzSelfTests::Run(&test, result, &notRun);
    EXPECT_TRUE(result.wasSuccessful());
    ASSERT_EQ(notRun.size(), 1u);
    EXPECT_EQ(notRun.front().first, "CannotRun");
    const std::string report = TzSelfTests::Report(result, notRun);
    EXPECT_EQ(report.rfind("0 test(s) run, 0 failure(s), 0 error(s), 1 not run.\nNot run: CannotRun\n", 0), 0u)
        << report;
}

TEST_F(SelfTests, RunnerDialogRunsTheRegistryWithoutAMainWindow)
{
    tztest::EnsureApplication();
    TzTestRunnerDlg runner;
    runner.AddTest(TzSelfTests::MakeAllTests());
    runner.RunSelected();
    EXPECT_TRUE(runner.GetResultText().startsWith("5 test(s) run, 5 failure(s), 0 error(s)."))
        << runner.GetResultText().toStdString();
}

}  // namespace
}  // namespace tz_self_tests_test
