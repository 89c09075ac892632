#include "app/shell/TzSelfTests.h"

#include <cppunit/SourceLine.h>
#include <cppunit/TestFailure.h>
#include <cppunit/TestResult.h>
#include <cppunit/TestResultCollector.h>
#include <cppunit/extensions/HelperMacros.h>
#include <cppunit/extensions/TestFactoryRegistry.h>

#include <exception>
#include <sstream>

namespace {

TzSelfTests::MainWindowHandler& Handler()
{
    static TzSelfTests::MainWindowHandler handler;
    return handler;
}

} // namespace

void TzSelfTests::SetMainWindow(MainWindowHandler handler)
{
    Handler() = std::move(handler);
}

long TzSelfTests::SendToMainWindow(int message)
{
    if (!Handler())
        return 0;
    try {
        return Handler()(message);
    } catch (const std::exception&) {
        return 0;
    }
}

CppUnit::Test* TzSelfTests::MakeAllTests()
{
    return CppUnit::TestFactoryRegistry::getRegistry(kRegistryName).makeTest();
}

void TzSelfTests::Run(CppUnit::Test* test, CppUnit::TestResultCollector& collector)
{
    CppUnit::TestResult result;
    result.addListener(&collector);
    test->run(&result);
}

std::string TzSelfTests::Report(const CppUnit::TestResultCollector& collector)
{
    std::ostringstream text;
    text << collector.runTests() << " test(s) run, " << collector.testFailures() << " failure(s), "
         << collector.testErrors() << " error(s).\n";
    for (const CppUnit::TestFailure* failure : collector.failures()) {
        text << (failure->isError() ? "Error: " : "Failure: ") << failure->failedTestName() << "\n  "
             << failure->thrownException()->what() << "\n  " << failure->sourceLine().fileName() << ":"
             << failure->sourceLine().lineNumber() << "\n";
    }
    return text.str();
}

// The fixtures live with their registration in this one unit, so that the program keeps
// them whenever it keeps the runner.

// Opens every node of the off-line database and of the On-Line root.
class UIOpenTest : public CppUnit::TestFixture {
    CPPUNIT_TEST_SUITE(UIOpenTest);
    CPPUNIT_TEST(UIOpenTest_Offline);
    CPPUNIT_TEST(UIOpenTest_Online);
    CPPUNIT_TEST_SUITE_END();

public:
    void UIOpenTest_Offline() { CPPUNIT_ASSERT(TzSelfTests::SendToMainWindow(UM_OFFLINE_UIOPEN_TEST) != 0); }
    void UIOpenTest_Online() { CPPUNIT_ASSERT(TzSelfTests::SendToMainWindow(UM_ONLINE_UIOPEN_TEST) != 0); }
};

// Runs the firmware upgrade dialog for the connected drives.
class FwUpgradeTest : public CppUnit::TestFixture {
    CPPUNIT_TEST_SUITE(FwUpgradeTest);
    CPPUNIT_TEST(FwUpgrade);
    CPPUNIT_TEST_SUITE_END();

public:
    void FwUpgrade() { CPPUNIT_ASSERT(TzSelfTests::SendToMainWindow(UM_FW_UPGRADE_TEST) != 0); }
};

// Saves the off-line database with the connected drives, then loads it into them.
class TDBTest : public CppUnit::TestFixture {
    CPPUNIT_TEST_SUITE(TDBTest);
    CPPUNIT_TEST(TDBSaveTest);
    CPPUNIT_TEST(TDBLoadTest);
    CPPUNIT_TEST_SUITE_END();

public:
    void TDBSaveTest() { CPPUNIT_ASSERT(TzSelfTests::SendToMainWindow(UM_TDB_SAVE_TEST) != 0); }
    void TDBLoadTest() { CPPUNIT_ASSERT(TzSelfTests::SendToMainWindow(UM_TDB_LOAD_TEST) != 0); }
};

CPPUNIT_TEST_SUITE_NAMED_REGISTRATION(UIOpenTest, "All Tests");
CPPUNIT_TEST_SUITE_NAMED_REGISTRATION(FwUpgradeTest, "All Tests");
CPPUNIT_TEST_SUITE_NAMED_REGISTRATION(TDBTest, "All Tests");
