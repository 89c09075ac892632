/*
 * Covers the two ways in which text gets printed. With a print view, HtmlPrintHelper numbers and
 * escapes the text and writes it to editor.html in the temporary folder, and a posted command then
 * loads and prints that page, so tests process events before they look at the result. Without one,
 * the editor cuts its lines into rows with SetPagination and puts together each page with
 * PageRows. The print view, the line number setting and the temporary folder are shared by the
 * whole program, so the fixtures set them up and restore them.
 */
#include "drives/motion/HtmlPrintHelper.h"
#include "app/views/TzReportDoc.h"
#include "app/views/TzReportView.h"
#include "app/views/TzTextController.h"
#include "app/views/TzWebView.h"
#include "tests/app/views/ViewsTestSupport.h"

#include <QFontMetrics>
#include <QPrintDialog>

namespace tz_print_view_test {
namespace {

namespace fs = std::filesystem;

class PrintView : public tztest::ShellTest {
protected:
    void SetUp() override
    {
        tztest::ShellTest::SetUp();
        TzGlobalDataMgr::Instance()->SetInstallPath(m_install.Path().string());
        // PagePath builds on this folder. A failed ASSERT in SetUp keeps the test body from
        // running without it.
        ASSERT_TRUE(TzGlobalDataMgr::Instance()->CreateTempDir());
        TzTextController::SetShowLineNumbers(true);
    }
    void TearDown() override
    {
        // Deleting the view also makes GetPrintView return null again, which the next test relies
        // on. Tests that never made one pass a null pointer, for which delete does nothing.
        delete m_view;
        // The setting is static and some tests switch it off, so it is put back for those that
        // follow.
        TzTextController::SetShowLineNumbers(true);
        tztest::ShellTest::TearDown();
    }
    fs::path PagePath() const { return fs::path(TzGlobalDataMgr::Instance()->GetTempDir()) / "editor.html"; }
    // The printed page's text once the posted command has run.
    std::string PrintedText()
    {
        QCoreApplication::processEvents();
        return m_view->GetPage().toPlainText().toStdString();
    }

    tztest::TempDir m_install;
    TzWebView* m_view = nullptr;
};

TEST_F(PrintView, PageFileLiesInTheRunsTemporaryFolderAndStartsAsTheErrorPage)
{
    m_view = TzWebView::CreatePrintView(nullptr);
    ASSERT_NE(m_view, nullptr);
    // Creating the view is enough to register it as the program's print view, and deleting it
    // below withdraws it.
    EXPECT_EQ(TzWebView::GetPrintView(), m_view);
    EXPECT_EQ(tztest::ReadText(PagePath()), TzWebView::kErrorPage);
    EXPECT_EQ(std::string(TzWebView::kErrorPage).size(), 85u);
    EXPECT_TRUE(m_view->IsNavigated());
    EXPECT_FALSE(m_view->isVisible());
    EXPECT_FALSE(fs::exists(m_install.Path() / "editor.html"));
    delete m_view;
    m_view = nullptr;
    EXPECT_EQ(TzWebView::GetPrintView(), nullptr);
}

TEST_F(PrintView, LineNumbersAreLeftAlignedToTheWidthOfTheLineFeedCount)
{
    // Ten line feeds make the number column two wide, so 1 to 9 get an extra blank: "1  x" but "10
    // x".
    std::string ten;
    std::string tenNumbered;
    for (int i = 1; i <= 10; ++i) {
        ten += "x\n";
        tenNumbered += (i < 10 ? std::to_string(i) + "  " : "10 ") + "x\n";
    }
    // Nine line feeds and a tenth line without one: the width is that of 9.
    const std::string nine = ten.substr(0, ten.size() - 1);
    // With nine line feeds the column is one wide. The tenth line still gets its full number and
    // runs one place further right than the others.
    std::string nineNumbered;
    for (int i = 1; i <= 10; ++i)
        nineNumbered += std::to_string(i) + " x" + (i < 10 ? "\n" : "");
    // Empty text still gets a first number, but the empty rest after a final line feed gets none:
    // "a\nb\n" has two numbers. Carriage returns stay where they are.
    struct Case {
        std::string text;
        std::string numbered;
    } cases[] = {{"", "1 "},
                 {"a", "1 a"},
                 {"a\nb", "1 a\n2 b"},
                 {"a\nb\n", "1 a\n2 b\n"},
                 {ten, tenNumbered},
                 {nine, nineNumbered},
                 {"a\r\nb\r\n", "1 a\r\n2 b\r\n"}};
    for (const Case& c : cases) {
        HtmlPrintHelper page;
        page.SetText(c.text);
        EXPECT_TRUE(page.NumberLines());
        EXPECT_EQ(page.GetText(), c.numbered) << c.text;
    }
}

TEST_F(PrintView, UserTextAndTitleAreEscapedOnThePage)
{
    HtmlPrintHelper page;
    // The text holds the characters that HTML gives a meaning to, and a script element that must
    // reach the page as visible text only.
    page.SetText("if (a < b && c > d) { s = \"<script>x</script>\"; } // 'q'\n");
    ASSERT_TRUE(page.SaveAsHtml("<b>db/prog/main.c</b>"));
    EXPECT_EQ(fs::path(page.GetFileName()), PagePath());
    const std::string html = tztest::ReadText(PagePath());
    EXPECT_EQ(html.find("<script>"), std::string::npos);
    EXPECT_EQ(html.find("<b>"), std::string::npos);
    EXPECT_NE(html.find("<TITLE>&lt;b&gt;db/prog/main.c&lt;/b&gt;</TITLE>"), std::string::npos);
    EXPECT_NE(html.find("&lt;script&gt;"), std::string::npos);
    EXPECT_NE(html.find("&amp;&amp;"), std::string::npos);
    EXPECT_NE(html.find("<SPAN style="), std::string::npos); // coloured as C

    // Works on the page already written: only the title is exchanged, with no new SaveAsHtml.
    ASSERT_TRUE(page.ReplaceTitle("second"));
    EXPECT_NE(tztest::ReadText(PagePath()).find("<TITLE>second</TITLE>"), std::string::npos);
}

TEST_F(PrintView, TheTitleGoesBetweenUpperCaseTagsOnlyAndTheFileEndsWithTheNewPage)
{
    const std::string tail(200, 'z');
    // In the first row the title shrinks from 14 to 3 characters, so the file must become 11 bytes
    // shorter; otherwise the end of the old page would remain behind the new one. Rows without
    // both upper-case tags leave the page alone and still count as a success. In the last row the
    // explicit lengths 18 and 20 carry the zero byte, at which a plain literal would end.
    struct Case {
        const char* name;
        std::string page;
        std::string expected;
    } cases[] = {
        {"both tags", "<HTML><TITLE>old long title</TITLE>" + tail, "<HTML><TITLE>new</TITLE>" + tail},
        {"lower case", "<title>old</title>", "<title>old</title>"},
        {"opening only", "<TITLE>old", "<TITLE>old"},
        {"closing only", "old</TITLE>", "old</TITLE>"},
        {"zero byte", std::string("<TITLE>t</TITLE>a\0b", 18), std::string("<TITLE>new</TITLE>a\0b", 20)},
    };
    for (const Case& c : cases) {
        HtmlPrintHelper page;
        {
            // The inner block closes the stream, so the page is completely on disk before
            // ReplaceTitle reads it.
            std::ofstream out(page.GetFileName(), std::ios::binary | std::ios::trunc);
            out << c.page;
        }
        EXPECT_TRUE(page.ReplaceTitle("new")) << c.name;
        EXPECT_EQ(tztest::ReadText(PagePath()), c.expected) << c.name;
    }
    fs::remove(PagePath());
    HtmlPrintHelper missing;
    EXPECT_FALSE(missing.ReplaceTitle("new")) << "the page is not made here";
}

TEST_F(PrintView, AZeroByteInTheTextCutsNothingFromThePage)
{
    HtmlPrintHelper page;
    // The explicit length is needed because a string built from the plain literal would end at the
    // first zero byte and the test would check nothing.
    page.SetText(std::string("int a;\0int b;\n", 15));
    ASSERT_TRUE(page.SaveAsHtml(std::string("t\0u", 3)));
    const std::string html = tztest::ReadText(PagePath());
    EXPECT_EQ(html.find('\0'), std::string::npos);
    EXPECT_NE(html.find(">b<"), std::string::npos) << html;
    EXPECT_NE(html.find("</PRE></BODY></HTML>"), std::string::npos);
    // The zero byte in the title becomes the replacement character U+FFFD, which is EF BF BD in
    // UTF-8.
    EXPECT_NE(html.find("<TITLE>t\xEF\xBF\xBDu</TITLE>"), std::string::npos);
}

TEST_F(PrintView, APageThatCannotBeWrittenIsSaidAndNothingIsPrinted)
{
    m_view = TzWebView::CreatePrintView(nullptr);
    ASSERT_NE(m_view, nullptr);
    int prints = 0;
    // Counts the dialogs and rejects them, so a print that went ahead in spite of the failure
    // would show up in the count.
    tztest::DialogDriver driver([&](QDialog&) {
        ++prints;
        return QDialog::Rejected;
    });
    // A folder where the page should be: the page cannot be written.
    fs::remove(PagePath());
    fs::create_directory(PagePath());
    // The call returns true although the page cannot be written; the user learns of the failure
    // from the message box.
    EXPECT_TRUE(TzWebView::PrintText("x\n", "t", false, TzCommandId::kPrint));
    QCoreApplication::processEvents();
    EXPECT_EQ(prints, 0);
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"Print function failed. Please try again."});
    fs::remove(PagePath());
}

TEST_F(PrintView, EditorPrintsLineNumbersWhileShownAndReportsNever)
{
    EXPECT_FALSE(TzWebView::PrintText("x", "t", false, TzCommandId::kPrint)); // no print view yet
    m_view = TzWebView::CreatePrintView(nullptr);
    tztest::StoredCFile stored;
    QMdiArea workbook;
    TzEditView* editor = TzEditDoc::OpenEditor(stored.file, nullptr, &workbook);
    TzReportView* report = TzReportDoc::OpenReport(nullptr, "A - Report", "Gain: 1\n", 0, &workbook);
    ASSERT_NE(editor, nullptr);
    int prints = 0;
    tztest::DialogDriver driver([&](QDialog&) {
        ++prints;
        return QDialog::Rejected;
    });

    // The setting is read for each print: the first page carries numbers, and the second, printed
    // after the switch, does not.
    editor->OnCmdMsg(TzCommandId::kPrint, nullptr);
    EXPECT_EQ(PrintedText().rfind("1 int main(void)\n2 {\n", 0), 0u);
    TzTextController::SetShowLineNumbers(false);
    editor->OnCmdMsg(TzCommandId::kPrintDirect, nullptr);
    EXPECT_EQ(PrintedText().rfind("int main(void)\n{\n", 0), 0u);
    TzTextController::SetShowLineNumbers(true);
    // Line numbers are on again here, yet the report's text comes out without them.
    report->OnCmdMsg(TzCommandId::kPrintPreview, nullptr);
    EXPECT_EQ(PrintedText(), "Gain: 1\n");
    // Print, direct print and preview each brought up one dialog, and rejecting it gave no
    // message.
    EXPECT_EQ(prints, 3);
    EXPECT_EQ(m_view->GetPage().metaInformation(QTextDocument::DocumentTitle), "A - Report");
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(PrintView, PrintGoesToThePrinterChosenInTheDialog)
{
    m_view = TzWebView::CreatePrintView(nullptr);
    const fs::path pdf = fs::path(TzGlobalDataMgr::Instance()->GetTempDir()) / "printed.pdf";
    // Stands in for the user: it directs the dialog's own printer to a PDF file, whose existence
    // then shows that the choice made in the dialog was used.
    tztest::DialogDriver driver([&](QDialog& dialog) {
        auto& print = dynamic_cast<QPrintDialog&>(dialog);
        print.printer()->setOutputFormat(QPrinter::PdfFormat);
        print.printer()->setOutputFileName(QString::fromStdString(pdf.string()));
        return QDialog::Accepted;
    });
    ASSERT_TRUE(TzWebView::PrintText("int main(void) { return 0; }\n", "db/prog/main.c", true, TzCommandId::kPrint));
    EXPECT_FALSE(fs::exists(pdf)); // the print command runs after the caller's command
    QCoreApplication::processEvents();
    ASSERT_TRUE(fs::exists(pdf));
    // A PDF file begins with "%PDF", so this tells real output from an empty file.
    EXPECT_EQ(tztest::ReadText(pdf).rfind("%PDF", 0), 0u);
}

class OwnPrinting : public tztest::ShellTest {
protected:
    void TearDown() override
    {
        TzTextController::SetShowLineNumbers(true);
        tztest::ShellTest::TearDown();
    }
    // Declared before m_view, which takes its address when it is built and is destroyed first.
    TzEditDoc m_document;
    TzEditView m_view{&m_document};
};

TEST_F(OwnPrinting, LinesAreCutIntoRowsAndNumberedByPrintedRow)
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    const QFontMetrics metrics(font);
    // The page is ten characters wide, which lets the expected rows be counted by hand.
    const int tenCharacters = 10 * metrics.horizontalAdvance(QLatin1Char('x'));
    // If the system substitutes a proportional font, the row lengths below mean nothing, so the
    // test stops here.
    ASSERT_EQ(metrics.horizontalAdvance(QLatin1Char('a')), metrics.horizontalAdvance(QLatin1Char('x')))
        << "needs a fixed-width font";
    m_view.setText(QString(25, QLatin1Char('x')) + "\nab\n\nlast");

    TzTextController::SetShowLineNumbers(true);
    m_view.SetPagination(metrics, tenCharacters);
    // Four lines: number column 1 + 1 wide; rows of at most 10 - 2 characters.
    using Row = TzEditView::PrintRow;
    EXPECT_EQ(m_view.GetNumberWidth(), 2);
    // Each row is a line and the column where it starts, both from 0. With 8 characters per row,
    // the 25 of the first line split into 8 + 8 + 8 + 1 and start at 0, 8, 16 and 24. The empty
    // line keeps a row of its own.
    EXPECT_EQ(m_view.GetPrintRows(), (std::vector<Row>{{0, 0}, {0, 8}, {0, 16}, {0, 24}, {1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(m_view.PageRows(1, 3, 1), (std::vector<QString>{"1 xxxxxxxx", "  xxxxxxxx", "  xxxxxxxx"}));
    // A continuation row at the top of a page takes the next count.
    EXPECT_EQ(m_view.PageRows(2, 3, 1), (std::vector<QString>{"2 x", "3 ab", "4 "}));
    EXPECT_EQ(m_view.PageRows(3, 3, 1), (std::vector<QString>{"5 last"}));
    // The arguments are the page, the rows per page and the page where counting starts. Counted
    // from page 1, the first page uses number 1 and the second 2 to 4, so "last" gets 5. Counted
    // from page 3 it gets 1.
    EXPECT_EQ(m_view.PageRows(3, 3, 3), (std::vector<QString>{"1 last"}));

    TzTextController::SetShowLineNumbers(false);
    // The rows depend on the setting and must be cut again after it changes. Without the number
    // column all 10 characters are free, and 25 split into 10 + 10 + 5.
    m_view.SetPagination(metrics, tenCharacters);
    EXPECT_EQ(m_view.GetPrintRows(), (std::vector<Row>{{0, 0}, {0, 10}, {0, 20}, {1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(m_view.PageRows(1, 6, 1), (std::vector<QString>{"xxxxxxxxxx", "xxxxxxxxxx", "xxxxx", "ab", "", "last"}));
}

TEST_F(OwnPrinting, WithoutAPrintViewTheEditorPrintsItsOwnPages)
{
    // The editor falls back to its own pages only while no print view exists, so this condition is
    // checked first.
    ASSERT_EQ(TzWebView::GetPrintView(), nullptr);
    tztest::TempDir dir;
    const fs::path pdf = dir.Path() / "own.pdf";
    m_view.setText(QStringLiteral("int main(void)\n{\n}\n"));
    tztest::DialogDriver driver([&](QDialog& dialog) {
        auto& print = dynamic_cast<QPrintDialog&>(dialog);
        print.printer()->setOutputFormat(QPrinter::PdfFormat);
        print.printer()->setOutputFileName(QString::fromStdString(pdf.string()));
        return QDialog::Accepted;
    });
    m_view.OnFilePrint();
    EXPECT_EQ(tztest::ReadText(pdf).rfind("%PDF", 0), 0u);
    // Three lines with text and the empty one after the final line feed make four rows.
    EXPECT_EQ(m_view.GetPrintRows().size(), 4u);
}

}  // namespace
}  // namespace tz_print_view_test
