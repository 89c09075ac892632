#pragma once
// The services pane's grid: one column of push buttons, one command row per command of
// the node. A click runs the row's command; the button's press and release are reported
// as well, the release also when the mouse leaves the pressed button. Return on the current
// row is a click on its button. A pane narrower
// than the longest caption keeps its buttons in view: the column takes the pane's width
// and a caption that does not fit on one line wraps in a taller button. On the accessibility
// bus the pane is a tool bar of push buttons, each named with its command's text, whose press
// action runs the command as a click does.

#include "framework/views/TzGridWnd.h"
#include "framework/views/TzViewsExport.h"

#include <vector>

class TzHeldButton;

class TzGridRow;

class TZTOOLS_API TzServicesGrid : public TzGridWnd {
    Q_OBJECT
public:
    explicit TzServicesGrid(QWidget* parent = nullptr);
    // Deletes the rows.
    ~TzServicesGrid() override;

    // Command rows only (grid row n is element n - 1); the grid owns them.
    std::vector<TzGridRow*>& GetRows() { return m_rows; }
    void DeleteRows();
    void SetPanes(QWidget* next, QWidget* previous)
    {
        m_pNext = next;
        m_pPrevious = previous;
    }
    void SetCollapsed(bool collapsed) { m_bCollapsed = collapsed; }
    bool IsCollapsed() const { return m_bCollapsed; }
    // Lays the rows out and hands their command ids to the frame.
    void UpdateRows();
    // The width the buttons want with every caption on one line, the hidden column included.
    int WantedWidth() const { return GetColWidth(0) + m_fittedWidth; }
    void OnInitialUpdate();
    // The style of the buttons' cells: silver and right aligned.
    static TzCellStyle ColumnStyle();

    // The mouse on grid cells (row 0: not over a row). A release reaches the pressed row
    // before the button's click.
    void OnLButtonDown(int row, int col);
    void OnLButtonUp(int row, int col);
    void OnMouseMove(int row, int col);
    // The row's button clicked as the mouse clicks it: pressed, released, clicked (a node's
    // commands act on one of the three, most on the release). Return on a row and the
    // button's accessible action run it so; a row still held by the mouse is let go first.
    void ClickRow(int row);
    // A held button gets its release once, also when the mouse never comes up on it: the
    // grid hidden, its window deactivated, the grid losing the focus, or the mouse let go
    // while a box is up (TzHeldButton).
    void ReleasePressed();
    bool IsPressed() const { return m_bPressed; }
    void OnNextPaneCmd();
    void OnPrevPaneCmd();

protected:
    bool OnClickedButtonRowCol(int row, int col) override;
    bool ProcessKeys(QWidget* sender, int key, Qt::KeyboardModifiers modifiers) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    // The column to the pane's width and each button's height to its caption.
    void FitButtons();
    TzGridRow* RowAt(int row) const;
    void CellAt(const QPoint& point, int& row, int& col) const;

    std::vector<TzGridRow*> m_rows;
    QWidget* m_pNext = nullptr;
    QWidget* m_pPrevious = nullptr;
    int m_fittedWidth = 0;
    bool m_bCollapsed = false;
    bool m_bPressed = false;
    int m_pressedRow = 0;
    int m_pressedCol = 0;
    TzHeldButton* m_pHold;
};
