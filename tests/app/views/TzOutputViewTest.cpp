/*
 * Checks the pane that shows build messages and opens the source file named in one of them. The
 * fixture docks a pane in a main window and prepares a project with one stored C file. A double
 * click takes the text of the line, reads file name and line number from it, and asks the last
 * built project to open that file. That project is static state of the view class, so a test sets
 * it and TearDown clears it.
 */
#include "app/views/TzOutputDoc.h"
#include "app/views/TzOutputView.h"
#include "tests/app/views/ViewsTestSupport.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QTest>
#include <QTextBlock>

namespace tz_output_view_test {
namespace {

class OutputWindow : public tztest::ShellTest {
protected:
    void SetUp() override
    {
        tztest::ShellTest::SetUp();
        m_project.workbook = &m_workbook;
        m_project.files = {&m_stored.file};
        m_view = TzOutputDoc::CreatePane(&m_main);
    }
    void TearDown() override
    {
        // The pointer is static and outlives the fixture, while m_project does not. Left in place
        // it would point to a destroyed project in the next test.
        TzOutputView::SetLastBuiltProject(nullptr);
        tztest::ShellTest::TearDown();
    }
    // Double-clicks the pane's line (0-based).
    void DoubleClickLine(int line)
    {
        const QTextBlock block = m_view->document()->findBlockByLineNumber(line);
        QTextCursor cursor(block);
        m_view->setTextCursor(cursor);
        // The cursor's rectangle is a thin bar at the start of the line in viewport coordinates;
        // two pixels to the right land on the first character.
        const QPoint where = m_view->cursorRect(cursor).center() + QPoint(2, 0);
        QTest::mouseDClick(m_view->viewport(), Qt::LeftButton, {}, where);
    }

    tztest::StoredCFile m_stored;
    QMdiArea m_workbook;
    tztest::TestProject m_project;
    QMainWindow m_main;
    TzOutputView* m_view = nullptr;
};

TEST_F(OutputWindow, DiagnosticLinesNameAFileAndANonZeroLine)
{
    const std::string longMessage(120, 'x');
    // The number must be closed by a second colon, so "main.c:12" alone is no diagnostic, while
    // blanks around the number do no harm. A message of 120 characters is accepted, but a file
    // name of 97 characters is refused.
    struct Case {
        std::string line;
        bool found;
        std::string file;
        int number;
    } cases[] = {
        {"main.c:12: error: expected ';'", true, "main.c", 12},
        {"MAIN.C:7:warning", true, "MAIN.C", 7},
        {"main.c:0: error", false, "", 0},
        {"main.c:abc: error", false, "", 0},
        {"main.c:12", false, "", 0},
        {"Build failed.", false, "", 0},
        {"main.c: 3 :x", true, "main.c", 3},
        {"main.c:12:" + longMessage, true, "main.c", 12},
        {std::string(95, 'a') + ".c:12:", false, "", 0},
    };
    for (const Case& c : cases) {
        std::string file;
        int number = 0;
        EXPECT_EQ(TzOutputView::ParseDiagnostic(c.line, file, number), c.found) << c.line;
        // The outputs are compared only after a success; nothing is required of them when no
        // diagnostic is found.
        if (c.found) {
            EXPECT_EQ(std::make_pair(file, number), std::make_pair(c.file, c.number)) << c.line;
        }
    }
}

TEST_F(OutputWindow, DoubleClickOnADiagnosticOpensTheFileOfTheLastBuiltProjectAtItsLine)
{
    m_stored.Store("prog/main.c", [] {
        std::string text;
        for (int i = 1; i <= 30; ++i)
            text += "int v" + std::to_string(i) + ";\n";
        return text;
    }());
    m_view->Clear();
    m_view->Append("Compiling main.c...\r\n");
    m_view->Append("main.c:0: note\nmain.c:abc: note\nMain.C:12: error: expected ';'\r\n");
    m_view->Append("Build failed.\r\n");

    DoubleClickLine(3);
    EXPECT_TRUE(m_project.calls.empty()); // no project built yet

    TzOutputView::SetLastBuiltProject(&m_project);
    for (int line : {0, 1, 2, 4})
        DoubleClickLine(line);
    EXPECT_TRUE(m_project.calls.empty());
    EXPECT_EQ(m_workbook.subWindowList().size(), 0);

    DoubleClickLine(3);
    // The project receives the name as the message spells it, "Main.C", although the file is
    // stored as main.c.
    ASSERT_EQ(m_project.calls, (std::vector<std::pair<std::string, int>>{{"Main.C", 12}}));
    ASSERT_NE(m_project.opened, nullptr);
    int line = 0, column = -1;
    m_project.opened->getCursorPosition(&line, &column);
    EXPECT_EQ(std::make_pair(line, column), std::make_pair(11, 0));
    EXPECT_EQ(m_project.opened->text(line).toStdString(), "int v12;\n");
    EXPECT_EQ(m_workbook.subWindowList().size(), 1);
}

TEST_F(OutputWindow, PaneIsReadOnlyAndClosingOnlyHidesIt)
{
    QDockWidget* dock = TzOutputDoc::DockOf(m_view);
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->windowTitle(), "Output");
    m_main.show();
    // Showing the main window does not bring up the pane; it stays hidden until ShowPane.
    EXPECT_FALSE(dock->isVisible());

    m_view->Clear();
    m_view->Append("Build completed successfully!\r\n");
    m_view->ShowPane();
    EXPECT_TRUE(dock->isVisible());
    QTest::keyClicks(m_view, QStringLiteral("typed"));
    // The typed keys left no trace, and the "\r\n" became a single line end.
    EXPECT_EQ(m_view->toPlainText(), "Build completed successfully!\n");

    TzCmdUI cut;
    // The pane answers for Cut itself, returning true, but reports it as disabled.
    EXPECT_TRUE(m_view->OnCmdMsg(TzCommandId::kCut, &cut));
    EXPECT_FALSE(cut.enabled);

    dock->close();
    EXPECT_FALSE(dock->isVisible());
    dock->show();
    EXPECT_EQ(m_view->toPlainText(), "Build completed successfully!\n");

    // The recorder must exist before the command, which finds it without being given it.
    tztest::HelpRecorder help;
    m_view->OnCmdMsg(TzCommandId::kHelp, nullptr);
    EXPECT_EQ(help.requests, (std::vector<std::pair<unsigned, unsigned>>{{1039, TzCommandId::kHelpContext}}));
}

}  // namespace
}  // namespace tz_output_view_test
