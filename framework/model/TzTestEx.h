#pragma once
// The built-in test harness: scripted tests with a log ("Test.log" in the install
// folder) and a queue of answers that message boxes and dialogs take instead of asking
// the user while tests run. The running flag is on exactly while the harness exists.

#include "framework/model/TzBaseTest.h"
#include "framework/model/TzModelExport.h"

#include <cstdint>
#include <deque>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

class TZTOOLS_API TzTestEx {
public:
    // The kinds of queued answers.
    enum ERespType : std::int32_t {
        eRespNumber = 0, // a message box answer (IDYES...), an index, a size
        eRespText = 1,   // a text (a file name, a name)
    };
    // One queued answer; a text answer holds its text by value.
    struct Response {
        ERespType type = eRespNumber;
        std::uint32_t number = 0;
        std::string text;
    };

    static TzTestEx* Instance();
    static void DestroyInstance();

    static void SetInstallPath(const std::string& path) { s_InstallPath = path; }
    static const std::string& GetInstallPath() { return s_InstallPath; }

    // True from the creation of the harness to its destruction.
    static bool s_bRunningTests;

    // The harness owns the tests it is given.
    void AddTest(std::unique_ptr<TzBaseTest> test);
    const std::vector<std::unique_ptr<TzBaseTest>>& GetTests() const { return m_tests; }
    // Selects the first test of exactly that name; false keeps the selection.
    bool SetSelection(const std::string& name);
    TzBaseTest* GetSelection() const { return m_selection; }
    // Runs the selected test, logs the outcome and reports it in a message box.
    bool RunSelection();

    // Writes the text and a line end to the log.
    bool WriteToLog(const std::string& text);
    std::ostream& Log() { return m_log; }

    void AddResponseToQue(std::uint32_t number);
    void AddResponseToQue(const std::string& text);
    // The type of the first answer; std::invalid_argument when the queue is empty.
    ERespType PeekRespTypeFromQue() const;
    // Takes the first answer; std::invalid_argument when the queue is empty.
    Response GetResponseFromQue();
    bool IsRespQueEmpty() const { return m_queue.empty(); }
    void EmptyRespQue() { m_queue.clear(); }

    TzTestEx(const TzTestEx&) = delete;
    TzTestEx& operator=(const TzTestEx&) = delete;

private:
    TzTestEx();
    ~TzTestEx();

    static std::string s_InstallPath;
    static TzTestEx* s_pInstance;

    std::vector<std::unique_ptr<TzBaseTest>> m_tests;
    std::ofstream m_log;
    TzBaseTest* m_selection = nullptr;
    std::deque<Response> m_queue;
};
