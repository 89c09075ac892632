/*
 * Searches and marks text through the editor widget, keeping little state of its own. OnFind runs
 * a modal dialog whose buttons call FindNext, ReplaceNext and ReplaceAll, and the last texts and
 * case choice are remembered to fill the dialog the next time. The current match is simply the
 * editor's selection, which FindNext searches from and ReplaceNext tests before replacing.
 * Bookmarks are markers held by the editor, so the bookmark methods query the widget and no list
 * has to be kept in step with the text.
 */
#include "app/views/TzTextSearch.h"

#include "app/shell/TzModalDialog.h"
#include "framework/model/TzMsgBox.h"
#include "platform/MessageBox.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <Qsci/qsciscintilla.h>

#include <algorithm>

TzTextSearch::TzTextSearch(QsciScintilla* editor) : m_pEditor(editor)
{
    // Defines the symbol for this marker number on this editor. Other code that uses the same
    // number on the editor would have its markers treated as bookmarks.
    m_pEditor->markerDefine(QsciScintilla::Bookmark, kBookmarkMarker);
}

// The whole selection must equal the text: with "err" sought, a selected "error" is no match,
// while "ERR" is one when case is ignored.
bool TzTextSearch::IsMatch(const QString& text, bool matchCase) const
{
    return m_pEditor->hasSelectedText() && !text.isEmpty() &&
           m_pEditor->selectedText().compare(text, matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
}

bool TzTextSearch::FindNext(const QString& text, bool matchCase, bool forward)
{
    // An empty text leaves the remembered search as it was.
    if (text.isEmpty())
        return false;
    m_lastText = text;
    m_bMatchCase = matchCase;
    int line = 0;
    int column = 0;
    int toLine = 0;
    int toColumn = 0;
    // With "ab" selected at columns 0 to 2, a forward search starts at column 2; starting at 0
    // would find the same "ab" again. Since the search wraps, a sole match is found again and the
    // result is true.
    if (m_pEditor->hasSelectedText()) {
        m_pEditor->getSelection(&line, &column, &toLine, &toColumn);
        // Forwards the search starts after the selection; backwards before it.
        if (forward) {
            line = toLine;
            column = toColumn;
        }
    } else {
        m_pEditor->getCursorPosition(&line, &column);
    }
    // Plain text (no expressions), not whole words only, wrapping round the end.
    return m_pEditor->findFirst(text, false, matchCase, false, true, forward, line, column, true);
}

bool TzTextSearch::ReplaceNext(const QString& text, const QString& with, bool matchCase)
{
    m_lastReplace = with;
    if (m_pEditor->isReadOnly())
        return false;
    // The selection is replaced only if it is a match, so the first call usually just selects one
    // and the next call replaces it. The result tells whether another match was found, not whether
    // a replacement was made.
    if (IsMatch(text, matchCase))
        m_pEditor->replaceSelectedText(with);
    return FindNext(text, matchCase);
}

int TzTextSearch::ReplaceAll(const QString& text, const QString& with, bool matchCase)
{
    m_lastText = text;
    m_lastReplace = with;
    m_bMatchCase = matchCase;
    if (text.isEmpty() || m_pEditor->isReadOnly())
        return 0;
    int count = 0;
    // Groups the replacements so that a single undo takes them all back. Each path from here must
    // reach endUndoAction.
    m_pEditor->beginUndoAction();
    // From the start, without wrapping, so that every match is replaced once.
    bool found = m_pEditor->findFirst(text, false, matchCase, false, false, true, 0, 0, true);
    // findNext goes on behind the replaced text, so putting "aa" for "a" in "a a" gives "aa aa"
    // and a count of 2. With wrapping on, the loop would keep finding its own output and not end.
    while (found) {
        m_pEditor->replace(with);
        ++count;
        found = m_pEditor->findNext();
    }
    m_pEditor->endUndoAction();
    return count;
}

// The dialog and its widgets live on this stack frame, and the button handlers capture locals by
// reference. That holds because Exec returns after the dialog has closed. Find and replace buttons
// have the action role, which leaves the dialog open for repeated use; Close ends it through
// rejected.
void TzTextSearch::OnFind(bool replace)
{
    QDialog dialog(m_pEditor);
    dialog.setObjectName(replace ? QStringLiteral("Replace") : QStringLiteral("Find"));
    dialog.setWindowTitle(replace ? QStringLiteral("Replace") : QStringLiteral("Find"));
    auto* form = new QFormLayout;
    auto* what = new QLineEdit(&dialog);
    what->setObjectName(QStringLiteral("findWhat"));
    const QString selected = m_pEditor->selectedText();
    // A selection over several lines does not fit the single-line field, so the last search text
    // is used then, as it is without a selection.
    what->setText(!selected.isEmpty() && !selected.contains(QLatin1Char('\n')) ? selected : m_lastText);
    form->addRow(QStringLiteral("Fi&nd what:"), what);
    QLineEdit* with = nullptr;
    if (replace) {
        with = new QLineEdit(m_lastReplace, &dialog);
        with->setObjectName(QStringLiteral("replaceWith"));
        form->addRow(QStringLiteral("Re&place with:"), with);
    }
    auto* matchCase = new QCheckBox(QStringLiteral("Match &case"), &dialog);
    matchCase->setObjectName(QStringLiteral("matchCase"));
    matchCase->setChecked(m_bMatchCase);
    form->addRow(matchCase);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    QPushButton* next = buttons->addButton(QStringLiteral("&Find Next"), QDialogButtonBox::ActionRole);
    next->setObjectName(QStringLiteral("findNext"));
    next->setDefault(true);
    const auto notFound = [&] {
        TzMsgBox().Show("Cannot find the string '" + what->text().toStdString() + "'.",
                        platform::MsgType::kOk | platform::MsgType::kIconInformation);
    };
    QObject::connect(next, &QPushButton::clicked, &dialog, [&] {
        if (!FindNext(what->text(), matchCase->isChecked()))
            notFound();
    });
    if (replace) {
        QPushButton* one = buttons->addButton(QStringLiteral("&Replace"), QDialogButtonBox::ActionRole);
        one->setObjectName(QStringLiteral("replace"));
        QPushButton* all = buttons->addButton(QStringLiteral("Replace &All"), QDialogButtonBox::ActionRole);
        all->setObjectName(QStringLiteral("replaceAll"));
        QObject::connect(one, &QPushButton::clicked, &dialog, [&] {
            if (!ReplaceNext(what->text(), with->text(), matchCase->isChecked()))
                notFound();
        });
        QObject::connect(all, &QPushButton::clicked, &dialog, [&] {
            if (ReplaceAll(what->text(), with->text(), matchCase->isChecked()) == 0)
                notFound();
        });
    }
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);
    TzModalDialog::Exec(dialog);
    // The fields are kept even if no search was run, and are read while the dialog still exists.
    // For plain Find, with is null and the last replacement text stays.
    m_lastText = what->text();
    m_bMatchCase = matchCase->isChecked();
    if (with)
        m_lastReplace = with->text();
}

bool TzTextSearch::IsBookmarked(int line) const
{
    // markersAtLine returns a bit mask with bit n set for marker n, so marker 1 is tested with the
    // value 2.
    return (m_pEditor->markersAtLine(line) & (1u << kBookmarkMarker)) != 0;
}

bool TzTextSearch::HasBookmarks() const
{
    return m_pEditor->markerFindNext(0, 1u << kBookmarkMarker) >= 0;
}

void TzTextSearch::ToggleBookmark()
{
    int line = 0;
    int column = 0;
    m_pEditor->getCursorPosition(&line, &column);
    if (IsBookmarked(line))
        m_pEditor->markerDelete(line, kBookmarkMarker);
    else
        m_pEditor->markerAdd(line, kBookmarkMarker);
}

bool TzTextSearch::NextBookmark()
{
    int line = 0;
    int column = 0;
    m_pEditor->getCursorPosition(&line, &column);
    const unsigned mask = 1u << kBookmarkMarker;
    int target = m_pEditor->markerFindNext(line + 1, mask);
    if (target < 0)
        target = m_pEditor->markerFindNext(0, mask);
    if (target < 0)
        return false;
    m_pEditor->setCursorPosition(target, 0);
    m_pEditor->ensureLineVisible(target);
    return true;
}

bool TzTextSearch::PreviousBookmark()
{
    int line = 0;
    int column = 0;
    m_pEditor->getCursorPosition(&line, &column);
    const unsigned mask = 1u << kBookmarkMarker;
    int target = line > 0 ? m_pEditor->markerFindPrevious(line - 1, mask) : -1;
    if (target < 0)
        target = m_pEditor->markerFindPrevious(std::max(m_pEditor->lines() - 1, 0), mask);
    if (target < 0)
        return false;
    m_pEditor->setCursorPosition(target, 0);
    m_pEditor->ensureLineVisible(target);
    return true;
}

void TzTextSearch::ClearBookmarks()
{
    m_pEditor->markerDeleteAll(kBookmarkMarker);
}
