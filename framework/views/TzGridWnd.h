#pragma once
// The grid window under every properties, status, monitor and services grid: a table of
// styled cells that rows write into. Grid rows are numbered from 1 (row 0 holds the
// column captions); column 0 is the marker column. The grid keeps a current cell whose
// editing control opens on a click into it or on typing; before the current cell is
// left the grid asks OnValidateCell and keeps the control open on a refusal; every
// change of a control is reported with OnModifyCell, every cell button with
// OnClickedButtonRowCol. Read-only cells are locked against any change while the
// read-only lock is on. Cell colours are 0xBBGGRR values; a value "#BMP(id)" is drawn
// as that picture; covered cells span several columns; a row of height 0 is hidden.

#include "framework/views/TzCellStyle.h"
#include "framework/views/TzViewsExport.h"

#include <QFont>
#include <QHash>
#include <QTableView>

#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

class TzCellControl;

class TZTOOLS_API TzGridWnd : public QTableView {
    Q_OBJECT
public:
    explicit TzGridWnd(QWidget* parent = nullptr);
    ~TzGridWnd() override;

    // Width of the button at the right end of a hot-spot cell.
    static constexpr int kHotSpotButtonWidth = 18;

    // Rows 1 to the count (row 0 is the caption row); columns 0 to the count.
    int GetRowCount() const { return static_cast<int>(m_cells.size()) - 1; }
    void SetRowCount(int rows);
    int GetColCount() const { return m_colCount; }
    void SetColCount(int cols);

    // Cells. A change of a read-only cell is refused (false) while the lock is on.
    bool SetStyleRange(int row, int col, const TzCellStyle& style);
    bool SetStyleRange(int row, int fromCol, int toCol, const TzCellStyle& style);
    bool SetValueRange(int row, int col, const std::string& value);
    std::string GetValueRowCol(int row, int col) const;
    // The cell's style (an empty one outside the grid), valid until the cells change.
    const TzCellStyle& GetStyleRowCol(int row, int col) const;
    // The text the cell shows: the entry text of a combo that shows texts, the summary
    // of a check list, the caption of a progress bar, nothing for a picture.
    std::string GetDisplayText(int row, int col) const;
    // The picture id a cell shows (its value's or, for a choice, its entry's), or 0; the
    // picture's size (an empty one for none).
    int GetPictureId(int row, int col) const;
    QSize PictureSize(int row, int col) const;
    // Columns fromCol to toCol of the row are drawn as one cell.
    void SetCoveredCellsRowCol(int row, int fromCol, int toCol);
    // The first column of the covered range the cell lies in (the column itself otherwise).
    int GetCoveringCol(int row, int col) const;
    bool IsLockReadOnly() const { return m_lockReadOnly; }
    void SetLockReadOnly(bool lock) { m_lockReadOnly = lock; }

    // Sizes.
    int GetRowHeight(int row) const;
    void SetRowHeight(int row, int height);
    int GetDefaultRowHeight() const { return m_defaultRowHeight; }
    void SetDefaultRowHeight(int height);
    // The height the row's contents need (covered cells included).
    int FitRowHeight(int row) const;
    void ResizeRowHeightToFit(int row) { SetRowHeight(row, FitRowHeight(row)); }
    // Every cell of the column wraps its text (as a cell whose style wraps), or only the
    // cells whose style wraps.
    void SetColumnWrap(int col, bool wrap);
    bool IsColumnWrapped(int col) const { return m_wrapColumns.count(col) > 0; }
    // The width the rows are laid out in: the viewport's, less the vertical scroll bar's
    // room whether the bar shows or not, so that the bar, which comes and goes with the
    // rows' heights, never moves where their texts wrap.
    int LayoutWidth() const;
    // The width a wrapped text gets in a cell of that width whose left edge is there in the
    // viewport: up to the layout width's edge when the cell runs past it.
    int WrapWidth(int width, int left) const;
    int GetColWidth(int col) const { return columnWidth(col); }
    void SetColWidth(int col, int width) { setColumnWidth(col, width); }
    void ResizeColWidthsToFit(int fromCol, int toCol);
    // The width the column's caption and texts want; only the shown rows' with shownOnly.
    int ContentsWidth(int col, bool shownOnly = false) const;
    // Rows were shown or hidden (a group opened or closed): a grid that fits its columns to
    // the rows a person sees fits them again.
    virtual void RowsShownChanged() {}
    // The text width of the window's font.
    int TextWidth(const std::string& text) const;
    // The cell's rectangle in the viewport (an empty one for a hidden row).
    QRect CalcRectFromRowCol(int row, int col) const;
    QRect GridRect() const { return viewport()->rect(); }

    // Drawing. LockUpdate returns the previous state.
    bool LockUpdate(bool lock);
    bool IsLockUpdate() const { return m_lockUpdate; }
    void Redraw();

    // The current cell and its control.
    bool GetCurrentCell(int& row, int& col) const;
    bool IsCurrentCell(int row, int col) const;
    // Moves the current cell; false when the current cell refused to be left. The grid
    // scrolls the cell's row into view, sideways only when no part of the cell is shown.
    bool SetCurrentCell(int row, int col);
    // Scrolls to the first row and the first column (the caption row stays on top).
    void ScrollToOrigin();
    // Makes the cell visible: its row always, its column only when none of it is shown.
    void ScrollToCell(int row, int col);
    // Opens the current cell's control; false for a cell that takes none.
    bool StartEditing();
    bool IsActiveCurrentCell() const { return m_control != nullptr; }
    // Validates, stores the control's text into the cell, closes the control and reports
    // the end of editing; false (control kept open) when validation refused the text.
    bool EndEditing();
    // Stores the control's text into the cell and closes it, without asking the rows.
    void TransferCurrentCell();
    // Closes the control without storing.
    void CancelEditing();
    // The current cell's control text: the open control's, else the cell's value.
    std::string GetControlText() const;
    void SetControlText(const std::string& text);
    TzCellControl* GetControl() const { return m_control.get(); }
    // Whether the keyboard focus is in the open control.
    bool ControlHasFocus() const;
    // Whether the current cell takes an editing control.
    bool CanStartEditing() const;

    // Clipboard, on the current cell. Copy takes the open control's text, else the text
    // the cell shows. Cut and Paste only fill the cell's editing control: the value reaches
    // the cell through the row's validation when the cell is left, like a typed one.
    // Paste takes the clipboard's first cell (up to a tab or the line end).
    bool CanCopy() const;
    bool CanCut() const;
    bool CanPaste() const;
    bool Copy();
    bool Cut();
    bool Paste();

    // Reports from the controls.
    void ModifyCell(int row, int col);
    void ClickButton(int row, int col);
    // A control stores its value in its cell (the read-only lock does not apply).
    void StoreControlValue(int row, int col, const std::string& value);

    // Mouse and keys as the grid kit reports them to its overrides.
    void ClickCell(int row, int col, Qt::KeyboardModifiers modifiers = {});
    bool SendKey(int key, Qt::KeyboardModifiers modifiers = {});

protected:
    // Asked before the current cell is left; false keeps it.
    virtual bool OnValidateCell(int row, int col);
    virtual bool OnEndEditing(int row, int col);
    virtual void OnModifyCell(int row, int col);
    virtual bool OnLButtonClickedRowCol(int row, int col, Qt::KeyboardModifiers modifiers, QPoint point);
    virtual bool OnClickedButtonRowCol(int row, int col);
    // A key pressed in the grid or its control; true consumes it.
    virtual bool ProcessKeys(QWidget* sender, int key, Qt::KeyboardModifiers modifiers);
    // The grid's own key handling (moving the current cell, opening the control).
    bool DefaultProcessKeys(int key, Qt::KeyboardModifiers modifiers);
    // The next row below (or above) that is shown, 0 when none.
    int FindNextRow(int row, bool down) const;

    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // A list a click drops is shown once the button is up: the press's release would close
    // it again.
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    // A grid widened after it scrolled sideways to its current cell goes back to its first
    // column when the cell shows from there too.
    void resizeEvent(QResizeEvent* event) override;
    // A new font, style or screen measures texts anew.
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

    // Texts measured in a font, kept until the grid's font, style or screen changes: layout
    // passes measure the same texts again and again.
    int MeasureAdvance(const QFont& font, const QString& text) const;
    // The height of a text wrapped on words in a width.
    int MeasureWrappedHeight(const QFont& font, const QString& text, int width) const;
    void ForgetMeasures() const
    {
        m_measures.clear();
        m_cellFontsMade = false;
    }

private:
    class Model;
    class Delegate;
    friend class Model;
    friend class Delegate;

    bool InRange(int row, int col) const;
    // The grid's font as a cell shows its text, bold or not: made again only when the
    // grid's font changes, since every cell of a layout pass or a paint asks for it.
    const QFont& CellFont(bool bold) const;
    // The text the cell shows, a picture's text included.
    std::string ShownText(int row, int col) const;
    // The picture id of a shown text, or 0 (GetPictureId of the cell that shows it).
    static int PictureIdOf(const std::string& shown);
    bool IsLocked(int row, int col) const;
    void CellChanged(int row, int col);
    void PlaceControl();
    void CloseControl();
    void ApplyRowHeight(int row);
    bool PutControlText(const std::string& text);

    Model* m_model;
    Delegate* m_delegate;
    std::vector<std::vector<TzCellStyle>> m_cells; // [row][col], row 0 the captions
    std::map<int, std::vector<std::pair<int, int>>> m_covered;
    std::set<int> m_wrapColumns;
    std::vector<int> m_heights;
    int m_colCount = 0;
    int m_defaultRowHeight = 18;
    bool m_lockReadOnly = true;
    bool m_lockUpdate = false;
    int m_curRow = 0;
    int m_curCol = 0;
    int m_cellScrollOffset = -1; // the sideways offset ScrollToCell chose; -1: none
    std::unique_ptr<TzCellControl> m_control;
    bool m_endingEdit = false;
    bool m_handingKey = false; // a typed key is on its way to the control
    const QEvent* m_keyAtControl = nullptr; // the key the open control was last given
    bool m_pressing = false;   // inside the handling of a mouse press
    bool m_dropOnRelease = false;

    struct MeasureKey {
        QFont font;
        QString text;
        int width; // the wrapping width; -1: a single line's advance
        bool operator==(const MeasureKey&) const = default;
    };
    friend size_t qHash(const MeasureKey& key, size_t seed) noexcept
    {
        return qHashMulti(seed, key.font, key.text, key.width);
    }
    static constexpr qsizetype kMaxMeasures = 4096;
    void KeepMeasure(MeasureKey key, int measure) const;
    mutable QHash<MeasureKey, int> m_measures;
    mutable QFont m_cellFontBase;     // the grid's font the cell fonts were made from
    mutable QFont m_cellFonts[2];     // not bold, bold
    mutable bool m_cellFontsMade = false;
};
