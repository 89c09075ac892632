/*
 * Holds the text that a build writes and takes the user from a diagnostic line to its source. A
 * double-click puts the caret on the line, ParseDiagnostic splits that line, and the project
 * shared through the static s_pLastBuilt opens the place. With no last built project the
 * double-click does nothing more.
 */
#include "app/views/TzOutputView.h"

#include "app/views/TzBuiltProject.h"
#include "app/views/TzTextController.h"
#include "framework/views/TzAppServices.h"

#include <QDockWidget>
#include <QMouseEvent>
#include <QTextBlock>

#include <cstdlib>

TzBuiltProject* TzOutputView::s_pLastBuilt = nullptr;

TzOutputView::TzOutputView(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setWindowTitle(QStringLiteral("Output"));
    setLineWrapMode(QPlainTextEdit::NoWrap);
}

TzOutputView::~TzOutputView() = default;

void TzOutputView::Clear()
{
    selectAll();
    clear();
}

void TzOutputView::ShowPane()
{
    QWidget* dock = qobject_cast<QDockWidget*>(parentWidget());
    TzAppServices::Instance()->ShowControlBar(dock ? dock : this, true);
    // Paints at once, without waiting for the event loop, which a running build may not return to
    // for a while.
    repaint();
}

// Inserts through a cursor moved to the end, so text lands there wherever the user has left the
// caret. Read-only mode blocks typing, not edits made through a cursor.
void TzOutputView::Append(const std::string& text)
{
    QString piece = QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
    piece.remove(QLatin1Char('\r'));
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(piece);
    setTextCursor(cursor);
}

// "main.c:12: error" has its colons at 6 and 9, which gives the file "main.c" and the number 12.
// "main.c: note: x" gives 0 from atoi and is refused; file is written only on success, while
// number may already hold 0.
bool TzOutputView::ParseDiagnostic(const std::string& line, std::string& file, int& number)
{
    const std::string head = line.substr(0, kLineReadLimit);
    const std::size_t first = head.find(':');
    if (first == std::string::npos)
        return false;
    const std::size_t second = head.find(':', first + 1);
    if (second == std::string::npos)
        return false;
    number = std::atoi(head.substr(first + 1, second - first - 1).c_str());
    if (number == 0)
        return false;
    file = head.substr(0, first);
    return true;
}

void TzOutputView::OnLButtonDblClk()
{
    const QTextBlock block = document()->findBlock(textCursor().selectionStart());
    std::string file;
    int number = 0;
    if (!ParseDiagnostic(block.text().toStdString(), file, number))
        return;
    if (s_pLastBuilt)
        s_pLastBuilt->GotoError(file, number);
}

void TzOutputView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The click has placed the caret on the line; the control's own word selection is
    // not wanted here.
    setTextCursor(cursorForPosition(event->position().toPoint()));
    OnLButtonDblClk();
    event->accept();
}

void TzOutputView::OnHelp()
{
    TzTextController::ShowHelp(kHelpTopic);
}

bool TzOutputView::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    // A non-null ui asks only for the command's state; a null one runs it.
    switch (commandId) {
    case TzCommandId::kHelp:
        ui ? ui->Enable(true) : OnHelp();
        return true;
    case TzCommandId::kCut:
    case TzCommandId::kSave:
    case TzCommandId::kClose:
    case kReplace:
        if (ui)
            ui->Enable(false);
        // Returning true claims these commands even when nothing is done, so the caller sees them
        // as handled here.
        return true;
    default:
        return false;
    }
}
