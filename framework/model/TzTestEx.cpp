/*
 * Runs one selected test or suite and records the outcome in Test.log. Tests are handed over with
 * AddTest, one is picked by name with SetSelection, and RunSelection then takes it through its
 * stages and reports by message box. Separately, a first-in, first-out queue holds prepared
 * responses, each a number or a text, for code that takes them out in order.
 */
#include "framework/model/TzTestEx.h"

#include "framework/model/TzTestSuite.h"
#include "platform/CText.h"
#include "platform/MessageBox.h"

#include <ctime>
#include <filesystem>
#include <stdexcept>

bool TzTestEx::s_bRunningTests = false;
std::string TzTestEx::s_InstallPath;
TzTestEx* TzTestEx::s_pInstance = nullptr;

namespace {

std::string Now()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    ::localtime_r(&now, &local);
    return platform::FormatTimeC("%c", local);
}

} // namespace

TzTestEx* TzTestEx::Instance()
{
    if (!s_pInstance)
        s_pInstance = new TzTestEx;
    return s_pInstance;
}

// Safe to call with no instance, since deleting null does nothing; the next Instance builds a
// fresh object without the earlier tests or selection.
void TzTestEx::DestroyInstance()
{
    delete s_pInstance;
    s_pInstance = nullptr;
}

// The log path is fixed here, so s_InstallPath must be set before the first call of Instance.
// Append mode keeps the records of earlier runs.
TzTestEx::TzTestEx()
    : m_log(std::filesystem::path(s_InstallPath) / "Test.log", std::ios::out | std::ios::app)
{
    // Stays true for the whole life of the instance, not just while a test runs.
    s_bRunningTests = true;
}

TzTestEx::~TzTestEx()
{
    s_bRunningTests = false;
}

void TzTestEx::AddTest(std::unique_ptr<TzBaseTest> test)
{
    if (test)
        m_tests.push_back(std::move(test));
}

bool TzTestEx::SetSelection(const std::string& name)
{
    for (const auto& test : m_tests) {
        if (test->GetName() == name) {
            // The first test of that name wins. The selection is a plain pointer to a test the
            // list owns, and a name not found leaves the earlier selection standing.
            m_selection = test.get();
            return true;
        }
    }
    return false;
}

bool TzTestEx::RunSelection()
{
    if (!m_selection)
        return false;
    TzBaseTest& test = *m_selection;
    const auto* suite = dynamic_cast<const TzTestSuite*>(&test);
    // A failure here ends the run before anything is logged or shown.
    if (!test.CleanWorkDir())
        return false;

    m_log << Now() << "\n" << "Starting " << test.GetName() << "\n";
    // Run is skipped when Init fails, but Cleanup below is called in either case, and its failure
    // turns a passed test into a failed one.
    bool result = test.Init(m_log) && test.Run(m_log);
    if (!test.Cleanup(m_log))
        result = false;

    if (result) {
        platform::ShowMessageBox("Test(s) completed successfuly.");
        m_log << "Successful Completion " << test.GetName() << " " << Now() << "\n\n";
    } else {
        m_log << "Failed " << test.GetName() << " " << Now() << "\n\n";
        // The cast gave null for a single test, which has no count of failures to show.
        if (suite) {
            platform::ShowMessageBox(platform::FormatC(
                "Suite completed with errors. Number of failed tests is: %d.\n See Test.log for more details.",
                suite->GetFailCount()));
        } else {
            platform::ShowMessageBox("Test failed. See Test.log for more details.");
        }
    }
    m_log.flush();
    return result;
}

bool TzTestEx::WriteToLog(const std::string& text)
{
    m_log << text << "\n";
    // Flushed at once, so the line does not wait in the stream's buffer if the program then stops
    // abruptly.
    m_log.flush();
    return true;
}

void TzTestEx::AddResponseToQue(std::uint32_t number)
{
    m_queue.push_back(Response {eRespNumber, number, {}});
}

void TzTestEx::AddResponseToQue(const std::string& text)
{
    m_queue.push_back(Response {eRespText, 0, text});
}

TzTestEx::ERespType TzTestEx::PeekRespTypeFromQue() const
{
    // An empty queue throws, so peeking cannot be used to ask whether a response is waiting.
    if (m_queue.empty())
        throw std::invalid_argument("the test response queue is empty");
    return m_queue.front().type;
}

TzTestEx::Response TzTestEx::GetResponseFromQue()
{
    if (m_queue.empty())
        throw std::invalid_argument("the test response queue is empty");
    // Moved out before pop_front destroys the element.
    Response response = std::move(m_queue.front());
    m_queue.pop_front();
    return response;
}
