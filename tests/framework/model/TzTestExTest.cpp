/*
 * Tests the scripted test harness: its queue of prepared answers, its message boxes, its suites
 * and its work folder. While an instance exists, a message box takes its answer from the queue and
 * falls back to the real box when the queue is empty or holds a text. Scripts run through Init,
 * Run and Cleanup, and their output goes to Test.log in the install folder. The instance, the
 * install path and the current folder belong to the whole process, so the fixture restores them
 * after each test.
 */
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzTestEx.h"
#include "framework/model/TzTestSuite.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tz_test_ex_test {
namespace {

namespace fs = std::filesystem;
using platform::MsgAnswer::kNo;
using platform::MsgAnswer::kOk;
using platform::MsgAnswer::kYes;

std::string ReadFile(const fs::path& path)
{
    // Binary mode keeps line ends as they are on disk. A file that cannot be opened gives an empty
    // string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text)
{
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the next line reads it.
    std::ofstream(path, std::ios::binary) << text;
}

// A script whose steps answer as told and log what ran.
class Script : public TzBaseTest {
public:
    Script(std::string name, bool runPasses) : TzBaseTest(std::move(name)), m_runPasses(runPasses) {}
    bool Init(std::ostream& log) override { log << "init " << GetName() << "\n"; return true; }
    // Run alone can fail; Init and Cleanup succeed, so a failed script can be traced to this
    // answer.
    bool Run(std::ostream& log) override { log << "run " << GetName() << "\n"; return m_runPasses; }
    bool Cleanup(std::ostream& log) override { log << "cleanup " << GetName() << "\n"; return true; }

private:
    bool m_runPasses;
};

// An install folder of its own, the harness's install path pointing at it, and the
// current folder put back afterwards (the harness moves into its work folder).
class Harness : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_oldCwd = fs::current_path();
        TzTestEx::SetInstallPath(m_install.Path().string());
    }
    void TearDown() override
    {
        TzTestEx::DestroyInstance();
        TzTestEx::SetInstallPath("");
        // The temporary folder is a member and is destroyed after TearDown, so the process has to
        // leave it here.
        fs::current_path(m_oldCwd);
    }
    fs::path LogPath() const { return m_install.Path() / "Test.log"; }
    fs::path Work() const { return m_install.Path() / "Work"; }

    tztest::TempDir m_install;
    tztest::MessageRecorder m_boxes;
    fs::path m_oldCwd;
};

TEST_F(Harness, RunningFlagFollowsTheInstanceAndTheQueueHandsOutAnswersInOrder)
{
    EXPECT_FALSE(TzTestEx::s_bRunningTests);
    TzTestEx* harness = TzTestEx::Instance();
    EXPECT_TRUE(TzTestEx::s_bRunningTests);

    harness->AddResponseToQue(kNo);
    harness->AddResponseToQue(std::string("motor.uxf"));
    // Peeking does not remove the answer: the Get that follows still returns the same number.
    EXPECT_EQ(harness->PeekRespTypeFromQue(), TzTestEx::eRespNumber);
    TzTestEx::Response first = harness->GetResponseFromQue();
    EXPECT_EQ(first.type, TzTestEx::eRespNumber);
    EXPECT_EQ(first.number, static_cast<std::uint32_t>(kNo));
    TzTestEx::Response second = harness->GetResponseFromQue();
    EXPECT_EQ(second.type, TzTestEx::eRespText);
    EXPECT_EQ(second.text, "motor.uxf");
    EXPECT_TRUE(harness->IsRespQueEmpty());
    // An empty queue throws rather than returning a default, so callers have to check
    // IsRespQueEmpty first.
    EXPECT_THROW(harness->PeekRespTypeFromQue(), std::invalid_argument);
    EXPECT_THROW(harness->GetResponseFromQue(), std::invalid_argument);

    TzTestEx::DestroyInstance();
    EXPECT_FALSE(TzTestEx::s_bRunningTests);
}

TEST_F(Harness, MsgBoxTakesQueuedNumbersAndLogsUnexpectedBoxes)
{
    TzMsgBox box;
    // Not running tests: the real box answers.
    m_boxes.Answer(kNo);
    EXPECT_EQ(box.Show("Save changes?", platform::MsgType::kYesNo), kNo);
    ASSERT_EQ(m_boxes.Texts(), std::vector<std::string>{"Save changes?"});
    m_boxes.Clear();

    TzTestEx* harness = TzTestEx::Instance();
    harness->AddResponseToQue(kYes);
    EXPECT_EQ(box.Show("Save changes?", platform::MsgType::kYesNo), kYes);
    EXPECT_TRUE(m_boxes.Boxes().empty());

    // A text answer is not taken: the mismatch is reported and the real box shown.
    harness->AddResponseToQue(std::string("name"));
    // Two boxes will appear, so two answers are prepared in that order: OK for the error report,
    // No for the question.
    m_boxes.Answer(kOk);
    m_boxes.Answer(kNo);
    EXPECT_EQ(box.Show("Save changes?", platform::MsgType::kYesNo), kNo);
    EXPECT_EQ(m_boxes.Texts(),
              (std::vector<std::string>{"Test Error: MsgBox response has wrong type", "Save changes?"}));
    // The refused text is still at the front and would spoil the next box, so the queue is emptied
    // by hand.
    EXPECT_EQ(harness->PeekRespTypeFromQue(), TzTestEx::eRespText);
    harness->EmptyRespQue();

    m_boxes.Clear();
    // With an empty queue the box is logged as unexpected and then shown. The default box type
    // answers OK.
    EXPECT_EQ(box.Show("Drive reset needed"), kOk);
    EXPECT_EQ(m_boxes.Texts(), std::vector<std::string>{"Drive reset needed"});
    // The whole file is compared, so the earlier boxes left no line in it. It is read while the
    // harness lives, so the line must already have been written out.
    EXPECT_EQ(ReadFile(LogPath()), "Unexpected MsgBox: Drive reset needed\n");
}

TEST_F(Harness, SuiteCountsTheFailedScriptAndRunsTheRest)
{
    Script a("Alpha", true), b("Beta", false), c("Gamma", true);
    auto suite = std::make_unique<TzTestSuite>("All");
    // The suite is given plain pointers to scripts on this test's stack, which must outlive
    // RunSelection.
    suite->AddScript(&a);
    suite->AddScript(&b);
    suite->AddScript(&c);
    // Taken before the move, after which the unique_ptr is null.
    TzTestSuite* suitePtr = suite.get();
    TzTestEx* harness = TzTestEx::Instance();
    harness->AddTest(std::move(suite));
    harness->AddTest(std::make_unique<Script>("Single", true));

    ASSERT_TRUE(harness->SetSelection("All"));
    // Names are case-sensitive, and a failed selection leaves the earlier one in place.
    EXPECT_FALSE(harness->SetSelection("all"));
    EXPECT_EQ(harness->GetSelection(), suitePtr);

    EXPECT_FALSE(harness->RunSelection());
    EXPECT_EQ(suitePtr->GetFailCount(), 1);
    EXPECT_EQ(m_boxes.Texts(), std::vector<std::string>{
        "Suite completed with errors. Number of failed tests is: 1.\n See Test.log for more details."});

    const std::string log = ReadFile(LogPath());
    // Beta's cleanup is logged although its run failed, and Gamma still starts after it. The
    // fragment ends at "Failed All " because more text follows on that line, so it is searched for
    // rather than compared with the whole log.
    const std::string scripts =
        "Starting All\n"
        "Starting Alpha\ninit Alpha\nrun Alpha\ncleanup Alpha\nSuccessful Completion Alpha\n\n"
        "Starting Beta\ninit Beta\nrun Beta\ncleanup Beta\n***Failed Beta\n\n"
        "Starting Gamma\ninit Gamma\nrun Gamma\ncleanup Gamma\nSuccessful Completion Gamma\n\n"
        "Failed All ";
    EXPECT_NE(log.find(scripts), std::string::npos) << log;
    EXPECT_EQ(log.substr(log.size() - 2), "\n\n");

    m_boxes.Clear();
    ASSERT_TRUE(harness->SetSelection("Single"));
    EXPECT_TRUE(harness->RunSelection());
    EXPECT_EQ(m_boxes.Texts(), std::vector<std::string>{"Test(s) completed successfuly."});
    EXPECT_NE(ReadFile(LogPath()).find("Successful Completion Single "), std::string::npos);
}

TEST_F(Harness, WorkFolderIsCleanedOfFilesAndFixturesAreCopiedIn)
{
    Script script("S", true);
    fs::create_directories(Work() / "keep");
    WriteFile(Work() / "old.tdb", "x");
    // Files go but subfolders stay, and the process moves into Work.
    ASSERT_TRUE(script.CleanWorkDir());
    EXPECT_FALSE(fs::exists(Work() / "old.tdb"));
    EXPECT_TRUE(fs::is_directory(Work() / "keep"));
    // canonical resolves symbolic links, which the path of a temporary folder may contain while
    // current_path reports the resolved one.
    EXPECT_EQ(fs::current_path(), fs::canonical(Work()));

    fs::create_directories(m_install.Path() / "Databases");
    WriteFile(m_install.Path() / "Databases" / "base.tdb", "fixture");
    std::ostringstream log;
    EXPECT_TRUE(script.CopyToWorkDir("base.tdb", log));
    EXPECT_EQ(ReadFile(Work() / "base.tdb"), "fixture");
    // The source is looked up in the Databases folder. A failure is written to the log passed in
    // and does not throw.
    EXPECT_FALSE(script.CopyToWorkDir("missing.tdb", log));
    EXPECT_EQ(log.str(), "Error: Failed to copy missing.tdbto work directory.\n");

    // Without an install folder nothing is touched, wherever the process stands.
    TzTestEx::SetInstallPath("");
    EXPECT_FALSE(script.CleanWorkDir());
    // The current folder is still Work, so cleaning relative to it would have deleted this file.
    EXPECT_TRUE(fs::exists(Work() / "base.tdb"));
}

TEST_F(Harness, FileDifferencesListOnlyTheLinesThatDiffer)
{
    fs::create_directories(Work());
    WriteFile(Work() / "a.txt", "one\ntwo\nthree\n");
    WriteFile(Work() / "b.txt", "one\nTWO\nthree\n");
    WriteFile(Work() / "c.txt", "one\ntwo\nthree\nfour\n");
    Script script("S", true);

    std::ostringstream log;
    // Bare names are resolved against the Work folder, although this test never moves into it.
    script.ReportFileDifferences("a.txt", "b.txt", log);
    EXPECT_EQ(log.str(), "< a.txt\n> b.txt\n\n< two\n> TWO\n");

    log.str("");
    script.ReportFileDifferences("a.txt", "c.txt", log);
    // The shorter file counts as having an empty line where it has ended, hence the "< " with
    // nothing after it.
    EXPECT_EQ(log.str(), "< a.txt\n> c.txt\n\n< \n> four\n");

    log.str("");
    script.ReportFileDifferences("a.txt", "none.txt", log);
    // A missing file gives just this error, without the two lines that name the files.
    EXPECT_EQ(log.str(), "Error: " + (Work() / "none.txt").string() + " does not exist.\n");
}

}  // namespace
}  // namespace tz_test_ex_test
