/*
 * Keeps the cells as styles in m_cells and shows them through a table view whose model and
 * delegate read those same cells. Row 0 is the header, so grid row r is row r - 1 of the view,
 * while column numbers agree. Cell writes come through SetStyleRange, which honours the read-only
 * lock, or StoreControlValue, which does not; both end in CellChanged. One control at most is
 * open, on the current cell, and EndEditing validates, stores and then notifies. Those hooks may
 * destroy the grid, so methods that continue afterwards watch a QPointer to it.
 */
#include "framework/views/TzGridWnd.h"

#include "framework/views/CGridControlFactory.h"
#include "framework/views/TzCellControl.h"
#include "framework/views/TzComboBox.h"
#include "framework/views/TzControlKind.h"
#include "framework/views/TzGridBitmaps.h"
#include "platform/CText.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Red sits in the lowest byte: 0x00C0FF gives red 255, green 192 and blue 0.
QColor FromBgr(std::uint32_t bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>(bgr >> 8 & 0xFF), static_cast<int>(bgr >> 16 & 0xFF));
}

constexpr int kButtonWidth = TzGridWnd::kHotSpotButtonWidth;

} // namespace

// Presents the cells to the table view.
class TzGridWnd::Model : public QAbstractTableModel {
public:
    explicit Model(TzGridWnd* grid) : QAbstractTableModel(grid), m_grid(grid) {}

    int rowCount(const QModelIndex& parent) const override
    {
        // A valid parent is itself a cell, and cells of a table have no children; the rows hang
        // under the invalid root index.
        return parent.isValid() ? 0 : std::max(0, m_grid->GetRowCount());
    }
    // Columns run from 0 to m_colCount inclusive, hence one more than the count.
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_grid->m_colCount + 1; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const int row = index.row() + 1;
        const int col = index.column();
        if (!m_grid->InRange(row, col))
            return {};
        const TzCellStyle& style = m_grid->m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
        switch (role) {
        case Qt::DisplayRole:
            return QString::fromStdString(m_grid->GetDisplayText(row, col));
        case Qt::DecorationRole: {
            // Id 0 means no picture. For a cell with one, DisplayRole returns an empty text, so
            // the "#BMP" form never appears beside the image.
            const int picture = m_grid->GetPictureId(row, col);
            return picture ? QVariant(TzGridBitmaps::Picture(picture)) : QVariant();
        }
        case Qt::BackgroundRole:
            return QBrush(FromBgr(style.GetInterior()));
        case Qt::ForegroundRole:
            // Without a colour of its own the cell returns nothing, which leaves the choice to the
            // view's palette.
            return style.HasTextColor() ? QVariant(QBrush(FromBgr(style.GetTextColor()))) : QVariant();
        case Qt::FontRole:
            return m_grid->CellFont(style.GetBold());
        case Qt::TextAlignmentRole: {
            const int align = style.GetHorizontalAlignment();
            const Qt::Alignment horizontal = align == TzCellStyle::kCenter ? Qt::AlignHCenter
                                             : align == TzCellStyle::kRight ? Qt::AlignRight
                                                                            : Qt::AlignLeft;
            return static_cast<int>(horizontal | Qt::AlignVCenter);
        }
        case Qt::ToolTipRole:
            return style.GetTooltip().empty() ? QVariant() : QVariant(QString::fromStdString(style.GetTooltip()));
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // The column titles are the values of grid row 0, so they are written like any other cell.
        if (orientation != Qt::Horizontal || m_grid->m_cells.empty())
            return {};
        if (role == Qt::DisplayRole)
            return QString::fromStdString(m_grid->GetValueRowCol(0, section));
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    // The caller has already changed m_cells when this runs. The view rebuilds its sections on a
    // reset, so the callers apply the row heights again from m_heights, which is the lasting
    // record.
    void Reset()
    {
        beginResetModel();
        endResetModel();
    }
    void Changed(int row, int col)
    {
        // The header row has no model index, as row - 1 would be -1; the header section is told
        // instead.
        if (row == 0) {
            emit headerDataChanged(Qt::Horizontal, col, col);
            return;
        }
        const QModelIndex cell = index(row - 1, col);
        emit dataChanged(cell, cell);
    }

private:
    TzGridWnd* m_grid;
};

// Draws what the standard item drawing lacks: progress bars, push buttons, the button
// of hot-spot cells and word wrapping.
class TzGridWnd::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(TzGridWnd* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const TzCellStyle& style = m_grid->GetStyleRowCol(index.row() + 1, index.column());
        QStyle* kit = m_grid->style();
        switch (style.GetControl()) {
        case TzControlKind::kProgress: {
            painter->fillRect(option.rect, FromBgr(style.GetInterior()));
            QStyleOptionProgressBar bar;
            bar.rect = option.rect.adjusted(1, 1, -1, -1);
            bar.minimum = std::atoi(style.GetUserAttribute(TzUserAttribute::kProgressLow).c_str());
            bar.maximum = std::atoi(style.GetUserAttribute(TzUserAttribute::kProgressHigh).c_str());
            // std::clamp needs its lower bound not above its upper one, so a maximum below the
            // minimum is raised to it. With bounds 0 and 100 a value of 130 is drawn as 100; with
            // 10 and 0 everything is drawn as 10.
            bar.progress = std::clamp(std::atoi(style.GetValue().c_str()), bar.minimum, std::max(bar.minimum, bar.maximum));
            bar.text = QString::fromStdString(m_grid->GetDisplayText(index.row() + 1, index.column()));
            bar.textVisible = true;
            bar.state = QStyle::State_Enabled | QStyle::State_Horizontal;
            kit->drawControl(QStyle::CE_ProgressBar, &bar, painter, m_grid);
            return;
        }
        case TzControlKind::kPushButton: {
            QStyleOptionButton button;
            button.rect = option.rect.adjusted(1, 1, -1, -1);
            // A button's caption is the cell's choice list, not its value, which is why ShownText
            // returns nothing for these cells.
            button.text = QString::fromStdString(style.GetChoiceList());
            button.state = QStyle::State_Raised;
            // The palette's group is switched along with the state because a caption drawn by hand
            // below takes its colour from that palette, not from the style.
            if (style.GetUserAttribute(TzUserAttribute::kButtonDisabled) != "1")
                button.state |= QStyle::State_Enabled;
            else
                button.palette.setCurrentColorGroup(QPalette::Disabled);
            // A caption wider than its button wraps onto more lines (the services pane
            // makes the row tall enough).
            if (painter->fontMetrics().horizontalAdvance(button.text) + 20 > option.rect.width()) {
                // The style draws the frame with an empty caption and the text is then painted
                // over it with wrapping. The 20 pixels in the test are the same allowance
                // ContentsWidth adds for a button.
                const QString text = button.text;
                button.text.clear();
                kit->drawControl(QStyle::CE_PushButton, &button, painter, m_grid);
                painter->save();
                painter->setPen(button.palette.color(QPalette::ButtonText));
                painter->drawText(button.rect.adjusted(8, 2, -8, -2), Qt::AlignCenter | Qt::TextWordWrap, text);
                painter->restore();
                return;
            }
            kit->drawControl(QStyle::CE_PushButton, &button, painter, m_grid);
            return;
        }
        case TzControlKind::kHotSpotEdit: {
            QStyleOptionViewItem text = option;
            // The text loses a strip of kButtonWidth at the right, and the button is drawn in
            // exactly that strip. mousePressEvent tests the same strip, so a change of the layout
            // here must be made there too.
            text.rect.setRight(option.rect.right() - kButtonWidth);
            QStyledItemDelegate::paint(painter, text, index);
            painter->fillRect(QRect(text.rect.right() + 1, option.rect.top(), kButtonWidth, option.rect.height()),
                              FromBgr(style.GetInterior()));
            QStyleOptionButton button;
            button.rect = QRect(text.rect.right() + 1, option.rect.top() + 1, kButtonWidth - 1, option.rect.height() - 2);
            button.text = "...";
            button.state = QStyle::State_Enabled | QStyle::State_Raised;
            kit->drawControl(QStyle::CE_PushButton, &button, painter, m_grid);
            return;
        }
        default: {
            // A wrapped text that runs past the grid's right edge wraps at that edge.
            const int shown = m_grid->WrapWidth(option.rect.width(), option.rect.left());
            // A cell that is wholly in view, or whose text does not wrap, needs no special drawing
            // and takes the standard path.
            if (shown == option.rect.width() || !Wraps(style, index.column())) {
                QStyledItemDelegate::paint(painter, option, index);
                return;
            }
            // Two passes: the first paints the cell's ground over its full width with the text
            // suppressed by m_noText, the second draws the text in the part that is in view. The
            // flag must be cleared between them, or the second pass would show nothing.
            m_noText = true;
            QStyledItemDelegate::paint(painter, option, index);
            m_noText = false;
            QStyleOptionViewItem visible = option;
            visible.rect.setWidth(shown);
            QStyledItemDelegate::paint(painter, visible, index);
        }
        }
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const TzCellStyle& style = m_grid->m_cells[static_cast<std::size_t>(index.row() + 1)][static_cast<std::size_t>(index.column())];
        // The view has word wrap switched on for all its cells, so the feature is cleared here for
        // those that do not ask for it. Without that, a long text in a plain cell would wrap into
        // a row measured for one line.
        if (Wraps(style, index.column()))
            option->features |= QStyleOptionViewItem::WrapText;
        else
            option->features &= ~QStyleOptionViewItem::WrapText;
        if (m_noText)
            option->text.clear();
    }

private:
    bool Wraps(const TzCellStyle& style, int col) const { return style.GetWrapText() || m_grid->IsColumnWrapped(col); }

    TzGridWnd* m_grid;
    mutable bool m_noText = false;
};

// The cells start as one header row with column 0, so the header row exists before any count is
// set. The model and the delegate have the grid as their parent and are deleted with it.
TzGridWnd::TzGridWnd(QWidget* parent)
    : QTableView(parent), m_model(new Model(this)), m_delegate(new Delegate(this)), m_cells(1, std::vector<TzCellStyle>(1))
{
    setModel(m_model);
    setItemDelegate(m_delegate);
    // The view's own editing and selection are switched off; StartEditing opens the controls, and
    // m_curRow and m_curCol say which cell is current.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    // Tab and shift+Tab are the grid's own keys (they move its current cell): the view
    // hands them to keyPressEvent instead of moving the focus out of the grid.
    setTabKeyNavigation(true);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(m_defaultRowHeight);
    horizontalHeader()->setHighlightSections(false);
    setWordWrap(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Column positions change as columns are fitted, hidden and shown; a position counted
    // in pixels stays where the user left it.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The grid itself keeps its current cell in view (ScrollToCell), without the view's
    // own scrolling to every new current index.
    setAutoScroll(false);
}

TzGridWnd::~TzGridWnd()
{
    // The control's widget is a child of the viewport but is owned by m_control. Deleting it here,
    // while the grid is still whole, takes it out of the viewport's children before the view
    // deletes those.
    if (m_control) {
        QWidget* widget = m_control->Widget();
        widget->removeEventFilter(this);
        m_control.reset();
    }
}

// Header row 0 counts as inside, so a method meant for body cells has to exclude it itself, as
// SetCurrentCell and ClickCell do.
bool TzGridWnd::InRange(int row, int col) const
{
    return row >= 0 && row <= GetRowCount() && col >= 0 && col <= m_colCount;
}

void TzGridWnd::SetRowCount(int rows)
{
    rows = std::max(rows, 0);
    // When the current row disappears its open control is closed without storing, as there is no
    // cell left to take the text, and the grid then has no current cell.
    if (m_curRow > rows) {
        CloseControl();
        m_curRow = m_curCol = 0;
    }
    clearSpans();
    // Ranges of rows that no longer exist are dropped: with 5 rows, upper_bound(5) is the first
    // entry from row 6 on. The others are set again on the view after the reset.
    m_covered.erase(m_covered.upper_bound(rows), m_covered.end());
    m_cells.resize(static_cast<std::size_t>(rows) + 1, std::vector<TzCellStyle>(static_cast<std::size_t>(m_colCount) + 1));
    m_heights.resize(static_cast<std::size_t>(rows) + 1, m_defaultRowHeight);
    m_model->Reset();
    for (const auto& [row, ranges] : m_covered)
        for (const auto& [from, to] : ranges)
            setSpan(row - 1, from, 1, to - from + 1);
    for (int row = 1; row <= rows; ++row)
        ApplyRowHeight(row);
}

void TzGridWnd::SetColCount(int cols)
{
    // A count of 3 gives four cells to each row, the header included, because column 0 is not
    // counted. Cells in columns that remain keep their styles.
    m_colCount = std::max(cols, 0);
    for (auto& row : m_cells)
        row.resize(static_cast<std::size_t>(m_colCount) + 1);
    m_model->Reset();
    for (int row = 1; row <= GetRowCount(); ++row)
        ApplyRowHeight(row);
}

// Needs both the grid's lock and the cell's own read-only mark. The indexes are used unchecked, so
// the caller tests InRange first.
bool TzGridWnd::IsLocked(int row, int col) const
{
    return m_lockReadOnly && m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)].GetReadOnly();
}

bool TzGridWnd::SetStyleRange(int row, int col, const TzCellStyle& style)
{
    if (!InRange(row, col) || IsLocked(row, col))
        return false;
    // From here the open control, if it stands on this cell, is told as well, through CellChanged.
    m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)].Merge(style);
    CellChanged(row, col);
    return true;
}

bool TzGridWnd::SetStyleRange(int row, int fromCol, int toCol, const TzCellStyle& style)
{
    bool all = true;
    // The call stands before "&& all", so the remaining columns are still written after one has
    // been refused; the result is true if every one accepted.
    for (int col = fromCol; col <= toCol; ++col)
        all = SetStyleRange(row, col, style) && all;
    return all;
}

bool TzGridWnd::SetValueRange(int row, int col, const std::string& value)
{
    return SetStyleRange(row, col, TzCellStyle().SetValue(value));
}

// Stores past the read-only lock. TransferCurrentCell asks the cell for its read-only mark before
// it comes here.
void TzGridWnd::StoreControlValue(int row, int col, const std::string& value)
{
    if (!InRange(row, col))
        return;
    m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)].SetValue(value);
    CellChanged(row, col);
}

std::string TzGridWnd::GetValueRowCol(int row, int col) const
{
    return InRange(row, col) ? m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)].GetValue()
                             : std::string();
}

const TzCellStyle& TzGridWnd::GetStyleRowCol(int row, int col) const
{
    // One shared default style stands in for cells outside the grid, so the returned reference is
    // valid for bad coordinates too. A reference to a real cell lasts until the rows or columns
    // are resized.
    static const TzCellStyle kOutside;
    return InRange(row, col) ? m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] : kOutside;
}

// Returns 0 for a text that names no picture, which callers use as a plain condition.
int TzGridWnd::PictureIdOf(const std::string& shown)
{
    int id = 0;
    return TzGridBitmaps::ParsePictureText(shown, id) ? id : 0;
}

int TzGridWnd::GetPictureId(int row, int col) const
{
    // A choice shows the picture of its entry, any other cell the picture of its value.
    return PictureIdOf(ShownText(row, col));
}

std::string TzGridWnd::GetDisplayText(int row, int col) const
{
    std::string shown = ShownText(row, col);
    if (PictureIdOf(shown))
        return {};
    return shown;
}

const QFont& TzGridWnd::CellFont(bool bold) const
{
    // Both variants, plain at 0 and bold at 1, are made together and rebuilt when the grid's font
    // has changed. Painting and measuring ask for them cell by cell, so a font is not copied and
    // altered each time. The reference shows the new font after such a rebuild.
    const QFont base = font();
    if (!m_cellFontsMade || !(base == m_cellFontBase)) {
        m_cellFontBase = base;
        for (int kind = 0; kind < 2; ++kind) {
            m_cellFonts[kind] = base;
            m_cellFonts[kind].setBold(kind == 1);
        }
        m_cellFontsMade = true;
    }
    return m_cellFonts[bold ? 1 : 0];
}

// The single source of what a cell shows; painting, copying, row heights and column widths all
// start from it. The result may still be a picture text, which GetDisplayText filters out.
std::string TzGridWnd::ShownText(int row, int col) const
{
    if (!InRange(row, col))
        return {};
    const TzCellStyle& style = m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    const std::string& value = style.GetValue();
    const int control = style.GetControl();
    if (control == TzControlKind::kProgress) {
        const std::string format = style.GetUserAttribute(TzUserAttribute::kProgressCaption);
        if (format.empty())
            return {};
        // The caption takes one whole number: the bar's position.
        return platform::FormatC(format.c_str(), std::atol(value.c_str()));
    }
    // Shows the first line of the choice list: "A\nB" shows "A". Without a line break find returns
    // npos, and substr then takes the whole list.
    if (control == TzControlKind::kCheckList)
        return style.GetChoiceList().substr(0, style.GetChoiceList().find('\n'));
    if (control == TzControlKind::kPushButton)
        return {};
    // A combo without the show-text flag falls through and shows its stored value as it is.
    const int flags = TzControlKind::ComboFlagsOf(control);
    if (flags & TzControlKind::kComboShowText) {
        // By position in the whole list: the invalid entry, never offered, is shown.
        return std::string(TzComboBox::ShownLine(style.GetChoiceList(), value, flags));
    }
    return value;
}

QSize TzGridWnd::PictureSize(int row, int col) const
{
    const int id = GetPictureId(row, col);
    return id ? TzGridBitmaps::PictureSize(id) : QSize();
}

// Joins the columns of one row into a single wide cell. A range needs at least two columns, and a
// repeated one is recorded once. Columns 1 to 3 give a span of 3; m_covered keeps the range so
// that SetRowCount can set it again.
void TzGridWnd::SetCoveredCellsRowCol(int row, int fromCol, int toCol)
{
    if (row < 1 || row > GetRowCount() || fromCol >= toCol)
        return;
    auto& ranges = m_covered[row];
    if (std::find(ranges.begin(), ranges.end(), std::make_pair(fromCol, toCol)) == ranges.end())
        ranges.emplace_back(fromCol, toCol);
    setSpan(row - 1, fromCol, 1, toCol - fromCol + 1);
}

// Maps a column to the first one of the range that covers it, or to itself. With a range from 1 to
// 3, column 2 gives 1 and column 4 gives 4. A cell is hidden under a range exactly when the result
// differs from the column asked for.
int TzGridWnd::GetCoveringCol(int row, int col) const
{
    auto found = m_covered.find(row);
    if (found != m_covered.end())
        for (const auto& [from, to] : found->second)
            if (col >= from && col <= to)
                return from;
    return col;
}

// Answers from m_heights, so a hidden row and a row outside the grid both report 0; FindNextRow
// and ContentsWidth use that to skip hidden rows.
int TzGridWnd::GetRowHeight(int row) const
{
    if (row == 0)
        return horizontalHeader()->height();
    return row > 0 && row <= GetRowCount() ? m_heights[static_cast<std::size_t>(row)] : 0;
}

void TzGridWnd::SetRowHeight(int row, int height)
{
    if (row < 1 || row > GetRowCount())
        return;
    m_heights[static_cast<std::size_t>(row)] = std::max(height, 0);
    ApplyRowHeight(row);
}

void TzGridWnd::ApplyRowHeight(int row)
{
    const int height = m_heights[static_cast<std::size_t>(row)];
    // A height of 0 hides the row instead of sizing it. Any later positive height shows it again.
    setRowHidden(row - 1, height == 0);
    if (height > 0)
        verticalHeader()->resizeSection(row - 1, height);
    // An open control lies over its cell as a separate widget, so it has to be moved whenever the
    // cell's row changes.
    if (row == m_curRow)
        PlaceControl();
}

// Rows that a later SetRowCount adds start at this height.
void TzGridWnd::SetDefaultRowHeight(int height)
{
    m_defaultRowHeight = height;
    verticalHeader()->setDefaultSectionSize(height);
}

// Returns the height of the tallest cell. The result is 0 for a row outside the grid and for one
// in which no column has any width.
int TzGridWnd::FitRowHeight(int row) const
{
    if (row < 1 || row > GetRowCount())
        return 0;
    int height = 0;
    for (int col = 0; col <= m_colCount; ++col) {
        if (GetCoveringCol(row, col) != col)
            continue;
        const TzCellStyle& style = m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
        const QFont& font = CellFont(style.GetBold());
        // The first column of a covered range is measured over the widths of the whole range; its
        // other columns were skipped above, since they show nothing.
        int width = columnWidth(col);
        auto covered = m_covered.find(row);
        if (covered != m_covered.end())
            for (const auto& [from, to] : covered->second)
                if (from == col)
                    for (int next = from + 1; next <= to; ++next)
                        width += columnWidth(next);
        // A column kept at no width (the monitor's hidden ones) shows nothing and asks no
        // height: a text measured at no width wraps at every word.
        if (width <= 0)
            continue;
        // What the cell shows, taken once: its text, or its picture.
        const std::string shown = ShownText(row, col);
        const int pictureId = PictureIdOf(shown);
        const QString text = pictureId ? QString() : QString::fromStdString(shown);
        int needed = 0;
        if (!text.isEmpty() && (style.GetWrapText() || IsColumnWrapped(col))) {
            // The same WrapWidth the delegate paints with, so the measured lines are the drawn
            // ones. 8 pixels are left for the margins: a width of 108 measures the text in 100.
            width = WrapWidth(width, columnViewportPosition(col));
            needed = MeasureWrappedHeight(font, text, std::max(width - 8, 1));
        } else {
            // An empty cell still asks for one line, so a row without any text keeps a usable
            // height.
            needed = QFontMetrics(font).height();
        }
        if (pictureId)
            needed = std::max(needed, TzGridBitmaps::PictureSize(pictureId).height());
        // 4 pixels of padding: a 16 pixel line makes a row of 20, and a 17 pixel direction picture
        // one of 21.
        height = std::max(height, needed + 4);
    }
    return height;
}

void TzGridWnd::ResizeColWidthsToFit(int fromCol, int toCol)
{
    for (int col = std::max(fromCol, 0); col <= std::min(toCol, m_colCount); ++col)
        setColumnWidth(col, ContentsWidth(col));
}

// Finds the widest entry of a column, at least 20 pixels, with the title counted in. With
// shownOnly, rows of height 0 do not count.
int TzGridWnd::ContentsWidth(int col, bool shownOnly) const
{
    int width = 20;
    width = std::max(width, MeasureAdvance(horizontalHeader()->font(), QString::fromStdString(GetValueRowCol(0, col))) + 12);
    for (int row = 1; row <= GetRowCount(); ++row) {
        if (shownOnly && GetRowHeight(row) == 0)
            continue;
        // GetCoveringCol catches the inner columns of a range, the lambda its first column, for
        // which GetCoveringCol returns the column itself.
        if (GetCoveringCol(row, col) != col || (m_covered.count(row) && [&] {
                for (const auto& [from, to] : m_covered.at(row))
                    if (from == col)
                        return true;
                return false;
            }()))
            continue; // covered ranges do not decide single column widths
        const TzCellStyle& style = m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
        const QFont& font = CellFont(style.GetBold());
        // A push button cell fits its caption with the button's frame around it.
        const bool button = style.GetControl() == TzControlKind::kPushButton;
        const std::string shown = button ? std::string() : ShownText(row, col);
        const int pictureId = PictureIdOf(shown);
        const std::string text = button ? style.GetChoiceList() : pictureId ? std::string() : shown;
        // A text 60 pixels wide asks for 70 pixels in a plain cell and 80 in a button.
        int cell = MeasureAdvance(font, QString::fromStdString(text)) + (button ? 20 : 10);
        // A hot-spot cell's text stands beside its button.
        if (style.GetControl() == TzControlKind::kHotSpotEdit)
            cell += kButtonWidth;
        if (pictureId)
            cell = std::max(cell, TzGridBitmaps::PictureSize(pictureId).width() + 10);
        width = std::max(width, cell);
    }
    return width;
}

// The width that text can be laid out in. Room for the vertical scroll bar is taken off even while
// it is not shown, unless it is switched off, so a bar that appears or goes does not change the
// wrapping and with it the row heights. A contents width of 400 without margins and a 15 pixel bar
// give 385.
int TzGridWnd::LayoutWidth() const
{
    const QMargins margins = viewportMargins();
    const int bar = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff ? 0 : verticalScrollBar()->sizeHint().width();
    return std::max(0, contentsRect().width() - margins.left() - margins.right() - bar);
}

// Shortens a cell's width to what is left before the grid's edge. With a layout width of 385 and a
// cell starting at 100, a width of 400 becomes 285 and a width of 200 stays. A cell starting at
// 360 would have 25 pixels, less than the 40 needed to wrap sensibly, and keeps its full width.
int TzGridWnd::WrapWidth(int width, int left) const
{
    const int shown = LayoutWidth() - left;
    return shown >= 40 && shown < width ? shown : width;
}

void TzGridWnd::SetColumnWrap(int col, bool wrap)
{
    if (wrap)
        m_wrapColumns.insert(col);
    else
        m_wrapColumns.erase(col);
    // This repaints the cells but does not fit the row heights again; that is left to the caller.
    viewport()->update();
}

int TzGridWnd::TextWidth(const std::string& text) const
{
    return MeasureAdvance(font(), QString::fromStdString(text));
}

int TzGridWnd::MeasureAdvance(const QFont& font, const QString& text) const
{
    // A width of -1 marks a single-line advance. Wrapped texts are measured at a width of 1 or
    // more, so the two kinds of measure cannot share an entry.
    MeasureKey key{font, text, -1};
    if (auto found = m_measures.constFind(key); found != m_measures.cend())
        return *found;
    const int advance = QFontMetrics(font).horizontalAdvance(text);
    KeepMeasure(std::move(key), advance);
    return advance;
}

int TzGridWnd::MeasureWrappedHeight(const QFont& font, const QString& text, int width) const
{
    MeasureKey key{font, text, width};
    if (auto found = m_measures.constFind(key); found != m_measures.cend())
        return *found;
    // The height of the rectangle is far above any real cell and serves as no limit; the width
    // alone decides where the lines break.
    const int height = QFontMetrics(font).boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text).height();
    KeepMeasure(std::move(key), height);
    return height;
}

void TzGridWnd::KeepMeasure(MeasureKey key, int measure) const
{
    // Grids of live values meet ever new texts: once there are many, all are forgotten.
    if (m_measures.size() >= kMaxMeasures)
        m_measures.clear();
    m_measures.insert(std::move(key), measure);
}

void TzGridWnd::changeEvent(QEvent* event)
{
    // A measure's key holds the font, the text and the width, but not the style or the screen.
    // When those change, old entries would still be found with wrong numbers, so the cache is
    // emptied; event does the same for the screen.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        ForgetMeasures();
    QTableView::changeEvent(event);
}

bool TzGridWnd::event(QEvent* event)
{
    if (event->type() == QEvent::ScreenChangeInternal
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        || event->type() == QEvent::DevicePixelRatioChange
#endif
    )
        ForgetMeasures();
    return QTableView::event(event);
}

// The rectangle is in viewport coordinates, and a covered column gives that of its whole range. It
// is empty for the header and for hidden rows, which leaves an open control on a hidden row
// without any size.
QRect TzGridWnd::CalcRectFromRowCol(int row, int col) const
{
    if (row < 1 || row > GetRowCount() || GetRowHeight(row) == 0)
        return {};
    return visualRect(m_model->index(row - 1, GetCoveringCol(row, col)));
}

// Returns the former state so that nested callers can put back what they found instead of
// unlocking too early.
bool TzGridWnd::LockUpdate(bool lock)
{
    const bool previous = m_lockUpdate;
    m_lockUpdate = lock;
    viewport()->setUpdatesEnabled(!lock);
    return previous;
}

void TzGridWnd::Redraw()
{
    viewport()->update();
}

bool TzGridWnd::GetCurrentCell(int& row, int& col) const
{
    // Row 0 means that there is no current cell. row and col are left untouched when the answer is
    // false.
    if (m_curRow < 1 || m_curRow > GetRowCount())
        return false;
    row = m_curRow;
    col = m_curCol;
    return true;
}

bool TzGridWnd::IsCurrentCell(int row, int col) const
{
    int r = 0;
    int c = 0;
    return GetCurrentCell(r, c) && r == row && c == col;
}

// Makes a cell current, after the open control has been ended. It returns false if the cell is not
// in the body or the edit is refused; the old cell then stays current with its control open.
// Asking for the cell that is already current succeeds and leaves its control alone.
bool TzGridWnd::SetCurrentCell(int row, int col)
{
    if (!InRange(row, col) || row == 0)
        return false;
    col = GetCoveringCol(row, col);
    if (IsCurrentCell(row, col))
        return true;
    // The end of editing writes, and a box of the write may take the page with the grid.
    const QPointer<TzGridWnd> alive(this);
    if (m_control && !EndEditing())
        return false;
    // Ending the edit may also have changed the number of rows or columns, so the target is tested
    // again.
    if (!alive || !InRange(row, col))
        return false;
    m_curRow = row;
    m_curCol = col;
    // The view's current index follows without selecting anything.
    selectionModel()->setCurrentIndex(m_model->index(row - 1, col), QItemSelectionModel::NoUpdate);
    ScrollToCell(row, col);
    Redraw();
    return true;
}

void TzGridWnd::ScrollToOrigin()
{
    // -1 says that the sideways position does not come from ScrollToCell, so resizeEvent leaves it
    // alone.
    m_cellScrollOffset = -1;
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

void TzGridWnd::ScrollToCell(int row, int col)
{
    if (!InRange(row, col) || row == 0)
        return;
    const QModelIndex cell = m_model->index(row - 1, col);
    QScrollBar* sideways = horizontalScrollBar();
    const int before = sideways->value();
    // scrollTo may move both ways. The vertical move is kept; the sideways one is undone below and
    // repeated only if the cell would be wholly out of view. Going from 0 to 120 for a cell still
    // partly visible at 0 ends at 0.
    scrollTo(cell);
    // Back to where the user had the columns while any part of the cell is still shown.
    const int after = sideways->value();
    if (after == before)
        return;
    sideways->setValue(before);
    const QRect shown = visualRect(cell);
    if (shown.right() < 0 || shown.left() >= viewport()->width()) {
        sideways->setValue(after);
        // Remembers that the cell, not the user, caused this offset, which lets resizeEvent take
        // it back once there is room.
        m_cellScrollOffset = after;
    }
}

void TzGridWnd::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    QScrollBar* sideways = horizontalScrollBar();
    // Goes on only while the columns stand where ScrollToCell put them; once the user has scrolled
    // elsewhere the offsets differ and the position is respected.
    const int offset = sideways->value();
    // Still where the cell put it (the wider grid may have less room to scroll).
    if (m_cellScrollOffset < 0 || offset != std::min(m_cellScrollOffset, sideways->maximum()) ||
        offset == sideways->minimum())
        return;
    if (event->size().width() <= event->oldSize().width())
        return;
    // The current cell's right edge at the first column: back there when it fits.
    const QRect cell = m_curRow > 0 ? visualRect(m_model->index(m_curRow - 1, m_curCol)) : QRect();
    // Adding the offset gives the right edge as it would be at the first column. An edge at 150
    // with an offset of 120 would lie at 270, which fits a viewport of 300, so the columns go
    // back.
    if (cell.isValid() && cell.right() + offset - sideways->minimum() < viewport()->width()) {
        sideways->setValue(sideways->minimum());
        m_cellScrollOffset = -1;
    }
}

// Tests the current cell: its control must be editable and the cell not read-only. The hot-spot
// exception opens a control but not the value, since TransferCurrentCell stores nothing into a
// read-only cell.
bool TzGridWnd::CanStartEditing() const
{
    int row = 0;
    int col = 0;
    if (!GetCurrentCell(row, col))
        return false;
    const TzCellStyle& style = m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    if (!CGridControlFactory::IsEditable(style.GetControl()))
        return false;
    // A read-only hot-spot cell keeps its button.
    return !style.GetReadOnly() || style.GetControl() == TzControlKind::kHotSpotEdit;
}

bool TzGridWnd::StartEditing()
{
    if (m_control) {
        // An open control left without the focus (the grid took it for a click, a box had
        // it) gets it back: what is typed next goes to it.
        if (!ControlHasFocus())
            m_control->Widget()->setFocus();
        return true;
    }
    if (!CanStartEditing())
        return false;
    const TzCellStyle& style = m_cells[static_cast<std::size_t>(m_curRow)][static_cast<std::size_t>(m_curCol)];
    int control = style.GetControl();
    // A cell without a control kind gets the plain edit.
    if (control == 0)
        control = TzControlKind::kEdit;
    TzCellControl* made = CGridControlFactory::Instance()->CreateControl(control, this, m_curRow, m_curCol, viewport());
    if (!made)
        return false;
    m_control.reset(made);
    // The control takes its value before the filters are installed and before it is shown. The
    // filter goes on its child widgets too, because in a composed control a child may hold the
    // focus and receive the keys.
    m_control->Init(style);
    QWidget* widget = m_control->Widget();
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->installEventFilter(this);
    // Placed before it is shown, so that it does not flash up at another position; the focus comes
    // last, when the widget is visible.
    PlaceControl();
    widget->show();
    widget->setFocus();
    return true;
}

void TzGridWnd::PlaceControl()
{
    if (!m_control)
        return;
    m_control->Widget()->setGeometry(CalcRectFromRowCol(m_curRow, m_curCol));
}

// Closes the control without storing anything and hands the focus back if the control had it.
// EndEditing stores first, through TransferCurrentCell; CancelEditing comes straight here.
void TzGridWnd::CloseControl()
{
    if (!m_control)
        return;
    // m_control is emptied before the widget is hidden, so events raised by the hiding find the
    // grid without an open control and cannot close it twice.
    std::unique_ptr<TzCellControl> control = std::move(m_control);
    m_dropOnRelease = false;
    m_keyAtControl = nullptr;
    QWidget* widget = control->Widget();
    // Read before the widget is hidden, because hiding moves the focus away.
    const bool hadFocus = widget->isAncestorOf(QApplication::focusWidget()) || widget->hasFocus();
    control->HideDropDown();
    widget->hide();
    widget->removeEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->removeEventFilter(this);
    // The control may be closed from inside one of its own signals; the grid deletes it
    // at the latest with itself.
    control.release();
    widget->deleteLater();
    if (hadFocus)
        setFocus();
    Redraw();
}

// Returns true when nothing is open or the value was accepted, and false when it was refused, when
// the grid has gone, or when an ending is already under way.
bool TzGridWnd::EndEditing()
{
    if (!m_control)
        return true;
    // Validation may show a box and run events, and one of those may try to end the same edit
    // again. The inner call is refused instead of validating twice.
    if (m_endingEdit)
        return false;
    m_endingEdit = true;
    const int row = m_curRow;
    const int col = m_curCol;
    // A refusal's box runs the events: the grid may go with its page meanwhile.
    const QPointer<TzGridWnd> alive(this);
    const bool valid = OnValidateCell(row, col);
    if (!alive)
        return false;
    if (!valid) {
        // A refused value keeps its control open, with the text as typed, and gets the focus back
        // for correction.
        m_endingEdit = false;
        if (m_control)
            m_control->Widget()->setFocus();
        return false;
    }
    // The value is stored and the control closed before OnEndEditing runs, so the hook reads the
    // new value from the cell. The flag is cleared before it as well, so the hook may start
    // another edit and end it. No member is touched after the hook, which may take the grid with
    // it.
    TransferCurrentCell();
    m_endingEdit = false;
    OnEndEditing(row, col);
    return true;
}

// The text must be read before CloseControl, which gives the control up. For a read-only cell the
// control is closed and its text dropped.
void TzGridWnd::TransferCurrentCell()
{
    if (!m_control)
        return;
    const TzCellStyle& style = m_cells[static_cast<std::size_t>(m_curRow)][static_cast<std::size_t>(m_curCol)];
    if (!style.GetReadOnly())
        StoreControlValue(m_curRow, m_curCol, m_control->GetText());
    CloseControl();
}

void TzGridWnd::CancelEditing()
{
    CloseControl();
}

// While a control is open its text is returned, which may not be stored yet; otherwise the stored
// value.
std::string TzGridWnd::GetControlText() const
{
    if (m_control)
        return m_control->GetText();
    return GetValueRowCol(m_curRow, m_curCol);
}

void TzGridWnd::SetControlText(const std::string& text)
{
    if (m_control)
        m_control->SetText(text);
}

bool TzGridWnd::CanCopy() const
{
    int row = 0;
    int col = 0;
    return GetCurrentCell(row, col);
}

bool TzGridWnd::CanCut() const
{
    // Cutting opens the cell's control to empty it, so it is allowed exactly where editing can
    // start.
    return CanStartEditing();
}

bool TzGridWnd::CanPaste() const
{
    return CanStartEditing() && !QApplication::clipboard()->text().isEmpty();
}

bool TzGridWnd::Copy()
{
    if (!CanCopy())
        return false;
    // Without an open control the shown text is copied, so a choice gives its entry rather than
    // its stored value, and a picture cell gives an empty text.
    const std::string text = m_control ? m_control->GetText() : GetDisplayText(m_curRow, m_curCol);
    QApplication::clipboard()->setText(QString::fromStdString(text));
    return true;
}

bool TzGridWnd::Cut()
{
    if (!CanCut() || !Copy())
        return false;
    return PutControlText({});
}

bool TzGridWnd::Paste()
{
    if (!CanPaste())
        return false;
    QString text = QApplication::clipboard()->text();
    // One cell takes one value, so the text is cut at the first tab or line break: "12\t15\n"
    // pastes 12.
    const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\\t\\r\\n]")));
    if (end >= 0)
        text.truncate(end);
    return PutControlText(text.toStdString());
}

// Opens the control if needed and replaces its whole text. The text stays in the control until the
// edit ends, so Escape still undoes a cut or a paste.
bool TzGridWnd::PutControlText(const std::string& text)
{
    if (!StartEditing())
        return false;
    m_control->SetText(text);
    // The change is reported by hand, since setting a text from code is not a keystroke: the line
    // edit of TzGridEdit reports textEdited for typing alone.
    ModifyCell(m_curRow, m_curCol);
    return true;
}

void TzGridWnd::CellChanged(int row, int col)
{
    m_model->Changed(row, col);
    // A write to the cell under an open control also reaches the control, which otherwise would go
    // on showing the old state.
    if (m_control && row == m_curRow && col == m_curCol)
        m_control->OnCellChanged(m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]);
}

void TzGridWnd::ModifyCell(int row, int col)
{
    OnModifyCell(row, col);
}

void TzGridWnd::ClickButton(int row, int col)
{
    // A disabled button swallows the click here, whether it came from a push button cell or from
    // the button of a hot-spot cell.
    if (GetStyleRowCol(row, col).GetUserAttribute(TzUserAttribute::kButtonDisabled) == "1")
        return;
    OnClickedButtonRowCol(row, col);
}

// Default of a hook for derived grids: it accepts every value. EndEditing calls it with the
// control still open, so an override reads the new text through GetControlText.
bool TzGridWnd::OnValidateCell(int, int)
{
    return true;
}

bool TzGridWnd::OnEndEditing(int, int)
{
    return true;
}

void TzGridWnd::OnModifyCell(int, int) {}

bool TzGridWnd::OnLButtonClickedRowCol(int, int, Qt::KeyboardModifiers, QPoint)
{
    return false;
}

bool TzGridWnd::OnClickedButtonRowCol(int, int)
{
    return false;
}

bool TzGridWnd::ProcessKeys(QWidget*, int key, Qt::KeyboardModifiers modifiers)
{
    return DefaultProcessKeys(key, modifiers);
}

// Returns the nearest row above or below that has a height, or 0 at the end of the grid. From row
// 3 with row 4 hidden, down gives 5. 0 can mean none because the header row is not a target.
int TzGridWnd::FindNextRow(int row, bool down) const
{
    for (int next = down ? row + 1 : row - 1; next >= 1 && next <= GetRowCount(); next += down ? 1 : -1)
        if (GetRowHeight(next) > 0)
            return next;
    return 0;
}

bool TzGridWnd::DefaultProcessKeys(int key, Qt::KeyboardModifiers modifiers)
{
    int row = 0;
    int col = 0;
    // Without a current cell no key is taken, Escape and Return included.
    if (!GetCurrentCell(row, col))
        return false;
    switch (key) {
    case Qt::Key_Escape:
        CancelEditing();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return is taken even when nothing is being edited, so it does not travel on to the
        // caller.
        if (m_control)
            EndEditing();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int next = FindNextRow(row, key == Qt::Key_Down);
        // The move goes through SetCurrentCell, so an open edit is validated and stored first, and
        // a refusal keeps the cell. The key counts as handled either way, also in the last row.
        if (next)
            SetCurrentCell(next, col);
        return true;
    }
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const bool back = key == Qt::Key_Backtab || key == Qt::Key_Left || (modifiers & Qt::ShiftModifier);
        int next = back ? col - 1 : col + 1;
        // Forward from a covered range steps over the rest of it: from a range over 1 to 3 the
        // next column becomes 4. Backward needs no loop, since column 3 maps to the range's first
        // column, 1.
        if (!back && GetCoveringCol(row, col) == col)
            while (next <= m_colCount && GetCoveringCol(row, next) != next)
                ++next;
        if (next >= 0 && next <= m_colCount)
            SetCurrentCell(row, GetCoveringCol(row, next));
        return true;
    }
    case Qt::Key_F2:
        StartEditing();
        return true;
    default:
        return false;
    }
}

// Sends a key along the path of a real one, naming the open control as the sender if there is one.
bool TzGridWnd::SendKey(int key, Qt::KeyboardModifiers modifiers)
{
    QWidget* sender = m_control ? m_control->Widget() : this;
    return ProcessKeys(sender, key, modifiers);
}

void TzGridWnd::ClickCell(int row, int col, Qt::KeyboardModifiers modifiers)
{
    if (!InRange(row, col) || row == 0)
        return;
    col = GetCoveringCol(row, col);
    // Taken before the move, because afterwards the cell is current in any case and a first click
    // could not be told from a second.
    const bool wasCurrent = IsCurrentCell(row, col);
    const QPointer<TzGridWnd> alive(this);
    if (!wasCurrent && !SetCurrentCell(row, col))
        return; // the current cell refused to be left
    if (!alive || !InRange(row, col))
        return;
    // Kept as a number: the hook called below may change the cell, and the last test is about the
    // cell as it was clicked.
    const int control = GetStyleRowCol(row, col).GetControl();
    // A click into the current cell, or into a drop-down cell, opens its control.
    if (wasCurrent || TzControlKind::IsCombo(control) || control == TzControlKind::kCheckList)
        if (StartEditing() && m_control && !wasCurrent) {
            // During a mouse press the list waits for mouseReleaseEvent, so the release of the
            // same click does not fall on a list that has just opened. A click made from code has
            // no release and drops the list at once.
            if (m_pressing)
                m_dropOnRelease = true;
            else
                m_control->ShowDropDown();
        }
    const QRect rect = CalcRectFromRowCol(row, col);
    OnLButtonClickedRowCol(row, col, modifiers, rect.center());
    // The button's hook comes after the general click hook, and not at all if that one took the
    // grid away.
    if (alive && control == TzControlKind::kPushButton)
        ClickButton(row, col);
}

// True also when a child of the control has the focus, as in a control composed of several
// widgets.
bool TzGridWnd::ControlHasFocus() const
{
    if (!m_control)
        return false;
    QWidget* widget = m_control->Widget();
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == widget || widget->isAncestorOf(focus));
}

void TzGridWnd::keyPressEvent(QKeyEvent* event)
{
    // A key the control was handed and did not take comes back to its parents: it has
    // had its turn (a read-only cell takes no letter).
    if (m_handingKey) {
        event->accept();
        return;
    }
    // So does a key typed into the open control that it did not take (its parents get it
    // after it).
    const bool fromControl = m_control && event == m_keyAtControl;
    // The mark is compared by address and used once. Left standing, it could match a later event
    // that happens to be stored at the same place.
    m_keyAtControl = nullptr;
    const QPointer<TzGridWnd> alive(this);
    // The grid's keys come first; a key they take opens no control.
    if (ProcessKeys(this, event->key(), event->modifiers()) || !alive)
        return;
    event->accept();
    // Typing into the current cell opens its control with the typed text: the key goes on
    // once, to the widget of the control that takes the typing, never back to the grid.
    if (fromControl || event->text().isEmpty() || !event->text().at(0).isPrint() || !StartEditing() || !m_control)
        return;
    QWidget* target = m_control->Widget();
    // A composed control passes its focus to an inner widget, and the typed key has to reach that
    // one directly.
    while (target->focusProxy())
        target = target->focusProxy();
    // The event is delivered before sendEvent returns. If no widget of the control takes it, it
    // climbs through the parents back to this method, where the flag stops it from being handled a
    // second time.
    m_handingKey = true;
    QApplication::sendEvent(target, event);
    if (!alive)
        return;
    m_handingKey = false;
    m_keyAtControl = nullptr;
}

// The view's own press handling is not called, so the current cell changes through ClickCell
// alone. Other buttons than the left give the grid the focus and do nothing more.
void TzGridWnd::mousePressEvent(QMouseEvent* event)
{
    setFocus();
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid())
        return;
    const int row = index.row() + 1;
    const int col = GetCoveringCol(row, index.column());
    const QRect rect = CalcRectFromRowCol(row, col);
    // Worked out before the click is handled, because making the cell current may scroll it away
    // from under the mouse position.
    const bool onButton = GetStyleRowCol(row, col).GetControl() == TzControlKind::kHotSpotEdit &&
                          event->position().x() > rect.right() - kButtonWidth;
    const QPointer<TzGridWnd> alive(this);
    m_pressing = true;
    m_dropOnRelease = false;
    ClickCell(row, col, event->modifiers());
    if (!alive)
        return;
    m_pressing = false;
    // If the former cell refused to be left, the clicked one did not become current, and its
    // button must not act.
    if (onButton && IsCurrentCell(row, col))
        ClickButton(row, col);
}

void TzGridWnd::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // Set by ClickCell during the press. CloseControl clears it, so a control closed in between
    // does not leave a pending drop for the next one.
    if (!m_dropOnRelease)
        return;
    m_dropOnRelease = false;
    if (m_control)
        m_control->ShowDropDown();
}

void TzGridWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a fast pair counts as an ordinary press, so it opens the control of the
    // cell the first one made current.
    mousePressEvent(event);
}

// Watches the open control and its children. Keys that move or end the edit are offered to the
// grid before the control sees them; all others go on to the control.
bool TzGridWnd::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    // Keys in a dropped list belong to the list's control.
    const bool inPopup = widget && widget->window()->windowType() == Qt::Popup;
    // The key the control is given; its release ends it.
    if (m_control && event->type() == QEvent::KeyPress)
        m_keyAtControl = event;
    else if (event->type() == QEvent::KeyRelease)
        m_keyAtControl = nullptr;
    if (m_control && event->type() == QEvent::KeyPress && !inPopup) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Up:
        case Qt::Key_Down: {
            // Alt with an arrow opens or closes the control's list.
            if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) && (key->modifiers() & Qt::AltModifier))
                break;
            // Moving on may close the control, and a box the page with the grid.
            const QPointer<TzGridWnd> alive(this);
            // Returning true keeps the event from the widget, which may have been closed by the
            // key; that holds as well when the grid itself has gone.
            if (ProcessKeys(m_control->Widget(), key->key(), key->modifiers()) || !alive)
                return true;
            break;
        }
        default:
            break;
        }
    }
    return QTableView::eventFilter(watched, event);
}

// The view calls this when its layout changes, for instance when a column gets another width, so
// the open control follows its cell.
void TzGridWnd::updateGeometries()
{
    QTableView::updateGeometries();
    PlaceControl();
}

void TzGridWnd::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // The control is placed again from the cell's new rectangle once the view has scrolled, so it
    // ends up over its cell.
    PlaceControl();
}
