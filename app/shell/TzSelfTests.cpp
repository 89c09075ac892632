#include "app/shell/TzSelfTests.h"

#include "framework/model/TzTestEx.h"
#include "platform/CText.h"

#include <cppunit/Protector.h>
#include <cppunit/SourceLine.h>
#include <cppunit/TestFailure.h>
#include <cppunit/TestResult.h>
#include <cppunit/TestListener.h>
#include <cppunit/TestResultCollector.h>
#include <cppunit/extensions/HelperMacros.h>
#include <cppunit/extensions/TestFactoryRegistry.h>

#include <ctime>
#include <exception>
#include <sstream>

namespace {

std::string Now()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    return platform::FormatTimeC("%c", local);
}

TzSelfTests::MainWindowHandler& Handler()
{
    static TzSelfTests::MainWindowHandler handler;
    return handler;
}

// The name of the test that runs.
class CurrentTest : public CppUnit::TestListener {
public:
    void startTest(CppUnit::Test* test) override { name = test->getName(); }
    std::string name;
};

// Takes the tests that raise NotRun out of the outcome: it catches the exception before
// the run would count it as an error.
class NotRunProtector : public CppUnit::Protector {
public:
    NotRunProtector(const CurrentTest& current, TzSelfTests::NotRunList* list) : m_current(current), m_pList(list) {}
    bool protect(const CppUnit::Functor& functor, const CppUnit::ProtectorContext&) override
    {
        try {
            return functor();
        } catch (const TzSelfTests::NotRun& reason) {
            if (m_pList)
                m_pList->emplace_back(m_current.name, reason.what());
            return false;
        }
    }

private:
    const CurrentTest& m_current;
    TzSelfTests::NotRunList* m_pList;
};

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

void TzSelfTests::Run(CppUnit::Test* test, CppUnit::TestResultCollector& collector, NotRunList* notRun)
{
    // The run takes the answers of message boxes and dialogs from the test harness's queue
    // and keeps its account in the harness's log ("Test.log" in the install folder); a
    // harness the run made goes with it.
    const bool ownHarness = !TzTestEx::s_bRunningTests;
    TzTestEx& harness = *TzTestEx::Instance();
    harness.WriteToLog(Now() + "\nStarting " + test->getName());
    NotRunList skipped;
    NotRunList& notRunHere = notRun ? *notRun : skipped;
    const std::size_t notRunBefore = notRunHere.size();
    {
        CurrentTest current;
        CppUnit::TestResult result;
        result.addListener(&current);
        result.addListener(&collector);
        // The result owns its protectors.
        result.pushProtector(new NotRunProtector(current, &notRunHere));
        test->run(&result);
    }
    const NotRunList ranOut(notRunHere.begin() + static_cast<std::ptrdiff_t>(notRunBefore), notRunHere.end());
    harness.WriteToLog(Report(collector, ranOut));
    harness.WriteToLog((collector.wasSuccessful() ? "Successful Completion " : "Failed ") + test->getName() + " " +
                       Now() + "\n");
    if (ownHarness)
        TzTestEx::DestroyInstance();
}

std::string TzSelfTests::Report(const CppUnit::TestResultCollector& collector, const NotRunList& notRun)
{
    std::ostringstream text;
    text << collector.runTests() - static_cast<int>(notRun.size()) << " test(s) run, " << collector.testFailures()
         << " failure(s), " << collector.testErrors() << " error(s)";
    if (!notRun.empty())
        text << ", " << notRun.size() << " not run";
    text << ".\n";
    for (const CppUnit::TestFailure* failure : collector.failures()) {
        text << (failure->isError() ? "Error: " : "Failure: ") << failure->failedTestName() << "\n  "
             << failure->thrownException()->what() << "\n  " << failure->sourceLine().fileName() << ":"
             << failure->sourceLine().lineNumber() << "\n";
    }
    for (const auto& [test, why] : notRun)
        text << "Not run: " << test << "\n  " << why << "\n";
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
    void FwUpgrade()
    {
        CPPUNIT_ASSERT(TzSelfTests::SendToMainWindow(UM_FW_UPGRADE_TEST) != 0);
    }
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
