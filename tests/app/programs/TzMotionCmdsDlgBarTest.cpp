// The motion command catalogue and its "Motion Library" pane.

#include "app/programs/TzMotionCmdsDlgBar.h"

#include "app/shell/TzGlobalDataMgr.h"
#include "app/views/TzEditFrame.h"
#include "app/views/TzEditView.h"
#include "tests/app/shell/ShellTestSupport.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QTextEdit>

#include <sstream>

namespace tz_motion_cmds_dlg_bar_test {
namespace {

// The catalogue tests parse text held in memory and look at the groups and messages that come
// back; the pane tests build a main window with an MDI area and an editor and drive the pane
// inside it. Command and Lines put catalogue text together for both kinds of test. Pasting depends
// on which MDI window is active, and hiding depends on a flag and a stored choice in the shared
// TzGlobalDataMgr, so the order of the calls matters in those tests.
struct Read {
    std::vector<std::unique_ptr<TzMotionCmdGroup>> groups;
    std::vector<std::string> messages;
};

// The reader fills the groups in place and hands its messages to a callback. Both are returned
// even when reading stopped early, so a test can see what was kept.
Read ReadOf(const std::string& text)
{
    Read read;
    std::istringstream in(text);
    motion_cmds::ReadCatalogue(in, read.groups, [&](const std::string& m) { read.messages.push_back(m); });
    return read;
}

// Lines("t", 3) gives "t0", "t1" and "t2", each with its newline.
std::string Lines(const char* prefix, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::string(prefix) + std::to_string(i) + "\n";
    return text;
}

// Both blocks must end in a newline, or the closing keyword would be glued to the last line. Their
// first line shares the line of the keyword: "a\n" becomes "Text:a".
std::string Command(const std::string& name, const std::string& textLines, const std::string& helpLines)
{
    return "Command:" + name + "\nText:" + textLines + "End Text\nHelp:" + helpLines + "End Command\n";
}

TEST(MotionCmdsCatalogue, ReadsGroupsCommandsTextsAndHelp)
{
    // Blank lines between blocks are skipped, but inside a text they are kept. The unknown "Note:"
    // line is passed over without a message.
    const Read read = ReadOf("\nGroup:Motion\n\nCommand:Move\n\nText:gzMOVP(a, b);\n\n  x = 1;\nEnd Text\n\n"
                             "Help:Moves: far\nand back\nEnd Command\nNote:ignored\nCommand:Empty\nText:\nsecond\nEnd Text\n"
                             "Help:\nEnd Command\nEnd Group\nGroup: Empty group\nEnd Group\n\n\n");
    EXPECT_TRUE(read.messages.empty()) << testing::PrintToString(read.messages);
    ASSERT_EQ(read.groups.size(), 2u);
    EXPECT_EQ(read.groups[0]->name, "Motion");
    ASSERT_EQ(read.groups[0]->commands.size(), 2u);
    const TzMotionCmd& move = *read.groups[0]->commands[0];
    EXPECT_EQ(move.name, "Move");
    // The text loses its final newline, while the help below keeps it.
    EXPECT_EQ(move.text, "gzMOVP(a, b);\n\n  x = 1;");
    // Only the first colon ends the keyword, so the one behind "Moves" belongs to the help.
    EXPECT_EQ(move.help, "Moves: far\nand back\n");
    // Nothing follows "Text:" on its line, which gives an empty first line.
    EXPECT_EQ(read.groups[0]->commands[1]->text, "\nsecond");
    // A name is taken as it stands after the colon, with its leading blank.
    EXPECT_EQ(read.groups[1]->name, " Empty group");
    EXPECT_TRUE(read.groups[1]->commands.empty());
}

TEST(MotionCmdsCatalogue, StopsWithItsMessageAndKeepsWhatWasRead)
{
    const std::string good = "Group:G\n" + Command("A", "a\n", "h\n");
    struct Case {
        std::string text;
        std::vector<std::string> messages;
        // A command without a text, or with a block that is too long, is not kept, so the count
        // stays at 1. One that lacks only its help is kept.
        std::size_t commands; // of the first group
    } const cases[] = {
        {"", {"MotionCmds.dat file does not exist or corrupted."}, 0},
        {"group:G\nEnd Group\n", {"Error reading MotionCmds.dat, expecting Group:name"}, 0},
        {good, {"Error reading MotionCmds.dat file, End Group expected for G group."}, 1},
        {good + "Command:B\nHelp:x\nEnd Command\nEnd Group\n",
         {"Error reading MotionCmds.dat file. Text is not found for B command G group."}, 1},
        // Blocks count their keyword line: 29 lines pass, 30 do not.
        {good + Command("B", Lines("t", 29), Lines("h", 29)) + "End Group\n", {}, 2},
        {good + Command("B", Lines("t", 30), "h\n") + "End Group\n",
         {"Error reading MotionCmds.dat. Text for command B group G contains 30 or more lines "}, 1},
        {good + Command("B", "t\n", Lines("h", 30)) + "End Group\n",
         {"Error reading MotionCmds.dat. Help for command B group G contains 30 or more lines "}, 1},
        // Without help: one message, the command stays, the line in its place is dropped.
        {good + "Command:B\nText:t\nEnd Text\nCommand:C\nText:c\nEnd Text\nHelp:h\nEnd Command\nEnd Group\n",
         {"Error reading MotionCmds.dat file. Help is not found for B command G group."}, 2},
        {good + "Command:" + std::string(300, 'x') + "\nEnd Group\n",
         {"Error reading MotionCmds.dat. Line 7 holds 300 or more characters."}, 1},
        {good + "Command:" + std::string(291, 'x') + "\nText:t\nEnd Text\nHelp:h\nEnd Command\nEnd Group\n", {}, 2},
    };
    for (const Case& c : cases) {
        const Read read = ReadOf(c.text);
        EXPECT_EQ(read.messages, c.messages) << c.text;
        // Reading may stop before the first group exists; that counts as no commands.
        EXPECT_EQ(read.groups.empty() ? 0u : read.groups[0]->commands.size(), c.commands) << c.text;
    }
}

// Gives each pane test a shown window with one active editor. The window owns the area and the
// area owns the editor, so both are plain pointers. The pane made by MakeBar belongs to the test
// and is destroyed before the window.
class MotionCmdsBar : public tztest::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // Sets the stored choice to "shown", so a hide made elsewhere cannot change how the pane
        // starts.
        TzGlobalDataMgr::Instance()->WriteHideMotionCmds(false);
        window.setCentralWidget(area);
        editor = new TzEditFrame;
        area->addSubWindow(editor);
        editor->GetView()->setText(QStringLiteral("first\nsecond\n"));
        window.resize(1000, 700);
        window.show();
        // The pane pastes into the active window of the area, so the editor has to be the active
        // one.
        area->setActiveSubWindow(editor);
    }
    // The first group is empty, so the command list stays empty until the second group is chosen.
    std::unique_ptr<TzMotionCmdsDlgBar> MakeBar()
    {
        auto bar = std::make_unique<TzMotionCmdsDlgBar>(&window, area);
        std::istringstream in("Group:Empty\nEnd Group\nGroup:Motion\n" + Command("Move", "gzMOVP(a);\n", "Moves.\n")
                              + Command("Stop", "gzsSTOP(ON);\nnext;\n", "Stops.\n") + "End Group\n");
        bar->ReadCatalogue(in);
        return bar;
    }

    QMainWindow window;
    QMdiArea* area = new QMdiArea;
    TzEditFrame* editor = nullptr;
};

TEST_F(MotionCmdsBar, ListsInCatalogueOrderAndPastesIntoTheActiveEditor)
{
    auto bar = MakeBar();
    ASSERT_EQ(bar->GetGroupList()->count(), 2);
    EXPECT_EQ(bar->GetGroupList()->itemText(1), "Motion");
    EXPECT_EQ(bar->GetCommandList()->count(), 0); // the first group has none
    bar->GetGroupList()->setCurrentIndex(1);
    // Called directly, so the check does not depend on which signal of the combo box the pane
    // listens to.
    bar->OnSelectGroup(1);
    ASSERT_EQ(bar->GetCommandList()->count(), 2);
    EXPECT_EQ(bar->GetCommandList()->item(0)->text(), "Move");
    // Filling the list also selects its first command, whose help appears without a click.
    EXPECT_EQ(bar->GetHelpBox()->toPlainText(), "Moves.\n");
    bar->GetCommandList()->setCurrentRow(1);
    EXPECT_EQ(bar->GetHelpBox()->toPlainText(), "Stops.\n");

    // At the caret without a selection; over the selection when there is one.
    TzEditView* view = editor->GetView();
    // Line and column count from zero, so the caret stands between "sec" and "ond".
    view->setCursorPosition(1, 3);
    bar->GetPasteButton()->click();
    // The pasted text has no newline at its end, so "ond" follows "next;" directly.
    EXPECT_EQ(view->text(), "first\nsecgzsSTOP(ON);\nnext;ond\n");
    // Selects the five characters of "first", which the paste then replaces.
    view->setSelection(0, 0, 0, 5);
    bar->GetCommandList()->setCurrentRow(0);
    bar->OnPaste();
    EXPECT_EQ(view->text(), "gzMOVP(a);\nsecgzsSTOP(ON);\nnext;ond\n");
    EXPECT_FALSE(view->hasSelectedText());

    // Another kind of window takes nothing.
    auto* other = area->addSubWindow(new QWidget);
    other->show();
    area->setActiveSubWindow(other);
    bar->OnPaste();
    // The editor still exists but is no longer active, so its text must stay the same.
    EXPECT_EQ(view->text(), "gzMOVP(a);\nsecgzsSTOP(ON);\nnext;ond\n");
}

TEST_F(MotionCmdsBar, TheUsersHideIsKeptTheFramesOwnChangesAreNot)
{
    auto bar = MakeBar();
    EXPECT_FALSE(bar->IsHiddenByUser());
    // The frame shows it by itself: the choice stays as it was.
    TzGlobalDataMgr::Instance()->m_bProgramToggle = true;
    // The flag set above marks this change as the frame's own, and the call clears it. The next
    // DelayShow therefore counts as the user's.
    bar->DelayShow(true);
    EXPECT_FALSE(TzGlobalDataMgr::Instance()->m_bProgramToggle);
    EXPECT_FALSE(TzGlobalDataMgr::Instance()->ReadHideMotionCmds());
    EXPECT_TRUE(bar->isVisible());

    bar->DelayShow(false); // the user's
    EXPECT_TRUE(bar->IsHiddenByUser());
    EXPECT_TRUE(TzGlobalDataMgr::Instance()->ReadHideMotionCmds());
    // After a restart the pane starts hidden by the user.
    TzGlobalDataMgr::DestroyInstance();
    // With the old instance destroyed, the choice has to come from what was stored. The second
    // pane is a temporary and is gone after this statement.
    EXPECT_TRUE(MakeBar()->IsHiddenByUser());

    // Showing by the user takes the stored hide back, so the close below starts from "shown".
    bar->DelayShow(true);
    EXPECT_FALSE(TzGlobalDataMgr::Instance()->ReadHideMotionCmds());
    bar->close(); // the pane's own close button
    EXPECT_TRUE(TzGlobalDataMgr::Instance()->ReadHideMotionCmds());
}

}  // namespace
}  // namespace tz_motion_cmds_dlg_bar_test
