// Cancel on the meter of a workspace file that takes a while to open, through the whole
// program and both ways a user opens a file (a recent file and File > Open): the Cancel
// asks nothing, the program says the file was not opened, the window answering from the
// press to that word, and everything else is as before the open: no half-built workspace,
// the connected drive, the recent files, the last file and the file's bytes.

#include "app/online/TzOnLine.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "tests/app/shell/SlowOpenSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace tavrin_cancelled_open_end_to_end_test {
namespace {

using namespace tztest;

constexpr unsigned kInsertVexaA = 42541;

std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class CancelledOpen : public TavrinProgram {
protected:
    const std::string m_plant = m_install.File("plant.tdb");
    const std::string m_wide = m_install.File("wide.tdb");
    std::string m_choose;  // what the file dialogs choose
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_choose); }};
};

TEST_F(CancelledOpen, CancelAsksNothingSaysTheFileWasNotOpenedAndLeavesTheWorkspaceAsBefore)
{
    SetUserValue(TzMorvaneApp::kRecentFileSection, "File1", m_wide);
    TzObject* drive = StartWithOneDrive();
    ASSERT_NE(drive, nullptr);
    // A plant of one drive saved by the program, and the same file with 30,000 folders
    // under its root, which takes more than a second to open.
    m_app->OnFileNew();
    ASSERT_TRUE(m_app->IsDatabaseOpen());
    ASSERT_NE(m_app->GetOffLineNodeMgr()->InsertDrive(kInsertVexaA), nullptr);
    m_choose = m_plant;
    ASSERT_TRUE(m_app->SaveDatabase());
    WriteWideWorkspace(m_plant, m_wide);
    const std::string bytes = Bytes(m_wide);
    // The plant opened as a user opens it.
    ASSERT_TRUE(m_app->CloseDatabase());
    ASSERT_TRUE(m_app->OpenDocumentFile(m_plant));
    const std::vector<std::string> recent{m_plant, m_wide};
    ASSERT_EQ(m_app->GetRecentFiles(), recent);
    const std::string last = UserValue("", "LastOpenFile");
    ASSERT_EQ(last, m_plant);

    const struct {
        const char* way;
        std::function<void()> open;
    } ways[] = {
        {"the recent file", [&] { ASSERT_TRUE(m_app->OnRecentFile(TzMorvaneApp::kFirstRecentFile + 1)); }},
        {"File > Open",
         [&] {
             m_choose = m_wide;
             m_app->OnFileOpen();
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        // The plant is open, unchanged, before each open.
        if (!m_app->IsDatabaseOpen()) {
            ASSERT_TRUE(m_app->OpenDocumentFile(m_plant));
        }
        ASSERT_FALSE(m_app->IsDatabaseModified());
        m_messages.Clear();
        const auto start = std::chrono::steady_clock::now();
        TeardownSteps steps;
        const auto objects = [&]() -> std::size_t {
            return m_app->GetOffLineRoot() ? m_app->GetOffLineRoot()->GetChildren().size() : 0;
        };
        EXPECT_TRUE(PressMeterCancelDuring(*m_app->GetMainFrame(), way.open, {}, objects, &steps))
            << "the meter showed with its Cancel";
        // The folders made so far go with the window answering: the teardown lets the events
        // run after every 500 of them at the most, sooner on a slow machine (a teardown that
        // left the events waiting takes them all at once).
        EXPECT_GT(steps.atThePress, 500u) << "the open had built more than one batch";
        EXPECT_EQ(steps.left.back(), 0u);
        EXPECT_LE(steps.mostAtOnce, 500u) << ::testing::PrintToString(steps.left);
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << "no meter before a second";
        // No question about a copy, or about anything: one word that the file was not opened.
        EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"Failed to open " + m_wide});
        // Nothing of the cancelled file stays; the plant was closed by the open, as any open
        // closes the workspace before it reads the new file.
        EXPECT_FALSE(m_app->IsDatabaseOpen());
        EXPECT_EQ(m_app->GetOffLineItem(), nullptr);
        EXPECT_EQ(m_app->GetWorkspaceView()->topLevelItemCount(), 1);
        EXPECT_EQ(m_app->GetOnLine().GetChildren(), std::vector<TzObject*>{drive});
        EXPECT_EQ(m_app->GetRecentFiles(), recent) << "a cancelled file is no file that failed";
        EXPECT_EQ(UserValue("", "LastOpenFile"), last);
        EXPECT_EQ(Bytes(m_wide), bytes);
        EXPECT_TRUE(m_app->GetMainFrame()->isEnabled());
    }
    // The program runs on: the plant opens again with its drive.
    ASSERT_TRUE(m_app->OpenDocumentFile(m_plant));
    EXPECT_EQ(m_app->GetOffLineRoot()->GetChildren().size(), 1u);
}

}  // namespace
}  // namespace tavrin_cancelled_open_end_to_end_test
