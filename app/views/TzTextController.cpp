/*
 * Keeps a text window's line-number gutter, caret pane and commands in step with state shared by
 * the text windows. The show-line-numbers flag is static, and a timer in each controller applies
 * it to that controller's own editor, so a toggle made in one window reaches the others at their
 * next tick. Caret moves go through UpdateLineColPane to OnUpdateLineCol, which makes new pane
 * text when the position differs from a cache that is static too. Commands enter at OnCmdMsg,
 * which handles its own and passes the rest to OnEditCommand for the editor widget and the search
 * object.
 */
#include "app/views/TzTextController.h"

#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzModalDialog.h"
#include "framework/model/TzMsgBox.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzStringEntry.h"
#include "platform/CText.h"
#include "platform/MessageBox.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

bool TzTextController::s_bShowLineNumbers = true;
// No caret stands at -1, so the first update after start-up or ResetLineColCache finds a
// difference. One cache serves the windows because they write to one pane.
int TzTextController::s_cachedLine = -1;
int TzTextController::s_cachedColumn = -1;
QLabel* TzTextController::s_pLineColPane = nullptr;

namespace {

constexpr int kLineNumberMargin = 0;
constexpr int kDigitWidth = 9;
constexpr int kGutterPadding = 10;
constexpr int kLastCountedLine = 9999;

// Divides by ten until one digit is left: 120 becomes 12, then 1, which gives 3. Values below 10
// give 1.
int DecimalDigits(int value)
{
    int digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

// A whole decimal number (leading blanks and a sign allowed, nothing after it).
bool ParseWholeNumber(const std::string& text, long& number)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    // strtol leaves end at the first character it cannot use, so "12a" is refused because end is
    // not at the terminator, and blanks alone are refused because end equals begin. A number too
    // large for long comes back as the largest long and is accepted; GotoLine then holds it to the
    // last line.
    number = std::strtol(begin, &end, 10);
    return end != begin && *end == '\0';
}

} // namespace

// The editor is the QObject parent and deletes this controller. Its margin width is read before
// anything here changes it, because that width is put back when line numbers are turned off. The
// gutter is not sized here: that waits for UpdateGutter or the first tick.
TzTextController::TzTextController(QsciScintilla* editor)
    : QObject(editor), m_pEditor(editor), m_search(editor),
      m_initialGutterWidth(editor->marginWidth(kLineNumberMargin))
{
    m_pEditor->setMarginType(kLineNumberMargin, QsciScintilla::NumberMargin);
    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(kTimerPeriodMs);
    connect(m_pTimer, &QTimer::timeout, this, &TzTextController::OnTimer);
    m_pTimer->start();
    connect(m_pEditor, &QsciScintilla::cursorPositionChanged, this, [this] { UpdateLineColPane(); });
}

TzTextController::~TzTextController()
{
    // The timer is a child of this controller, so it still exists here and goes with the QObject
    // base afterwards. When the editor deletes its children its own QsciScintilla part is already
    // destroyed, so this destructor must not call m_pEditor.
    if (m_pTimer)
        m_pTimer->stop();
}

void TzTextController::LoadShowLineNumbers()
{
    s_bShowLineNumbers = TzGlobalDataMgr::Instance()->ReadShowLineNumbers();
}

void TzTextController::StoreShowLineNumbers()
{
    TzGlobalDataMgr::Instance()->WriteShowLineNumbers(s_bShowLineNumbers);
}

void TzTextController::ResetLineColCache()
{
    s_cachedLine = -1;
    s_cachedColumn = -1;
}

int TzTextController::GetGutterWidth() const
{
    return m_pEditor->marginWidth(kLineNumberMargin);
}

void TzTextController::ApplyGutter()
{
    m_indexDigits = DecimalDigits(std::max(m_pEditor->lines(), 1));
    m_indexWidth = std::max(m_indexDigits, 2) * kDigitWidth;
    m_pEditor->setMarginWidth(kLineNumberMargin, m_indexWidth + kGutterPadding);
    m_bGutterShown = true;
}

void TzTextController::MoveCaretRightAndBack()
{
    m_pEditor->SendScintilla(QsciScintilla::SCI_CHARRIGHT);
    m_pEditor->SendScintilla(QsciScintilla::SCI_CHARLEFT);
}

// Moves the caret as well as sizing the margin; OnTimer calls ApplyGutter directly, so a tick
// leaves the caret where it is.
void TzTextController::UpdateGutter()
{
    if (!s_bShowLineNumbers)
        return;
    ApplyGutter();
    MoveCaretRightAndBack();
}

void TzTextController::OnShowLineNumbers()
{
    if (s_bShowLineNumbers) {
        m_pEditor->setMarginWidth(kLineNumberMargin, m_initialGutterWidth);
        m_bGutterShown = false;
        s_bShowLineNumbers = false;
        MoveCaretRightAndBack();
    } else {
        // The flag has to be set first, since UpdateGutter returns at once while it is false.
        s_bShowLineNumbers = true;
        UpdateGutter();
    }
    m_pEditor->viewport()->update();
}

// Sizing on each tick lets the gutter widen as lines are added, for example from 99 to 100. With
// the setting off, m_bGutterShown makes the original width go back once and not at every tick.
void TzTextController::OnTimer()
{
    if (s_bShowLineNumbers) {
        ApplyGutter();
    } else if (m_bGutterShown) {
        m_pEditor->setMarginWidth(kLineNumberMargin, m_initialGutterWidth);
        m_bGutterShown = false;
    }
    m_pEditor->viewport()->update();
}

void TzTextController::OnGotoLine()
{
    TzStringEntry entry("Enter Line Number:", "Go to Line Number", m_pEditor);
    entry.SetHelpTopic(kGotoLine);
    for (;;) {
        if (TzModalDialog::Exec(entry) != QDialog::Accepted)
            return;
        const std::string text = entry.m_strText;
        if (text.empty()) {
            TzMsgBox().Show("Please, enter the line number", platform::MsgType::kOk);
            continue;
        }
        long line = 0;
        if (!ParseWholeNumber(text, line)) {
            TzMsgBox().Show("Line number has to be an integer", platform::MsgType::kOk);
            continue;
        }
        GotoLine(line);
        return;
    }
}

void TzTextController::GotoLine(long line)
{
    const long count = std::max(m_pEditor->lines(), 1);
    const long target = std::clamp(line, 1L, count);
    m_pEditor->setCursorPosition(static_cast<int>(target - 1), 0);
    m_pEditor->ensureCursorVisible();
}

bool TzTextController::OnUpdateLineCol(std::string& paneText)
{
    int line = 0;
    int column = 0;
    m_pEditor->getCursorPosition(&line, &column);
    if (line == s_cachedLine && column == s_cachedColumn)
        return false;
    // The cache is updated before the checks below, so a position that yields no text is not
    // examined again until the caret moves.
    s_cachedLine = line;
    s_cachedColumn = column;
    if (line >= kLastCountedLine) {
        paneText = "Ln ? Col ?";
        return true;
    }
    if (line < 0 || line >= m_pEditor->lines())
        return false;
    const QString text = m_pEditor->text(line);
    int shown = column;
    // Columns are counted as displayed, with a tab advancing to the next tab stop. With a tab
    // width of 4 and the caret after a tab and one letter, shown goes 0, 4, 5 and the pane reads
    // Col 6. The size check keeps text.at within the line; a column past the text is shown as it
    // is.
    if (text.size() >= column) {
        const int tab = std::max(m_pEditor->tabWidth(), 1);
        shown = 0;
        for (int i = 0; i < column; ++i)
            shown = text.at(i) == QLatin1Char('\t') ? tab * (shown / tab + 1) : shown + 1;
    }
    paneText = platform::FormatC("Ln %d Col %d", line + 1, shown + 1);
    return true;
}

void TzTextController::UpdateLineColPane()
{
    std::string text;
    // The cache is updated even when no pane is registered. A pane set later therefore needs
    // ResetLineColCache to get its text before the caret moves.
    if (OnUpdateLineCol(text) && s_pLineColPane)
        s_pLineColPane->setText(QString::fromStdString(text));
}

// The topic stays 0 until SetHelpTopic is called, so a window without a topic opens the contents.
void TzTextController::OnHelp()
{
    ShowHelp(m_helpTopic);
}

void TzTextController::ShowHelp(int topic)
{
    if (topic)
        TzAppServices::Instance()->WinHelp(static_cast<unsigned>(topic), TzCommandId::kHelpContext);
    else
        TzAppServices::Instance()->WinHelp(0, TzCommandId::kHelpContents);
}

// The check mark is a snapshot of the flag taken while the menu is built. Choosing the entry flips
// the flag through OnShowLineNumbers and does not use the action's own checked state. A false
// result makes TzTextView::BuildContextMenu give up the whole menu.
bool TzTextController::ExtendContextMenu(QMenu* menu)
{
    if (!menu)
        return false;
    QAction* show = menu->addAction(QStringLiteral("Show Line Numbers"));
    show->setCheckable(true);
    show->setChecked(s_bShowLineNumbers);
    show->setData(kShowLineNumbers);
    connect(show, &QAction::triggered, this, &TzTextController::OnShowLineNumbers);
    return true;
}

// With ui set the call just reports whether the command is available; with ui null it carries the
// command out. True means the id is known here, not that the action changed something: a bookmark
// search that finds none still returns true.
bool TzTextController::OnEditCommand(unsigned commandId, TzCmdUI* ui)
{
    QsciScintilla& editor = *m_pEditor;
    const bool editable = !editor.isReadOnly();
    switch (commandId) {
    case kUndo: ui ? ui->Enable(editable && editor.isUndoAvailable()) : editor.undo(); return true;
    case kRedo: ui ? ui->Enable(editable && editor.isRedoAvailable()) : editor.redo(); return true;
    case TzCommandId::kCut: ui ? ui->Enable(editable && editor.hasSelectedText()) : editor.cut(); return true;
    case TzCommandId::kCopy: ui ? ui->Enable(editor.hasSelectedText()) : editor.copy(); return true;
    case TzCommandId::kPaste: ui ? ui->Enable(editable) : editor.paste(); return true;
    case kSelectAll: ui ? ui->Enable(true) : editor.selectAll(); return true;
    case TzTextSearch::kFind: ui ? ui->Enable(true) : m_search.OnFind(false); return true;
    case TzTextSearch::kReplace: ui ? ui->Enable(editable) : m_search.OnFind(true); return true;
    case TzTextSearch::kToggleBookmark: ui ? ui->Enable(true) : m_search.ToggleBookmark(); return true;
    case TzTextSearch::kNextBookmark:
        // Both arms of the conditional must be void, hence the cast that drops the bool result.
        ui ? ui->Enable(m_search.HasBookmarks()) : static_cast<void>(m_search.NextBookmark());
        return true;
    case TzTextSearch::kPreviousBookmark:
        ui ? ui->Enable(m_search.HasBookmarks()) : static_cast<void>(m_search.PreviousBookmark());
        return true;
    case TzTextSearch::kClearBookmarks: ui ? ui->Enable(m_search.HasBookmarks()) : m_search.ClearBookmarks(); return true;
    default: return false;
    }
}

bool TzTextController::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    switch (commandId) {
    case kGotoLine:
        ui ? ui->Enable(true) : OnGotoLine();
        return true;
    case kShowLineNumbers:
        if (ui) {
            ui->Enable(true);
            ui->SetCheck(s_bShowLineNumbers);
        } else {
            OnShowLineNumbers();
        }
        return true;
    case kLineColPane:
        ui ? ui->Enable(true) : UpdateLineColPane();
        return true;
    case TzCommandId::kHelp:
        ui ? ui->Enable(true) : OnHelp();
        return true;
    default:
        return OnEditCommand(commandId, ui);
    }
}
