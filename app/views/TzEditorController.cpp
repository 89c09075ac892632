/*
 * Adds the program editor's own commands to those of a text view: jump to the matching bracket,
 * build the project and erase the selection. Each can arrive through OnCmdMsg, and the jump and
 * the build also from the context menu, so the handlers test their own conditions again. Bracket
 * matching works on the whole text: the caret's line and column become one index, the partner is
 * searched from there, and its index is turned back into a line and column.
 */
#include "app/views/TzEditorController.h"

#include "app/views/TzEditorNode.h"

#include <QAction>
#include <QMenu>
#include <Qsci/qsciscintilla.h>

namespace {

bool IsBracket(QChar c)
{
    return c == QLatin1Char('{') || c == QLatin1Char('(') || c == QLatin1Char('}') || c == QLatin1Char(')');
}

bool IsClosing(QChar c)
{
    return c == QLatin1Char('}') || c == QLatin1Char(')');
}

// Call it for one of the four brackets only: the default stands for ')', and other characters
// would also get '('.
QChar PartnerOf(QChar c)
{
    switch (c.unicode()) {
    case '{': return QLatin1Char('}');
    case '}': return QLatin1Char('{');
    case '(': return QLatin1Char(')');
    default: return QLatin1Char('(');
    }
}

// Character index of (line, column) in the whole text, and back.
int CharIndex(const QsciScintilla& editor, int line, int column)
{
    int index = 0;
    for (int i = 0; i < line; ++i)
        index += editor.text(i).size();
    return index + column;
}

void LineColFromChar(const QsciScintilla& editor, int index, int& line, int& column)
{
    line = 0;
    for (const int count = editor.lines(); line < count - 1; ++line) {
        const int length = editor.text(line).size();
        if (index < length)
            break;
        index -= length;
    }
    column = index;
}

// The line's length without its line end.
int LineLength(const QsciScintilla& editor, int line)
{
    QString text = editor.text(line);
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    return text.size();
}

// Index of the bracket that matches the one at `at`, counting only brackets of its kind;
// -1 without a match.
int FindPartner(const QString& text, int at)
{
    const QChar bracket = text.at(at);
    const QChar partner = PartnerOf(bracket);
    // An opening bracket is searched forwards, a closing one backwards.
    const int step = IsClosing(bracket) ? -1 : 1;
    int depth = 0;
    // Starts on the bracket itself, which brings depth to 1. In "(a(b))" from index 0, depth goes
    // 1, 2, 1 and reaches 0 at index 5. Brackets inside strings and comments are counted as well.
    for (int i = at; i >= 0 && i < text.size(); i += step) {
        if (text.at(i) == bracket)
            ++depth;
        else if (text.at(i) == partner && --depth == 0)
            return i;
    }
    return -1;
}

} // namespace

// Without a file node there is no project to build.
bool TzEditorController::CanBuild() const
{
    return GetFileNodeMgr() && GetFileNodeMgr()->IsInProject();
}

void TzEditorController::OnBuild()
{
    if (CanBuild())
        GetFileNodeMgr()->BuildProject();
}

void TzEditorController::OnEditClear()
{
    if (GetEditor()->hasSelectedText())
        GetEditor()->removeSelectedText();
}

void TzEditorController::OnGotoBrace()
{
    QsciScintilla& editor = *GetEditor();
    int line = 0;
    int column = 0;
    editor.getCursorPosition(&line, &column);
    const QString lineText = editor.text(line);
    int bracketColumn = -1;
    if (!editor.hasSelectedText()) {
        // The bracket right of the caret wins over the one to its left. In "f(x)", column 1 takes
        // the '(' and column 4, at the line's end, takes the ')' before it. A jump leaves the
        // caret before the partner, so repeating the command leads back.
        if (column + 1 <= LineLength(editor, line) && IsBracket(lineText.at(column)))
            bracketColumn = column;
        else if (column - 1 >= 0 && column - 1 < lineText.size() && IsBracket(lineText.at(column - 1)))
            bracketColumn = column - 1;
    } else {
        const QString selected = editor.selectedText();
        // A selection counts only if it is exactly one bracket; otherwise the caret stays put.
        if (selected.size() != 1 || !IsBracket(selected.at(0)))
            return;
        int fromLine = 0, fromColumn = 0, toLine = 0, toColumn = 0;
        editor.getSelection(&fromLine, &fromColumn, &toLine, &toColumn);
        const int firstColumn = fromLine == line ? fromColumn : toColumn;
        // The caret may be at either end of the selected bracket: if the selection starts before
        // it, the bracket is to its left.
        bracketColumn = firstColumn < column ? column - 1 : column;
    }
    if (bracketColumn < 0)
        return;
    const int target = FindPartner(editor.text(), CharIndex(editor, line, bracketColumn));
    if (target < 0)
        return;
    int targetLine = 0;
    int targetColumn = 0;
    LineColFromChar(editor, target, targetLine, targetColumn);
    editor.setCursorPosition(targetLine, targetColumn);
    editor.ensureCursorVisible();
}

bool TzEditorController::ExtendContextMenu(QMenu* menu)
{
    if (!TzTextController::ExtendContextMenu(menu))
        return false;
    // Still true, because the entries added by the base class stand without the ones below.
    if (!GetFileNodeMgr())
        return true;
    menu->addSeparator();
    QMenu* goTo = menu->addMenu(QStringLiteral("Go To"));
    QAction* brace = goTo->addAction(QStringLiteral("Corresponding {} ()"));
    brace->setData(kGotoBrace);
    connect(brace, &QAction::triggered, this, &TzEditorController::OnGotoBrace);
    QAction* line = goTo->addAction(QStringLiteral("Line Number"));
    line->setData(kGotoLine);
    connect(line, &QAction::triggered, this, &TzEditorController::OnGotoLine);
    menu->addSeparator();
    QAction* build = menu->addAction(QStringLiteral("Build"));
    build->setData(kBuild);
    // Taken once, when the menu is made; OnBuild tests again on the click.
    build->setEnabled(CanBuild());
    connect(build, &QAction::triggered, this, &TzEditorController::OnBuild);
    return true;
}

// As in the frame, a non-null ui only sets the enabled state. Ids not listed here, the line jump
// among them, go to the base class.
bool TzEditorController::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    switch (commandId) {
    case kBuild:
        ui ? ui->Enable(CanBuild()) : OnBuild();
        return true;
    case TzCommandId::kErase:
        ui ? ui->Enable(GetEditor()->hasSelectedText()) : OnEditClear();
        return true;
    case kGotoBrace:
        ui ? ui->Enable(true) : OnGotoBrace();
        return true;
    default:
        return TzTextController::OnCmdMsg(commandId, ui);
    }
}
