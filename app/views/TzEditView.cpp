/*
 * Shows a document's text in one pane, passes Save on to the document and prints the text.
 * Printing has two stages: SetPagination cuts all lines into rows for the printer's font and
 * width, then PageRows turns one page of those rows into strings that PrintBody draws. The rows,
 * the number width and the line number setting are kept between the stages, so SetPagination must
 * run before any page is asked for, and again after the text changes.
 */
#include "app/views/TzEditView.h"

#include "app/views/TzEditDoc.h"
#include "app/views/TzEditorController.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextOption>
#include <Qsci/qsciprinter.h>

#include <algorithm>

TzEditView::TzEditView(TzEditDoc* document, QWidget* parent) : TzTextView(parent), m_pDocument(document)
{
    // One byte per character, in line with the Latin-1 text the document loads and saves.
    setUtf8(false);
    SetController(new TzEditorController(this));
    SetLanguage("C");
}

// The cast relies on the constructor having installed a TzEditorController; another kind of
// controller must not be set on this view.
TzEditorController* TzEditView::GetEditorController() const
{
    return static_cast<TzEditorController*>(GetController());
}

void TzEditView::GotoLine(int line)
{
    // Out-of-range lines go to the nearest end: in a text of 120 lines, 0 gives index 0 and 500
    // gives 119. The inner max keeps the upper bound from falling below the lower one.
    const int target = std::clamp(line - 1, 0, std::max(lines() - 1, 0));
    setCursorPosition(target, 0);
    setSelection(target, 0, target, 0);
    ensureLineVisible(target);
}

bool TzEditView::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    if (commandId == TzCommandId::kSave && m_pDocument) {
        // Both branches must have the same type, so the save result is cast to void; DoFileSave
        // shows its own messages for most failures.
        ui ? ui->Enable(true) : static_cast<void>(m_pDocument->DoFileSave());
        return true;
    }
    return TzTextView::OnCmdMsg(commandId, ui);
}

std::string TzEditView::GetPrintTitle() const
{
    return m_pDocument ? m_pDocument->GetTitle() : std::string();
}

bool TzEditView::PrintsLineNumbers() const
{
    return TzTextController::GetShowLineNumbers();
}

namespace {

constexpr int kSampleRepeats = 21;
constexpr int kSampleMeasured = 200;

QString LineText(const QsciScintilla& editor, int line)
{
    QString text = editor.text(line);
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    return text;
}

// How many characters of the text from `start` fit into the width (tabs to the next tab
// stop of the row).
int FitCount(const QFontMetrics& metrics, const QString& text, int start, int width, int tabWidth)
{
    // At least 1, since it is a divisor below.
    const int tabStop = std::max(tabWidth * metrics.horizontalAdvance(QLatin1Char('x')), 1);
    int used = 0;
    int count = 0;
    for (int i = start; i < text.size(); ++i, ++count) {
        // With stops every 28 pixels, a tab at 30 moves to (30 / 28 + 1) * 28 = 56, and a tab
        // exactly at 28 also moves to 56.
        const int next = text.at(i) == QLatin1Char('\t') ? (used / tabStop + 1) * tabStop
                                                          : used + metrics.horizontalAdvance(text.at(i));
        if (next > width)
            break;
        used = next;
    }
    return count;
}

} // namespace

void TzEditView::SetPagination(const QFontMetrics& metrics, int width)
{
    m_printRows.clear();
    const int count = lines();
    if (count <= 0)
        return;
    // The digits of the highest line number plus one blank: 120 lines give 4.
    m_numberWidth = static_cast<int>(QString::number(count).size()) + 1;
    // Kept for PageRows, so that the rows are numbered under the same setting they were cut with.
    m_bPrintLineNumbers = TzTextController::GetShowLineNumbers();
    m_printRows.reserve(static_cast<std::size_t>(count + count / 4));
    const QString sample = QStringLiteral("abcdefghik").repeated(kSampleRepeats).left(kSampleMeasured);
    // The sample is cut to 200 characters, so numbered rows never get more than 200 less the
    // number column, however wide the page.
    const int widest = FitCount(metrics, sample, 0, width, tabWidth());
    for (int line = 0; line < count; ++line) {
        const QString text = LineText(*this, line);
        int start = 0;
        for (;;) {
            int fits = FitCount(metrics, text, start, width, tabWidth());
            if (m_bPrintLineNumbers)
                fits = std::min(fits, widest - m_numberWidth);
            // A row takes at least one character; with 0 the loop would never move on.
            fits = std::max(fits, 1);
            // Stored before the length test, so an empty line still gets a row. With widest 80 and
            // a number width of 4, a line of 100 characters in a fixed-pitch font gives rows at
            // columns 0 and 76.
            m_printRows.push_back({line, start});
            if (fits >= text.size() - start)
                break;
            start += fits;
        }
    }
}

std::vector<QString> TzEditView::PageRows(int page, int rowsPerPage, int firstPage)
{
    std::vector<QString> texts;
    // The counter runs on from page to page, so pages must be asked for in rising order, beginning
    // with firstPage.
    if (page == firstPage)
        m_printRow = 1;
    // Page 3 at 50 rows covers rows 100 to 149. A page past the end gives no texts.
    const std::size_t first = static_cast<std::size_t>(std::max(page - 1, 0)) * static_cast<std::size_t>(rowsPerPage);
    const std::size_t last = std::min(first + static_cast<std::size_t>(rowsPerPage), m_printRows.size());
    for (std::size_t i = first; i < last; ++i) {
        const PrintRow& row = m_printRows[i];
        const QString text = LineText(*this, row.line);
        // A row ends where the next row of the same line begins, or else at the end of the line.
        const bool continued = i + 1 < m_printRows.size() && m_printRows[i + 1].line == row.line;
        const int end = continued ? m_printRows[i + 1].column : static_cast<int>(text.size());
        QString shown = text.mid(row.column, end - row.column);
        if (m_bPrintLineNumbers) {
            // A continuation row gets blanks as wide as the number, except at the top of a page,
            // where it takes the next number.
            if (i > first && m_printRows[i - 1].line == row.line)
                shown.prepend(QString(m_numberWidth, QLatin1Char(' ')));
            else
                shown.prepend(QString::number(m_printRow++).leftJustified(m_numberWidth, QLatin1Char(' ')));
        }
        texts.push_back(shown);
    }
    return texts;
}

void TzEditView::PrintHeader(QPainter& painter, const QRect& area)
{
    const QFontMetrics metrics = painter.fontMetrics();
    const int lineHeight = metrics.lineSpacing();
    const std::string title = GetPrintTitle();
    const QString shown = title.empty() ? QStringLiteral("Untitled") : QString::fromStdString(title);
    if (area.height() >= lineHeight)
        painter.drawText(QRect(area.left(), area.top(), area.width(), lineHeight), Qt::AlignLeft | Qt::TextSingleLine,
                         metrics.elidedText(shown, Qt::ElideMiddle, area.width()));
    const int rule = area.top() + lineHeight * 3 / 2;
    if (rule <= area.bottom())
        painter.drawLine(area.left(), rule, area.right(), rule);
}

void TzEditView::PrintBody(QPainter& painter, const QRect& area, int page, int firstPage)
{
    const QFontMetrics metrics = painter.fontMetrics();
    const int lineHeight = std::max(metrics.lineSpacing(), 1);
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::NoWrap);
    // The same tab stop as in FitCount, which measured the rows.
    option.setTabStopDistance(tabWidth() * metrics.horizontalAdvance(QLatin1Char('x')));
    int top = area.top();
    // Must come to the same rows per page as in PrintPages, or pages would repeat or skip rows.
    for (const QString& text : PageRows(page, std::max(area.height() / lineHeight, 1), firstPage)) {
        painter.drawText(QRectF(area.left(), top, area.width(), lineHeight), text, option);
        top += lineHeight;
    }
}

void TzEditView::PrintPages(QsciPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    // Set before any measuring, as line height and row widths come from the painter's font on the
    // printer.
    painter.setFont(font());
    const int lineHeight = std::max(painter.fontMetrics().lineSpacing(), 1);
    const QRect page(0, 0, printer.width(), printer.height());
    const QRect header(page.left(), page.top(), page.width(), lineHeight * 2);
    const QRect body(page.left(), header.bottom() + 1, page.width(), page.height() - header.height());
    SetPagination(painter.fontMetrics(), body.width());
    const int rowsPerPage = std::max(body.height() / lineHeight, 1);
    // Rounds up: 101 rows at 50 a page give (101 + 49) / 50 = 3 pages. At least one page is
    // printed, if only with its header.
    const int pages = std::max(static_cast<int>((m_printRows.size() + rowsPerPage - 1) / rowsPerPage), 1);
    // A page number of 0 means that no range was chosen.
    const int firstPage = printer.fromPage() > 0 ? printer.fromPage() : 1;
    const int lastPage = printer.toPage() > 0 ? std::min(printer.toPage(), pages) : pages;
    for (int number = firstPage; number <= lastPage; ++number) {
        // Called between pages only, so no blank page precedes the first or follows the last.
        if (number > firstPage)
            printer.newPage();
        PrintHeader(painter, header);
        PrintBody(painter, body, number, firstPage);
    }
}
