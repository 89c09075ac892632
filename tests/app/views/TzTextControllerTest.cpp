/*
 * Drives TzTextController on a QsciScintilla editor: the go-to-line dialog, the line and column
 * pane, the line number gutter, help and the context menu. Commands mostly enter through OnCmdMsg,
 * where a null TzCmdUI carries the command out and a given one asks for its state. The line number
 * setting, the pane and the last shown position are static and shared by all controllers, so the
 * fixture puts them into a known state around each test. LineEntries answers the dialogs, which
 * would otherwise wait for a user.
 */
#include "app/views/TzTextController.h"
#include "framework/views/TzStringEntry.h"
#include "tests/app/views/ViewsTestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <Qsci/qsciscintilla.h>

#include <deque>

namespace tz_text_controller_test {
namespace {

class TextController : public tztest::ShellTest {
protected:
    void SetUp() override
    {
        tztest::ShellTest::SetUp();
        TzTextController::SetShowLineNumbers(true);
        // The cache suppresses a rewrite when the position has not changed. A position left over
        // from an earlier test could keep this test's new pane from being filled.
        TzTextController::ResetLineColCache();
        TzTextController::SetLineColPane(&m_pane);
    }
    void TearDown() override
    {
        // The static pointer must let go of m_pane before the fixture, which owns the label, is
        // destroyed.
        TzTextController::SetLineColPane(nullptr);
        TzTextController::SetShowLineNumbers(true);
        tztest::ShellTest::TearDown();
    }
    static QString Lines(int count)
    {
        QString text;
        for (int i = 1; i <= count; ++i)
            text += QStringLiteral("line %1\n").arg(i);
        // Drops the last newline, which would otherwise count as one more, empty line: Lines(20)
        // has exactly 20 lines.
        text.chop(1);
        return text;
    }
    int CaretLine() const
    {
        int line = 0, column = 0;
        m_editor.getCursorPosition(&line, &column);
        // The editor counts lines from 0, while the dialog and the pane count from 1.
        return line + 1;
    }

    QsciScintilla m_editor;
    // Must stay below m_editor, since members are built in order of declaration and the controller
    // takes the editor's address.
    TzTextController* m_controller = new TzTextController(&m_editor);
    QLabel m_pane{QString::fromLatin1(TzTextController::kInitialLineColText)};
};

// Types each entry into the go-to-line dialog in turn and presses OK; an empty optional
// presses Cancel.
class LineEntries {
public:
    explicit LineEntries(std::deque<std::optional<std::string>> entries)
        : m_entries(std::move(entries)), m_driver([this](QDialog& dialog) {
              auto& entry = static_cast<TzStringEntry&>(dialog);
              captions.push_back(entry.windowTitle().toStdString());
              // An empty queue cancels as well, so a controller that asks more often than expected
              // comes to an end instead of looping.
              std::optional<std::string> next = m_entries.empty() ? std::nullopt : m_entries.front();
              if (!m_entries.empty())
                  m_entries.pop_front();
              if (!next) {
                  entry.reject();
              } else {
                  entry.Edit()->setText(QString::fromStdString(*next));
                  entry.accept();
              }
              return entry.result();
          })
    {
    }
    std::vector<std::string> captions;

private:
    std::deque<std::optional<std::string>> m_entries;
    // Declared after the queue and the captions that its callback uses, so it is built after them
    // and destroyed before them.
    tztest::DialogDriver m_driver;
};

TEST_F(TextController, GoToLineHoldsTheNumberToTheLinesThereAre)
{
    m_editor.setText(Lines(20));
    struct Case {
        const char* entry;
        int line;
    } cases[] = {{"0", 1}, {"-3", 1}, {"1", 1}, {"12", 12}, {" +7", 7}, {"20", 20}, {"21", 20}, {"99999999999", 20}};
    for (const Case& c : cases) {
        m_editor.setCursorPosition(4, 3);
        LineEntries entries({c.entry});
        m_controller->OnGotoLine();
        EXPECT_EQ(CaretLine(), c.line) << c.entry;
        int line = 0, column = -1;
        m_editor.getCursorPosition(&line, &column);
        EXPECT_EQ(column, 0);
        EXPECT_EQ(entries.captions, std::vector<std::string>{"Go to Line Number"});
    }
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(TextController, GoToLineAsksAgainUntilAWholeNumberOrCancel)
{
    m_editor.setText(Lines(20));
    m_editor.setCursorPosition(4, 2);
    {
        // Four entries are refused with a message each and the fifth ends the loop. The empty
        // entry has its own message, while two blanks count as not an integer.
        LineEntries entries({"12a", "", "1.5", "  ", "3"});
        m_controller->OnGotoLine();
        EXPECT_EQ(entries.captions.size(), 5u);
    }
    EXPECT_EQ(m_messages.Texts(),
              (std::vector<std::string>{"Line number has to be an integer", "Please, enter the line number",
                                        "Line number has to be an integer", "Line number has to be an integer"}));
    EXPECT_EQ(CaretLine(), 3);

    m_messages.Clear();
    m_editor.setCursorPosition(6, 2);
    // Cancelling after a refused entry leaves the caret where it was, column included.
    LineEntries cancel({"x", std::nullopt});
    m_controller->OnGotoLine();
    int line = 0, column = 0;
    m_editor.getCursorPosition(&line, &column);
    EXPECT_EQ(std::make_pair(line, column), std::make_pair(6, 2));
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"Line number has to be an integer"});
}

TEST_F(TextController, StatusPaneShowsLineAndColumnWithTabsExpanded)
{
    m_editor.setTabWidth(4);
    m_editor.setText(QStringLiteral("abc\n\tab\nx\ty"));
    struct Case {
        int line, column;
        // With a tab width of 4, the tab in "\tab" fills columns 1 to 4, a and b take 5 and 6, and
        // the caret behind them is at 7. In "x\ty" the tab only fills up to column 4, which puts
        // the caret at 6.
        const char* pane;
    } cases[] = {{0, 0, "Ln 1 Col 1"}, {0, 3, "Ln 1 Col 4"}, {1, 3, "Ln 2 Col 7"}, {2, 3, "Ln 3 Col 6"}};
    // The pane is brought up to date as the main window's idle update does.
    auto moveTo = [this](int line, int column) {
        m_editor.setCursorPosition(line, column);
        m_controller->OnCmdMsg(TzTextController::kLineColPane, nullptr);
    };
    for (const Case& c : cases) {
        moveTo(c.line, c.column);
        EXPECT_EQ(m_pane.text().toStdString(), c.pane);
    }

    // Another window with its caret at the same place does not rewrite the pane.
    QsciScintilla other;
    TzTextController otherController(&other);
    other.setText(QStringLiteral("\tab\n"));
    moveTo(0, 0);
    other.setCursorPosition(0, 0);
    // A marker written past the controller: it survives only if the update leaves the pane alone.
    m_pane.setText(QStringLiteral("kept"));
    std::string text;
    EXPECT_FALSE(otherController.OnUpdateLineCol(text));
    EXPECT_EQ(m_pane.text(), "kept");

    m_editor.setText(Lines(10005));
    moveTo(10000, 2);
    EXPECT_EQ(m_pane.text().toStdString(), "Ln ? Col ?");
    moveTo(9998, 2);
    EXPECT_EQ(m_pane.text().toStdString(), "Ln 9999 Col 3");
}

TEST_F(TextController, GutterFitsTheLineCountAndEveryWindowFollowsTheSetting)
{
    // Taken before the first UpdateGutter, this is the width to which the gutter must return when
    // the numbers are switched off.
    const int hiddenWidth = m_controller->GetGutterWidth();
    struct Case {
        int lines;
        int indexWidth;
        int gutterWidth;
    } cases[] = {{9, 18, 28}, {100, 27, 37}, {1, 18, 28}};
    for (const Case& c : cases) {
        m_editor.setText(Lines(c.lines));
        m_controller->UpdateGutter();
        EXPECT_EQ(m_controller->GetIndexWidth(), c.indexWidth) << c.lines;
        EXPECT_EQ(m_controller->GetGutterWidth(), c.gutterWidth) << c.lines;
    }

    QsciScintilla other;
    auto* otherController = new TzTextController(&other);
    other.setText(Lines(9));
    otherController->UpdateGutter();
    EXPECT_EQ(otherController->GetGutterWidth(), 28);

    TzCmdUI ui;
    m_controller->OnCmdMsg(TzTextController::kShowLineNumbers, &ui);
    EXPECT_TRUE(ui.checked);
    m_controller->OnCmdMsg(TzTextController::kShowLineNumbers, nullptr);
    EXPECT_FALSE(TzTextController::GetShowLineNumbers());
    EXPECT_EQ(m_controller->GetGutterWidth(), hiddenWidth);
    // The other window follows at its next tick.
    EXPECT_EQ(otherController->GetGutterWidth(), 28);
    otherController->OnTimer();
    EXPECT_EQ(otherController->GetGutterWidth(), hiddenWidth);

    m_controller->OnShowLineNumbers();
    EXPECT_TRUE(TzTextController::GetShowLineNumbers());
    otherController->OnTimer();
    EXPECT_EQ(otherController->GetGutterWidth(), 28);
}

TEST_F(TextController, ShowLineNumbersSettingHoldsAtTheNextStart)
{
    // Nothing has been stored yet, so loading must keep the numbers on.
    TzTextController::LoadShowLineNumbers();
    EXPECT_TRUE(TzTextController::GetShowLineNumbers());
    TzTextController::SetShowLineNumbers(false);
    TzTextController::StoreShowLineNumbers();
    EXPECT_EQ(UserValue("Line Numbers", "Show"), "0");
    // Turned on again after storing, so that the false below can only come from the stored value.
    TzTextController::SetShowLineNumbers(true);
    TzTextController::LoadShowLineNumbers();
    EXPECT_FALSE(TzTextController::GetShowLineNumbers());
}

TEST_F(TextController, HelpOpensTheTopicOrTheContents)
{
    tztest::HelpRecorder help;
    m_controller->OnCmdMsg(TzCommandId::kHelp, nullptr);
    m_controller->SetHelpTopic(1009);
    m_controller->OnCmdMsg(TzCommandId::kHelp, nullptr);
    EXPECT_EQ(help.requests, (std::vector<std::pair<unsigned, unsigned>>{{0, TzCommandId::kHelpContents},
                                                                        {1009, TzCommandId::kHelpContext}}));
}

TEST_F(TextController, ContextMenuGainsShowLineNumbersWithItsCheckMark)
{
    QMenu menu;
    ASSERT_TRUE(m_controller->ExtendContextMenu(&menu));
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_EQ(menu.actions()[0]->text(), "Show Line Numbers");
    EXPECT_TRUE(menu.actions()[0]->isChecked());
    // Triggering the entry must reach the shared setting, not just flip the check mark.
    menu.actions()[0]->trigger();
    EXPECT_FALSE(TzTextController::GetShowLineNumbers());
    EXPECT_FALSE(m_controller->ExtendContextMenu(nullptr));
}

}  // namespace
}  // namespace tz_text_controller_test
