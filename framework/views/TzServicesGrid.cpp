/*
 * Turns mouse, keyboard and accessibility input into calls on the command rows of a one-column
 * grid, and publishes those rows as buttons. Mouse events go through CellAt to OnLButtonDown,
 * OnLButtonUp and OnMouseMove; Return and the accessible press meet in ClickRow, which walks
 * through the same handlers. They share the pressed flag and cell, through which a press that has
 * ended gets no second release. UpdateRows must run after the row vector is filled: it numbers the
 * rows and measures the width FitButtons works from. A row's handler may destroy the grid, so
 * guarded pointers are checked after such calls.
 */
#include "framework/views/TzServicesGrid.h"

#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzAccessibleFactory.h"
#include "framework/views/TzCellStyle.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzGridRow.h"
#include "framework/views/TzHeldButton.h"
#include "framework/views/TzLiveWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>

#include <algorithm>
#include <map>

namespace {

// Whether the row is one of the pane's buttons (a row of one blank is a spacer).
bool IsButton(const TzGridRow* row)
{
    // The cast gives null for a null row as well as for a row of another kind, so neither counts
    // as a button.
    const auto* command = dynamic_cast<const TzCommandRow*>(row);
    return command && command->GetText() != " ";
}

// One button of the pane on the accessibility bus: a push button named with its command's
// text, whose press runs the command as a click on it does. It knows its row by identity
// only: a row the pane no longer has leaves it invalid.
class CommandRowAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    CommandRowAccessible(TzServicesGrid* grid, const TzGridRow* row) : m_grid(grid), m_row(row) {}

    // Grid rows count from 1, so 0 can stand for a row that is gone. The lookup is made anew each
    // time because the row vector can change between two calls of a client.
    bool isValid() const override { return GridRow() > 0; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_grid.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QString text(QAccessible::Text kind) const override
    {
        const int row = GridRow();
        if (kind != QAccessible::Name || row <= 0)
            return {};
        // The unchecked cast relies on ServicesGridAccessible::child, which makes these objects
        // only for rows that passed IsButton.
        return QString::fromStdString(static_cast<const TzCommandRow*>(m_row)->GetText());
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        const int row = GridRow();
        if (row <= 0)
            return {};
        // The cell's rectangle is in viewport coordinates, while accessibility clients expect
        // screen coordinates; only the corner needs mapping, the size stays.
        const QRect cell = m_grid->CalcRectFromRowCol(row, 1);
        return QRect(m_grid->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        const int row = GridRow();
        if (row <= 0) {
            state.invalid = true;
            return state;
        }
        state.disabled = !static_cast<const TzCommandRow*>(m_row)->IsEnabled();
        state.invisible = !m_grid->isVisible() || m_grid->GetRowHeight(row) == 0;
        state.focusable = true;
        // The grid keeps a current cell without having the focus, so both are asked for.
        state.focused = m_grid->hasFocus() && m_grid->IsCurrentCell(row, 1);
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: the action interface is the second base and has an address of its own
        // inside the object. A plain this turned into void* would make the caller use the wrong
        // base.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        // As a click of the mouse on the button. A disabled one runs nothing.
        const int row = GridRow();
        // ClickRow comes last because the command may destroy the grid; no member is touched after
        // it.
        if (row > 0 && action == pressAction())
            m_grid->ClickRow(row);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // The row's number in the grid; 0 when the grid or the row is gone.
    int GridRow() const
    {
        if (!m_grid)
            return 0;
        const std::vector<TzGridRow*>& rows = m_grid->GetRows();
        // Only the pointer's value is compared, so a deleted row can be looked for without being
        // read. A row found at index 2 gives 3.
        const auto found = std::find(rows.begin(), rows.end(), m_row);
        return found == rows.end() ? 0 : static_cast<int>(found - rows.begin()) + 1;
    }

    QPointer<TzServicesGrid> m_grid;
    // Not owned, and possibly dangling once the grid drops its rows: read through it only after
    // GridRow has returned more than 0.
    const TzGridRow* m_row;
};

// The pane on the accessibility bus: a tool bar whose children are its buttons, in their
// order (the grid's table of cells would show a screen reader nameless cells, not buttons).
class ServicesGridAccessible : public QAccessibleWidget {
public:
    explicit ServicesGridAccessible(TzServicesGrid* grid) : QAccessibleWidget(grid, QAccessible::ToolBar) {}
    ~ServicesGridAccessible() override
    {
        // The buttons' objects belong to Qt's accessibility registry, not to the map, so they have
        // to be deleted there by id.
        for (const auto& [row, id] : m_children)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return static_cast<int>(Buttons().size()); }
    // Objects are made on first request and kept by row, so asking twice for the same button gives
    // the same pointer. The comparison in indexOfChild depends on that.
    QAccessibleInterface* child(int index) const override
    {
        const std::vector<const TzGridRow*> buttons = Buttons();
        if (index < 0 || index >= static_cast<int>(buttons.size()))
            return nullptr;
        ForgetGoneRows();
        const TzGridRow* row = buttons[static_cast<std::size_t>(index)];
        auto found = m_children.find(row);
        if (found == m_children.end()) {
            auto* button = new CommandRowAccessible(Grid(), row);
            // Registering hands the object to Qt; the map keeps the id alone.
            found = m_children.emplace(row, QAccessible::registerAccessibleInterface(button)).first;
        }
        return QAccessible::accessibleInterface(found->second);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child)
                return i;
        return -1;
    }
    QAccessibleInterface* focusChild() const override
    {
        int row = 0;
        int col = 0;
        // Without the keyboard focus on the grid no button is focused, even though a current cell
        // may exist.
        if (!Grid()->hasFocus() || !Grid()->GetCurrentCell(row, col))
            return nullptr;
        const std::vector<const TzGridRow*> buttons = Buttons();
        // The range check keeps row 0 from becoming index -1 and covers a current cell left over
        // from a longer set of rows. The null it gives then is not found among the buttons.
        const TzGridRow* current = row >= 1 && row <= static_cast<int>(Grid()->GetRows().size())
                                       ? Grid()->GetRows()[static_cast<std::size_t>(row) - 1]
                                       : nullptr;
        // The index must count buttons, not grid rows: with a spacer in row 2, the button in row 3
        // is child 1. A current spacer gives no focus child.
        const auto found = std::find(buttons.begin(), buttons.end(), current);
        return found == buttons.end() ? nullptr : child(static_cast<int>(found - buttons.begin()));
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Both the point and the buttons' rectangles are in screen coordinates.
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* button = child(i); button->rect().contains(x, y))
                return button;
        return nullptr;
    }

private:
    TzServicesGrid* Grid() const { return static_cast<TzServicesGrid*>(widget()); }
    std::vector<const TzGridRow*> Buttons() const
    {
        std::vector<const TzGridRow*> buttons;
        for (const TzGridRow* row : Grid()->GetRows())
            if (IsButton(row))
                buttons.push_back(row);
        return buttons;
    }
    // The objects of rows the pane no longer has go (a new set of rows, the same addresses
    // perhaps, gets objects of its own).
    void ForgetGoneRows() const
    {
        const std::vector<TzGridRow*>& rows = Grid()->GetRows();
        for (auto it = m_children.begin(); it != m_children.end();) {
            if (std::find(rows.begin(), rows.end(), it->first) == rows.end()) {
                QAccessible::deleteAccessibleInterface(it->second);
                it = m_children.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Mutable because the const queries of the accessibility interface fill and prune it. The keys
    // serve as identities and are not read through.
    mutable std::map<const TzGridRow*, QAccessible::Id> m_children;
};

} // namespace

TzServicesGrid::TzServicesGrid(QWidget* parent)
    : TzGridWnd(parent), m_pHold(new TzHeldButton([this] { ReleasePressed(); }, this))
{
    TzInstallAccessible<TzServicesGrid, ServicesGridAccessible>();
    OnInitialUpdate();
    // A row whose command gives a stop acts while the program waits on the line: the press
    // on it and its release, and Return on it.
    TzLiveWindow::MarkStopInput(this, [this](const QWidget& receiver, const QEvent& event) {
        // Row 0 and rows out of range give a null command, so input beside the buttons is not
        // taken for a stop.
        const auto givesStop = [this](int row) {
            const auto* command = dynamic_cast<const TzCommandRow*>(RowAt(row));
            return command && command->GivesStop();
        };
        switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto& mouse = static_cast<const QMouseEvent&>(event);
            // Mouse events arrive at the viewport and keys at the grid itself, hence the different
            // receivers tested here and for Return.
            if (&receiver != viewport() || mouse.button() != Qt::LeftButton)
                return false;
            int row = 0;
            int col = 0;
            CellAt(viewport()->mapFromGlobal(mouse.globalPosition().toPoint()), row, col);
            return givesStop(row);
        }
        case QEvent::MouseButtonRelease:
            // Judged by the row where the press began, not by what is under the mouse now, so the
            // release belonging to a stop press gets through even when the mouse has moved.
            return &receiver == viewport() && m_bPressed && givesStop(m_pressedRow);
        case QEvent::KeyPress: {
            const int key = static_cast<const QKeyEvent&>(event).key();
            int row = 0;
            int col = 0;
            return &receiver == this && (key == Qt::Key_Return || key == Qt::Key_Enter) && GetCurrentCell(row, col) &&
                   givesStop(row);
        }
        default: return false;
        }
    });
}

TzServicesGrid::~TzServicesGrid()
{
    DeleteRows();
}

// Empties the vector but leaves the table's row count alone until UpdateRows. In between, RowAt
// gives null for the rows still on screen.
void TzServicesGrid::DeleteRows()
{
    for (TzGridRow* row : m_rows)
        delete row;
    m_rows.clear();
}

void TzServicesGrid::OnInitialUpdate()
{
    // The former lock state is kept and put back at the end, so a caller that had already locked
    // the grid finds it still locked.
    const bool locked = LockUpdate(true);
    SetColCount(1);
    SetRowCount(0);
    // Row 0 and column 0 are headers; at size 0 they take no room.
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

// Call it after each change of the row vector. It can be repeated: rows already initialized are
// only numbered again, and the frame's ids are rebuilt from nothing.
void TzServicesGrid::UpdateRows()
{
    SetRowCount(static_cast<int>(m_rows.size()));
    for (int row = 1; row <= GetRowCount(); ++row)
        SetStyleRange(row, 1, ColumnStyle());
    CSizableChildFrame* frame = nullptr;
    // Climbs to the nearest enclosing frame. A grid outside such a frame still lays out its rows
    // and just hands over no ids.
    for (QWidget* w = parentWidget(); w && !frame; w = w->parentWidget())
        frame = qobject_cast<CSizableChildFrame*>(w);
    if (frame)
        frame->GetCommandIds().clear();
    for (TzGridRow* row : m_rows) {
        if (!row->IsInitialized())
            row->Initialize(this);
        // Blank spacers are command rows too, so their ids are in the list as well, in row order.
        if (auto* command = dynamic_cast<TzCommandRow*>(row); command && frame)
            frame->GetCommandIds().push_back(command->GetCommand());
    }
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i]->SetRow(static_cast<int>(i) + 1);
    if (!m_rows.empty()) {
        ResizeColWidthsToFit(1, GetColCount());
        // Read before FitButtons can narrow the column: this is the one-line width that the column
        // returns to when the pane grows again.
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
    // For example, a width of 120 with a 1 pixel frame, a hidden column 0 and a 16 pixel scroll
    // bar leaves 120 - 2 - 16 = 102. A fitted width of 150 then gives a column of 102, and one of
    // 90 stays 90.
    int room = width() - 2 * frameWidth() - GetColWidth(0);
    if (verticalScrollBar()->isVisible())
        room -= verticalScrollBar()->width();
    // A squeezed or hidden pane keeps the fitted width: nothing to wrap for.
    const int column = room < 40 ? m_fittedWidth : std::min(m_fittedWidth, room);
    // Set only on a difference, so a resize that changes nothing does not lay the table out again;
    // the row heights below do the same.
    if (GetColWidth(1) != column)
        SetColWidth(1, column);
    const QFontMetrics metrics(font());
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        auto* command = dynamic_cast<TzCommandRow*>(m_rows[i]);
        if (!command || command->GetText() == " ")
            continue;
        const QString text = QString::fromStdString(command->GetText());
        int height = TzCommandRow::kHeight;
        // A caption needs 20 pixels besides its text. In a column of 102, a text 95 wide needs 115
        // and so wraps within 82; if it comes out 28 high, the button gets 38, or kHeight if that
        // is more. The tall rectangle leaves the wrapped text free to grow downwards.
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
    // Model rows count from 0 and grid rows from 1, while columns agree: the first button is model
    // row 0, column 1 and becomes row 1, column 1.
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
        // Shift with Tab usually arrives as Backtab, but a Tab carrying the Shift modifier goes up
        // as well.
        const bool down = key == Qt::Key_Tab && !modifiers.testFlag(Qt::ShiftModifier);
        // With no further row in that direction the key falls through to the default handling
        // below. The "|| true" reports the key as used whatever SetCurrentCell returns.
        if (const int next = FindNextRow(row, down))
            return SetCurrentCell(next, 1) || true;
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // The keyboard's click: the command gets what the mouse gives it, not the click alone
        // (a node acting on the press or the release would run nothing).
        const QPointer<TzServicesGrid> alive(this);
        if (RowAt(row))
            ClickRow(row);
        // The command may have closed the window with the grid in it; the default handling would
        // then run on a destroyed object.
        if (!alive)
            return true;
    }
    return DefaultProcessKeys(key, modifiers);
}

void TzServicesGrid::OnLButtonDown(int row, int col)
{
    m_bPressed = false;
    TzGridRow* pressed = RowAt(row);
    if (!pressed)
        return;
    // The press is recorded before the row hears of it. A handler that opens a box can cost the
    // grid its focus, and ReleasePressed must then find the row to release.
    m_bPressed = true;
    m_pressedRow = row;
    m_pressedCol = col;
    m_pHold->Hold();
    SetCurrentCell(row, 1);
    pressed->OnLButtonDown(col);
}

void TzServicesGrid::OnLButtonUp(int row, int col)
{
    m_pHold->Let();
    if (m_bPressed && row != 0) {
        // Cleared before the row's handler runs, so a loss of focus during it does not send a
        // second release.
        m_bPressed = false;
        // The release first, then the button's click, only when released where it was pressed.
        const QPointer<TzServicesGrid> alive(this);
        if (TzGridRow* released = RowAt(row))
            released->OnLButtonUp(col);
        // A press on row 2 that comes up on row 3 gives no click.
        if (alive && row == m_pressedRow && col == m_pressedCol)
            ClickButton(row, col);
        return;
    }
    m_bPressed = false;
}

// Each step may run a command that destroys the grid, so the pointer is checked between them. If
// the press handler already caused the release, for example by a box taking the focus, OnLButtonUp
// finds nothing pressed and neither a second release nor a click follows.
void TzServicesGrid::ClickRow(int row)
{
    const QPointer<TzServicesGrid> alive(this);
    ReleasePressed();
    if (alive)
        OnLButtonDown(row, 1);
    if (alive)
        OnLButtonUp(row, 1);
}

void TzServicesGrid::OnMouseMove(int row, int col)
{
    // Leaving the pressed cell ends the press for good: moving back does not press the button
    // again, and letting go there clicks nothing.
    if (!m_bPressed || (row == m_pressedRow && col == m_pressedCol))
        return;
    ReleasePressed();
}

void TzServicesGrid::ReleasePressed()
{
    m_pHold->Let();
    if (!m_bPressed)
        return;
    // The flag goes down before the call, so a handler that leads back here through a focus loss
    // or a hide finds nothing left to release.
    m_bPressed = false;
    // Looked up again by number, since the rows may have been deleted since the press.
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
    // Qt sends this event on activation too; only losing the active window ends a press.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        ReleasePressed();
    TzGridWnd::changeEvent(event);
}

void TzServicesGrid::mousePressEvent(QMouseEvent* event)
{
    // Any mouse button takes the focus, but only the left one presses. The focus comes first, so
    // that it is settled before a row's handler runs.
    setFocus();
    if (event->button() != Qt::LeftButton)
        return;
    int row = 0;
    int col = 0;
    CellAt(event->position().toPoint(), row, col);
    OnLButtonDown(row, col);
}

// Qt sends a double click in place of the second press; treated as a press, two quick clicks run
// the command twice.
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

void TzServicesGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // The table's own focus report names a cell of its table; the pane's accessible object
    // has buttons: the view's work without that report, then the button's.
    QAbstractItemView::currentChanged(current, previous);
    // No report is made without an accessibility client, without the focus or without a current
    // cell. A spacer gives none either, as it is no focus child.
    if (!QAccessible::isActive() || !hasFocus() || !current.isValid())
        return;
    if (QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(this))
        if (QAccessibleInterface* button = pane->focusChild()) {
            QAccessibleEvent focus(this, QAccessible::Focus);
            // A button has no QObject to name in the event, so it is given as the pane's child by
            // index.
            focus.setChild(pane->indexOfChild(button));
            QAccessible::updateAccessibility(&focus);
        }
}

void TzServicesGrid::focusInEvent(QFocusEvent* event)
{
    TzGridWnd::focusInEvent(event);
    if (!m_bCollapsed && !m_rows.empty())
        return;
    // Nothing to press here: the focus goes on round the ring.
    const bool fromNext = m_pNext && event->reason() == Qt::BacktabFocusReason;
    // Focus that came backwards goes to the previous pane, any other to the next. The reason is
    // passed on, so another empty grid on the way continues in the same direction. Without a pane
    // to go to, the focus stays here.
    QWidget* pane = fromNext ? m_pPrevious : m_pNext;
    if (pane)
        pane->setFocus(event->reason());
}

void TzServicesGrid::OnNextPaneCmd()
{
    // The reason tells the receiver which way the focus travels; focusInEvent reads it when that
    // pane has nothing to press.
    if (m_pNext)
        m_pNext->setFocus(Qt::TabFocusReason);
}

void TzServicesGrid::OnPrevPaneCmd()
{
    if (m_pPrevious)
        m_pPrevious->setFocus(Qt::BacktabFocusReason);
}
