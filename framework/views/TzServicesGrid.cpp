#include "framework/views/TzServicesGrid.h"

#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzCellStyle.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzGridRow.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>

#include <algorithm>

TzServicesGrid::TzServicesGrid(QWidget* parent) : TzGridWnd(parent)
{
    OnInitialUpdate();
}

TzServicesGrid::~TzServicesGrid()
{
    DeleteRows();
}

void TzServicesGrid::DeleteRows()
{
    for (TzGridRow* row : m_rows)
        delete row;
    m_rows.clear();
}

void TzServicesGrid::OnInitialUpdate()
{
    const bool locked = LockUpdate(true);
    SetColCount(1);
    SetRowCount(0);
    SetRowHeight(0, 0);
    SetColWidth(0, 0);
    SetColWidth(1, 130);
    SetDefaultRowHeight(21);
    // The buttons' column: silver, bordered in silver, right aligned.
    setShowGrid(true);
    setStyleSheet(QStringLiteral("QTableView { gridline-color: #c0c0c0; }"));
    LockUpdate(locked);
}

TzCellStyle TzServicesGrid::ColumnStyle()
{
    return TzCellStyle().SetInterior(0xC0C0C0).SetHorizontalAlignment(TzCellStyle::kRight);
}

void TzServicesGrid::UpdateRows()
{
    SetRowCount(static_cast<int>(m_rows.size()));
    for (int row = 1; row <= GetRowCount(); ++row)
        SetStyleRange(row, 1, ColumnStyle());
    CSizableChildFrame* frame = nullptr;
    for (QWidget* w = parentWidget(); w && !frame; w = w->parentWidget())
        frame = qobject_cast<CSizableChildFrame*>(w);
    if (frame)
        frame->GetCommandIds().clear();
    for (TzGridRow* row : m_rows) {
        if (!row->IsInitialized())
            row->Initialize(this);
        if (auto* command = dynamic_cast<TzCommandRow*>(row); command && frame)
            frame->GetCommandIds().push_back(command->GetCommand());
    }
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i]->SetRow(static_cast<int>(i) + 1);
    if (!m_rows.empty()) {
        ResizeColWidthsToFit(1, GetColCount());
        m_fittedWidth = GetColWidth(1);
        FitButtons();
        SetCurrentCell(1, 1);
    }
    ScrollToOrigin();
}

void TzServicesGrid::resizeEvent(QResizeEvent* event)
{
    TzGridWnd::resizeEvent(event);
    FitButtons();
}

void TzServicesGrid::FitButtons()
{
    if (m_rows.empty() || m_fittedWidth <= 0)
        return;
    int room = width() - 2 * frameWidth() - GetColWidth(0);
    if (verticalScrollBar()->isVisible())
        room -= verticalScrollBar()->width();
    // A squeezed or hidden pane keeps the fitted width: nothing to wrap for.
    const int column = room < 40 ? m_fittedWidth : std::min(m_fittedWidth, room);
    if (GetColWidth(1) != column)
        SetColWidth(1, column);
    const QFontMetrics metrics(font());
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        auto* command = dynamic_cast<TzCommandRow*>(m_rows[i]);
        if (!command || command->GetText() == " ")
            continue;
        const QString text = QString::fromStdString(command->GetText());
        int height = TzCommandRow::kHeight;
        if (metrics.horizontalAdvance(text) + 20 > column)
            height = std::max(height, metrics.boundingRect(QRect(0, 0, column - 20, 100000), Qt::TextWordWrap, text)
                                              .height() + 10);
        if (GetRowHeight(static_cast<int>(i) + 1) != height)
            SetRowHeight(static_cast<int>(i) + 1, height);
    }
}

TzGridRow* TzServicesGrid::RowAt(int row) const
{
    return row >= 1 && row <= static_cast<int>(m_rows.size()) ? m_rows[static_cast<std::size_t>(row) - 1] : nullptr;
}

void TzServicesGrid::CellAt(const QPoint& point, int& row, int& col) const
{
    const QModelIndex index = indexAt(point);
    row = index.isValid() ? index.row() + 1 : 0;
    col = index.isValid() ? index.column() : 0;
}

bool TzServicesGrid::OnClickedButtonRowCol(int row, int col)
{
    if (TzGridRow* found = RowAt(row))
        found->OnClickedButton(col);
    return true;
}

bool TzServicesGrid::ProcessKeys(QWidget*, int key, Qt::KeyboardModifiers modifiers)
{
    int row = 0;
    int col = 0;
    GetCurrentCell(row, col);
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        const bool down = key == Qt::Key_Tab && !modifiers.testFlag(Qt::ShiftModifier);
        if (const int next = FindNextRow(row, down))
            return SetCurrentCell(next, 1) || true;
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (TzGridRow* current = RowAt(row))
            current->OnClickedButton(col);
    }
    return DefaultProcessKeys(key, modifiers);
}

void TzServicesGrid::OnLButtonDown(int row, int col)
{
    m_bPressed = false;
    TzGridRow* pressed = RowAt(row);
    if (!pressed)
        return;
    m_bPressed = true;
    m_pressedRow = row;
    m_pressedCol = col;
    SetCurrentCell(row, 1);
    pressed->OnLButtonDown(col);
}

void TzServicesGrid::OnLButtonUp(int row, int col)
{
    if (m_bPressed && row != 0) {
        m_bPressed = false;
        // The release first, then the button's click, only when released where it was pressed.
        const QPointer<TzServicesGrid> alive(this);
        if (TzGridRow* released = RowAt(row))
            released->OnLButtonUp(col);
        if (alive && row == m_pressedRow && col == m_pressedCol)
            ClickButton(row, col);
        return;
    }
    m_bPressed = false;
}

void TzServicesGrid::OnMouseMove(int row, int col)
{
    if (!m_bPressed || (row == m_pressedRow && col == m_pressedCol))
        return;
    ReleasePressed();
}

void TzServicesGrid::ReleasePressed()
{
    if (!m_bPressed)
        return;
    m_bPressed = false;
    if (TzGridRow* pressed = RowAt(m_pressedRow))
        pressed->OnLButtonUp(m_pressedCol);
}

void TzServicesGrid::focusOutEvent(QFocusEvent* event)
{
    ReleasePressed();
    TzGridWnd::focusOutEvent(event);
}

void TzServicesGrid::hideEvent(QHideEvent* event)
{
    ReleasePressed();
    TzGridWnd::hideEvent(event);
}

void TzServicesGrid::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        ReleasePressed();
    TzGridWnd::changeEvent(event);
}

void TzServicesGrid::mousePressEvent(QMouseEvent* event)
{
    setFocus();
    if (event->button() != Qt::LeftButton)
        return;
    int row = 0;
    int col = 0;
    CellAt(event->position().toPoint(), row, col);
    OnLButtonDown(row, col);
}

void TzServicesGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void TzServicesGrid::mouseReleaseEvent(QMouseEvent* event)
{
    int row = 0;
    int col = 0;
    CellAt(event->position().toPoint(), row, col);
    OnLButtonUp(row, col);
}

void TzServicesGrid::mouseMoveEvent(QMouseEvent* event)
{
    int row = 0;
    int col = 0;
    CellAt(event->position().toPoint(), row, col);
    OnMouseMove(row, col);
}

void TzServicesGrid::focusInEvent(QFocusEvent* event)
{
    TzGridWnd::focusInEvent(event);
    if (!m_bCollapsed && !m_rows.empty())
        return;
    // Nothing to press here: the focus goes on round the ring.
    const bool fromNext = m_pNext && event->reason() == Qt::BacktabFocusReason;
    QWidget* pane = fromNext ? m_pPrevious : m_pNext;
    if (pane)
        pane->setFocus(event->reason());
}

void TzServicesGrid::OnNextPaneCmd()
{
    if (m_pNext)
        m_pNext->setFocus(Qt::TabFocusReason);
}

void TzServicesGrid::OnPrevPaneCmd()
{
    if (m_pPrevious)
        m_pPrevious->setFocus(Qt::BacktabFocusReason);
}
