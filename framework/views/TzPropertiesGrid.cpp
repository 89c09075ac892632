#include "framework/views/TzPropertiesGrid.h"

#include "framework/model/TzError.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzCellControl.h"
#include "framework/views/TzCellStyle.h"
#include "framework/views/TzControlKind.h"
#include "framework/views/TzGridRow.h"
#include "framework/views/TzViewStrings.h"
#include "platform/CText.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QHeaderView>
#include <QPointer>
#include <QRegion>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

bool TzPropertiesGrid::s_wrapped = true;

namespace {
constexpr int kColumns = 10;
constexpr int kNameCol = 2;
constexpr int kValueCol = TzAttributeRow::kValueCol;
constexpr int kUnitsCol = 7;
} // namespace

TzPropertiesGrid::TzPropertiesGrid(QWidget* parent)
    : TzGridWnd(parent), m_ftCaption(TzViewStrings::Load(TzViewStrings::kFtNumber))
{
    OnInitialUpdate();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (now == this)
            PassFocus(old);
    });
}

TzPropertiesGrid::~TzPropertiesGrid()
{
    if (m_observingIdle)
        if (TzIdleController* idle = TzIdleController::Instance())
            idle->RemoveObserver(this);
    DeleteRows();
}

void TzPropertiesGrid::DeleteRows()
{
    CancelEditing();
    std::vector<TzGridRow*> rows;
    rows.swap(m_rows);
    for (TzGridRow* row : rows)
        delete row;
}

void TzPropertiesGrid::OnInitialUpdate()
{
    const bool lock = LockUpdate(true);
    SetRowCount(0);
    SetColCount(kColumns);
    SetDefaultRowHeight(18);
    UpdateHeader(0, "");
    UpdateHeader(1, m_ftCaption);
    UpdateHeader(2, m_title);
    const int captions[] = {TzViewStrings::kFlag,  TzViewStrings::kValue,   TzViewStrings::kType, TzViewStrings::kSize,
                            TzViewStrings::kUnits, TzViewStrings::kDefault, TzViewStrings::kMin,  TzViewStrings::kMax};
    for (int col = 3; col <= kColumns; ++col)
        SetStyleRange(0, col, TzCellStyle().SetValue(TzViewStrings::Load(captions[col - 3])).SetFontSize(11).SetReadOnly(true));
    ResizeColWidthsToFit(0, kColumns);
    LockUpdate(lock);
    if (!m_offLine)
        if (TzIdleController* idle = TzIdleController::Instance()) {
            idle->AddObserver(this);
            m_observingIdle = true;
        }
}

void TzPropertiesGrid::UpdateHeader(int col, const std::string& text)
{
    const bool lock = IsLockReadOnly();
    SetLockReadOnly(false);
    SetStyleRange(0, col, TzCellStyle().SetValue(text).SetFontSize(11).SetReadOnly(true));
    SetLockReadOnly(lock);
    ResizeColWidthsToFit(0, kColumns);
}

void TzPropertiesGrid::SetTitle(const std::string& title)
{
    m_title = title;
    UpdateHeader(2, title);
}

void TzPropertiesGrid::SetTitle(int stringId)
{
    SetTitle(TzViewStrings::Load(stringId));
}

void TzPropertiesGrid::SetFtNumber(const std::string& caption)
{
    m_ftCaption = caption;
    UpdateHeader(1, caption);
}

void TzPropertiesGrid::SetPanes(QWidget* next, QWidget* previous)
{
    m_nextPane = next;
    m_prevPane = previous;
}

void TzPropertiesGrid::SetOffLine(bool offLine)
{
    m_offLine = offLine;
    if (offLine && m_observingIdle) {
        if (TzIdleController* idle = TzIdleController::Instance())
            idle->RemoveObserver(this);
        m_observingIdle = false;
    }
}

void TzPropertiesGrid::SetFormatBase(int base)
{
    m_formatBase = base;
    for (TzGridRow* row : m_rows)
        row->Refresh(true);
}

TzGridRow* TzPropertiesGrid::RowAt(int row) const
{
    return row >= 1 && row <= static_cast<int>(m_rows.size()) ? m_rows[static_cast<std::size_t>(row - 1)] : nullptr;
}

void TzPropertiesGrid::UpdateRows()
{
    CancelEditing();
    SetRowCount(0);
    SetRowCount(static_cast<int>(m_rows.size()));
    int number = 1;
    for (TzGridRow* row : m_rows) {
        if (!row->IsInitialized())
            row->Initialize(this);
        row->SetRow(number++);
    }
    m_refreshPos = 0;
    if (!m_rows.empty()) {
        MeasureColumns(true);
        for (TzGridRow* row : m_rows)
            row->AdjustRowHeight();
        FitColumnsToWidth();
        SetCurrentCell(1, kValueCol);
    }
    ScrollToOrigin();
}

void TzPropertiesGrid::MeasureColumns(bool anew)
{
    // The widest name as shown, in pixels: a name of fewer but wider letters, or one
    // indented in its group, may be the widest.
    int nameWidth = 0;
    for (TzGridRow* row : m_rows)
        if (auto* attributeRow = dynamic_cast<TzAttributeRow*>(row))
            if (attributeRow->GetAttribute() && GetRowHeight(row->GetRow()) > 0)
                nameWidth = std::max({nameWidth, TextWidth(GetDisplayText(row->GetRow(), kNameCol)),
                                      PictureSize(row->GetRow(), kNameCol).width()});
    m_given.resize(kColumns + 1, -1);
    for (int col = 1; col <= kColumns; ++col) {
        // The names' caption is whole even when only group headings are shown.
        const int caption = MeasureAdvance(horizontalHeader()->font(), QString::fromStdString(GetValueRowCol(0, col))) + 12;
        int wanted = col == kNameCol ? std::max(nameWidth + 30, caption) : ContentsWidth(col, true);
        if (col == kValueCol)
            wanted = std::max(wanted, 72);
        Fit* fit = nullptr;
        for (Fit& each : m_fits)
            if (each.col == col)
                fit = &each;
        if (fit) {
            // The fit gives the column its width.
            if (anew) {
                SetColWidth(col, wanted);
                fit->fitted = wanted;
                fit->own = true;
            }
            if (fit->own)
                fit->wanted = wanted;
        } else if (anew || GetColWidth(col) == m_given[static_cast<std::size_t>(col)]) {
            SetColWidth(col, wanted);
            m_given[static_cast<std::size_t>(col)] = wanted;
        }
    }
}

void TzPropertiesGrid::RowsShownChanged()
{
    // A grid held from drawing is fitted by the one that holds it, once it is done.
    if (m_rows.empty() || IsLockUpdate())
        return;
    MeasureColumns(false);
    FitColumnsToWidth();
}

int TzPropertiesGrid::WrapFloor(int col, int least) const
{
    const QFont font = this->font();
    int widest = 0;
    for (int row = 1; row <= GetRowCount(); ++row) {
        if (GetRowHeight(row) == 0 || GetCoveringCol(row, col) != col)
            continue;
        // A picture does not wrap.
        widest = std::max(widest, PictureSize(row, col).width());
        const QString text = QString::fromStdString(GetDisplayText(row, col));
        // Nor does a hot-spot cell's text: it stands whole beside the cell's button.
        if (GetStyleRowCol(row, col).GetControl() == TzControlKind::kHotSpotEdit) {
            widest = std::max(widest, MeasureAdvance(font, text) + kHotSpotButtonWidth);
            continue;
        }
        for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            widest = std::max(widest, MeasureAdvance(font, word));
    }
    return std::max(least, widest + 10);
}

void TzPropertiesGrid::FitColumnsToWidth()
{
    if (m_fitting || m_rows.empty())
        return;
    m_fitting = true;
    bool changed = false;
    for (Fit& fit : m_fits)
        if (fit.own && GetColWidth(fit.col) != fit.fitted) {
            // Something else set the width: the column keeps it, on whole lines.
            fit.own = false;
            changed = changed || IsColumnWrapped(fit.col);
            SetColumnWrap(fit.col, false);
        }
    // The fit works in the width the rows are laid out in, the vertical scroll bar's room
    // kept whether the bar shows or not: a bar that comes with the rows the fit made taller
    // and goes with the rows it made shorter would otherwise make it fit again for ever.
    const int room = LayoutWidth();
    int missing = -room;
    for (int col = 0; col <= std::min(kUnitsCol, GetColCount()); ++col)
        missing += GetColWidth(col);
    int spare = 0;
    for (Fit& fit : m_fits) {
        if (!fit.own)
            continue;
        fit.floor = std::min(fit.wanted, WrapFloor(fit.col, fit.least));
        fit.target = fit.cap > 0 ? std::min(fit.wanted, std::max(fit.cap, fit.floor)) : fit.wanted;
        missing += fit.target - GetColWidth(fit.col);
        spare += std::max(0, fit.target - fit.floor);
    }
    // A pane too narrow for the units even with every text wrapped keeps whole lines
    // and scrolls sideways.
    if (missing > spare)
        missing = 0;
    for (Fit& fit : m_fits) {
        if (!fit.own)
            continue;
        int width = fit.target;
        if (missing > 0 && width > 0) {
            width = std::max(fit.floor, width - missing);
            missing -= fit.target - width;
        }
        const bool wrap = width < fit.wanted;
        changed = changed || width != GetColWidth(fit.col) || wrap != IsColumnWrapped(fit.col);
        SetColumnWrap(fit.col, wrap);
        SetColWidth(fit.col, width);
        fit.fitted = width;
    }
    // A text wrapped at the grid's edge (a label row's) follows the width too.
    changed = changed || room != m_fitWidth;
    m_fitWidth = room;
    if (changed) {
        // Collapsed and hidden rows keep no height.
        for (TzGridRow* row : m_rows)
            if (GetRowHeight(row->GetRow()) > 0)
                row->AdjustRowHeight();
    }
    m_fitting = false;
}

void TzPropertiesGrid::CapColumnWidth(int col, int width)
{
    for (Fit& fit : m_fits)
        if (fit.col == col)
            fit.cap = width;
    FitColumnsToWidth();
}

void TzPropertiesGrid::resizeEvent(QResizeEvent* event)
{
    TzGridWnd::resizeEvent(event);
    FitColumnsToWidth();
}

void TzPropertiesGrid::UpdateRowsData()
{
    int number = 1;
    for (TzGridRow* row : m_rows) {
        if (!row->IsInitialized())
            row->Initialize(this);
        row->SetRow(number++);
    }
    m_refreshPos = 0;
    if (!m_rows.empty()) {
        for (TzGridRow* row : m_rows)
            row->AdjustRowHeight();
        SetCurrentCell(1, kValueCol);
    }
    ScrollToOrigin();
}

void TzPropertiesGrid::Backup()
{
    for (TzGridRow* row : m_rows)
        row->Backup();
}

void TzPropertiesGrid::Revert()
{
    for (TzGridRow* row : m_rows)
        row->Revert();
}

void TzPropertiesGrid::OnUpdate(platform::Subject*, platform::Message* message)
{
    if (TzUpdate::ReasonOf(message) == TzUpdate::Idle)
        IdleRefresh();
}

namespace {

// What of the widget the user sees, in its own coordinates: nothing while it or a widget
// above it is hidden (a pane whose box is clear, a window minimised in the workbook) or its
// window is minimised; else its part that neither a parent squeezed to no room (a tab behind
// another) nor a window in front of it (the tab in front, a window over it) covers.
QRegion SeenRegion(const QWidget& widget)
{
    if (!widget.isVisible())
        return {};
    if (const QWidget* top = widget.window(); top && top->isMinimized())
        return {};
    return widget.visibleRegion();
}

} // namespace

TzGridRow* TzPropertiesGrid::NextSeenRow(const QRegion& seen, bool& reset)
{
    const QRect area = seen.boundingRect();
    while (m_refreshPos < m_rows.size()) {
        TzGridRow* row = m_rows[m_refreshPos];
        const int number = static_cast<int>(m_refreshPos) + 1;
        ++m_refreshPos;
        if (GetRowHeight(number) == 0)
            continue;
        const QRect rect = CalcRectFromRowCol(number, kNameCol);
        const bool empty = rect.top() == rect.bottom() + 1 || rect.isNull();
        if ((empty && !s_wrapped) || rect.top() >= area.bottom() + 1) {
            reset = true;
            return nullptr;
        }
        if (rect.bottom() < area.top() || (empty && s_wrapped))
            continue;
        // A row that a window over part of the grid covers across the grid's width.
        if (!seen.intersects(QRect(area.left(), rect.top(), area.width(), rect.height())))
            continue;
        s_wrapped = false;
        return row;
    }
    return nullptr;
}

bool TzPropertiesGrid::RefreshSeenRow(TzGridRow& row)
{
    int curRow = 0;
    int curCol = 0;
    if (!GetCurrentCell(curRow, curCol))
        return true;
    if (curRow == row.GetRow() && !m_alwaysRefresh && IsActiveCurrentCell())
        return true;
    // A drive read lets window events run, which may close this grid's window.
    const QPointer<TzPropertiesGrid> alive(this);
    try {
        row.Refresh(false);
    } catch (const TzError& error) {
        TzMsgBox().Show(platform::FormatC("Refresh Error: %s", error.GetMessage().c_str()), platform::MsgType::kOk);
    }
    return !alive.isNull();
}

void TzPropertiesGrid::IdleRefresh()
{
    QRegion seen = SeenRegion(*viewport());
    if (seen.isEmpty()) {
        // Unseen, the grid reads nothing; seen again, it reads all it shows from the top.
        m_refreshPos = 0;
        m_unseen = true;
        return;
    }
    // A grid seen again after a time unseen reads every row it shows in this notification,
    // so that it is current at once; input of the user waiting ends the pass, which goes on
    // at the next notification. Otherwise one row a notification.
    const bool pass = m_unseen;
    bool reset = false;
    while (TzGridRow* row = NextSeenRow(seen, reset)) {
        if (!RefreshSeenRow(*row))
            return;
        if (!pass || TzIdleController::IsInputWaiting())
            break;
        // The reads let window events run: what the grid shows may have changed.
        seen = SeenRegion(*viewport());
        if (seen.isEmpty()) {
            m_refreshPos = 0;
            return;
        }
    }
    if (reset || m_refreshPos >= m_rows.size()) {
        m_refreshPos = 0;
        s_wrapped = true;
        m_unseen = false;
    }
}

bool TzPropertiesGrid::OnValidateCell(int row, int col)
{
    if (row == 0 || m_closing)
        return true;
    if (m_validating)
        return false;
    TzGridRow* target = RowAt(row);
    (void)col;
    if (!target || target->Validate(GetControlText()))
        return true;
    // The cell stays current, showing the value the attribute kept.
    target->ShowValueAgain();
    if (!m_viewInactive)
        setFocus();
    return false;
}

bool TzPropertiesGrid::OnEndEditing(int row, int col)
{
    if (row != 0 && m_closing)
        return true;
    if (row != 0)
        if (TzGridRow* target = RowAt(row))
            target->OnEndEditing(col);
    return TzGridWnd::OnEndEditing(row, col);
}

void TzPropertiesGrid::OnModifyCell(int row, int col)
{
    TzGridWnd::OnModifyCell(row, col);
    if (row == 0 || m_closing)
        return;
    if (TzGridRow* target = RowAt(row))
        target->OnModifyCell(col);
}

bool TzPropertiesGrid::OnLButtonClickedRowCol(int row, int col, Qt::KeyboardModifiers modifiers, QPoint point)
{
    if (row == 0)
        return false;
    TzGridRow* target = RowAt(row);
    if (!target)
        return false;
    ShowHelp(row);
    return target->OnLButtonClicked(col, modifiers, point) != 0;
}

bool TzPropertiesGrid::OnClickedButtonRowCol(int row, int col)
{
    if (TzGridRow* target = RowAt(row)) {
        target->OnClickedButton(col);
        return true;
    }
    return false;
}

void TzPropertiesGrid::ShowHelp(int row)
{
    if (!m_helpView)
        return;
    if (TzGridRow* target = RowAt(row)) {
        const std::string page = target->GetHelpTipsFileName();
        if (!page.empty())
            m_helpView(page);
    }
}

bool TzPropertiesGrid::ProcessKeys(QWidget* sender, int key, Qt::KeyboardModifiers modifiers)
{
    int row = 1;
    int col = kNameCol;
    GetCurrentCell(row, col);
    TzGridRow* target = RowAt(row);
    const bool tabOrEnter = key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (tabOrEnter) {
        const bool up = key == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier);
        const int next = FindNextRow(row, !up);
        bool changed = false;
        if (next) {
            if (!SetCurrentCell(next, col))
                return true; // the value was refused: the cell stays in editing
            changed = true;
            if (col == kNameCol)
                SetCurrentCell(next, kValueCol);
            if (!up)
                ShowHelp(next);
        }
        if (!changed && row != 0 && target) {
            const QPointer<TzPropertiesGrid> alive(this);
            m_validating = true;
            const bool valid = target->Validate(GetControlText());
            if (!alive)
                return true;
            m_validating = false;
            if (valid) {
                TransferCurrentCell();
                target->OnEndEditing(col);
            } else {
                target->ShowValueAgain();
            }
        }
        return true;
    }
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        ShowHelp(row);
        if (target && target->ProcessKeys(sender, key, modifiers))
            return true;
        return TzGridWnd::ProcessKeys(sender, key, modifiers);
    }
    if (key == Qt::Key_F1)
        return TzGridWnd::ProcessKeys(sender, key, modifiers);
    if (target && target->ProcessKeys(sender, key, modifiers))
        return true;
    return TzGridWnd::ProcessKeys(sender, key, modifiers);
}

void TzPropertiesGrid::wheelEvent(QWheelEvent* event)
{
    const int lines = event->angleDelta().y() / 120;
    verticalScrollBar()->setValue(verticalScrollBar()->value() - lines);
    event->accept();
}

void TzPropertiesGrid::FocusPane(QWidget* pane)
{
    if (pane)
        pane->setFocus(Qt::OtherFocusReason);
}

void TzPropertiesGrid::PassFocus(QWidget* previous)
{
    if (!m_collapsed && !m_rows.empty())
        return;
    const bool fromNext = previous && m_nextPane && (previous == m_nextPane || m_nextPane->isAncestorOf(previous));
    FocusPane(fromNext ? m_prevPane : m_nextPane);
}

void TzPropertiesGrid::OnNextPaneCmd()
{
    FocusPane(m_nextPane);
}

void TzPropertiesGrid::OnPrevPaneCmd()
{
    FocusPane(m_prevPane);
}

void TzPropertiesGrid::StoreMoveRows(int from, int to, int destination)
{
    if (from < 1 || to < from || to > static_cast<int>(m_rows.size()))
        return;
    std::vector<TzGridRow*> block(m_rows.begin() + (from - 1), m_rows.begin() + to);
    m_rows.erase(m_rows.begin() + (from - 1), m_rows.begin() + to);
    int target = destination - 1;
    if (destination > to)
        target -= static_cast<int>(block.size());
    target = std::clamp(target, 0, static_cast<int>(m_rows.size()));
    m_rows.insert(m_rows.begin() + target, block.begin(), block.end());
    UpdateRows();
}
