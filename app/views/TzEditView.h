#pragma once
// The text pane of a program editor window: the editor widget on the document's text, its
// editor controller, Save, and printing with line numbers while they are shown.

#include "app/views/TzTextView.h"

#include <vector>

class QFontMetrics;
class QPainter;

class TzEditDoc;
class TzEditorController;
class TzEditorNode;

class TzEditView : public TzTextView {
    Q_OBJECT
public:
    TzEditView(TzEditDoc* document, QWidget* parent = nullptr);

    TzEditDoc* GetDocument() const { return m_pDocument; }
    TzEditorController* GetEditorController() const;
    // The file node that opened the editor (not owned).
    void SetOwnerNodeMgr(TzEditorNode* node) { m_pOwner = node; }
    TzEditorNode* GetOwnerNodeMgr() const { return m_pOwner; }

    // Opens the 1-based line: no selection, caret at its start, scrolled into view.
    void GotoLine(int line);

    // Save, then the commands of every text view.
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

    // Printing without the print view. A printed row is a piece of one source line: the
    // line and the column it starts at.
    struct PrintRow {
        int line;
        int column;
        friend bool operator==(const PrintRow&, const PrintRow&) = default;
    };
    // Cuts every line into rows that fit the width; while line numbers are printed, no
    // row is longer than the widest row less the number column.
    void SetPagination(const QFontMetrics& metrics, int width);
    const std::vector<PrintRow>& GetPrintRows() const { return m_printRows; }
    int GetNumberWidth() const { return m_numberWidth; }
    // The texts of the rows of a 1-based page; on the dialog's first page the row count
    // of the numbering starts again at 1.
    std::vector<QString> PageRows(int page, int rowsPerPage, int firstPage);
    // The title on the top line and a rule one and a half lines below it.
    void PrintHeader(QPainter& painter, const QRect& area);
    void PrintBody(QPainter& painter, const QRect& area, int page, int firstPage);

protected:
    std::string GetPrintTitle() const override;
    bool PrintsLineNumbers() const override;
    void PrintPages(QsciPrinter& printer) override;

private:
    TzEditDoc* m_pDocument;
    TzEditorNode* m_pOwner = nullptr;
    int m_printRow = 1;
    bool m_bPrintLineNumbers = false;
    int m_numberWidth = 0;
    std::vector<PrintRow> m_printRows;
};
