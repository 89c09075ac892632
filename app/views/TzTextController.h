#pragma once
// The controller of every text window (program editor and report windows): go to line,
// the line-number gutter that follows one setting shared by the whole program, the line
// and column status pane, the window's help topic, the "Show Line Numbers" and "Help"
// entries of the context menu, the edit commands (undo, redo, cut, copy, paste, select
// all) of the editor widget, and find, replace and bookmarks (TzTextSearch).

#include "app/views/TzTextSearch.h"
#include "framework/views/TzCommandTarget.h"

#include <QObject>

#include <string>

class QLabel;
class QMenu;
class QTimer;
class QsciScintilla;
class TzEditorNode;

class TzTextController : public QObject, public TzCommandTarget {
    Q_OBJECT
public:
    static constexpr unsigned kGotoLine = 32939;
    static constexpr unsigned kShowLineNumbers = 32944;
    static constexpr unsigned kLineColPane = 32885;
    static constexpr int kTimerPeriodMs = 2000;
    static constexpr unsigned kUndo = 57643;
    static constexpr unsigned kRedo = 57644;
    static constexpr unsigned kSelectAll = 57642;

    // Binds the controller to its window (the widget is the parent and outlives it) and
    // starts the gutter timer.
    explicit TzTextController(QsciScintilla* editor);
    ~TzTextController() override;

    QsciScintilla* GetEditor() const { return m_pEditor; }
    TzTextSearch& GetSearch() { return m_search; }
    void SetHelpTopic(int topic) { m_helpTopic = topic; }
    int GetHelpTopic() const { return m_helpTopic; }
    // Only the editor's opener sets it.
    void SetFileNodeMgr(TzEditorNode* node) { m_pFileNode = node; }
    TzEditorNode* GetFileNodeMgr() const { return m_pFileNode; }

    // The program-wide show-line-numbers setting ("Line Numbers", "Show"): start-up loads
    // it, shut-down stores it; every text window follows it.
    static bool GetShowLineNumbers() { return s_bShowLineNumbers; }
    static void SetShowLineNumbers(bool show) { s_bShowLineNumbers = show; }
    static void LoadShowLineNumbers();
    static void StoreShowLineNumbers();

    // The status pane that shows the caret's line and column (the main frame's); null for
    // none. Its first text is kInitialLineColText.
    static void SetLineColPane(QLabel* pane) { s_pLineColPane = pane; }
    static constexpr const char* kInitialLineColText = "Ln 1, Col 1";
    // Forgets the caret position last shown, so the next update writes the pane.
    static void ResetLineColCache();

    // Sizes the gutter to the line count while line numbers are shown.
    void UpdateGutter();
    int GetGutterWidth() const;
    int GetIndexDigits() const { return m_indexDigits; }
    int GetIndexWidth() const { return m_indexWidth; }
    bool IsGutterShown() const { return m_bGutterShown; }

    // Asks for a line number until OK with a whole number or Cancel.
    void OnGotoLine();
    // Moves the caret to the start of the 1-based line, held to the lines there are.
    void GotoLine(long line);
    void OnShowLineNumbers();
    // The pane text for the caret; false when the pane keeps its text.
    bool OnUpdateLineCol(std::string& paneText);
    // Writes the caret position into the registered pane.
    void UpdateLineColPane();
    void OnHelp();
    // The application's help at the topic; topic 0 opens the contents.
    static void ShowHelp(int topic);
    // One tick of the gutter timer: this window follows the program-wide setting.
    void OnTimer();

    // Adds "Show Line Numbers" to the editor's own context menu; false without a menu.
    virtual bool ExtendContextMenu(QMenu* menu);

    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

protected:
    void ApplyGutter();
    void MoveCaretRightAndBack();

private:
    bool OnEditCommand(unsigned commandId, TzCmdUI* ui);

    QsciScintilla* m_pEditor;
    TzTextSearch m_search;
    int m_helpTopic = 0;
    int m_initialGutterWidth;
    QTimer* m_pTimer = nullptr;
    TzEditorNode* m_pFileNode = nullptr;
    bool m_bGutterShown = false;
    int m_indexDigits = 0;
    int m_indexWidth = 0;

    static bool s_bShowLineNumbers;
    static int s_cachedLine;
    static int s_cachedColumn;
    static QLabel* s_pLineColPane;
};
