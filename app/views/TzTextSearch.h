#pragma once
// Find, replace and bookmarks of the editor and report windows, on the editor widget: the
// find dialog (with the replace fields for Replace), the search from the caret that
// selects the next match, and the bookmark marker with its toggle, next, previous and
// clear commands (the next and previous searches wrap round the text).

#include <QString>

class QsciScintilla;

class TzTextSearch {
public:
    static constexpr unsigned kFind = 57636;
    static constexpr unsigned kReplace = 57641;
    static constexpr unsigned kToggleBookmark = 45267;
    static constexpr unsigned kNextBookmark = 45300;
    static constexpr unsigned kPreviousBookmark = 45333;
    static constexpr unsigned kClearBookmarks = 45366;
    // The marker number the bookmarks use.
    static constexpr int kBookmarkMarker = 1;

    explicit TzTextSearch(QsciScintilla* editor);

    // The modal find (or find and replace) dialog, its fields filled from the last search
    // and the selection.
    void OnFind(bool replace);
    // Selects the next match after the selection (before it backwards), wrapping round;
    // false, with nothing moved, when there is none.
    bool FindNext(const QString& text, bool matchCase, bool forward = true);
    // Replaces the selection when it is a match, then finds the next one.
    bool ReplaceNext(const QString& text, const QString& with, bool matchCase);
    // Replaces every match; the number replaced.
    int ReplaceAll(const QString& text, const QString& with, bool matchCase);

    void ToggleBookmark();
    // The caret goes to the start of the next (previous) bookmarked line; false without one.
    bool NextBookmark();
    bool PreviousBookmark();
    void ClearBookmarks();
    bool HasBookmarks() const;
    bool IsBookmarked(int line) const;

private:
    bool IsMatch(const QString& text, bool matchCase) const;

    QsciScintilla* m_pEditor;
    QString m_lastText;
    QString m_lastReplace;
    bool m_bMatchCase = false;
};
